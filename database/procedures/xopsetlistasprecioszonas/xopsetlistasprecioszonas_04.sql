-- Changes the increment of a family in its region (right VC2); the percentage is stored as a fraction.
CREATE OR REPLACE FUNCTION xopsetlistasprecioszonas_04(p_idtabla integer, p_idusuario text DEFAULT NULL,
                                                       p_incremento numeric DEFAULT NULL)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
BEGIN
    IF NOT permiso_usuario(v_usuario, 'VC2') THEN
        RETURN QUERY SELECT * FROM rechazo(texto_sin_permiso('VC2'));
        RETURN;
    END IF;
    IF incremento_zona(p_incremento) IS NULL THEN
        RETURN QUERY SELECT * FROM rechazo('Monto inválido');
        RETURN;
    END IF;
    UPDATE zonas_familias SET incremento = incremento_zona(p_incremento), idusuario = v_usuario, fecha = localtimestamp
     WHERE idtabla = p_idtabla;
    IF NOT FOUND THEN
        RETURN QUERY SELECT * FROM rechazo('LA FAMILIA YA NO PERTENECE A LA REGION');
        RETURN;
    END IF;
    RETURN QUERY SELECT ''::text;
END $$;
