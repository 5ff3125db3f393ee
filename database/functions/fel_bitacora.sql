-- Every exchange's outcome in the exchange log; the client hands the request and answer in with their
-- secrets already masked.
CREATE OR REPLACE FUNCTION fel_bitacora(p_tipodoc text, p_serie text, p_numero integer, p_paso text, p_resultado text,
                                        p_descripcion text, p_solicitud text, p_respuesta text, p_idusuario text)
RETURNS void LANGUAGE sql AS $$
    INSERT INTO edocs_bitacora (esquema, tipodoc, serie, numero, paso, resultado, descripcion, solicitud, respuesta, idusuario, idsesion)
    VALUES ('FEL', p_tipodoc, coalesce(p_serie, ''), p_numero, p_paso, p_resultado, p_descripcion, p_solicitud, p_respuesta, p_idusuario, sesion_actual())
$$;
