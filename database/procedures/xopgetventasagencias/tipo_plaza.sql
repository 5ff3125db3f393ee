-- The names of the staff-position types, as the position window lists them.
CREATE OR REPLACE FUNCTION tipo_plaza(p_tipo integer) RETURNS text LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE p_tipo WHEN 1 THEN 'Supervisor de Region' WHEN 2 THEN 'Encargado de Sucursal'
                       WHEN 3 THEN 'Coordinador de Sucursal' ELSE '' END
$$;
