-- The price and stock query's search limited to presentations with stock in any warehouse.
CREATE OR REPLACE FUNCTION xopgetarticulosprecios_14(p_consulta text DEFAULT '%%')
RETURNS TABLE ("IdPresentacion" integer, "IdArticulo" text, "Descripcion" text, "Presentacion" text, "Marca" text,
               "Proveedor" text, "DescripcionP" text, "Descontinuado" boolean) LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY SELECT * FROM articulos_pedido_filas(ARRAY(
        SELECT b.idpresentacion FROM presentaciones_buscadas(p_consulta, false) b
         WHERE EXISTS (SELECT 1 FROM existencias e WHERE e.idpresentacion = b.idpresentacion AND e.existencia > 0)));
END $$;
