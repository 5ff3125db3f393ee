-- The price type as the approvers read it.
CREATE OR REPLACE FUNCTION texto_tipo_precio(p_letra text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE p_letra WHEN 'I' THEN 'INCLUYE IMPUESTO' WHEN 'V' THEN 'IMPUESTO VARIABLE'
                        WHEN 'N' THEN 'NO INCLUYE IMPUESTO' ELSE coalesce(p_letra, '') END
$$;
