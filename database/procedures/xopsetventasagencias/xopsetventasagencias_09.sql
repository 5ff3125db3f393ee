-- Changes a staff position. A position that supervises a region keeps type 1, and one in charge of an
-- agency stays of an agency's type, so no region or agency is left with a position of the wrong kind.
CREATE OR REPLACE FUNCTION xopsetventasagencias_09(p_idplazaagencia integer, p_nombreplaza text, p_tipoplaza integer,
                                                   p_idusuario text DEFAULT '')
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
    IF length(coalesce(p_nombreplaza, '')) <= 4 THEN
        RETURN QUERY SELECT * FROM rechazo('Ingrese un nombre valido');
        RETURN;
    END IF;
    IF coalesce(p_tipoplaza, 0) NOT BETWEEN 1 AND 3 THEN
        RETURN QUERY SELECT * FROM rechazo('Seleccione un tipo de Plaza');
        RETURN;
    END IF;
    IF p_tipoplaza <> 1 AND EXISTS (SELECT 1 FROM regiones WHERE idsupervisor = p_idplazaagencia) THEN
        RETURN QUERY SELECT * FROM rechazo('LA PLAZA SUPERVISA UNA REGION Y DEBE SER SUPERVISOR DE REGION');
        RETURN;
    END IF;
    IF p_tipoplaza = 1 AND EXISTS (SELECT 1 FROM ventasagencias WHERE idencargado = p_idplazaagencia) THEN
        RETURN QUERY SELECT * FROM rechazo('LA PLAZA ESTA A CARGO DE UNA AGENCIA Y NO PUEDE SER SUPERVISOR DE REGION');
        RETURN;
    END IF;
    UPDATE ventasagencias_plazas
       SET nombre = p_nombreplaza, tipo = p_tipoplaza, idusuariomodifica = v_usuario, fechamodifica = localtimestamp
     WHERE idplazaagencia = p_idplazaagencia;
    -- The agencies show the name of the position in charge.
    UPDATE ventasagencias SET encargado = p_nombreplaza WHERE idencargado = p_idplazaagencia;
    RETURN QUERY SELECT ''::text;
END $$;
