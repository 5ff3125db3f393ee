-- Deletes a commission rate.
CREATE OR REPLACE FUNCTION xopsetvendedores_l(p_idtabla integer)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario();
BEGIN
    IF NOT usuario_tiene_acceso(v_usuario, 'VC0') THEN
        RETURN QUERY SELECT * FROM rechazo(texto_sin_acceso('VC0'));
        RETURN;
    END IF;
    DELETE FROM vendedores_comisiones WHERE idtabla = p_idtabla;
    RETURN QUERY SELECT ''::text;
END $$;
