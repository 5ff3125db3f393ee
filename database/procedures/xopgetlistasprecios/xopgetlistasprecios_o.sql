-- The cost and general price of a presentation about to be added to a special list. ERROR 1 with
-- ERRDESC when it may not be added: a missing or system list, a presentation that is not active, or
-- one the list already holds.
CREATE OR REPLACE FUNCTION xopgetlistasprecios_o(p_idpresentacion integer, p_idmoneda text DEFAULT NULL,
                                                 p_idlistaprecios integer DEFAULT NULL)
RETURNS TABLE ("ERROR" integer, "ERRDESC" text, "COSTO" numeric, "PGENERAL" numeric)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    l listas_precios%ROWTYPE;
    p presentaciones%ROWTYPE;
BEGIN
    PERFORM sesion_usuario();
    SELECT * INTO l FROM listas_precios WHERE idlistaprecios = p_idlistaprecios;
    IF NOT FOUND OR l.sistema = 1 THEN
        RETURN QUERY SELECT 1, 'LA LISTA DE PRECIOS ESPECIAL NO EXISTE'::text, NULL::numeric, NULL::numeric;
        RETURN;
    END IF;
    SELECT * INTO p FROM presentaciones WHERE idpresentacion = p_idpresentacion;
    IF NOT FOUND OR p.estado <> 'A' THEN
        RETURN QUERY SELECT 1, 'LA PRESENTACION NO EXISTE O NO ESTA ACTIVA'::text, NULL::numeric, NULL::numeric;
        RETURN;
    END IF;
    IF EXISTS (SELECT 1 FROM listas_precios_det d
                WHERE d.idlistaprecios = p_idlistaprecios AND d.idpresentacion = p_idpresentacion AND d.idzona = 0) THEN
        RETURN QUERY SELECT 1, 'EL ARTICULO YA EXISTE EN ESTE LISTADO'::text, NULL::numeric, NULL::numeric;
        RETURN;
    END IF;
    RETURN QUERY
    SELECT 0, ''::text, round(p.costo / coalesce(tasa_cambio(l.idmoneda), 1), 6),
           coalesce((SELECT g.precio FROM listas_precios_det g
                      WHERE g.idlistaprecios = 0 AND g.idpresentacion = p_idpresentacion AND g.idzona = 0), 0);
END $$;
