-- Claims a document for this session; '' when claimed, else the refusal to show. A claim of another
-- session that ran out (Parametros FESVReservaSegundos, 300 by default) or that has ended (its program
-- closed) is taken over.
CREATE OR REPLACE FUNCTION fesv_reservar(p_tipodte text, p_serie text, p_numero integer) RETURNS text LANGUAGE plpgsql AS $$
DECLARE
    v_segundos integer := coalesce((SELECT nullif(btrim(valor), '')::integer FROM parametros
                                     WHERE parametro = 'FESVReservaSegundos' AND btrim(valor) ~ '^[0-9]{1,6}$'), 300);
BEGIN
    UPDATE fesv_documentos SET sesion = fesv_sesion(), reservahasta = now() + make_interval(secs => v_segundos)
     WHERE tipodte = p_tipodte AND serie = coalesce(p_serie, '') AND numero = p_numero
       AND (sesion IS NULL OR sesion = fesv_sesion() OR reservahasta < now()
            OR NOT EXISTS (SELECT 1 FROM sesiones s WHERE s.idsesion::text = sesion AND s.fin IS NULL));
    IF NOT FOUND THEN
        RETURN 'El documento se esta enviando en otra sesion, intente de nuevo';
    END IF;
    RETURN '';
END $$;
