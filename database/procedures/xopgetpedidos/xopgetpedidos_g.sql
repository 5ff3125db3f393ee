-- The lines of an order for the price approver (VM1): system price, tax, final price, minimum and cost,
-- each per unit in the order's currency.
CREATE OR REPLACE FUNCTION xopgetpedidos_g(p_serie text, p_numero integer)
RETURNS TABLE ("IDARTICULO" text, "ARTICULO" text, "PRESENTACION" text, "CANTIDAD" numeric, "PRECIO" numeric,
               "IMPUESTO" numeric, "PRECIO_FINAL" numeric, "MINIMO" numeric, "COSTO" numeric) LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_usuario text := sesion_usuario();
BEGIN
    IF NOT usuario_tiene_acceso(v_usuario, 'VM1') THEN
        RAISE EXCEPTION '%', texto_sin_acceso('VM1');
    END IF;
    RETURN QUERY
    SELECT l.idarticulo, l.articulo, l.presentacion, l.cantidad, l.precio, l.impuesto, l.precio_final, l.minimo, l.costo
      FROM lineas_aprobacion(p_serie, p_numero) l;
END $$;
