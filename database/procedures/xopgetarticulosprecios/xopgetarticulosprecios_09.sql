-- The counter's article search, only presentations with stock to sell in some warehouse.
CREATE OR REPLACE FUNCTION xopgetarticulosprecios_09(p_consulta text DEFAULT '%%')
RETURNS TABLE ("IdPresentacion" integer, "IdArticulo" text, "Descripcion" text, "Presentacion" text, "ItemCode" text,
               "Precio_Local" numeric) LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY SELECT * FROM articulos_mostrador_filas(ARRAY(
        SELECT b.idpresentacion FROM presentaciones_buscadas(p_consulta, false) b
         WHERE EXISTS (SELECT 1 FROM existencias e WHERE e.idpresentacion = b.idpresentacion AND e.existencia > e.reserva)));
END $$;
