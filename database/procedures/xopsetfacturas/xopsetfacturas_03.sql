-- Keeps what the GFACE certifier answered to a credit note's registration. The note is named as the
-- certifier knows it: its transaction's certifier series (@Serie) and its number. Every answer is a row
-- of gface_registros; the first one with an authorization is also stored on the note. The user is the
-- session's and must have the series of the invoice the note belongs to and a right to certify notes,
-- and the session must have logged the registration's request, as for an invoice ('01').
CREATE OR REPLACE FUNCTION xopsetfacturas_03(
    p_serie text, p_numero integer, p_resultado text DEFAULT NULL, p_descripcion text DEFAULT NULL, p_idsat text DEFAULT NULL,
    p_idseriesat text DEFAULT NULL, p_cae text DEFAULT NULL, p_pserie text DEFAULT NULL, p_pnodocumento text DEFAULT NULL,
    p_usuario text DEFAULT '')
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_usuario);
    v_serie text := btrim(coalesce(p_serie, ''));
    v_nota text := v_serie || '-' || coalesce(p_numero::text, '');
    n ventasnotacredito;
    v_cuantas integer;
    v_motivo text;
BEGIN
    SELECT count(*) INTO v_cuantas
      FROM ventasnotacredito x JOIN sistema_xop.cxc_transacciones t ON t.codigo = x.cxc_transaccion
     WHERE btrim(coalesce(t.eserie, '')) = v_serie AND x.numero = p_numero AND x.estado <> 'B';
    IF v_cuantas = 0 OR v_serie = '' THEN
        RETURN QUERY SELECT * FROM rechazo('LA NOTA ' || v_nota || ' NO EXISTE');
        RETURN;
    END IF;
    IF v_cuantas > 1 THEN
        RETURN QUERY SELECT * FROM rechazo('LA SERIE ' || v_serie || ' DEL CERTIFICADOR ES DE MAS DE UNA TRANSACCION');
        RETURN;
    END IF;
    SELECT x.* INTO n
      FROM ventasnotacredito x JOIN sistema_xop.cxc_transacciones t ON t.codigo = x.cxc_transaccion
     WHERE btrim(coalesce(t.eserie, '')) = v_serie AND x.numero = p_numero AND x.estado <> 'B'
       FOR UPDATE OF x;
    v_motivo := gface_admitir('NCDA', v_serie, p_numero, n.serie_f, v_usuario);
    IF v_motivo <> '' THEN
        RETURN QUERY SELECT * FROM rechazo(edoc_rechazo('GFACE', 'NCDA', v_serie, p_numero, 'CER', p_resultado, v_motivo, v_usuario));
        RETURN;
    END IF;
    INSERT INTO gface_registros (tipodoc, serie, numero, idncr, resultado, descripcion, idsat, idseriesat, cae, pserie, pnodocumento,
                                 idusuario)
    VALUES ('NCDA', v_serie, p_numero, n.idncr, valor_gface(p_resultado), valor_gface(p_descripcion), valor_gface(p_idsat),
            valor_gface(p_idseriesat), valor_gface(p_cae), valor_gface(p_pserie), valor_gface(p_pnodocumento), v_usuario);
    IF autorizacion_gface(p_cae) THEN
        UPDATE ventasnotacredito x SET cae = btrim(p_cae), idsat = valor_gface(p_idsat), idseriesat = valor_gface(p_idseriesat)
         WHERE x.idncr = n.idncr AND x.cae IS NULL AND x.estadofel = 0;
    END IF;
    RETURN QUERY SELECT ''::text;
END $$;
