-- Presentations in sale for the minimum and maximum picker: the internal customers' search with the brand.
CREATE OR REPLACE FUNCTION xopgetarticulos_48(p_consulta text)
RETURNS TABLE ("IdPresentacion" integer, "IdArticulo" text, "Articulo" text, "Presentacion" text, "Marca" text, "Proveedor" text)
LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY
    SELECT c."IdPresentacion", c."IdArticulo", c."Descripcion", c."Presentacion", a.marca, c."Proveedor"
    FROM xopgetconsultas_3(left(p_consulta, 100)) c
    JOIN articulos a ON a.idarticulo = c."IdArticulo";
END $$;
