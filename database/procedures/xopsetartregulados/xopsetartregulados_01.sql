-- Saves a regulated-product rule (catalog right VC8): a new one with IdRegulado 0, else the rule
-- named, whose article stays. Answers the rule's IdRegulado.
CREATE OR REPLACE FUNCTION xopsetartregulados_01(p_idarticulo text, p_idtipoarticulo integer, p_maximo numeric, p_dias integer,
                                                 p_idusuario text DEFAULT '', p_idregulado integer DEFAULT 0)
RETURNS TABLE ("IdRegulado" integer) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
    v_id integer;
BEGIN
    IF NOT usuario_tiene_acceso(v_usuario, 'VC8') THEN
        RAISE EXCEPTION '%', texto_sin_acceso('VC8');
    END IF;
    IF coalesce(p_maximo, 0) <= 0 THEN
        RAISE EXCEPTION 'Debe definir un maximo de venta';
    END IF;
    IF coalesce(p_dias, 0) <= 0 THEN
        RAISE EXCEPTION 'Debe definir un maximo de dias';
    END IF;
    IF coalesce(p_idregulado, 0) = 0 THEN
        IF NOT EXISTS (SELECT 1 FROM articulos a WHERE a.idarticulo = p_idarticulo) THEN
            RAISE EXCEPTION 'Debe seleccionar al menos un articulo';
        END IF;
        IF EXISTS (SELECT 1 FROM regulados r WHERE r.idarticulo = p_idarticulo) THEN
            RAISE EXCEPTION 'EL ARTICULO YA TIENE UNA REGLA DE VENTA REGULADA';
        END IF;
        INSERT INTO regulados (idarticulo, idtipoarticulo, maximo, dias, idusuariocrea)
        VALUES (p_idarticulo, (SELECT a.idfamilia FROM articulos a WHERE a.idarticulo = p_idarticulo), p_maximo, p_dias, v_usuario)
        RETURNING idregulado INTO v_id;
    ELSE
        UPDATE regulados SET maximo = p_maximo, dias = p_dias, idusuariomodifica = v_usuario, fechamodifica = localtimestamp
         WHERE idregulado = p_idregulado
        RETURNING idregulado INTO v_id;
        IF v_id IS NULL THEN
            RAISE EXCEPTION 'LA REGLA DE VENTA REGULADA NO EXISTE';
        END IF;
    END IF;
    RETURN QUERY SELECT v_id;
END $$;
