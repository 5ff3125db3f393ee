-- Authorizes every pending line of a special list at once (right VX02).
CREATE OR REPLACE FUNCTION xopsetlistasprecios_05(p_idlistaprecios integer, p_idusuario text DEFAULT NULL)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
BEGIN
    IF NOT permiso_usuario(v_usuario, 'VX02') THEN
        RETURN QUERY SELECT * FROM rechazo(texto_sin_permiso('VX02'));
        RETURN;
    END IF;
    PERFORM 1 FROM listas_precios WHERE idlistaprecios = p_idlistaprecios AND sistema = 0 FOR UPDATE;
    IF NOT FOUND THEN
        RETURN QUERY SELECT * FROM rechazo('LA LISTA DE PRECIOS ESPECIAL NO EXISTE');
        RETURN;
    END IF;
    UPDATE listas_precios_det SET estado = 'A', idusuarioautoriza = v_usuario, fechaautoriza = localtimestamp
     WHERE idlistaprecios = p_idlistaprecios AND estado = 'P';
    RETURN QUERY SELECT ''::text;
END $$;
