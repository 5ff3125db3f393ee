-- Discounts of a cut: the discounted lines of its invoices, with the commission each discount cost.
CREATE OR REPLACE FUNCTION xopgetcomisiones_b(p_corte_ventas numeric, p_usuario text DEFAULT NULL)
RETURNS TABLE ("CORTE" integer, "FECHA_CORTE" date, "VENDEDOR" text, "MONEDA" text, "SERIE" text, "NUMERO" integer,
               "FECHA" timestamp, "ARTICULO" text, "CANTIDAD" numeric, "PRECIO_SIS" numeric, "PRECIO_FIN" numeric,
               "BRUTA" numeric, "DESCUENTO" numeric, "IVA" numeric, "NETA" numeric, "COMISION" numeric, "REPORTDATE" timestamp)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_usuario text := sesion_usuario(p_usuario);
BEGIN
    RETURN QUERY
    SELECT c.idcorte, c.cortea, c.idvendedor || ' - ' || v.nombre, c.idmoneda, fd.serie, fd.numero, f.fecha,
           fd.idarticulo || ' ' || fd.descripcion, fd.cantidad,
           round(fd.precio + fd.descuento / fd.cantidad, 6), fd.precio,
           fd.total + fd.descuento, fd.descuento, fd.iva, fd.total - fd.iva,
           round(fd.descuento * d.pcomision / 100, 2), localtimestamp::timestamp(0)
    FROM comisiones_cortes c
    JOIN vendedores v ON v.idvendedor = c.idvendedor
    JOIN comisiones_cortes_det d ON d.idcorte = c.idcorte
    JOIN facturas_enc f ON f.serie = d.serie AND f.numero = d.numero
    JOIN facturas_det fd ON fd.serie = d.serie AND fd.numero = d.numero
    WHERE c.idcorte = p_corte_ventas AND fd.descuento > 0
    ORDER BY c.idmoneda, fd.serie, fd.numero, fd.linea;
END $$;
