-- One login attempt of an id (known or not) is counted before its password is checked, on a connection
-- of its own (escritura_autonoma): a caller that rolls back, or breaks the statement after the answer,
-- still leaves the failure counted, and only a right password (autonomo_ingreso_correcto) clears it.
-- Attempts of one id queue in time: each starts no sooner than the one before it plus that one's wait,
-- so attempts sent together wait as if sent one after another. Answers the seconds to wait before the
-- check, or '' when the queue is more than 5 s long (the caller asks to try again later). The id's row
-- is locked only for this short transaction; a wait longer than lock_timeout reaches the caller.
CREATE OR REPLACE FUNCTION autonomo_ingreso_intento(p_idusuario text) RETURNS text LANGUAGE plpgsql
SET lock_timeout = '3s' AS $$
DECLARE
    f ingresos_fallidos;
    v_ahora timestamptz := clock_timestamp();
    v_espera numeric;
    v_inicio timestamptz;
BEGIN
    INSERT INTO ingresos_fallidos (idusuario) VALUES (p_idusuario) ON CONFLICT DO NOTHING;
    SELECT * INTO f FROM ingresos_fallidos WHERE idusuario = p_idusuario FOR UPDATE;
    v_espera := least(0.5 * f.fallos, 5);
    v_inicio := greatest(v_ahora, f.siguiente);
    IF v_inicio > v_ahora + interval '5 seconds' THEN
        RETURN '';
    END IF;
    UPDATE ingresos_fallidos
       SET fallos = fallos + 1, espera = v_espera, fecha = localtimestamp, siguiente = v_inicio + make_interval(secs => v_espera)
     WHERE idusuario = p_idusuario;
    RETURN (extract(epoch FROM v_inicio - v_ahora) + v_espera)::text;
END $$;
