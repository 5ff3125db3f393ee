-- A receivables document by its transaction and number, as the commission report's document view shows
-- it: an invoice (its series' transaction) or a cash receipt. ERROR 1 with MENSAJE when there is none, or
-- when the number is an invoice of several series that share the transaction.
CREATE OR REPLACE FUNCTION xopconsultascc_a(p_cxc_transaccion text, p_numero integer)
RETURNS TABLE ("ERROR" integer, "MENSAJE" text, "Fecha" timestamp, "Cliente" text, "Nombre" text, "Valor" numeric,
               "ABONO" numeric, "saldo" numeric, "PROVISION" numeric, "Usuario" text, "FECHA_INGRESO" timestamp)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_facturas text;
    v_cuantas integer;
BEGIN
    PERFORM reporte_comisiones_acceso('VR14');
    IF EXISTS (SELECT 1 FROM recibos_caja r WHERE r.cctran = p_cxc_transaccion AND r.ccnum = p_numero) THEN
        RETURN QUERY
        SELECT 0, ''::text, r.fecha, coalesce(r.idcliente, ''), coalesce(c.nombre, ''), r.valor,
               coalesce((SELECT sum(d.valor) FROM recibos_caja_documentos d WHERE d.cctran = r.cctran AND d.ccnum = r.ccnum), 0),
               r.valor - coalesce((SELECT sum(d.valor) FROM recibos_caja_documentos d WHERE d.cctran = r.cctran AND d.ccnum = r.ccnum), 0),
               0::numeric, r.idusuario, r.fecha
        FROM recibos_caja r LEFT JOIN clientes c ON c.idcliente = r.idcliente
        WHERE r.cctran = p_cxc_transaccion AND r.ccnum = p_numero;
        RETURN;
    END IF;
    SELECT count(*), string_agg(f.serie || '-' || f.numero, ', ' ORDER BY f.serie) INTO v_cuantas, v_facturas
    FROM facturas_enc f JOIN series_facturas s ON s.serie = f.serie
    WHERE s.cxc_transaccion = p_cxc_transaccion AND f.numero = p_numero;
    IF v_cuantas = 0 THEN
        RETURN QUERY SELECT 1, format('NO EXISTE EL DOCUMENTO %s-%s', p_cxc_transaccion, p_numero), NULL::timestamp, NULL::text,
                            NULL::text, NULL::numeric, NULL::numeric, NULL::numeric, NULL::numeric, NULL::text, NULL::timestamp;
        RETURN;
    END IF;
    IF v_cuantas > 1 THEN
        RETURN QUERY SELECT 1, format('EL DOCUMENTO %s-%s ES MAS DE UNA FACTURA: %s', p_cxc_transaccion, p_numero, v_facturas),
                            NULL::timestamp, NULL::text, NULL::text, NULL::numeric, NULL::numeric, NULL::numeric, NULL::numeric,
                            NULL::text, NULL::timestamp;
        RETURN;
    END IF;
    RETURN QUERY
    SELECT 0, ''::text, f.fecha, f.idcliente, f.tnombre, f.total, f.total - f.saldo, f.saldo, 0::numeric, f.idusuario, f.fecha
    FROM facturas_enc f JOIN series_facturas s ON s.serie = f.serie
    WHERE s.cxc_transaccion = p_cxc_transaccion AND f.numero = p_numero;
END $$;
