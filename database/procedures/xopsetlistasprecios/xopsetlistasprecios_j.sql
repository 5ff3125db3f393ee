-- Binds a customer to a special price list.
CREATE OR REPLACE FUNCTION xopsetlistasprecios_j(p_idcliente text, p_idlistaprecios integer)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    l listas_precios%ROWTYPE;
BEGIN
    PERFORM sesion_usuario();
    SELECT * INTO l FROM listas_precios WHERE idlistaprecios = p_idlistaprecios FOR UPDATE;
    IF NOT FOUND THEN
        RETURN QUERY SELECT * FROM rechazo('LA LISTA DE PRECIOS NO EXISTE');
        RETURN;
    END IF;
    IF l.sistema = 1 THEN
        RETURN QUERY SELECT * FROM rechazo('LA LISTA GENERAL NO SE ASIGNA A CLIENTES');
        RETURN;
    END IF;
    PERFORM 1 FROM clientes WHERE idcliente = p_idcliente;
    IF NOT FOUND THEN
        RETURN QUERY SELECT * FROM rechazo('EL CLIENTE NO EXISTE');
        RETURN;
    END IF;
    INSERT INTO listas_precios_clientes (idlistaprecios, idcliente) VALUES (p_idlistaprecios, p_idcliente)
    ON CONFLICT DO NOTHING;
    IF NOT FOUND THEN
        RETURN QUERY SELECT * FROM rechazo('EL CLIENTE YA ESTA EN ESTA LISTA');
        RETURN;
    END IF;
    RETURN QUERY SELECT ''::text;
END $$;
