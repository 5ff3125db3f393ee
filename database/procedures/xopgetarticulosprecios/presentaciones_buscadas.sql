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
