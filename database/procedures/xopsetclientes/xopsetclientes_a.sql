-- A new note about a customer, by the session's user.
CREATE OR REPLACE FUNCTION xopsetclientes_a(p_idcliente text, p_usuario text, p_nota text)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_usuario);
    v_cliente text := cliente_info(v_usuario, p_idcliente);
BEGIN
    IF length(coalesce(p_nota, '')) <= 10 THEN
        RAISE EXCEPTION 'UNA NOTA DEBE DE POSEER MAS DE 10 CARACTERES';
    END IF;
    INSERT INTO clientes_notas (idcliente, idusuario, nota) VALUES (v_cliente, v_usuario, p_nota);
    RETURN QUERY SELECT ''::text;
END $$;
