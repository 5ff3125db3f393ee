-- How long a session may sit idle: Parametros SesionInactiva, whole minutes; 12 hours without it (or
-- with anything but a positive number there).
CREATE OR REPLACE FUNCTION sesion_inactiva() RETURNS interval LANGUAGE sql STABLE AS $$
    SELECT make_interval(mins => coalesce((SELECT btrim(p.valor)::integer FROM parametros p
                                           WHERE p.parametro = 'SesionInactiva' AND btrim(p.valor) ~ '^[0-9]{1,6}$'
                                             AND btrim(p.valor)::integer > 0), 720))
$$;
