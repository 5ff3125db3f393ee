-- The DTE state of a document (fError): 0 nothing to do, 1 an error to show (Error), 2 not yet signed,
-- 3 signed and not yet accepted, 4 accepted. The first ask makes the document's row. A document still
-- to sign or send is claimed for this session; another session's claim answers 1 with its refusal.
-- Pendiente 1: a reception request was stored and its answer was not, so its outcome is unknown.
CREATE OR REPLACE FUNCTION xopgetfesalvador_5(p_idusuario text, p_serie text, p_numero integer, p_tipodte text)
RETURNS TABLE ("fError" integer, "Error" text, "Pendiente" integer) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
    v_serie text := coalesce(p_serie, '');
    v_error text;
    d fesv_documentos;
BEGIN
    IF NOT EXISTS (SELECT 1 FROM fesv_documentos WHERE tipodte = p_tipodte AND serie = v_serie AND numero = p_numero) THEN
        v_error := fesv_origen(p_tipodte, v_serie, p_numero);
        IF v_error <> '' THEN
            RETURN QUERY SELECT 1, v_error, 0;
            RETURN;
        END IF;
        PERFORM fesv_crear(p_tipodte, v_serie, p_numero);
    END IF;
    SELECT * INTO d FROM fesv_documentos WHERE tipodte = p_tipodte AND serie = v_serie AND numero = p_numero FOR UPDATE;
    IF d.ferror IN (0, 1, 4) THEN
        RETURN QUERY SELECT d.ferror::integer, coalesce(d.error, ''), 0;
        RETURN;
    END IF;
    -- A cancelled document that never reached the authority is not sent any more.
    IF NOT d.pendiente AND d.jsonenviado IS NULL AND (
           (p_tipodte IN ('01', '03', '04', '11') AND EXISTS (SELECT 1 FROM facturas_enc f WHERE f.serie = v_serie AND f.numero = p_numero AND f.estado = 'A'))
        OR (p_tipodte = '05' AND EXISTS (SELECT 1 FROM ventasnotacredito n WHERE n.idncr = p_numero AND n.estado = 'A'))
        OR (p_tipodte IN ('07', '14') AND EXISTS (SELECT 1 FROM fesv_compras c WHERE c.iddocumento = p_numero AND c.estado = 'A'))) THEN
        RETURN QUERY SELECT 1, 'El documento esta anulado, no se puede firmar'::text, 0;
        RETURN;
    END IF;
    v_error := fesv_reservar(p_tipodte, v_serie, p_numero);
    IF v_error <> '' THEN
        RETURN QUERY SELECT 1, v_error, 0;
        RETURN;
    END IF;
    RETURN QUERY SELECT d.ferror::integer, ''::text, CASE WHEN d.pendiente THEN 1 ELSE 0 END;
END $$;
