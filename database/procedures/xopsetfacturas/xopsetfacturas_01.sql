-- Keeps what the GFACE certifier answered to an invoice's registration. Every answer is a row of
-- gface_registros; the first one that carries an authorization (pCae) is also stored on the invoice,
-- with the certifier's series and number, and seals it. The user is the session's and must have the
-- invoice's series and a right to certify it, and the session must have logged the registration's
-- request (xopSetFelBitacora, @Esquema 'GFACE') before: another answer is refused and put on record.
CREATE OR REPLACE FUNCTION xopsetfacturas_01(
    p_serie text, p_numero integer, p_resultado text DEFAULT NULL, p_descripcion text DEFAULT NULL, p_idsat text DEFAULT NULL,
    p_idseriesat text DEFAULT NULL, p_cae text DEFAULT NULL, p_pserie text DEFAULT NULL, p_pnodocumento text DEFAULT NULL,
    p_usuario text DEFAULT '')
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_usuario);
    v_serie text := btrim(coalesce(p_serie, ''));
    v_motivo text;
BEGIN
    PERFORM 1 FROM facturas_enc f WHERE f.serie = v_serie AND f.numero = p_numero FOR UPDATE;
    IF NOT FOUND THEN
        RETURN QUERY SELECT * FROM rechazo('LA FACTURA ' || v_serie || '-' || coalesce(p_numero::text, '') || ' NO EXISTE');
        RETURN;
    END IF;
    v_motivo := gface_admitir('FAC', v_serie, p_numero, v_serie, v_usuario);
    IF v_motivo <> '' THEN
        RETURN QUERY SELECT * FROM rechazo(edoc_rechazo('GFACE', 'FAC', v_serie, p_numero, 'CER', p_resultado, v_motivo, v_usuario));
        RETURN;
    END IF;
    INSERT INTO gface_registros (tipodoc, serie, numero, resultado, descripcion, idsat, idseriesat, cae, pserie, pnodocumento, idusuario)
    VALUES ('FAC', v_serie, p_numero, valor_gface(p_resultado), valor_gface(p_descripcion), valor_gface(p_idsat),
            valor_gface(p_idseriesat), valor_gface(p_cae), valor_gface(p_pserie), valor_gface(p_pnodocumento), v_usuario);
    IF autorizacion_gface(p_cae) THEN
        UPDATE facturas_enc f
           SET cae = btrim(p_cae), idsat = valor_gface(p_idsat), idseriesat = valor_gface(p_idseriesat),
               serieface = valor_gface(p_pserie), dte = valor_gface(p_pnodocumento)
         WHERE f.serie = v_serie AND f.numero = p_numero AND f.cae IS NULL AND f.estadofel = 0;
    END IF;
    RETURN QUERY SELECT ''::text;
END $$;
