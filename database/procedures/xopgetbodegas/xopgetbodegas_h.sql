-- Every warehouse with whether it is ticked for a report run.
CREATE OR REPLACE FUNCTION xopgetbodegas_h(p_idreporte text)
RETURNS TABLE ("IDBODEGA" text, "NOMBRE" text, "ESTADO" text, "CHK" integer) LANGUAGE sql STABLE AS $$
    SELECT sesion_usuario();
    SELECT b.idbodega, b.nombre, b.estado::text,
           CASE WHEN EXISTS (SELECT 1 FROM reportes_bodegas r WHERE r.idreporte = p_idreporte AND r.idbodega = b.idbodega)
                THEN 1 ELSE 0 END
    FROM bodegas b ORDER BY b.idbodega
$$;
