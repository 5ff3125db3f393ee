-- Whether a client module may go on, and when it should ask again. A version below the module's
-- minimum is refused; a message set for the module ends every client of it at its next tick.
CREATE OR REPLACE FUNCTION xopgetversion(p_idmodulo text, p_version text)
RETURNS TABLE ("Error" text, "Timer" integer) LANGUAGE plpgsql STABLE AS $$
DECLARE
    c control_version;
BEGIN
    SELECT * INTO c FROM control_version WHERE idmodulo = p_idmodulo;
    IF NOT FOUND THEN
        RETURN QUERY SELECT ''::text, 60000;
        RETURN;
    END IF;
    IF c.mensaje <> '' THEN
        RETURN QUERY SELECT c.mensaje, c.intervalo;
    ELSIF c.versionminima IS NOT NULL
          AND string_to_array(regexp_replace(coalesce(p_version, '0'), '[^0-9.]', '', 'g'), '.')::int[]
              < string_to_array(c.versionminima, '.')::int[] THEN
        RETURN QUERY SELECT format('LA VERSION %s YA NO ESTA AUTORIZADA, ACTUALICE A LA VERSION %s', p_version, c.versionminima),
                            c.intervalo;
    ELSE
        RETURN QUERY SELECT ''::text, c.intervalo;
    END IF;
END $$;
