-- The price changes recorded between two dates, both days included, oldest first: the line's price
-- before and after, who changed it, when and the note given (right VO6).
CREATE OR REPLACE FUNCTION xopgethistoricoprecios(p_fechainicial date, p_fechafinal date)
RETURNS TABLE ("IdPresentacion" integer, "IdArticulo" text, "Descripcion" text, "Presentacion" text, "Proveedor" text,
               "Precio_Anterior" numeric, "Precio_Actual" numeric, "Usuario" text, "Fecha" timestamp, "Notas" text)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_usuario text := sesion_usuario();
BEGIN
    IF NOT usuario_tiene_acceso(v_usuario, 'VO6') THEN
        RAISE EXCEPTION '%', texto_sin_acceso('VO6');
    END IF;
    RETURN QUERY
    SELECT h.idpresentacion, a.idarticulo, a.descripcion, p.presentacion, a.proveedor, h.precio_anterior, h.precio_nuevo,
           h.idusuario, h.fecha, h.notas
      FROM listas_precios_historial h
      JOIN presentaciones p ON p.idpresentacion = h.idpresentacion
      JOIN articulos a ON a.idarticulo = p.idarticulo
     WHERE h.fecha >= p_fechainicial AND h.fecha < p_fechafinal + 1
     ORDER BY h.fecha, h.idhistorial;
END $$;
