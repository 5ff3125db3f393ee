-- The first rule an agency's values break, or NULL.
CREATE OR REPLACE FUNCTION revisar_agencia(p_nombre text, p_inicial text, p_estado text, p_web integer,
                                           p_latitud text, p_longitud text, p_idregion integer, p_idencargado integer)
RETURNS text LANGUAGE plpgsql STABLE AS $$
BEGIN
    IF length(coalesce(p_nombre, '')) <= 4 THEN RETURN 'El nombre es obligatorio'; END IF;
    IF ltrim(coalesce(p_inicial, '')) = '' THEN RETURN 'La inicial es obligatoria'; END IF;
    IF length(p_inicial) > 5 THEN RETURN 'LA INICIAL ADMITE 5 CARACTERES COMO MAXIMO'; END IF;
    IF coalesce(p_estado, '') NOT IN ('A', 'I') THEN RETURN 'EL ESTADO DEBE SER A O I'; END IF;
    IF coalesce(p_web, 0) NOT IN (0, 1) THEN RETURN 'EL VALOR WEB DEBE SER 0 O 1'; END IF;
    IF NOT coordenada_valida(p_latitud) THEN
        RETURN 'La latitud debe ser un dato numérico ejemplo (15.222568 o -19.22236)';
    END IF;
    IF NOT coordenada_valida(p_longitud) THEN
        RETURN 'La longitud debe ser un dato numérico ejemplo (15.222568 o -19.22236)';
    END IF;
    IF NOT EXISTS (SELECT 1 FROM regiones WHERE idregion = p_idregion) THEN RETURN 'Debe seleccionar una region'; END IF;
    IF NOT EXISTS (SELECT 1 FROM ventasagencias_plazas WHERE idplazaagencia = p_idencargado AND tipo IN (2, 3)) THEN
        RETURN 'Debe seleccionar un encargado';
    END IF;
    RETURN NULL;
END $$;
