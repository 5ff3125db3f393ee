-- The lines of an order with the system price, the minimum and the cost in the order's currency.
-- The minimum is the list line's in the region the line was priced in (the series' but at the counter, else
-- the customer's; else region 0), or its price when it has none; the cost
-- is kept without tax in the local currency, so it takes the order's tax when its prices include it.
CREATE OR REPLACE FUNCTION lineas_aprobacion(p_serie text, p_numero integer)
RETURNS TABLE (idtabla integer, idarticulo text, ean text, articulo text, presentacion text, cantidad numeric,
               precio numeric, impuesto numeric, precio_final numeric, minimo numeric, costo numeric, linea numeric)
LANGUAGE plpgsql STABLE AS $$
BEGIN
    RETURN QUERY
    SELECT d.idtabla, d.idarticulo, pr.ean, a.descripcion, pr.presentacion, d.cantidad,
           round(d.precio_sistema * d.tasa_t / d.tasa_g, 6),
           CASE WHEN d.idtipoprecio = 'N' THEN 0::numeric
                ELSE round(d.precio_final * d.pimpuesto / (100 + d.pimpuesto), 6) END,
           d.precio_final,
           round(coalesce(ld.preciominimo, d.precio_sistema) * d.tasa_t / d.tasa_g, 6),
           round(pr.costo / e.tasa_g * CASE WHEN d.idtipoprecio = 'N' THEN 1 ELSE 1 + d.pimpuesto / 100 END, 6),
           d.total
      FROM pedidos_det d
      JOIN pedidos_enc e ON e.serie = d.serie AND e.numero = d.numero
      JOIN presentaciones pr ON pr.idpresentacion = d.idpresentacion
      JOIN articulos a ON a.idarticulo = d.idarticulo
      LEFT JOIN clientes c ON c.idcliente = e.idcliente
      LEFT JOIN LATERAL (
           SELECT l.preciominimo FROM listas_precios_det l
            WHERE l.idlistaprecios = d.idlistaprecios AND l.idpresentacion = d.idpresentacion
              AND l.idzona IN (0, coalesce((SELECT s.idzona FROM zonas_series s JOIN zonas z ON z.idzona = s.idzona AND z.estado = 'A'
                                             WHERE s.serie = d.serie AND NOT e.pos), c.idzona, 0))
            ORDER BY l.idzona DESC LIMIT 1) ld ON true
     WHERE d.serie = p_serie AND d.numero = p_numero
     ORDER BY d.idtabla;
END $$;
