-- The lines of a special list with the general price beside each special price; the cost is the
-- presentation's, without tax, in the list's currency. A system list or a missing one answers its
-- refusal in Error instead.
CREATE OR REPLACE FUNCTION xopgetlistasprecios_02(p_idlistaprecios integer)
RETURNS TABLE ("Error" text, "IdTabla" integer, "IdPresentacion" integer, "IdArticulo" text, "Descripcion" text,
               "Presentacion" text, "Proveedor" text, "COSTO" numeric, "PrecioOriginal" numeric,
               "PrecioEspecial" numeric, "Factor" numeric, "Desde" date, "Vence" date, "PrecioAn" numeric,
               "PreA" numeric, "PrecioAu" numeric, "CostoR" numeric, "Comentarios" text, "Estado" text)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    l listas_precios%ROWTYPE;
    v_tasa numeric;
BEGIN
    PERFORM sesion_usuario();
    SELECT * INTO l FROM listas_precios WHERE idlistaprecios = p_idlistaprecios;
    IF NOT FOUND THEN
        RETURN QUERY SELECT 'LA LISTA DE PRECIOS NO EXISTE'::text, NULL::integer, NULL::integer, NULL::text, NULL::text,
            NULL::text, NULL::text, NULL::numeric, NULL::numeric, NULL::numeric, NULL::numeric, NULL::date, NULL::date,
            NULL::numeric, NULL::numeric, NULL::numeric, NULL::numeric, NULL::text, NULL::text;
        RETURN;
    END IF;
    IF l.sistema = 1 THEN
        RETURN QUERY SELECT 'LA LISTA ES DE SISTEMA, SUS PRECIOS SE MANTIENEN EN ARTICULOS'::text, NULL::integer,
            NULL::integer, NULL::text, NULL::text, NULL::text, NULL::text, NULL::numeric, NULL::numeric, NULL::numeric,
            NULL::numeric, NULL::date, NULL::date, NULL::numeric, NULL::numeric, NULL::numeric, NULL::numeric, NULL::text,
            NULL::text;
        RETURN;
    END IF;
    v_tasa := coalesce(tasa_cambio(l.idmoneda), 1);
    RETURN QUERY
    SELECT ''::text, d.idtabla, d.idpresentacion, a.idarticulo, a.descripcion, p.presentacion, a.proveedor,
           round(p.costo / v_tasa, 6), g.precio, d.precio,
           CASE WHEN coalesce(g.precio, 0) = 0 THEN NULL ELSE round(d.precio / g.precio, 6) END,
           d.desde, d.vence, d.precioan, d.prea, d.precioau, d.costor, d.comentarios, d.estado::text
      FROM listas_precios_det d
      JOIN presentaciones p ON p.idpresentacion = d.idpresentacion
      JOIN articulos a ON a.idarticulo = p.idarticulo
      LEFT JOIN listas_precios_det g ON g.idlistaprecios = 0 AND g.idpresentacion = d.idpresentacion AND g.idzona = 0
     WHERE d.idlistaprecios = p_idlistaprecios
     ORDER BY a.descripcion, p.presentacion, d.idtabla;
END $$;
