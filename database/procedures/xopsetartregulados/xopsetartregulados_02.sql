-- Excepts a customer from a regulated-product rule.
CREATE OR REPLACE FUNCTION xopsetartregulados_02(p_idcliente text, p_tipo text, p_idusuario text, p_idregulado integer)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text;
BEGIN
    v_usuario := sesion_usuario(p_idusuario);
    PERFORM 1 FROM clientes WHERE idcliente = p_idcliente;
    IF NOT FOUND THEN
        RETURN QUERY SELECT * FROM rechazo('EL CLIENTE NO EXISTE');
        RETURN;
    END IF;
    INSERT INTO regulados_excepciones (idregulado, idcliente, tipo, idusuariocrea)
    VALUES (p_idregulado, p_idcliente, coalesce(nullif(left(p_tipo, 1), ''), 'C'), v_usuario)
    ON CONFLICT DO NOTHING;
    IF NOT FOUND THEN
        RETURN QUERY SELECT * FROM rechazo('EL CLIENTE YA ES UNA EXCEPCION');
        RETURN;
    END IF;
    RETURN QUERY SELECT ''::text;
END $$;
