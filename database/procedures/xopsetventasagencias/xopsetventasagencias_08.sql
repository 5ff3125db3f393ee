-- Creates a staff position; the database gives its number.
CREATE OR REPLACE FUNCTION xopsetventasagencias_08(p_nombreplaza text, p_tipoplaza integer, p_idusuario text DEFAULT '')
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
BEGIN
    IF NOT usuario_tiene_acceso(v_usuario, 'VC16') THEN
        RETURN QUERY SELECT * FROM rechazo(texto_sin_acceso('VC16'));
        RETURN;
    END IF;
    IF length(coalesce(p_nombreplaza, '')) <= 4 THEN
        RETURN QUERY SELECT * FROM rechazo('Ingrese un nombre valido');
        RETURN;
    END IF;
    IF coalesce(p_tipoplaza, 0) NOT BETWEEN 1 AND 3 THEN
        RETURN QUERY SELECT * FROM rechazo('Seleccione un tipo de Plaza');
        RETURN;
    END IF;
    INSERT INTO ventasagencias_plazas (nombre, tipo, idusuariocrea) VALUES (p_nombreplaza, p_tipoplaza, v_usuario);
    RETURN QUERY SELECT ''::text;
END $$;
