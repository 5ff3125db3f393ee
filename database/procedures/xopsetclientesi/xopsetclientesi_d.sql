-- The change-log entry of the save this session just stored ('B'); refused when there is none, so
-- the log never tells of a change that was not stored.
CREATE OR REPLACE FUNCTION xopsetclientesi_d(p_idcliente text, p_idusuario text, p_despacho text)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
BEGIN
    IF NOT usuario_tiene_acceso(v_usuario, 'VC6') THEN
        RETURN QUERY SELECT * FROM rechazo(texto_sin_acceso('VC6'));
        RETURN;
    END IF;
    DELETE FROM clientes_bitacora_pendiente WHERE idcliente = p_idcliente AND idsesion = sesion_actual();
    IF NOT FOUND THEN
        RETURN QUERY SELECT * FROM rechazo('NO HAY CAMBIOS GRABADOS DEL CLIENTE QUE REGISTRAR');
        RETURN;
    END IF;
    IF coalesce(p_despacho, '') <> '' THEN
        INSERT INTO clientes_bitacora (idcliente, idusuario, cambios) VALUES (p_idcliente, v_usuario, p_despacho);
    END IF;
    RETURN QUERY SELECT ''::text;
END $$;
