-- Deletes a seller's goal while it is pending; a closed goal stays and the refusal says why.
CREATE OR REPLACE FUNCTION xopsetvendedores_m(p_idmeta integer, p_idusuario text DEFAULT NULL)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
    v_estado  text;
BEGIN
    IF NOT usuario_tiene_acceso(v_usuario, 'VC0') THEN
        RETURN QUERY SELECT * FROM rechazo(texto_sin_acceso('VC0'));
        RETURN;
    END IF;
    SELECT estado INTO v_estado FROM vendedores_metas WHERE idmeta = p_idmeta FOR UPDATE;
    IF NOT FOUND THEN
        RETURN QUERY SELECT * FROM rechazo('LA META NO EXISTE');
        RETURN;
    END IF;
    IF v_estado <> 'P' THEN
        RETURN QUERY SELECT * FROM rechazo('SOLO SE PUEDEN ELIMINAR METAS PENDIENTES');
        RETURN;
    END IF;
    DELETE FROM vendedores_metas WHERE idmeta = p_idmeta;
    RETURN QUERY SELECT ''::text;
END $$;
