-- Changes a region.
CREATE OR REPLACE FUNCTION xopsetventasagencias_12(p_idregion integer, p_region text, p_idsupervisor integer,
                                                   p_idusuario text DEFAULT '')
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
    IF length(coalesce(p_region, '')) <= 4 THEN
        RETURN QUERY SELECT * FROM rechazo('Ingrese una descripcion valida.');
        RETURN;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM ventasagencias_plazas WHERE idplazaagencia = p_idsupervisor AND tipo = 1) THEN
        RETURN QUERY SELECT * FROM rechazo('Seleccione un Supervisor');
        RETURN;
    END IF;
    UPDATE regiones SET region = p_region, idsupervisor = p_idsupervisor, idusuariomodifica = v_usuario,
                        fechamodifica = localtimestamp
     WHERE idregion = p_idregion;
    RETURN QUERY SELECT ''::text;
END $$;
