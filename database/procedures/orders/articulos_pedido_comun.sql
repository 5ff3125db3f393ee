-- What the article search of an order line shares: the active presentations a pattern finds (the
-- pattern comes with its "%"), by presentation code, article code or description, and with
-- p_proveedor also by the supplier and the supplier's description. Each table is filtered through
-- its own trigram index before the join; a pattern with no three letters or digits in a row matches
-- too much for an index and is scanned.
CREATE OR REPLACE FUNCTION presentaciones_buscadas(p_consulta text, p_proveedor boolean)
RETURNS TABLE (idpresentacion integer) LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_patron text := upper(coalesce(p_consulta, ''));
BEGIN
    IF v_patron ~ '[[:alnum:]]{3}' THEN
        RETURN QUERY
        SELECT x.idpresentacion FROM presentaciones x
         WHERE x.estado = 'A'
           AND (upper(coalesce(x.idpresentacion::text, '')) LIKE v_patron
                OR x.idarticulo = ANY (ARRAY(
                    SELECT a.idarticulo FROM articulos a
                     WHERE upper(coalesce(a.idarticulo, '')) LIKE v_patron
                        OR upper(coalesce(a.descripcion, '')) LIKE v_patron
                        OR (p_proveedor AND (upper(coalesce(a.descripcionp, '')) LIKE v_patron
                                             OR upper(coalesce(a.proveedor, '')) LIKE v_patron)))));
    ELSE
        RETURN QUERY
        SELECT x.idpresentacion FROM presentaciones x JOIN articulos a ON a.idarticulo = x.idarticulo
         WHERE x.estado = 'A'
           AND (x.idpresentacion::text LIKE v_patron OR upper(a.idarticulo) LIKE v_patron
                OR upper(a.descripcion) LIKE v_patron
                OR (p_proveedor AND (upper(a.descripcionp) LIKE v_patron OR upper(a.proveedor) LIKE v_patron)));
    END IF;
END $$;

-- The warehouses an order series sells from (all of them when it names none).
CREATE OR REPLACE FUNCTION bodegas_serie_pedido(p_serie text)
RETURNS TABLE (idbodega text) LANGUAGE sql STABLE AS $$
    SELECT b.idbodega FROM bodegas b
     WHERE b.idbodega IN (SELECT s.idbodega FROM series_pedidos_bodegas s WHERE s.serie = p_serie)
        OR NOT EXISTS (SELECT 1 FROM series_pedidos_bodegas s WHERE s.serie = p_serie)
$$;

-- The article rows the search lists for a set of presentations.
CREATE OR REPLACE FUNCTION articulos_pedido_filas(p_ids integer[])
RETURNS TABLE ("IdPresentacion" integer, "IdArticulo" text, "Descripcion" text, "Presentacion" text, "Marca" text,
               "Proveedor" text, "DescripcionP" text, "Descontinuado" boolean) LANGUAGE sql STABLE AS $$
    SELECT p.idpresentacion, a.idarticulo, a.descripcion, p.presentacion, a.marca, a.proveedor, a.descripcionp,
           a.descontinuado
      FROM presentaciones p JOIN articulos a ON a.idarticulo = p.idarticulo
     WHERE p.idpresentacion = ANY (p_ids)
     ORDER BY a.descripcion, p.idpresentacion
$$;
