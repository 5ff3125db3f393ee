-- '02' a definition changed.
CREATE OR REPLACE FUNCTION xopsetventaspos_02(p_idpos integer, p_descripcion text, p_tipo text, p_negativos text,
                                              p_aumento numeric, p_estado text, p_idusuario text DEFAULT '')
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
    v_error text := pos_motivo_definicion(v_usuario, p_descripcion, p_tipo, p_negativos, p_aumento, p_estado);
BEGIN
    IF v_error <> '' THEN
        RETURN QUERY SELECT * FROM rechazo(v_error);
        RETURN;
    END IF;
    UPDATE pos_definiciones d
       SET descripcion = btrim(p_descripcion), tipo = p_tipo, negativos = p_negativos, aumento = p_aumento,
           estado = p_estado, idusuariomodifica = v_usuario, fechamodifica = localtimestamp(0)
     WHERE d.idpos = p_idpos;
    IF NOT FOUND THEN
        RETURN QUERY SELECT * FROM rechazo('LA DEFINICION DE POS NO EXISTE');
        RETURN;
    END IF;
    RETURN QUERY SELECT ''::text;
END $$;
