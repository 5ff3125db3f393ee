-- Why this session may not store a FEL outcome of a document, or log its request (p_solicitud), ('' when
-- it may): the user needs the right and the series of the operation (edoc_derecho), no other live
-- session may hold the document's claim, and an outcome "true" (certified, voided) answers only a
-- request of the same step (CER, ANU) that this session logged as sent. A refusal is put on record.
-- A note is named by its id (series '').
CREATE OR REPLACE FUNCTION fel_admitir(p_tipodoc text, p_serie text, p_numero integer, p_paso text, p_resultado text,
                                       p_usuario text, p_solicitud boolean DEFAULT false) RETURNS text LANGUAGE plpgsql AS $$
DECLARE
    v_serie text := coalesce(p_serie, '');
    v_motivo text;
BEGIN
    IF p_tipodoc = 'NCDA' THEN
        v_motivo := edoc_derecho(p_usuario, CASE WHEN p_paso = 'ANU' THEN 'anulacion_nota' ELSE 'nota' END,
                                 (SELECT n.serie_f FROM ventasnotacredito n WHERE n.idncr = p_numero));
    ELSE
        v_motivo := edoc_derecho(p_usuario, CASE WHEN p_paso = 'ANU' THEN 'anulacion' ELSE 'factura' END, v_serie);
    END IF;
    IF v_motivo = '' AND EXISTS (SELECT 1 FROM fel_reservas r
                                  WHERE r.tipodoc = p_tipodoc AND r.serie = v_serie AND r.numero = p_numero
                                    AND r.sesion <> fel_sesion() AND r.hasta >= now()) THEN
        v_motivo := 'El documento se esta certificando en otra sesion, intente de nuevo';
    END IF;
    IF v_motivo = '' AND NOT p_solicitud AND p_resultado = 'true'
       AND NOT EXISTS (SELECT 1 FROM edocs_bitacora b
                        WHERE b.esquema = 'FEL' AND b.tipodoc = p_tipodoc AND b.serie = v_serie AND b.numero = p_numero
                          AND b.paso = p_paso AND b.resultado = 'enviado' AND b.idsesion = sesion_actual()) THEN
        v_motivo := 'EL RESULTADO NO CORRESPONDE A UNA SOLICITUD ENVIADA DESDE ESTA SESION';
    END IF;
    IF v_motivo <> '' THEN
        RETURN edoc_rechazo('FEL', p_tipodoc, v_serie, p_numero, p_paso, CASE WHEN p_solicitud THEN 'solicitud' ELSE p_resultado END,
                            v_motivo, p_usuario);
    END IF;
    RETURN '';
END $$;
