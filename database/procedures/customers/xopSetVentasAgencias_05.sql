-- Gives an agency a warehouse whose stock it sells.
CREATE OR REPLACE FUNCTION xopsetventasagencias_05(p_idagencia integer, p_idbodega text, p_idusuario text DEFAULT '')
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
    v_error text := motivo_asignacion_agencia(v_usuario, p_idagencia);
BEGIN
    IF v_error IS NOT NULL THEN
        RETURN QUERY SELECT v_error;
        RETURN;
    END IF;
    PERFORM 1 FROM bodegas WHERE idbodega = p_idbodega;
    IF NOT FOUND THEN
        RETURN QUERY SELECT 'LA BODEGA NO EXISTE'::text;
        RETURN;
    END IF;
    INSERT INTO ventasagencias_bodegas (idagencia, idbodega) VALUES (p_idagencia, p_idbodega) ON CONFLICT DO NOTHING;
    IF NOT FOUND THEN
        RETURN QUERY SELECT 'LA BODEGA YA ESTA ASIGNADA A ESTA AGENCIA'::text;
        RETURN;
    END IF;
    RETURN QUERY SELECT ''::text;
END $$;
