-- '03' a definition deleted; one with terminals is kept (they would lose their series and warehouse).
CREATE OR REPLACE FUNCTION xopsetventaspos_03(p_idpos integer, p_idusuario text DEFAULT '')
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
BEGIN
    IF NOT usuario_tiene_acceso(v_usuario, 'VC17') THEN
        RETURN QUERY SELECT * FROM rechazo(texto_sin_acceso('VC17'));
        RETURN;
    END IF;
    PERFORM 1 FROM pos_definiciones d WHERE d.idpos = p_idpos FOR UPDATE;
    IF EXISTS (SELECT 1 FROM ventas_pos v WHERE v.iddefinicion = p_idpos) THEN
        RETURN QUERY SELECT * FROM rechazo('LA DEFINICION DE POS TIENE EQUIPOS, ELIMINELOS PRIMERO');
        RETURN;
    END IF;
    DELETE FROM pos_definiciones d WHERE d.idpos = p_idpos;
    RETURN QUERY SELECT ''::text;
END $$;
