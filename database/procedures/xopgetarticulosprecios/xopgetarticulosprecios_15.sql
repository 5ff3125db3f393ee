-- Article search of an order line limited to presentations with stock available in the series'
-- warehouses (stock less what is reserved).
CREATE OR REPLACE FUNCTION xopgetarticulosprecios_15(p_consulta text DEFAULT '%%', p_serie text DEFAULT '')
RETURNS TABLE ("IdPresentacion" integer, "IdArticulo" text, "Descripcion" text, "Presentacion" text, "Marca" text,
               "Proveedor" text, "DescripcionP" text, "Descontinuado" boolean) LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY SELECT * FROM articulos_pedido_filas(ARRAY(
        SELECT b.idpresentacion FROM presentaciones_buscadas(p_consulta, true) b
         WHERE EXISTS (SELECT 1 FROM existencias e
                        WHERE e.idpresentacion = b.idpresentacion AND e.existencia > e.reserva
                          AND e.idbodega IN (SELECT w.idbodega FROM bodegas_serie_pedido(p_serie) w))));
END $$;
