-- A delivery date and quantity under a programming line; the date is not before the server's today.
CREATE OR REPLACE FUNCTION xopsetvprogramaciones_b(p_idprogramacionventa bigint, p_fecha date, p_cantidad numeric,
                                                   p_idusuario text)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
    v_cliente text;
BEGIN
    SELECT v.idcliente INTO v_cliente FROM ventas_programaciones v WHERE v.idprogramacionventa = p_idprogramacionventa;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'LA PROGRAMACION YA NO EXISTE';
    END IF;
    PERFORM cliente_info(v_usuario, v_cliente);
    IF p_fecha IS NULL OR p_fecha < current_date THEN
        RAISE EXCEPTION 'La fecha debe ser mayor o igual a la actual';
    END IF;
    IF p_cantidad IS NULL OR p_cantidad <= 0 THEN
        RAISE EXCEPTION 'La cantidad debe ser mayor a cero';
    END IF;
    INSERT INTO ventas_programaciones_fechas (idprogramacionventa, fecha, cantidad, idusuario)
    VALUES (p_idprogramacionventa, p_fecha, p_cantidad, v_usuario);
    RETURN QUERY SELECT ''::text;
END $$;
