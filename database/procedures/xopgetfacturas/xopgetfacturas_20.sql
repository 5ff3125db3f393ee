-- The active note transactions (credit, debit and payment) of one currency.
CREATE OR REPLACE FUNCTION xopgetfacturas_20(p_idmoneda text)
RETURNS TABLE ("Codigo" text, "Descripcion" text) LANGUAGE sql STABLE AS $$
    SELECT sesion_usuario();
    SELECT t.codigo, t.codigo || ' - ' || t.descripcion
    FROM sistema_xop.cxc_transacciones t
    WHERE t.tipo2 IN ('N', 'D', 'A') AND t.estado = 'A' AND t.moneda = p_idmoneda
    ORDER BY t.codigo
$$;
