-- Re-invoicing in one unit: the old invoice is cancelled, a credit note of its whole total takes it back,
-- and a new invoice replaces it, dated today, with the customer's current data (@MOTIVO_B "S") and the
-- new prices this session typed (@MOTIVO_C "S", xopSetFacturas 'G'). The note and the invoice numbers
-- are taken last. ERROR 0 answers the new invoice (SERIE, NUMERO) and the note's id (eNC); any other
-- value, ERRDESC, and nothing changed.
--
-- The old invoice is locked first: of two sessions re-invoicing it at once the second waits and is
-- refused with the invoice the first one made. The session that made it, sending it again after a lost
-- answer, is answered the same result. The new invoice is not certified here: certification and print
-- come after and never undo it.
CREATE OR REPLACE FUNCTION xopsetrefactura_a(
    p_serie text, p_numero integer, p_usuario text DEFAULT '', p_motivo_a text DEFAULT 'N', p_motivo_b text DEFAULT 'N',
    p_motivo_c text DEFAULT 'N', p_obser text DEFAULT '')
RETURNS TABLE ("ERROR" integer, "ERRDESC" text, "SERIE" text, "NUMERO" integer, "eNC" integer) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_usuario);
    v_sesion bigint := sesion_actual();
    v_serie text := btrim(coalesce(p_serie, ''));
    v_a char(1) := CASE WHEN upper(btrim(coalesce(p_motivo_a, ''))) = 'S' THEN 'S' ELSE 'N' END;
    v_b char(1) := CASE WHEN upper(btrim(coalesce(p_motivo_b, ''))) = 'S' THEN 'S' ELSE 'N' END;
    v_c char(1) := CASE WHEN upper(btrim(coalesce(p_motivo_c, ''))) = 'S' THEN 'S' ELSE 'N' END;
    v_obser text := upper(btrim(coalesce(p_obser, '')));
    v_factura text := v_serie || '-' || coalesce(p_numero::text, '');
    f facturas_enc;
    r refacturaciones;
    c clientes;
    t sistema_xop.cxc_transacciones;
    v_motivo text;
    v_negativas integer;
    v_subtotal numeric;
    v_total numeric;
    v_fecha timestamp := localtimestamp;
    v_nota integer;
    v_idncr integer;
    v_numero integer;
