-- The lines of one invoice, for the commission report's invoice detail.
CREATE OR REPLACE FUNCTION xopgetfacturas_41(p_serie text, p_numero integer)
RETURNS TABLE ("Serie" text, "Numero" integer, "Codigo" text, "Articulo" text, "Presentacion" text, "Cantidad" numeric,
               "Precio" numeric, "Total" numeric)
LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM reporte_comisiones_acceso('VR14');
    RETURN QUERY
    SELECT d.serie, d.numero, d.idarticulo, d.descripcion, d.presentacion, d.cantidad, d.precio, d.total
    FROM facturas_det d
    WHERE d.serie = p_serie AND d.numero = p_numero
    ORDER BY d.linea;
END $$;
