-- Deletes a region no agency or customer names.
CREATE OR REPLACE FUNCTION xopsetventasagencias_13(p_idregion integer, p_idusuario text DEFAULT '')
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
BEGIN
    IF NOT usuario_tiene_acceso(v_usuario, 'VC16') THEN
        RETURN QUERY SELECT * FROM rechazo(texto_sin_acceso('VC16'));
        RETURN;
    END IF;
    PERFORM 1 FROM regiones WHERE idregion = p_idregion FOR UPDATE;
    IF NOT FOUND THEN
        RETURN QUERY SELECT * FROM rechazo('LA REGION NO EXISTE');
        RETURN;
    END IF;
    IF EXISTS (SELECT 1 FROM ventasagencias WHERE idregion = p_idregion) THEN
        RETURN QUERY SELECT * FROM rechazo('LA REGION ESTA ASIGNADA A UNA AGENCIA Y NO PUEDE ELIMINARSE');
        RETURN;
    END IF;
    BEGIN
        DELETE FROM regiones WHERE idregion = p_idregion;
    EXCEPTION WHEN foreign_key_violation THEN
        RETURN QUERY SELECT * FROM rechazo('LA REGION ESTA EN USO Y NO PUEDE ELIMINARSE');
        RETURN;
    END;
    RETURN QUERY SELECT ''::text;
END $$;