BEGIN
    IF NOT usuario_tiene_acceso(v_usuario, 'VM15') THEN
        RETURN QUERY SELECT * FROM rechazo_refactura(1, texto_sin_acceso('VM15'));
        RETURN;
    END IF;
    IF v_a = 'N' AND v_b = 'N' AND v_c = 'N' THEN
        RETURN QUERY SELECT * FROM rechazo_refactura(1, 'DEBE SELECCIONAR AL MENOS UN MOTIVO DE RE FACTURACION');
        RETURN;
    END IF;
    IF length(v_obser) > 500 THEN
        RETURN QUERY SELECT * FROM rechazo_refactura(1, 'LAS NOTAS NO PUEDEN PASAR DE 500 CARACTERES');
        RETURN;
    END IF;

    SELECT * INTO f FROM facturas_enc x WHERE x.serie = v_serie AND x.numero = p_numero FOR UPDATE;
    -- Read after the lock: a session that re-invoiced it meanwhile has committed.
    SELECT * INTO r FROM refacturaciones x WHERE x.serie = v_serie AND x.numero = p_numero;
    IF FOUND THEN
        IF r.idsesion = v_sesion THEN
            RETURN QUERY SELECT 0, ''::text, r.serie_n, r.numero_n, r.idncr;
        ELSE
            RETURN QUERY SELECT * FROM rechazo_refactura(2, 'LA FACTURA ' || v_factura || ' YA FUE REFACTURADA CON LA FACTURA ' || r.serie_n || '-' || r.numero_n);
        END IF;
        RETURN;
    END IF;
    v_motivo := nota_motivo_factura(v_serie, p_numero);
    IF v_motivo <> '' THEN
        RETURN QUERY SELECT * FROM rechazo_refactura(1, v_motivo);
        RETURN;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM series_facturas_usuarios u WHERE u.serie = f.serie AND u.idusuario = v_usuario) THEN
        RETURN QUERY SELECT * FROM rechazo_refactura(1, 'NO TIENE ASIGNADA LA SERIE DE FACTURAS ' || f.serie);
        RETURN;
    END IF;
    -- The note takes back the whole invoice: one that other notes changed is settled by hand.
    IF EXISTS (SELECT 1 FROM ventasnotacredito n WHERE n.serie_f = f.serie AND n.numero_f = f.numero AND n.estado = 'E') THEN
        RETURN QUERY SELECT * FROM rechazo_refactura(1, 'LA FACTURA ' || v_factura || ' TIENE NOTAS DE CREDITO O DEBITO EMITIDAS, NO SE PUEDE REFACTURAR');
        RETURN;
    END IF;
    IF f.total <= 0 THEN
        RETURN QUERY SELECT * FROM rechazo_refactura(1, 'El Valor de la nota de credito/debito no puede ser cero.');
        RETURN;
    END IF;
    SELECT * INTO t FROM sistema_xop.cxc_transacciones x
     WHERE x.estado = 'A' AND x.tipo2 = 'N' AND x.moneda IS NOT DISTINCT FROM f.idmoneda
       AND x.codigo = coalesce((SELECT s.ccnc FROM series_facturas s WHERE s.serie = f.serie), x.codigo)
     ORDER BY x.codigo LIMIT 1;
    IF NOT FOUND THEN
        RETURN QUERY SELECT * FROM rechazo_refactura(1, 'NO HAY TRANSACCION ACTIVA DE NOTA DE CREDITO EN ' || f.idmoneda || ' PARA LA SERIE ' || f.serie);
        RETURN;
    END IF;
    IF v_b = 'S' THEN
        SELECT * INTO c FROM clientes x WHERE x.idcliente = f.idcliente;
    END IF;

    SELECT count(*) FILTER (WHERE l.total < 0), sum(l.subtotal), sum(l.total) INTO v_negativas, v_subtotal, v_total
      FROM lineas_refactura(f.serie, f.numero, v_sesion, v_c = 'S') l;
    IF v_negativas > 0 THEN
        RETURN QUERY SELECT * FROM rechazo_refactura(1, 'EL DESCUENTO DE UNA LINEA ES MAYOR QUE SU NUEVO VALOR');
        RETURN;
    END IF;
    IF v_total <= 0 THEN
        RETURN QUERY SELECT * FROM rechazo_refactura(1, 'EL TOTAL DE LA NUEVA FACTURA DEBE SER MAYOR QUE CERO');
        RETURN;
    END IF;

    -- The numbers last: a refusal above takes none, and a failure below gives them back.
    LOOP
        v_nota := tomar_numero_nota(t.codigo);
        EXIT WHEN v_nota IS NULL
               OR NOT EXISTS (SELECT 1 FROM ventasnotacredito n WHERE n.cxc_transaccion = t.codigo AND n.numero = v_nota);
    END LOOP;
    IF v_nota IS NULL THEN
        RETURN QUERY SELECT * FROM rechazo_refactura(1, 'LA TRANSACCION ' || t.codigo || ' NO ESTA ACTIVA');
        RETURN;
    END IF;
    v_numero := tomar_numero_factura(f.serie);
    IF v_numero IS NULL THEN
        RETURN QUERY SELECT * FROM rechazo_refactura(1, motivo_serie_factura(f.serie));
        RETURN;
    END IF;

    INSERT INTO ventasnotacredito (tipo, cxc_transaccion, serie, numero, serie_f, numero_f, idcliente, idmoneda, fecha,
                                   fechaemision, total, estado, idusuario, tipodte)
    VALUES ('C', t.codigo, t.serie, v_nota, f.serie, f.numero, f.idcliente, f.idmoneda, v_fecha, v_fecha, f.total, 'E',
            v_usuario, coalesce(nullif(btrim(t.eoperacion), ''), 'NCRE'))
    RETURNING idncr INTO v_idncr;
    INSERT INTO ventasnotacreditodet1 (idncr, cantidad, descripcion, valor)
    VALUES (v_idncr, 1, 'ANULACION POR REFACTURACION DE LA FACTURA ' || f.serie || '-' || f.numero, f.total);

    SET CONSTRAINTS refacturaciones_nueva DEFERRED;
    INSERT INTO refacturaciones (serie, numero, serie_n, numero_n, idncr, motivo_a, motivo_b, motivo_c, obser, idusuario, idsesion, fecha)
    VALUES (f.serie, f.numero, f.serie, v_numero, v_idncr, v_a, v_b, v_c, v_obser, v_usuario, v_sesion, v_fecha);
    UPDATE facturas_enc x SET estado = 'A', saldo = 0, fechaanulacion = v_fecha, idusuarioanula = v_usuario,
                              motivoanulacion = left('REFACTURADA CON LA FACTURA ' || f.serie || '-' || v_numero
                                                     || CASE WHEN v_obser = '' THEN '' ELSE ': ' || v_obser END, 500)
     WHERE x.serie = f.serie AND x.numero = f.numero;

    INSERT INTO facturas_enc (serie, numero, fecha, idcliente, tnombre, tnit, tdireccion, idvendedor, idmoneda, tasa, idtipopago,
                              dias, vence, idtipoprecio, pimpuesto, subtotal, descuento, iva, otros, total, saldo, serie_p, numero_p,
                              idusuario, pos, idcaja, docfactura, tipodte, incoterm)
    VALUES (f.serie, v_numero, v_fecha, f.idcliente,
            CASE WHEN v_b = 'S' THEN c.nombre ELSE f.tnombre END,
            CASE WHEN v_b = 'S' THEN c.nit ELSE f.tnit END,
            CASE WHEN v_b = 'S' THEN c.direccion ELSE f.tdireccion END,
            f.idvendedor, f.idmoneda, f.tasa, f.idtipopago, f.dias, v_fecha::date + f.dias, f.idtipoprecio, f.pimpuesto,
            v_subtotal, f.descuento, v_total - v_subtotal, f.otros, v_total,
            -- What was paid on the old invoice stays paid on the new one.
            greatest(v_total - (f.total - f.saldo), 0),
            f.serie_p, f.numero_p, v_usuario, f.pos, f.idcaja, f.docfactura, f.tipodte, f.incoterm);
    INSERT INTO facturas_det (serie, numero, linea, idpresentacion, idarticulo, descripcion, presentacion, idlote, idbodega,
                              cantidad, precio, descuento, subtotal, iva, total, costo, idtabla_p)
    SELECT f.serie, v_numero, d.linea, d.idpresentacion, d.idarticulo, d.descripcion, d.presentacion, d.idlote, d.idbodega,
           d.cantidad, l.precio, l.descuento, l.subtotal, l.iva, l.total, d.costo, d.idtabla_p
      FROM facturas_det d JOIN lineas_refactura(f.serie, f.numero, v_sesion, v_c = 'S') l ON l.idtabla = d.idtabla
     ORDER BY d.linea;
    UPDATE pedidos_enc p SET serie_f = f.serie, numero_f = v_numero
     WHERE p.serie = f.serie_p AND p.numero = f.numero_p AND p.serie_f = f.serie AND p.numero_f = f.numero;
    UPDATE cobros x SET serie_f = f.serie, numero_f = v_numero WHERE x.serie_f = f.serie AND x.numero_f = f.numero;
    DELETE FROM refacturaciones_precios x WHERE x.idsesion = v_sesion;
    RETURN QUERY SELECT 0, ''::text, f.serie, v_numero, v_idncr;
END $$;
