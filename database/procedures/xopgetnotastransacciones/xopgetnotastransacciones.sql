-- The note transactions the reprint offers: those that issue an electronic document; where receivables
-- live in SAP (the key SAP exists) only its documents ('D'), else credit, debit and payment notes.
CREATE OR REPLACE FUNCTION xopgetnotastransacciones()
RETURNS TABLE ("CODIGO" text, "DESCRIPCION" text) LANGUAGE sql STABLE AS $$
    SELECT sesion_usuario();
    SELECT t.codigo, t.codigo || ' - ' || t.descripcion
    FROM sistema_xop.cxc_transacciones t
    WHERE coalesce(t.eoperacion, '') <> ''
      AND CASE WHEN EXISTS (SELECT 1 FROM parametros WHERE parametro = 'SAP') THEN t.tipo2 = 'D' ELSE t.tipo2 IN ('N', 'D', 'A') END
    ORDER BY t.codigo
$$;
