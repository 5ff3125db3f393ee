-- Gives an agency a warehouse (p_bodega) or an invoice series, or withdraws it (p_retirar): '' or the
-- refusal. Both lists keep the same rules, each in its own table and words.
CREATE OR REPLACE FUNCTION asignar_a_agencia(p_usuario text, p_idagencia integer, p_bodega boolean, p_codigo text,
                                             p_retirar boolean)
RETURNS text LANGUAGE plpgsql AS $$
DECLARE
    v_error text := motivo_asignacion_agencia(p_usuario, p_idagencia);
BEGIN
    IF v_error IS NOT NULL THEN
        RETURN v_error;
    END IF;
    IF p_retirar THEN
        IF p_bodega THEN
            DELETE FROM ventasagencias_bodegas WHERE idagencia = p_idagencia AND idbodega = p_codigo;
        ELSE
            DELETE FROM ventasagencias_series WHERE idagencia = p_idagencia AND serie = p_codigo;
        END IF;
        IF NOT FOUND THEN
            RETURN CASE WHEN p_bodega THEN 'LA BODEGA NO ESTA ASIGNADA A ESTA AGENCIA'
                        ELSE 'LA SERIE NO ESTA ASIGNADA A ESTA AGENCIA' END;
        END IF;
        RETURN '';
    END IF;
    IF p_bodega THEN
        PERFORM 1 FROM bodegas WHERE idbodega = p_codigo;
    ELSE
        PERFORM 1 FROM series_facturas WHERE serie = p_codigo;
    END IF;
    IF NOT FOUND THEN
        RETURN CASE WHEN p_bodega THEN 'LA BODEGA NO EXISTE' ELSE 'LA SERIE NO EXISTE' END;
    END IF;
    IF p_bodega THEN
        INSERT INTO ventasagencias_bodegas (idagencia, idbodega) VALUES (p_idagencia, p_codigo) ON CONFLICT DO NOTHING;
    ELSE
        INSERT INTO ventasagencias_series (idagencia, serie) VALUES (p_idagencia, p_codigo) ON CONFLICT DO NOTHING;
    END IF;
    IF NOT FOUND THEN
        RETURN CASE WHEN p_bodega THEN 'LA BODEGA YA ESTA ASIGNADA A ESTA AGENCIA'
                    ELSE 'LA SERIE YA ESTA ASIGNADA A ESTA AGENCIA' END;
    END IF;
    RETURN '';
END $$;
