-- The id of an issued note by its transaction and number; 0 when there is none.
CREATE OR REPLACE FUNCTION xopgetfacturas_46(p_cxc_transaccion text, p_numero integer)
RETURNS TABLE ("IdNCR" integer) LANGUAGE sql STABLE AS $$
    SELECT sesion_usuario();
    SELECT coalesce((SELECT n.idncr FROM ventasnotacredito n
                     WHERE n.cxc_transaccion = p_cxc_transaccion AND n.numero = p_numero AND n.estado <> 'B'), 0)
$$;
