-- Takes an order series out of its price region (right VC2).
CREATE OR REPLACE FUNCTION xopsetlistasprecioszonas_07(p_idtabla integer, p_idusuario text DEFAULT NULL)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
BEGIN
    IF NOT permiso_usuario(v_usuario, 'VC2') THEN
        RETURN QUERY SELECT * FROM rechazo(texto_sin_permiso('VC2'));
        RETURN;
    END IF;
    DELETE FROM zonas_series WHERE idtabla = p_idtabla;
    RETURN QUERY SELECT ''::text;
END $$;
