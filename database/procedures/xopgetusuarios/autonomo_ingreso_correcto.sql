-- A right password clears its id's failures (on a connection of its own, like the count). Failures of ids
-- nobody used for a day are forgotten.
CREATE OR REPLACE FUNCTION autonomo_ingreso_correcto(p_idusuario text) RETURNS text LANGUAGE plpgsql
SET lock_timeout = '3s' AS $$
BEGIN
    UPDATE ingresos_fallidos SET fallos = 0, fecha = localtimestamp, siguiente = clock_timestamp() WHERE idusuario = p_idusuario;
    DELETE FROM ingresos_fallidos WHERE fecha < localtimestamp - interval '1 day';
    RETURN '';
END $$;
