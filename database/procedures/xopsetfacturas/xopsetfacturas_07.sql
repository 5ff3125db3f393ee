-- Issues a note against an invoice in one unit: its lines are weighed against what the invoice still
-- allows, it takes the next number of its transaction (last, so a refusal uses none) and is linked to the
-- invoice. Sending it again for a note issued so (a retry, a second click) answers success and takes no
-- second number.
CREATE OR REPLACE FUNCTION xopsetfacturas_07(p_serie text, p_numero integer, p_cxc_transaccion text, p_idncr integer,
                                             p_usuario text DEFAULT '')
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_usuario);
    n ventasnotacredito;
    f facturas_enc;
    t sistema_xop.cxc_transacciones;
    v_motivo text;
    v_lineas integer;
    v_total numeric;
    v_tipo char(1);
    v_permitido numeric;
    v_numero integer;
BEGIN
    IF NOT usuario_tiene_acceso(v_usuario, 'VM8') THEN
        RETURN QUERY SELECT * FROM rechazo(texto_sin_acceso('VM8'));
        RETURN;
    END IF;
    SELECT * INTO n FROM ventasnotacredito WHERE idncr = p_idncr FOR UPDATE;
    IF NOT FOUND THEN
        RETURN QUERY SELECT * FROM rechazo('LA NOTA ' || coalesce(p_idncr::text, '') || ' NO EXISTE');
        RETURN;
    END IF;
    IF n.estado = 'E' THEN
        IF n.serie_f = p_serie AND n.numero_f = p_numero AND n.cxc_transaccion = p_cxc_transaccion THEN
            RETURN QUERY SELECT ''::text;
        ELSE
            RETURN QUERY SELECT * FROM rechazo('LA NOTA YA FUE EMITIDA COMO ' || n.cxc_transaccion || '-' || n.numero || ' SOBRE LA FACTURA '
                                 || n.serie_f || '-' || n.numero_f);
        END IF;
        RETURN;
    END IF;
    IF n.estado <> 'B' THEN
        RETURN QUERY SELECT * FROM rechazo('LA NOTA ' || p_idncr || ' ESTA ANULADA');
        RETURN;
    END IF;
    IF n.idusuario <> v_usuario THEN
        RETURN QUERY SELECT * FROM rechazo('LA NOTA ' || p_idncr || ' LA ESTA INGRESANDO EL USUARIO ' || n.idusuario);
        RETURN;
    END IF;

    -- Notes against one invoice are weighed one after the other.
    SELECT * INTO f FROM facturas_enc WHERE serie = p_serie AND numero = p_numero FOR UPDATE;
    v_motivo := nota_motivo_factura(p_serie, p_numero);
    IF v_motivo <> '' THEN
        RETURN QUERY SELECT * FROM rechazo(v_motivo);
        RETURN;
    END IF;

    SELECT * INTO t FROM sistema_xop.cxc_transacciones WHERE codigo = p_cxc_transaccion;
    IF NOT FOUND OR t.tipo2 NOT IN ('N', 'D', 'A') THEN
        RETURN QUERY SELECT * FROM rechazo('Seleccione una serie para nota de credito/debito');
        RETURN;
    END IF;
    IF t.moneda IS DISTINCT FROM f.idmoneda THEN
        RETURN QUERY SELECT * FROM rechazo('LA TRANSACCION ' || t.codigo || ' NO ES DE LA MONEDA DE LA FACTURA (' || f.idmoneda || ')');
        RETURN;
    END IF;

    SELECT count(*), coalesce(sum(valor), 0) INTO v_lineas, v_total FROM ventasnotacreditodet1 WHERE idncr = p_idncr;
    IF v_total = 0 THEN
        RETURN QUERY SELECT * FROM rechazo('El Valor de la nota de credito/debito no puede ser cero.');
        RETURN;
    END IF;
    v_tipo := CASE t.tipo2 WHEN 'N' THEN 'C' ELSE t.tipo2 END;
    -- A credit or payment note takes back at most what the invoice and its debit notes charged, less
    -- the credit and payment notes already issued against it. A debit note counts only once it stands:
    -- certified when notes are electronic documents (one waiting for its certification, or refused,
    -- charged nothing yet); every credit and payment note issued counts against.
    IF v_tipo IN ('C', 'A') THEN
        SELECT f.total + coalesce(sum(CASE WHEN v.tipo <> 'D' THEN -v.total
                                           WHEN v.estadofel = 1 OR v.cae IS NOT NULL OR NOT notas_electronicas() THEN v.total
                                           ELSE 0 END), 0) INTO v_permitido
        FROM ventasnotacredito v
        WHERE v.serie_f = f.serie AND v.numero_f = f.numero AND v.estado = 'E';
        IF v_total > v_permitido THEN
            RETURN QUERY SELECT * FROM rechazo('EL VALOR DE LA NOTA (' || to_char(v_total, 'FM999,999,999,990.00')
                                 || ') EXCEDE LO QUE PERMITE LA FACTURA ' || f.serie || '-' || f.numero || ' ('
                                 || to_char(greatest(v_permitido, 0), 'FM999,999,999,990.00') || ')');
            RETURN;
        END IF;
    END IF;

    -- The number last: a refusal above takes none, and a failure below gives it back.
    LOOP
        v_numero := tomar_numero_nota(t.codigo);
        EXIT WHEN v_numero IS NULL
               OR NOT EXISTS (SELECT 1 FROM ventasnotacredito WHERE cxc_transaccion = t.codigo AND numero = v_numero);
    END LOOP;
    IF v_numero IS NULL THEN
        RETURN QUERY SELECT * FROM rechazo('LA TRANSACCION ' || t.codigo || ' NO ESTA ACTIVA');
        RETURN;
    END IF;
    UPDATE ventasnotacredito
       SET estado = 'E', tipo = v_tipo, cxc_transaccion = t.codigo, serie = t.serie, numero = v_numero,
           serie_f = f.serie, numero_f = f.numero, idcliente = f.idcliente, idmoneda = f.idmoneda,
           fechaemision = localtimestamp, total = v_total,
           tipodte = coalesce(nullif(btrim(t.eoperacion), ''), CASE v_tipo WHEN 'C' THEN 'NCRE' WHEN 'D' THEN 'NDEB' ELSE 'NABN' END)
     WHERE idncr = p_idncr;
    RETURN QUERY SELECT ''::text;
END $$;
