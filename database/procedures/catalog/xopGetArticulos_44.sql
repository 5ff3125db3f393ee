-- Active presentations by barcode, article code or description; the caller sends the pattern ready.
CREATE OR REPLACE FUNCTION xopgetarticulos_44(p_consulta text)
RETURNS TABLE ("IdPresentacion" integer, "EAN" text, "Descripcion" text) LANGUAGE sql STABLE AS $$
    SELECT p.idpresentacion, p.ean, a.descripcion || ' ' || p.presentacion
    FROM presentaciones p JOIN articulos a ON a.idarticulo = p.idarticulo
    WHERE p.estado = 'A'
      AND (p.ean LIKE coalesce(p_consulta, '') OR p.idarticulo LIKE coalesce(p_consulta, '')
           OR upper(a.descripcion) LIKE upper(coalesce(p_consulta, '')))
    ORDER BY a.descripcion, p.idpresentacion
$$;
