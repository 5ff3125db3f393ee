-- The checks an address passes before it is stored (codes already without blanks, NULL for none):
-- NULL when it may be stored, else the refusal. A state belongs to the country and a city to the
-- state; a Guatemalan address names both.
CREATE OR REPLACE FUNCTION revisar_direccion(p_linea1 text, p_linea2 text, p_idpais text, p_idestado text, p_idciudad text)
RETURNS text LANGUAGE plpgsql STABLE AS $$
BEGIN
    IF p_idpais IS NOT NULL AND NOT EXISTS (SELECT 1 FROM paises WHERE idpais = p_idpais) THEN
        RETURN 'EL PAIS NO EXISTE';
    END IF;
    IF p_idestado IS NOT NULL AND NOT EXISTS (SELECT 1 FROM estados WHERE idpais = p_idpais AND idestado = p_idestado) THEN
        RETURN 'EL ESTADO/DEPTO. NO PERTENECE AL PAIS';
    END IF;
    IF p_idciudad IS NOT NULL AND NOT EXISTS (SELECT 1 FROM ciudades
                                               WHERE idpais = p_idpais AND idestado = p_idestado AND idciudad = p_idciudad) THEN
        RETURN 'LA CIUDAD NO PERTENECE AL ESTADO/DEPTO.';
    END IF;
    IF upper(p_idpais) = 'GT' AND p_idestado IS NULL THEN RETURN 'DEBE SELECCIONAR UN ESTADO/DEPTO.'; END IF;
    IF upper(p_idpais) = 'GT' AND p_idciudad IS NULL THEN RETURN 'DEBE SELECCIONAR UNA CIUDAD'; END IF;
    IF length(btrim(coalesce(p_linea1, ''))) <= 5 THEN RETURN 'LA DIRECCION ES OBLIGATORIA'; END IF;
    IF length(p_linea1) > 149 OR length(p_linea2) > 149 THEN
        RETURN 'UNA LINEA DE LA DIRECCION NO PUEDE TENER MAS DE 149 CARACTERES';
    END IF;
    RETURN NULL;
END $$;
