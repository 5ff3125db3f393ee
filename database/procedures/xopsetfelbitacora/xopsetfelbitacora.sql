-- Logs a request as sent, before it goes out: an attempt whose answer never comes is on record as one
-- whose outcome at the certifier is unknown, and only the session that logged it may store its outcome.
-- The user needs the right and the series of the operation; a certification's request (re)claims the
-- document for the session and is refused while another session holds it. p_esquema 'GFACE' logs the
-- registration request of an invoice or of a note (named as the certifier knows it, as xopSetFacturas
-- '03' does); a FEL note is logged by its id whether the call names it so or by its series and number.
-- A refused request is not sent.
CREATE OR REPLACE FUNCTION xopsetfelbitacora(p_tipodoc text, p_serie text, p_numero integer, p_paso text, p_solicitud text,
                                             p_idusuario text, p_esquema text DEFAULT 'FEL')
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
    v_serie text := btrim(coalesce(p_serie, ''));
    v_numero integer := p_numero;
    v_motivo text;
BEGIN
    IF p_esquema = 'GFACE' THEN
        v_motivo := CASE WHEN p_tipodoc = 'NCDA'
            THEN edoc_derecho(v_usuario, 'nota',
                              (SELECT x.serie_f FROM ventasnotacredito x JOIN sistema_xop.cxc_transacciones t ON t.codigo = x.cxc_transaccion
                                WHERE btrim(coalesce(t.eserie, '')) = v_serie AND x.numero = p_numero AND x.estado <> 'B' LIMIT 1))
            ELSE edoc_derecho(v_usuario, 'factura', v_serie) END;
        IF v_motivo <> '' THEN
            RETURN QUERY SELECT * FROM rechazo(edoc_rechazo('GFACE', p_tipodoc, v_serie, p_numero, p_paso, 'solicitud', v_motivo, v_usuario));
            RETURN;
        END IF;
        INSERT INTO edocs_bitacora (esquema, tipodoc, serie, numero, paso, resultado, descripcion, solicitud, idusuario, idsesion)
        VALUES ('GFACE', CASE WHEN p_tipodoc = 'NCDA' THEN 'NCDA' ELSE 'FAC' END, v_serie, p_numero, p_paso, 'enviado',
                'Solicitud enviada al certificador', p_solicitud, v_usuario, sesion_actual());
        RETURN QUERY SELECT ''::text;
        RETURN;
    END IF;

    IF p_tipodoc = 'NCDA' AND v_serie <> '' THEN
        v_numero := fel_nota(v_serie, p_numero);
        IF v_numero IS NULL THEN
            RETURN QUERY SELECT * FROM rechazo('La nota ' || v_serie || '-' || p_numero || ' no existe');
            RETURN;
        END IF;
        v_serie := '';
    END IF;
    v_motivo := fel_admitir(p_tipodoc, v_serie, v_numero, p_paso, 'enviado', v_usuario, true);
    IF v_motivo = '' AND p_paso = 'CER' THEN
        v_motivo := fel_reservar(p_tipodoc, v_serie, v_numero);
    END IF;
    IF v_motivo <> '' THEN
        RETURN QUERY SELECT * FROM rechazo(v_motivo);
        RETURN;
    END IF;
    PERFORM fel_bitacora(p_tipodoc, v_serie, v_numero, p_paso, 'enviado', 'Solicitud enviada al certificador', p_solicitud,
                         NULL, v_usuario);
    RETURN QUERY SELECT ''::text;
END $$;
