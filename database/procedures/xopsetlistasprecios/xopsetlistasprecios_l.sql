-- Unbinds a customer from a special list (right VC2).
CREATE OR REPLACE FUNCTION xopsetlistasprecios_l(p_idtabla integer)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario();
BEGIN
    IF NOT permiso_usuario(v_usuario, 'VC2') THEN
        RETURN QUERY SELECT * FROM rechazo(texto_sin_permiso('VC2'));
        RETURN;
    END IF;
    DELETE FROM listas_precios_clientes WHERE idtabla = p_idtabla;
    IF NOT FOUND THEN
        RETURN QUERY SELECT * FROM rechazo('EL CLIENTE YA NO ESTA EN ESTA LISTA');
        RETURN;
    END IF;
    RETURN QUERY SELECT ''::text;
END $$;
