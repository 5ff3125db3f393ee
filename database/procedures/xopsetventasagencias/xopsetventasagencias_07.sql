-- Deletes an agency with its minimums and maximums and its assignments. One that warehouses, sellers,
-- users or documents still name stays.
CREATE OR REPLACE FUNCTION xopsetventasagencias_07(p_idagencia integer, p_idusuario text DEFAULT '')
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
BEGIN
    IF NOT usuario_tiene_acceso(v_usuario, 'VC16') THEN
        RETURN QUERY SELECT * FROM rechazo(texto_sin_acceso('VC16'));
        RETURN;
    END IF;
    PERFORM 1 FROM ventasagencias WHERE idagencia = p_idagencia FOR UPDATE;
    IF NOT FOUND THEN
        RETURN QUERY SELECT * FROM rechazo('LA AGENCIA NO EXISTE');
        RETURN;
    END IF;
    BEGIN
        DELETE FROM ventasagencias WHERE idagencia = p_idagencia;
    EXCEPTION WHEN foreign_key_violation THEN
        RETURN QUERY SELECT * FROM rechazo('LA AGENCIA TIENE BODEGAS, VENDEDORES, USUARIOS O DOCUMENTOS Y NO PUEDE ELIMINARSE');
        RETURN;
    END;
    RETURN QUERY SELECT ''::text;
END $$;
