-- A search box's text matches a value anywhere, without regard to case. The planner inlines it, so
-- the trigram indexes on upper(coalesce(column, '')) serve it (098_search.sql). Only the first 200
-- characters of the text count: no box holds more, and a pattern of many kilobytes costs seconds a row.
CREATE OR REPLACE FUNCTION coincide(p_valor text, p_consulta text) RETURNS boolean LANGUAGE sql IMMUTABLE AS
$$ SELECT upper(coalesce(p_valor, '')) LIKE '%' || upper(left(coalesce(p_consulta, ''), 200)) || '%' $$;
