-- Deletes a special list with its lines and customers. A list that priced an order line stays.
CREATE OR REPLACE FUNCTION xopsetlistasprecios_07(p_idlistaprecios integer, p_idusuario text DEFAULT NULL)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
    l listas_precios%ROWTYPE;
BEGIN
    IF NOT permiso_usuario(v_usuario, 'VC2') THEN
        RETURN QUERY SELECT * FROM rechazo(texto_sin_permiso('VC2'));
        RETURN;
    END IF;
    SELECT * INTO l FROM listas_precios WHERE idlistaprecios = p_idlistaprecios FOR UPDATE;
    IF NOT FOUND THEN
        RETURN QUERY SELECT * FROM rechazo('LA LISTA DE PRECIOS NO EXISTE');
        RETURN;
    END IF;
    IF l.sistema = 1 THEN
        RETURN QUERY SELECT * FROM rechazo('LAS LISTAS DE SISTEMA NO SE ELIMINAN');
        RETURN;
    END IF;
    IF EXISTS (SELECT 1 FROM pedidos_det WHERE idlistaprecios = p_idlistaprecios) THEN
        RETURN QUERY SELECT * FROM rechazo('LA LISTA YA SE USO EN PEDIDOS, DESACTIVELA EN LUGAR DE ELIMINARLA');
        RETURN;
    END IF;
    DELETE FROM listas_precios WHERE idlistaprecios = p_idlistaprecios;
    RETURN QUERY SELECT ''::text;
END $$;
