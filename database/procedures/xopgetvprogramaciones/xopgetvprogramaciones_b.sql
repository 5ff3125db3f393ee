-- The delivery dates and quantities of a programming line, by date.
CREATE OR REPLACE FUNCTION xopgetvprogramaciones_b(p_idprogramacionventa text)
RETURNS TABLE ("IdTabla" bigint, "Fecha" date, "Cantidad" numeric) LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_usuario text := sesion_usuario();
    v_linea   bigint := CASE WHEN p_idprogramacionventa ~ '^[0-9]{1,18}$' THEN p_idprogramacionventa::bigint END;
    v_cliente text;
BEGIN
    SELECT v.idcliente INTO v_cliente FROM ventas_programaciones v WHERE v.idprogramacionventa = v_linea;
    IF NOT FOUND THEN
        RETURN;
    END IF;
    PERFORM cliente_info(v_usuario, v_cliente);
    RETURN QUERY
    SELECT d.idtabla, d.fecha, d.cantidad FROM ventas_programaciones_fechas d
     WHERE d.idprogramacionventa = v_linea
     ORDER BY d.fecha, d.idtabla;
END $$;
