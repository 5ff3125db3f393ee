-- The lines of a cut as both cut layouts read them.
CREATE OR REPLACE FUNCTION comisiones_lineas(p_idcorte integer)
RETURNS TABLE (corte integer, cortea date, idvendedor text, vendedor text, moneda text, serie text, numero integer,
               fecha timestamp, cliente text, bruta numeric, descuento numeric, iva numeric, neta numeric,
               pcomision numeric, comision numeric)
LANGUAGE sql STABLE AS $$
    SELECT c.idcorte, c.cortea, c.idvendedor, v.nombre, c.idmoneda, d.serie, d.numero, f.fecha, f.tnombre,
           d.bruta, d.descuento, d.iva, d.neta, d.pcomision, d.comision
    FROM comisiones_cortes c
    JOIN vendedores v ON v.idvendedor = c.idvendedor
    JOIN comisiones_cortes_det d ON d.idcorte = c.idcorte
    JOIN facturas_enc f ON f.serie = d.serie AND f.numero = d.numero
    WHERE c.idcorte = p_idcorte
    ORDER BY c.idmoneda, d.serie, d.numero
$$;
