-- Deletes a note (it stays, marked, with the session's user, the time and the reason); needs VX04.
CREATE OR REPLACE FUNCTION xopsetclientes_01(p_idtabla bigint, p_usuario text, p_nota text)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_usuario);
    v_cliente text;
BEGIN
    IF NOT usuario_tiene_acceso(v_usuario, 'VX04') THEN
        RAISE EXCEPTION '%', texto_sin_acceso('VX04');
    END IF;
    IF length(coalesce(p_nota, '')) <= 5 THEN
        RAISE EXCEPTION 'El motivo debe ser mayor a 5 caracteres';
    END IF;
    SELECT n.idcliente INTO v_cliente FROM clientes_notas n WHERE n.id = p_idtabla AND n.estado = 'A' FOR UPDATE;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'LA NOTA YA NO EXISTE';
    END IF;
    PERFORM cliente_info(v_usuario, v_cliente);
    UPDATE clientes_notas
       SET estado = 'E', idusuarioelimina = v_usuario, fechaelimina = localtimestamp, motivoelimina = p_nota
     WHERE id = p_idtabla;
    RETURN QUERY SELECT ''::text;
END $$;
