-- The recent purchases as the grid shows them: the lines of the invoices and their currency.
CREATE OR REPLACE FUNCTION xopgetinfo_02(p_idcliente text, p_fdel date, p_fal date, p_filtro text DEFAULT '', p_tcliente integer DEFAULT 0)
RETURNS TABLE ("Fecha" timestamp, "IdArticulo" text, "IdPresentacion" integer, "ItemCode" text, "Descripcion" text,
               "Presentacion" text, "Proveedor" text, "Moneda" text, "Cantidad" numeric, "Precio" numeric, "Total" numeric,
               "Serie" text, "Numero" integer, "Sistema" text, "Tipo" text) LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_cliente text := cliente_info(sesion_usuario(), p_idcliente, p_tcliente);
    v_filtro  text := coalesce(p_filtro, '');
BEGIN
    RETURN QUERY
    SELECT f.fecha, d.idarticulo, d.idpresentacion, coalesce(p.ean, ''), d.descripcion, d.presentacion,
           coalesce(v.nombre, a.proveedor), f.idmoneda, d.cantidad, d.precio, d.total, f.serie, f.numero,
           'VENTAS'::text, CASE WHEN f.pos THEN 'MOSTRADOR' ELSE 'FACTURA' END
      FROM facturas_enc f
      JOIN facturas_det d ON d.serie = f.serie AND d.numero = f.numero
      JOIN articulos a ON a.idarticulo = d.idarticulo
      JOIN presentaciones p ON p.idpresentacion = d.idpresentacion
      LEFT JOIN proveedores v ON v.idproveedor = a.proveedor
     WHERE f.idcliente = v_cliente AND f.estado = 'V'
       AND f.fecha >= p_fdel AND f.fecha < p_fal + 1
       AND (v_filtro = '' OR strpos(upper(d.idarticulo || ' ' || d.descripcion), upper(v_filtro)) > 0)
     ORDER BY f.fecha DESC, f.serie, f.numero, d.linea;
END $$;
