-- Removes a customer's exception from a regulated-product rule (catalog right VC8).
CREATE OR REPLACE FUNCTION xopsetartregulados_03(p_idtabla integer)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario();
BEGIN
    IF NOT usuario_tiene_acceso(v_usuario, 'VC8') THEN
        RAISE EXCEPTION '%', texto_sin_acceso('VC8');
    END IF;
    DELETE FROM regulados_excepciones WHERE idtabla = p_idtabla;
    RETURN QUERY SELECT ''::text;
END $$;
