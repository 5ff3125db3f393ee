-- The general list's price history of a presentation (every region), newest first, with who changed
-- it and the note given.
CREATE OR REPLACE FUNCTION xopgetarticulos_13(p_idpresentacion integer)
RETURNS TABLE ("Fecha" timestamp, "IdUsuario" text, "Precio" numeric, "Notas" text) LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY
    SELECT h.fecha, h.idusuario, h.precio_nuevo, h.notas
      FROM listas_precios_historial h
     WHERE h.idpresentacion = p_idpresentacion AND h.idlistaprecios = 0
     ORDER BY h.fecha DESC, h.idhistorial DESC;
END $$;
