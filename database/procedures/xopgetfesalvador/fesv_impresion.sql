-- A signed sales document as its layouts print it: one row per line, the header repeated on each. The
-- totals are the document's own (the same sums and rounding as the DTE), so what is printed is what the
-- authority received: Sumas (VNETA) the net, IVA the tax, SUBTOTAL net and tax, PERCEPCION, TOTAL the
-- sale (the net for an export, the amount with tax for a consumer invoice), Retencion and PAGAR.
CREATE OR REPLACE FUNCTION fesv_impresion(p_serie text, p_numero integer)
RETURNS TABLE ("Fecha" timestamp, "IdDocumento" text, "Control" text, "Recibido" text, "Estado" text, "Usuario" text,
               "VENCE" date, "IDFactura" text, "RAZONSOCIAL" text, "NombreComercial" text, "emActividad" text,
               "emEstablecimiento" text, "emNit" text, "emNRC" text, "emDireccion" text, "Codigo" text, "tNombre" text,
               "tDireccion" text, "reActividad" text, "reMail" text, "reNit" text, "reNRC" text, "FETipoDocumento" text,
               "FENumeroDocumento" text, "PED_ID" text, "TIPOPAGO" text, "VENDEDOR" text, "Entrega" text, "Instrucciones" text,
               "Incoterm" text, "VNETA" numeric, "IVA" numeric, "SUBTOTAL" numeric, "PERCEPCION" numeric, "TOTAL" numeric,
               "Retencion" numeric, "PAGAR" numeric, "EXENTA" numeric, "CANTIDAD" numeric, "IdArticulo" text, "Articulo" text,
               "Presentacion" text, "Origen" text, "Proveedor" text, "Precio" numeric, "Precio_Final" numeric, "TLinea" numeric,
               "EXTLinea" numeric, "IITLinea" numeric)
LANGUAGE sql STABLE AS $$
    WITH lineas AS (SELECT * FROM fesv_lineas(p_serie, p_numero)),
    sumas AS (SELECT coalesce(sum(precio * cantidad), 0) AS neto, coalesce(sum(impuesto * cantidad), 0) AS iva,
                     coalesce(sum(precio_final * cantidad), 0) AS conIva,
                     coalesce(sum(precio * cantidad) FILTER (WHERE impuesto = 0), 0) AS exenta FROM lineas)
    SELECT d.fecha, d.iddocumento, d.control, coalesce(d.sellorecibido, ''),
           CASE WHEN f.estado = 'A' OR d.anulada THEN 'A' ELSE 'V' END, f.idusuario, f.vence, f.serie || '-' || f.numero,
           e.razonsocial, e.nombrecomercial, e.descactividad,
           coalesce((SELECT t.tipoestablecimiento FROM fesv_tipos_establecimiento t WHERE t.idtipoe = e.tipoestablecimiento), ''),
           coalesce(nullif(s.nit, ''), y.nit, ''), fesv_parametro('FESVNRC'), e.direccion,
           f.idcliente, f.tnombre, f.tdireccion, coalesce(nullif(c.giro, ''), a.actividad, ''), coalesce(c.mail, ''),
           coalesce(nullif(c.nif, ''), c.nit), c.nit, coalesce(td.tipodocumento, ''), coalesce(c.fenumerodocumento, ''),
           coalesce(f.serie_p || '-' || f.numero_p, ''), coalesce(tp.descripcion, ''), coalesce(v.nombre, ''),
           coalesce(p.entrega, cd.direccion1, f.tdireccion, ''), coalesce(p.instrucciones, ''), coalesce(f.incoterm, ''),
           fesv_r2(m.neto), fesv_r2(m.iva), fesv_r2(m.neto + m.iva), fesv_r2(f.otros),
           CASE d.tipodte WHEN '11' THEN fesv_r2(m.neto) WHEN '01' THEN fesv_r2(m.conIva) ELSE fesv_r2(m.neto + m.iva + f.otros) END,
           0::numeric,
           CASE d.tipodte WHEN '11' THEN fesv_r2(m.neto) ELSE fesv_r2(m.neto + m.iva + f.otros) END,
           fesv_r2(m.exenta),
           l.cantidad, l.idarticulo, l.descripcion, l.presentacion, 'EL SALVADOR'::text, coalesce(ar.proveedor, ''),
           l.precio, l.precio_final, round(l.precio * l.cantidad, 2),
           CASE WHEN l.impuesto = 0 THEN round(l.precio_final * l.cantidad, 2) ELSE 0 END,
           CASE WHEN l.impuesto = 0 AND d.tipodte <> '11' THEN 0 ELSE round(l.precio_final * l.cantidad, 2) END
    FROM facturas_enc f
    JOIN fesv_documentos d ON d.serie = f.serie AND d.numero = f.numero AND d.tipodte IN ('01', '03', '04', '11')
    JOIN series_facturas s ON s.serie = f.serie
    JOIN clientes c ON c.idcliente = f.idcliente
    CROSS JOIN sysdata y
    CROSS JOIN sumas m
    CROSS JOIN LATERAL fesv_emisor(f.serie) e
    JOIN lineas l ON true
    LEFT JOIN articulos ar ON ar.idarticulo = l.idarticulo
    LEFT JOIN fesv_actividades a ON a.idactividad = c.idactividad
    LEFT JOIN fe_tipos_documento td ON td.idtipodocumento = c.feidtipodocumento
    LEFT JOIN tipo_pago tp ON tp.idtipopago = f.idtipopago
    LEFT JOIN vendedores v ON v.idvendedor = f.idvendedor
    LEFT JOIN pedidos_enc p ON p.serie = f.serie_p AND p.numero = f.numero_p
    LEFT JOIN clientes_direcciones cd ON cd.iddireccion = p.iddireccion
    WHERE f.serie = p_serie AND f.numero = p_numero
    ORDER BY l.linea
$$;
