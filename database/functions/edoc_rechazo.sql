-- Puts a refused outcome on record (out of the caller's transaction) and answers the refusal, so that a
-- procedure refuses and logs in one line: RETURN QUERY SELECT * FROM rechazo(edoc_rechazo(...)).
-- The log names what was claimed (p_resultado), who claimed it and from which session; never the
-- document's data or a secret.
CREATE OR REPLACE FUNCTION edoc_rechazo(p_esquema text, p_tipodoc text, p_serie text, p_numero integer, p_paso text,
                                        p_resultado text, p_motivo text, p_usuario text) RETURNS text LANGUAGE plpgsql AS $$
BEGIN
    PERFORM escritura_autonoma(format('public.autonomo_bitacora(%L)', jsonb_build_object(
        'esquema', p_esquema, 'tipodoc', p_tipodoc, 'serie', coalesce(p_serie, ''), 'numero', p_numero, 'paso', p_paso,
        'resultado', 'rechazado',
        'descripcion', left('Resultado rechazado (' || coalesce(p_resultado, '') || '): ' || p_motivo, 500),
        'idusuario', p_usuario, 'idsesion', sesion_actual())));
    RETURN p_motivo;
END $$;
