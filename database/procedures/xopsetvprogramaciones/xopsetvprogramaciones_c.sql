-- Deletes a programming line with its dates.
CREATE OR REPLACE FUNCTION xopsetvprogramaciones_c(p_idprogramacionventa bigint)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario();
    v_cliente text;
BEGIN
    SELECT v.idcliente INTO v_cliente FROM ventas_programaciones v WHERE v.idprogramacionventa = p_idprogramacionventa FOR UPDATE;
    IF FOUND THEN
        PERFORM cliente_info(v_usuario, v_cliente);
        DELETE FROM ventas_programaciones WHERE idprogramacionventa = p_idprogramacionventa;
    END IF;
    RETURN QUERY SELECT ''::text;
END $$;
