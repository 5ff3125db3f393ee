-- Adds an article's active presentations to a special list at the general list's price, pending
-- authorization.
CREATE OR REPLACE FUNCTION xopsetlistasprecios_k(p_idarticulo text, p_idlistaprecios integer)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    l listas_precios%ROWTYPE;
    n integer;
BEGIN
    PERFORM sesion_usuario();
    SELECT * INTO l FROM listas_precios WHERE idlistaprecios = p_idlistaprecios FOR UPDATE;
    IF NOT FOUND THEN
        RETURN QUERY SELECT * FROM rechazo('LA LISTA DE PRECIOS NO EXISTE');
        RETURN;
    END IF;
    INSERT INTO listas_precios_det (idlistaprecios, idpresentacion, idzona, precio, estado)
    SELECT p_idlistaprecios, p.idpresentacion, 0,
           coalesce((SELECT g.precio FROM listas_precios_det g
                      WHERE g.idlistaprecios = 0 AND g.idpresentacion = p.idpresentacion AND g.idzona = 0), 0),
           'P'
    FROM presentaciones p
    WHERE p.idarticulo = p_idarticulo AND p.estado = 'A'
    ON CONFLICT DO NOTHING;
    GET DIAGNOSTICS n = ROW_COUNT;
    IF n = 0 THEN
        RETURN QUERY SELECT * FROM rechazo('EL ARTICULO NO TIENE PRESENTACIONES NUEVAS PARA ESTA LISTA');
        RETURN;
    END IF;
    RETURN QUERY SELECT ''::text;
END $$;
