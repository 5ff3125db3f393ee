-- The general list's prices (every region's line) of the active presentations of some families, in
-- dollars with VAT, against their cost: below the family's minimum margin, below cost or below a given
-- margin (percent). Zero prices and zero costs only when asked; with p_existencia / p_transito 'S'
-- only presentations with stock / in transit. Margins are fractions of the price. The cost (and what
-- reveals it, the margins) only for users with the right COS.
CREATE OR REPLACE FUNCTION xopgetauditoriaprecios(p_abajomargen text, p_abajocosto text, p_abajoespecifico text,
                                                  p_especifico numeric, p_preciocero text, p_costocero text,
                                                  p_existencia text, p_transito text, p_familias text)
RETURNS TABLE ("IdPresentacion" integer, "Codigo" text, "Articulo" text, "Presentacion" text, "Proveedor" text,
               "Costo_Us_Iva" numeric, "Precio_Sistema" numeric, "Margen_Precio_Sistema" numeric, "Precio_Minimo" numeric,
               "Margen_Precio_Minimo" numeric) LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_usuario text := sesion_usuario();
    v_costos boolean := permiso_usuario(v_usuario, 'COS');
    v_usd numeric := tasa_cambio('USD');
    v_lista numeric := tasa_cambio((SELECT l.idmoneda FROM listas_precios l WHERE l.idlistaprecios = 0));
    v_iva numeric := 1 + coalesce((SELECT s.iva FROM sysdata s), 0) / 100;
    v_familias integer[];
BEGIN
    v_familias := ARRAY(SELECT btrim(x)::integer FROM unnest(string_to_array(coalesce(p_familias, ''), ',')) x
                         WHERE btrim(x) ~ '^[0-9]+$');
    RETURN QUERY
    WITH base AS (
        SELECT p.idpresentacion, a.idarticulo, a.descripcion, p.presentacion, a.proveedor, f.margen_minimo,
               round(p.costo * v_iva / v_usd, 6) AS costo,
               round(d.precio * v_lista / v_usd, 6) AS precio,
               round(coalesce(d.preciominimo, d.precio) * v_lista / v_usd, 6) AS minimo
          FROM presentaciones p
          JOIN articulos a ON a.idarticulo = p.idarticulo
          JOIN familias f ON f.idfamilia = a.idfamilia
          JOIN listas_precios_det d ON d.idlistaprecios = 0 AND d.idpresentacion = p.idpresentacion
         WHERE p.estado = 'A' AND a.idfamilia = ANY (v_familias)
           AND (p_existencia <> 'S' OR EXISTS (SELECT 1 FROM existencias e WHERE e.idpresentacion = p.idpresentacion AND e.existencia > 0))
           AND (p_transito <> 'S' OR EXISTS (SELECT 1 FROM transito t WHERE t.idpresentacion = p.idpresentacion))
    ), margenes AS (
        SELECT b.*, CASE WHEN b.precio > 0 THEN (b.precio - b.costo) / b.precio END AS margen,
                    CASE WHEN b.minimo > 0 THEN (b.minimo - b.costo) / b.minimo END AS margen_minimo_precio
          FROM base b
    )
    SELECT m.idpresentacion, m.idarticulo, m.descripcion, m.presentacion, m.proveedor,
           CASE WHEN v_costos THEN round(m.costo, 2) END, round(m.precio, 2),
           CASE WHEN v_costos THEN round(m.margen, 4) END, round(m.minimo, 2),
           CASE WHEN v_costos THEN round(m.margen_minimo_precio, 4) END
      FROM margenes m
     WHERE (p_preciocero = 'S' OR m.precio > 0)
       AND (p_costocero = 'S' OR m.costo > 0)
       AND ((p_abajomargen = 'S' AND (m.precio = 0 OR m.margen < m.margen_minimo / 100))
            OR (p_abajocosto = 'S' AND m.precio < m.costo)
            OR (p_abajoespecifico = 'S' AND (m.precio = 0 OR m.margen < coalesce(p_especifico, 0) / 100)))
     ORDER BY m.descripcion, m.idpresentacion;
END $$;
