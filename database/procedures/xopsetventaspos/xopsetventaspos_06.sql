-- '06' a terminal deleted.
CREATE OR REPLACE FUNCTION xopsetventaspos_06(p_idequipo text, p_idusuario text DEFAULT '')
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
BEGIN
    IF NOT usuario_tiene_acceso(v_usuario, 'VC17') THEN
        RETURN QUERY SELECT * FROM rechazo(texto_sin_acceso('VC17'));
        RETURN;
    END IF;
    -- A terminal that has sold keeps its row (its sale numbers name it); it is made inactive instead.
    IF EXISTS (SELECT 1 FROM pedidos_numeros n JOIN ventas_pos v ON v.idpos = n.idpos
                WHERE upper(v.idequipo) = upper(btrim(coalesce(p_idequipo, '')))) THEN
        RETURN QUERY SELECT * FROM rechazo('EL EQUIPO YA REGISTRO VENTAS, DESACTIVELO EN LUGAR DE ELIMINARLO');
        RETURN;
    END IF;
    DELETE FROM ventas_pos v WHERE upper(v.idequipo) = upper(btrim(coalesce(p_idequipo, '')));
    RETURN QUERY SELECT ''::text;
END $$;
