-- Creates a price list header (always a special list); its number comes from the list sequence.
CREATE OR REPLACE FUNCTION xopsetlistasprecios_01(p_descripcion text, p_todos text, p_estado text, p_idmoneda text,
                                                  p_idusuario text DEFAULT NULL, p_online integer DEFAULT 0,
                                                  p_ivalp integer DEFAULT 0)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
    v_motivo text;
    v_id integer;
BEGIN
    v_motivo := motivo_lista_precios(v_usuario, p_descripcion, p_todos, p_estado, p_idmoneda, p_online, p_ivalp);
    IF v_motivo <> '' THEN
        RETURN QUERY SELECT * FROM rechazo(v_motivo);
        RETURN;
    END IF;
    -- A number typed in by hand elsewhere is passed over.
    LOOP
        v_id := nextval('listas_precios_correlativo');
        EXIT WHEN NOT EXISTS (SELECT 1 FROM listas_precios WHERE idlistaprecios = v_id);
    END LOOP;
    INSERT INTO listas_precios (idlistaprecios, sistema, descripcion, idmoneda, estado, todos, online, iva, idusuariocrea)
    VALUES (v_id, 0, btrim(p_descripcion), p_idmoneda, upper(p_estado), upper(p_todos), p_online, p_ivalp, v_usuario);
    RETURN QUERY SELECT ''::text;
END $$;
