-- The presentations of a system list found by article code, description, supplier or SKU, with their
-- cost (without tax), price and minimum, the price at the family's minimum margin and the cost with
-- tax, all in the list's currency. Only the list's own lines (region 0): a region's lines follow the
-- region, and the template import sets the region-0 line of a presentation.
CREATE OR REPLACE FUNCTION xopgetlistasprecios_05(p_idlistaprecios integer, p_consulta text DEFAULT '')
RETURNS TABLE ("IdTabla" integer, "IdListaPrecios" integer, "IdPresentacion" integer, "EAN" text, "IdArticulo" text,
               "Descripcion" text, "Presentacion" text, "Proveedor" text, "Costo" numeric, "Precio" numeric,
               "Minimo" numeric, "PrecioMM" numeric, "CostoConIva" numeric, "Liquidacion" smallint)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_factor numeric := 1 + (SELECT s.iva FROM sysdata s) / 100;
    v_tasa numeric;
BEGIN
    PERFORM sesion_usuario();
    SELECT coalesce(tasa_cambio(l.idmoneda), 1) INTO v_tasa FROM listas_precios l WHERE l.idlistaprecios = p_idlistaprecios;
    IF NOT FOUND THEN
        RETURN;
    END IF;
    RETURN QUERY
    WITH a AS (
        SELECT a.idarticulo, a.descripcion, a.proveedor, f.margen_minimo
          FROM articulos a JOIN familias f ON f.idfamilia = a.idfamilia
         WHERE coincide(a.idarticulo, p_consulta) OR coincide(a.descripcion, p_consulta) OR coincide(a.proveedor, p_consulta)
            OR a.idarticulo IN (SELECT p.idarticulo FROM presentaciones p WHERE p.idpresentacion::text = btrim(p_consulta))
    )
    SELECT d.idtabla, d.idlistaprecios, p.idpresentacion, p.ean, a.idarticulo, a.descripcion, p.presentacion, a.proveedor,
           round(p.costo / v_tasa, 6), d.precio, d.preciominimo,
           round(p.costo / v_tasa * (1 + a.margen_minimo / 100) * v_factor, 4),
           round(p.costo / v_tasa * v_factor, 4), d.liquidacion
      FROM a
      JOIN presentaciones p ON p.idarticulo = a.idarticulo
      JOIN listas_precios_det d ON d.idpresentacion = p.idpresentacion AND d.idlistaprecios = p_idlistaprecios AND d.idzona = 0
     ORDER BY a.descripcion, p.presentacion, p.idpresentacion;
END $$;
