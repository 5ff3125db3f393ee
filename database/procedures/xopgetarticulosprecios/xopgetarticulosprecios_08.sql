-- The counter's article search: active presentations by code, article code or description (the
-- pattern comes with its "%"), with the counter's price.
CREATE OR REPLACE FUNCTION xopgetarticulosprecios_08(p_consulta text DEFAULT '%%')
RETURNS TABLE ("IdPresentacion" integer, "IdArticulo" text, "Descripcion" text, "Presentacion" text, "ItemCode" text,
               "Precio_Local" numeric) LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY SELECT * FROM articulos_mostrador_filas(ARRAY(SELECT b.idpresentacion FROM presentaciones_buscadas(p_consulta, false) b));
END $$;
