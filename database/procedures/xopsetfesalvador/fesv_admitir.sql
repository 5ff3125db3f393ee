-- Why this session may not store a step of an El Salvador document ('' when it may): the user needs the
-- right and the series of the operation (edoc_derecho: signing and sending a sale, a note or a purchase
-- document; p_anulacion, invalidating it), and the session must hold the document's claim, taken by the
-- state read (xopGetFESalvador 5, or 20 for an invalidation) before anything was built or sent. A
-- refusal is put on record. p_paso and p_resultado name what was claimed in the log.
CREATE OR REPLACE FUNCTION fesv_admitir(d fesv_documentos, p_paso text, p_resultado text, p_usuario text, p_anulacion boolean)
RETURNS text LANGUAGE plpgsql AS $$
DECLARE
    v_motivo text := fesv_derecho(p_usuario, d.tipodte, d.serie, d.numero, p_anulacion);
BEGIN
    IF v_motivo = '' AND d.sesion IS DISTINCT FROM fesv_sesion() THEN
        v_motivo := CASE WHEN d.sesion IS NOT NULL AND d.reservahasta >= now()
                              AND EXISTS (SELECT 1 FROM sesiones s WHERE s.idsesion::text = d.sesion AND s.fin IS NULL)
                         THEN 'El documento se esta enviando en otra sesion, intente de nuevo'
                         ELSE 'EL RESULTADO NO CORRESPONDE A UNA SOLICITUD ENVIADA DESDE ESTA SESION' END;
    END IF;
    IF v_motivo <> '' THEN
        RETURN edoc_rechazo('DTE', d.tipodte, d.serie, d.numero, p_paso, p_resultado, v_motivo, p_usuario);
    END IF;
    RETURN '';
END $$;
