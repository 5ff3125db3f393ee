-- The lines of an order for the credit approver (VM2), with each line's total.
CREATE OR REPLACE FUNCTION xopgetpedidos_j(p_serie text, p_numero integer)
RETURNS TABLE ("IDARTICULO" text, "ARTICULO" text, "PRESENTACION" text, "CANTIDAD" numeric, "PRECIO_FINAL" numeric,
               "LINEA" numeric) LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_usuario text := sesion_usuario();
BEGIN
    IF NOT usuario_tiene_acceso(v_usuario, 'VM2') THEN
        RAISE EXCEPTION '%', texto_sin_acceso('VM2');
    END IF;
    RETURN QUERY
    SELECT l.idarticulo, l.articulo, l.presentacion, l.cantidad, l.precio_final, l.linea
      FROM lineas_aprobacion(p_serie, p_numero) l;
END $$;
