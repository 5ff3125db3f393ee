-- The volume agreed on each line of a special list against what its customers were invoiced in the
-- line's validity: kilograms (quantity × the presentation's weight) of valid invoices. The monthly
-- figures are averages over the months of the range (the current one counted so far).
CREATE OR REPLACE FUNCTION xopgetconsumolp2025(p_idlistaprecios integer)
RETURNS TABLE ("IdArticulo" text, "Descripcion" text, "Desde" date, "Hasta" date, "KGMensual" numeric,
               "KGTotal" numeric, "KGMConsumo" numeric, "KGTConsumo" numeric)
LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY
    WITH lineas AS (
        SELECT d.*, a.idarticulo AS articulo, a.descripcion AS nombre, p.peso,
               greatest(1, (extract(year FROM age(least(coalesce(d.vence, current_date), current_date),
                                                 coalesce(d.desde, current_date))) * 12
                           + extract(month FROM age(least(coalesce(d.vence, current_date), current_date),
                                                    coalesce(d.desde, current_date))) + 1))::numeric AS meses
          FROM listas_precios_det d
          JOIN presentaciones p ON p.idpresentacion = d.idpresentacion
          JOIN articulos a ON a.idarticulo = p.idarticulo
         WHERE d.idlistaprecios = p_idlistaprecios
    ), consumo AS (
        SELECT n.idtabla,
               coalesce((SELECT sum(fd.cantidad * coalesce(n.peso, 0))
                           FROM facturas_det fd
                           JOIN facturas_enc f ON f.serie = fd.serie AND f.numero = fd.numero
                          WHERE fd.idpresentacion = n.idpresentacion AND f.estado = 'V'
                            AND (n.desde IS NULL OR f.fecha::date >= n.desde)
                            AND (n.vence IS NULL OR f.fecha::date <= n.vence)
                            AND EXISTS (SELECT 1 FROM listas_precios_clientes lc
                                         WHERE lc.idlistaprecios = p_idlistaprecios AND lc.idcliente = f.idcliente)), 0) AS kg
          FROM lineas n
    )
    SELECT n.articulo, n.nombre, n.desde, n.vence, coalesce(n.kgmensual, 0), coalesce(n.kgtotal, 0),
           round(c.kg / n.meses, 2), round(c.kg, 2)
      FROM lineas n JOIN consumo c ON c.idtabla = n.idtabla
     ORDER BY n.nombre, n.idtabla;
END $$;
