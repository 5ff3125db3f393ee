-- Creates a region; the database gives its number.
CREATE OR REPLACE FUNCTION xopsetventasagencias_11(p_region text, p_idsupervisor integer, p_idusuario text DEFAULT '')
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
BEGIN
    IF NOT usuario_tiene_acceso(v_usuario, 'VC16') THEN
        RETURN QUERY SELECT * FROM rechazo(texto_sin_acceso('VC16'));
        RETURN;
    END IF;
    IF length(coalesce(p_region, '')) <= 4 THEN
        RETURN QUERY SELECT * FROM rechazo('Ingrese una descripcion valida.');
        RETURN;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM ventasagencias_plazas WHERE idplazaagencia = p_idsupervisor AND tipo = 1) THEN
        RETURN QUERY SELECT * FROM rechazo('Seleccione un Supervisor');
        RETURN;
    END IF;
    INSERT INTO regiones (region, idsupervisor, idusuariocrea) VALUES (p_region, p_idsupervisor, v_usuario);
    RETURN QUERY SELECT ''::text;
END $$;
