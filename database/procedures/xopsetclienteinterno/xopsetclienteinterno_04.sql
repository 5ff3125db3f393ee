-- Deletes a line of an internal customer's product list and logs it.
CREATE OR REPLACE FUNCTION xopsetclienteinterno_04(p_idtabla integer, p_idusuario text DEFAULT '')
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
    v_linea clienteinterno_margenes%ROWTYPE;
BEGIN
    IF NOT usuario_tiene_acceso(v_usuario, 'VC22') THEN
        RETURN QUERY SELECT * FROM rechazo(texto_sin_acceso('VC22'));
        RETURN;
    END IF;
    DELETE FROM clienteinterno_margenes WHERE idtabla = p_idtabla RETURNING * INTO v_linea;
    IF NOT FOUND THEN
        RETURN QUERY SELECT * FROM rechazo('LA LINEA YA NO ESTA EN EL LISTADO');
        RETURN;
    END IF;
    INSERT INTO clienteinterno_log (idcliente, idusuario, log)
    VALUES (v_linea.idcliente, v_usuario, 'SKU ' || v_linea.idpresentacion || ' ELIMINADO DEL LISTADO');
    RETURN QUERY SELECT ''::text;
END $$;
