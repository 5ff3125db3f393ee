-- A customer's purchased lines between two dates (both included), newest first, optionally only the
-- articles whose code or description holds the filter.
CREATE OR REPLACE FUNCTION xopgetinfo_c(p_idcliente text, p_fdel date, p_fal date, p_filtro text DEFAULT '', p_tcliente integer DEFAULT 0)
RETURNS TABLE ("PED_ID" text, "FECHA" timestamp, "IDARTICULO" text, "ARTICULO" text, "PRESENTACION" text, "Proveedor" text,
               "CANTIDAD" numeric, "PRECIO" numeric, "TOTAL" numeric, "Instrucciones" text) LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_cliente text := cliente_info(sesion_usuario(), p_idcliente, p_tcliente);
    v_filtro  text := coalesce(p_filtro, '');
BEGIN
    RETURN QUERY
    SELECT f.serie || '-' || f.numero, f.fecha, d.idarticulo, d.descripcion, d.presentacion,
           coalesce(v.nombre, a.proveedor), d.cantidad, d.precio, d.total, coalesce(e.instrucciones, '')
      FROM facturas_enc f
      JOIN facturas_det d ON d.serie = f.serie AND d.numero = f.numero
      JOIN articulos a ON a.idarticulo = d.idarticulo
      LEFT JOIN proveedores v ON v.idproveedor = a.proveedor
      LEFT JOIN pedidos_enc e ON e.serie = f.serie_p AND e.numero = f.numero_p
     WHERE f.idcliente = v_cliente AND f.estado = 'V'
       AND f.fecha >= p_fdel AND f.fecha < p_fal + 1
       AND (v_filtro = '' OR strpos(upper(d.idarticulo || ' ' || d.descripcion), upper(v_filtro)) > 0)
     ORDER BY f.fecha DESC, f.serie, f.numero, d.linea;
END $$;
