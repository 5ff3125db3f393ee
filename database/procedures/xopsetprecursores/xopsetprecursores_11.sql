-- Gives a customer a quota of a precursor-controlled article.
CREATE OR REPLACE FUNCTION xopsetprecursores_11(p_idcliente text, p_idarticulo text, p_idusuario text, p_cuota numeric)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text;
BEGIN
    v_usuario := sesion_usuario(p_idusuario);
    PERFORM precursores_cliente(v_usuario, p_idcliente, true);
    PERFORM 1 FROM clientes WHERE idcliente = p_idcliente FOR UPDATE;
    IF NOT FOUND THEN
        RETURN QUERY SELECT * FROM rechazo('EL CLIENTE NO EXISTE');
        RETURN;
    END IF;
    PERFORM 1 FROM articulos WHERE idarticulo = p_idarticulo AND regulado;
    IF NOT FOUND THEN
        RETURN QUERY SELECT * FROM rechazo('EL ARTICULO NO ES UN PRECURSOR');
        RETURN;
    END IF;
    IF p_cuota IS NULL OR p_cuota < 0 THEN
        RETURN QUERY SELECT * FROM rechazo('LA CUOTA NO PUEDE SER NEGATIVA');
        RETURN;
    END IF;
    INSERT INTO clientes_precursores (idcliente, idarticulo, cuota, idusuariocrea)
    VALUES (p_idcliente, p_idarticulo, p_cuota, v_usuario)
    ON CONFLICT (idcliente, idarticulo) DO UPDATE SET cuota = EXCLUDED.cuota;
    RETURN QUERY SELECT ''::text;
END $$;
