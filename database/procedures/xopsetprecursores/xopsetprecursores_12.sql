-- Changes a customer's quota of a precursor-controlled article.
CREATE OR REPLACE FUNCTION xopsetprecursores_12(p_idcliente text, p_idarticulo text, p_idusuario text, p_cuota numeric)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
BEGIN
    PERFORM precursores_cliente(v_usuario, p_idcliente, true);
    IF p_cuota IS NULL OR p_cuota < 0 OR p_cuota >= 10000000000 THEN
        RETURN QUERY SELECT * FROM rechazo('LA CUOTA NO ES VALIDA');
        RETURN;
    END IF;
    UPDATE clientes_precursores SET cuota = p_cuota, idusuariomodifica = v_usuario, fechamodifica = localtimestamp
     WHERE idcliente = p_idcliente AND idarticulo = p_idarticulo;
    IF NOT FOUND THEN
        RETURN QUERY SELECT * FROM rechazo('EL CLIENTE NO TIENE CUOTA DE ESE ARTICULO');
        RETURN;
    END IF;
    RETURN QUERY SELECT ''::text;
END $$;
