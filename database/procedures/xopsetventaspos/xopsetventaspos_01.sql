-- '01' a new definition.
CREATE OR REPLACE FUNCTION xopsetventaspos_01(p_descripcion text, p_tipo text, p_negativos text, p_aumento numeric,
                                              p_estado text, p_idusuario text DEFAULT '')
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
    v_error text := pos_motivo_definicion(v_usuario, p_descripcion, p_tipo, p_negativos, p_aumento, p_estado);
BEGIN
    IF v_error <> '' THEN
        RETURN QUERY SELECT * FROM rechazo(v_error);
        RETURN;
    END IF;
    INSERT INTO pos_definiciones (descripcion, tipo, negativos, aumento, estado, idusuariocrea)
    VALUES (btrim(p_descripcion), p_tipo, p_negativos, p_aumento, p_estado, v_usuario);
    RETURN QUERY SELECT ''::text;
END $$;
