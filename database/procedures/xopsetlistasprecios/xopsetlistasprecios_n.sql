-- Deletes one line of a list: a system list's with the right to its articles (AD02), a special
-- list's with the right to the lists (VC2).
CREATE OR REPLACE FUNCTION xopsetlistasprecios_n(p_idtabla integer)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario();
    v_sistema smallint;
    v_codigo text;
BEGIN
    SELECT l.sistema INTO v_sistema
      FROM listas_precios_det d JOIN listas_precios l ON l.idlistaprecios = d.idlistaprecios
     WHERE d.idtabla = p_idtabla
       FOR UPDATE OF d;
    IF NOT FOUND THEN
        RETURN QUERY SELECT * FROM rechazo('EL PRECIO YA NO EXISTE');
        RETURN;
    END IF;
    v_codigo := CASE WHEN v_sistema = 1 THEN 'AD02' ELSE 'VC2' END;
    IF NOT permiso_usuario(v_usuario, v_codigo) THEN
        RETURN QUERY SELECT * FROM rechazo(texto_sin_permiso(v_codigo));
        RETURN;
    END IF;
    DELETE FROM listas_precios_det WHERE idtabla = p_idtabla;
    RETURN QUERY SELECT ''::text;
END $$;
