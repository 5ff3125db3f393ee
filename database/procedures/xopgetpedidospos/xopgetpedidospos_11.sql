-- '11' the lines of one of them.
CREATE OR REPLACE FUNCTION xopgetpedidospos_11(p_serie text, p_numero integer)
RETURNS TABLE ("IdPresentacion" integer, "IdArticulo" text, "Descripcion" text, "Presentacion" text, "Cantidad" numeric)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_usuario text := sesion_usuario();
BEGIN
    IF NOT usuario_tiene_acceso(v_usuario, 'VM4') THEN
        RAISE EXCEPTION '%', texto_sin_acceso('VM4');
    END IF;
    RETURN QUERY
    SELECT d.idpresentacion, d.idarticulo, a.descripcion, x.presentacion, d.cantidad
      FROM pedidos_enc p
      JOIN pedidos_det d ON d.serie = p.serie AND d.numero = p.numero
      JOIN articulos a ON a.idarticulo = d.idarticulo
      JOIN presentaciones x ON x.idpresentacion = d.idpresentacion
     WHERE p.serie = btrim(coalesce(p_serie, '')) AND p.numero = p_numero AND p.pos
     ORDER BY d.idtabla;
END $$;
