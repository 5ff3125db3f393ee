-- Article search of an order line: presentations by code, article code or description.
CREATE OR REPLACE FUNCTION xopgetarticulosprecios_01(p_consulta text DEFAULT '%%')
RETURNS TABLE ("IdPresentacion" integer, "IdArticulo" text, "Descripcion" text, "Presentacion" text, "Marca" text,
               "Proveedor" text, "DescripcionP" text, "Descontinuado" boolean) LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY SELECT * FROM articulos_pedido_filas(ARRAY(SELECT b.idpresentacion FROM presentaciones_buscadas(p_consulta, false) b));
END $$;
