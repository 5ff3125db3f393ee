-- A customer's programming lines, oldest first.
CREATE OR REPLACE FUNCTION xopgetvprogramaciones_a(p_idcliente text)
RETURNS TABLE ("IdProgramacionVenta" bigint, "IdTipoArticulo" integer, "IdArticulo" text, "Articulo" text, "Tipo" text,
               "Proveedor" text) LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_cliente text := cliente_info(sesion_usuario(), p_idcliente);
BEGIN
    RETURN QUERY
    SELECT v.idprogramacionventa, v.idtipoarticulo, v.idarticulo, coalesce(a.descripcion, ''), f.descripcion,
           coalesce(p.nombre, v.idproveedor)
      FROM ventas_programaciones v
      JOIN familias f ON f.idfamilia = v.idtipoarticulo
      LEFT JOIN articulos a ON a.idarticulo = v.idarticulo
      LEFT JOIN proveedores p ON p.idproveedor = v.idproveedor
     WHERE v.idcliente = v_cliente
     ORDER BY v.idprogramacionventa;
END $$;
