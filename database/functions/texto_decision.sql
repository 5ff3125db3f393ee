-- A decision as the second approver reads it: who and when.
CREATE OR REPLACE FUNCTION texto_decision(p_usuario text, p_fecha timestamp) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT 'POR ' || upper(coalesce(p_usuario, '')) || ' EL ' || coalesce(to_char(p_fecha, 'DD-MM-YYYY HH24:MI:SS'), '')
$$;
