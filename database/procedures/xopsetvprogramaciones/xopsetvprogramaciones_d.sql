-- Deletes a delivery date of a programming line.
CREATE OR REPLACE FUNCTION xopsetvprogramaciones_d(p_idtabla bigint)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario();
    v_cliente text;
BEGIN
    SELECT v.idcliente INTO v_cliente
      FROM ventas_programaciones_fechas d JOIN ventas_programaciones v ON v.idprogramacionventa = d.idprogramacionventa
     WHERE d.idtabla = p_idtabla;
    IF FOUND THEN
        PERFORM cliente_info(v_usuario, v_cliente);
        DELETE FROM ventas_programaciones_fechas WHERE idtabla = p_idtabla;
    END IF;
    RETURN QUERY SELECT ''::text;
END $$;
