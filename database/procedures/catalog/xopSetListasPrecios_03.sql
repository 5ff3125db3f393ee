-- Authorizes one pending line of a special list (right VX02). The line is locked first, so of two
-- supervisors ticking it at once one authorizes it and the other is told it already is.
CREATE OR REPLACE FUNCTION xopsetlistasprecios_03(p_idtabla integer, p_idusuario text DEFAULT NULL)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
    d listas_precios_det%ROWTYPE;
BEGIN
    IF NOT permiso_usuario(v_usuario, 'VX02') THEN
        RETURN QUERY SELECT texto_sin_permiso('VX02');
        RETURN;
    END IF;
    SELECT x.* INTO d FROM listas_precios_det x JOIN listas_precios l ON l.idlistaprecios = x.idlistaprecios
     WHERE x.idtabla = p_idtabla AND l.sistema = 0
       FOR UPDATE OF x;
    IF d.idtabla IS NULL THEN
        RETURN QUERY SELECT 'EL PRECIO YA NO EXISTE'::text;
        RETURN;
    END IF;
    IF d.estado = 'A' THEN
        RETURN QUERY SELECT 'EL PRECIO YA ESTA AUTORIZADO'::text;
        RETURN;
    END IF;
    UPDATE listas_precios_det SET estado = 'A', idusuarioautoriza = v_usuario, fechaautoriza = localtimestamp
     WHERE idtabla = p_idtabla;
    RETURN QUERY SELECT ''::text;
END $$;
