-- Lets an agency use an invoice series.
CREATE OR REPLACE FUNCTION xopsetventasagencias_06(p_idagencia integer, p_serie text, p_idusuario text DEFAULT '')
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
    v_error text := motivo_asignacion_agencia(v_usuario, p_idagencia);
BEGIN
    IF v_error IS NOT NULL THEN
        RETURN QUERY SELECT v_error;
        RETURN;
    END IF;
    PERFORM 1 FROM series_facturas WHERE serie = p_serie;
    IF NOT FOUND THEN
        RETURN QUERY SELECT 'LA SERIE NO EXISTE'::text;
        RETURN;
    END IF;
    INSERT INTO ventasagencias_series (idagencia, serie) VALUES (p_idagencia, p_serie) ON CONFLICT DO NOTHING;
    IF NOT FOUND THEN
        RETURN QUERY SELECT 'LA SERIE YA ESTA ASIGNADA A ESTA AGENCIA'::text;
        RETURN;
    END IF;
    RETURN QUERY SELECT ''::text;
END $$;
