-- Changes a special list's header. Whether it serves the online channel is fixed when it is created.
CREATE OR REPLACE FUNCTION xopsetlistasprecios_02(p_idlistaprecios integer, p_descripcion text, p_todos text,
                                                  p_estado text, p_idmoneda text, p_idusuario text DEFAULT NULL,
                                                  p_online integer DEFAULT 0, p_ivalp integer DEFAULT 0)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
    l listas_precios%ROWTYPE;
    v_motivo text;
BEGIN
    SELECT * INTO l FROM listas_precios WHERE idlistaprecios = p_idlistaprecios FOR UPDATE;
    IF NOT FOUND THEN
        RETURN QUERY SELECT * FROM rechazo('LA LISTA DE PRECIOS NO EXISTE');
        RETURN;
    END IF;
    IF l.sistema = 1 THEN
        RETURN QUERY SELECT * FROM rechazo('LAS LISTAS DE SISTEMA NO SE MODIFICAN');
        RETURN;
    END IF;
    v_motivo := motivo_lista_precios(v_usuario, p_descripcion, p_todos, p_estado, p_idmoneda, l.online, p_ivalp);
    IF v_motivo <> '' THEN
        RETURN QUERY SELECT * FROM rechazo(v_motivo);
        RETURN;
    END IF;
    UPDATE listas_precios
       SET descripcion = btrim(p_descripcion), todos = upper(p_todos), estado = upper(p_estado), idmoneda = p_idmoneda,
           iva = p_ivalp, idusuariomodifica = v_usuario, fechamodifica = localtimestamp
     WHERE idlistaprecios = p_idlistaprecios;
    RETURN QUERY SELECT ''::text;
END $$;
