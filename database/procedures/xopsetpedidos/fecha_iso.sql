-- The text "yyyy-MM-dd" as a date; Null for anything else (an impossible day included).
CREATE OR REPLACE FUNCTION fecha_iso(p_texto text) RETURNS date
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    v_fecha date;
BEGIN
    IF p_texto IS NULL OR p_texto !~ '^\d{4}-\d{2}-\d{2}$' THEN
        RETURN NULL;
    END IF;
    v_fecha := p_texto::date;
    RETURN CASE WHEN to_char(v_fecha, 'YYYY-MM-DD') = p_texto THEN v_fecha END;
EXCEPTION WHEN datetime_field_overflow OR invalid_datetime_format THEN
    RETURN NULL;
END $$;
