-- Claims a document for this session; '' when claimed, else the refusal to show. A claim of another
-- session that ran out (Parametros FelReservaSegundos, 300 by default) is taken over.
CREATE OR REPLACE FUNCTION fel_reservar(p_tipodoc text, p_serie text, p_numero integer) RETURNS text
LANGUAGE plpgsql AS $$
DECLARE
    v_segundos integer := coalesce((SELECT nullif(trim(valor), '')::integer FROM parametros WHERE parametro = 'FelReservaSegundos'), 300);
BEGIN
    INSERT INTO fel_reservas AS r (tipodoc, serie, numero, sesion, hasta)
    VALUES (p_tipodoc, coalesce(p_serie, ''), p_numero, fel_sesion(), now() + make_interval(secs => v_segundos))
    ON CONFLICT (tipodoc, serie, numero) DO UPDATE SET sesion = EXCLUDED.sesion, hasta = EXCLUDED.hasta
        WHERE r.sesion = EXCLUDED.sesion OR r.hasta < now();
    IF NOT FOUND THEN
        RETURN 'El documento se esta certificando en otra sesion, intente de nuevo';
    END IF;
    RETURN '';
END $$;
