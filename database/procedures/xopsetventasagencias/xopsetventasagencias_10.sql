-- Deletes a staff position no region or agency names.
CREATE OR REPLACE FUNCTION xopsetventasagencias_10(p_idplazaagencia integer, p_idusuario text DEFAULT '')
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
BEGIN
    IF NOT usuario_tiene_acceso(v_usuario, 'VC16') THEN
        RETURN QUERY SELECT * FROM rechazo(texto_sin_acceso('VC16'));
        RETURN;
    END IF;
    PERFORM 1 FROM ventasagencias_plazas WHERE idplazaagencia = p_idplazaagencia FOR UPDATE;
    IF NOT FOUND THEN
        RETURN QUERY SELECT * FROM rechazo('LA PLAZA NO EXISTE');
        RETURN;
    END IF;
    IF EXISTS (SELECT 1 FROM ventasagencias WHERE idencargado = p_idplazaagencia)
       OR EXISTS (SELECT 1 FROM regiones WHERE idsupervisor = p_idplazaagencia) THEN
        RETURN QUERY SELECT * FROM rechazo('LA PLAZA ESTA ASIGNADA A UNA AGENCIA O REGION Y NO PUEDE ELIMINARSE');
        RETURN;
    END IF;
    DELETE FROM ventasagencias_plazas WHERE idplazaagencia = p_idplazaagencia;
    RETURN QUERY SELECT ''::text;
END $$;
