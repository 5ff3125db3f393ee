-- Withdraws an invoice series from an agency.
CREATE OR REPLACE FUNCTION xopsetventasagencias_04(p_idagencia integer, p_serie text, p_idusuario text DEFAULT '')
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
BEGIN
    IF NOT usuario_tiene_acceso(v_usuario, 'VC16') THEN
        RETURN QUERY SELECT texto_sin_acceso('VC16');
        RETURN;
    END IF;
    -- The agency's row orders two workstations ticking the same item.
    PERFORM 1 FROM ventasagencias WHERE idagencia = p_idagencia FOR UPDATE;
    IF NOT FOUND THEN
        RETURN QUERY SELECT 'LA AGENCIA NO EXISTE'::text;
        RETURN;
    END IF;
    DELETE FROM ventasagencias_series WHERE idagencia = p_idagencia AND serie = p_serie;
    IF NOT FOUND THEN
        RETURN QUERY SELECT 'LA SERIE NO ESTA ASIGNADA A ESTA AGENCIA'::text;
        RETURN;
    END IF;
    RETURN QUERY SELECT ''::text;
END $$;
