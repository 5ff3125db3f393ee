-- The order a notes key names: its series and number joined by the last "-"; no row when it is not one.
CREATE OR REPLACE FUNCTION pedido_de_clave(p_clave text, OUT serie text, OUT numero integer)
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    v_clave text := btrim(coalesce(p_clave, ''));
    v_n text := substring(v_clave FROM '-\s*([0-9]{1,9})$');
BEGIN
    IF v_n IS NULL THEN
        RETURN;
    END IF;
    serie := btrim(substring(v_clave FROM '^(.*)-\s*[0-9]{1,9}$'));
    numero := v_n::integer;
END $$;
