-- Whether a document can be invalidated at the authority (Firmada 1: accepted, or sent with its outcome
-- unknown; 0: never accepted, or invalidated before), whether an invalidation request of an earlier
-- attempt is unanswered (Pendiente), and its event data (the credit notes' read). A document that can be
-- invalidated is claimed for this session (the invalidation's steps are stored only under the claim);
-- a user who may not invalidate it, or a claim another session holds, is refused.
CREATE OR REPLACE FUNCTION xopgetfesalvador_20(p_serie text, p_numero integer, p_tipodte text, p_idusuario text DEFAULT '')
RETURNS TABLE ("Firmada" integer, "Pendiente" integer, "IdAnulacion" text, "FechaAnulacion" timestamp, "emNit" text, "emNombre" text, "FESVTipoEstablecimiento" text,
               "emNombreEstablecimiento" text, "emTelefono" text, "emCorreo" text, "FESVTipoDTE" text, "IdDocumento" text,
               "Recibido" text, "Control" text, "Fecha" timestamp, "IVA" numeric, "reTipoDocumento" text,
               "reNumeroDocumento" text, "reNombre" text, "reTelefono" text, "reCorreo" text, "usNombre" text, "usTipo" text,
               "usNumero" text)
LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
    v_tipo text := fesv_tipo(p_serie, p_numero, p_tipodte);
    d fesv_documentos;
    v_motivo text;
BEGIN
    SELECT * INTO d FROM fesv_documentos WHERE tipodte = v_tipo AND serie = coalesce(p_serie, '') AND numero = p_numero;
    IF NOT FOUND OR d.anulada OR NOT (d.ferror = 4 OR d.pendiente) THEN
        RETURN QUERY SELECT 0, 0, NULL::text, NULL::timestamp, NULL::text, NULL::text, NULL::text, NULL::text, NULL::text, NULL::text,
                            NULL::text, NULL::text, NULL::text, NULL::text, NULL::timestamp, NULL::numeric, NULL::text, NULL::text,
                            NULL::text, NULL::text, NULL::text, NULL::text, NULL::text, NULL::text;
        RETURN;
    END IF;
    v_motivo := fesv_derecho(v_usuario, d.tipodte, d.serie, d.numero, true);
    IF v_motivo = '' THEN
        v_motivo := fesv_reservar(d.tipodte, d.serie, d.numero);
    END IF;
    IF v_motivo <> '' THEN
        RAISE EXCEPTION '%', v_motivo;
    END IF;
    RETURN QUERY SELECT 1, CASE WHEN d.anulapendiente THEN 1 ELSE 0 END, v.*
                 FROM fesv_evento(v_tipo, p_serie, p_numero, v_usuario) v;
END $$;
