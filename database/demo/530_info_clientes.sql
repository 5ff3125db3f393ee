-- The customer information window of the demo: for the first customer of seller 001 (ventas1's
-- portfolio) open invoices of several ages in quetzales and dollars, rejected cheques, notes, calls,
-- dispatch instructions, a programming and an authorized sample. ventas1 may not see the customers of
-- the other sellers (00002 when its seller is not 001: see the note at the end).
DO $$
DECLARE
    v_cliente text := (SELECT min(idcliente) FROM clientes WHERE idvendedor = '001' AND dias >= 30 AND NOT pos);
    v_numero  integer;
    v_pres    integer := (SELECT min(idpresentacion) FROM presentaciones WHERE estado = 'A');
    r         record;
BEGIN
    -- Invoices of series B issued 45, 80, 110 and 140 days before the demo's date, two in dollars,
    -- each with its one line, taking the series' next numbers.
    SELECT correlativo INTO v_numero FROM series_facturas WHERE serie = 'B';
    FOR r IN SELECT * FROM (VALUES (45, 'Q', 1850.40::numeric, 1850.40::numeric), (80, 'USD', 420.00, 420.00),
                                   (110, 'Q', 2260.00, 1130.00), (140, 'USD', 150.75, 150.75)) AS v(dias, moneda, total, saldo)
    LOOP
        INSERT INTO facturas_enc (serie, numero, fecha, idcliente, tnombre, tnit, tdireccion, idvendedor, idmoneda, tasa, idtipopago,
                                  dias, vence, pimpuesto, subtotal, iva, total, saldo, idusuario, tipodte)
        SELECT 'B', v_numero, timestamp '2026-12-17 09:00' - r.dias * interval '1 day', c.idcliente, c.nombre, c.nit, c.direccion,
               c.idvendedor, r.moneda, CASE WHEN r.moneda = 'USD' THEN 7.7000 ELSE 1 END, 3, 30,
               date '2026-12-17' - r.dias + 30, 12, round(r.total / 1.12, 2), r.total - round(r.total / 1.12, 2), r.total, r.saldo,
               'factura1', 'FACT'
          FROM clientes c WHERE c.idcliente = v_cliente;
        INSERT INTO facturas_det (serie, numero, linea, idpresentacion, idarticulo, descripcion, presentacion, idbodega, cantidad,
                                  precio, subtotal, iva, total, costo)
        SELECT 'B', v_numero, 1, p.idpresentacion, p.idarticulo, a.descripcion, p.presentacion, '01', 1, r.total,
               round(r.total / 1.12, 2), r.total - round(r.total / 1.12, 2), r.total, p.costo
          FROM presentaciones p JOIN articulos a USING (idarticulo) WHERE p.idpresentacion = v_pres;
        v_numero := v_numero + 1;
    END LOOP;
    UPDATE series_facturas SET correlativo = v_numero WHERE serie = 'B';

    INSERT INTO sistema_xop.cheques_rechazados (idcliente, idbanco, numero_ch, fecha_cr, fecha, idmoneda, valor, valor_abo, saldo) VALUES
        (v_cliente, 1, '0001245', '2026-09-14', '2026-09-16', 'Q', 3250.00, 3300.00, 0),
        (v_cliente, 2, '0098812', '2026-11-28', '2026-11-30', 'Q', 1475.50, 1525.50, 1525.50);
    INSERT INTO clientes_notas (idcliente, fecha, idusuario, nota) VALUES
        (v_cliente, '2026-10-02 08:40', 'admin', 'EL CLIENTE SOLO RECIBE MERCADERIA DE LUNES A JUEVES'),
        (v_cliente, '2026-12-10 15:05', 'ventas1', 'PIDE COTIZACION DE DETERGENTES PARA ENERO');
    INSERT INTO telemarketing_llamadas (idcliente, fecha, idusuario, descripcion, tipo, notas) VALUES
        (v_cliente, '2026-12-14 10:15', 'ventas1', 'PEDIDO TOMADO', 'SALIENTE', 'PIDIO 20 CAJAS, ENTREGA EL JUEVES'),
        (v_cliente, '2026-12-01 09:30', 'ventas1', 'NO CONTESTA', 'SALIENTE', 'DEJAR MENSAJE CON LA RECEPCIONISTA');
    INSERT INTO clientes_instrucciones (idcliente, despacho, idusuariomodifica) VALUES
        (v_cliente, 'DESCARGAR POR EL PORTON TRASERO. PRESENTAR FACTURA ORIGINAL.', 'admin');
    INSERT INTO ventas_programaciones (idcliente, idarticulo, idtipoarticulo, idproveedor, idusuario)
    SELECT v_cliente, a.idarticulo, a.idfamilia, a.proveedor, 'ventas1' FROM articulos a ORDER BY a.idarticulo LIMIT 1;
    INSERT INTO ventas_programaciones_fechas (idprogramacionventa, fecha, cantidad, idusuario)
    SELECT v.idprogramacionventa, d, 120, 'ventas1'
      FROM ventas_programaciones v CROSS JOIN (VALUES (date '2027-01-15'), (date '2027-02-15')) AS x(d)
     WHERE v.idcliente = v_cliente;
    INSERT INTO muestras_enc (idcliente, estado, fecha_solicita, idusuariosolicita, observaciones, fecha_autoriza, idusuarioautoriza,
                              notas_autoriza, fecha_seguimiento, idusuarioseguimiento, notas_seguimiento)
    VALUES (v_cliente, 'A', '2026-11-05 10:00', 'ventas1', 'MUESTRA PARA PRUEBA EN PLANTA', '2026-11-06 08:30', 'super1',
            'AUTORIZADA', '2026-11-25 11:00', 'ventas1', 'EL CLIENTE EVALUA SU PRIMER PEDIDO');
    INSERT INTO muestras_det (numero, idpresentacion, cantidad, costo)
    SELECT currval(pg_get_serial_sequence('muestras_enc', 'numero')), p.idpresentacion, 2, p.costo
      FROM presentaciones p WHERE p.estado = 'A' ORDER BY p.idpresentacion LIMIT 2;
END $$;
-- A customer ventas1 may not see: any whose seller is not 001, e.g.
--   SELECT min(idcliente) FROM clientes WHERE idvendedor <> '001';
