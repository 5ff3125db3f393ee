-- Records a seller's goal for a month against a goal table (one row of the goal import).
CREATE OR REPLACE FUNCTION xopsetvendedores_01(p_idvendedor text, p_mes integer, "p_año" text, p_meta numeric,
                                               p_tabla text, p_idusuario text DEFAULT NULL)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario  text := sesion_usuario(p_idusuario);
    v_vendedor text := upper(btrim(coalesce(p_idvendedor, '')));
BEGIN
    -- The goal import (VM16) and the seller catalog's goal window (VC0) both save goals.
    IF NOT comisiones_puede(v_usuario, ARRAY['VM16', 'VC0']) THEN
        RETURN QUERY SELECT * FROM rechazo('NO TIENE PERMISO PARA CARGAR METAS');
        RETURN;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM vendedores v WHERE v.idvendedor = v_vendedor AND v.estado = 'A') THEN
        RETURN QUERY SELECT * FROM rechazo('EL VENDEDOR NO EXISTE O ESTA INACTIVO');
        RETURN;
    END IF;
    IF coalesce("p_año", '') !~ '^[0-9]{4}$' OR p_mes IS NULL OR NOT EXISTS (SELECT 1 FROM meses m WHERE m.idmes = p_mes) THEN
        RETURN QUERY SELECT * FROM rechazo('EL MES O EL AÑO NO SON VALIDOS');
        RETURN;
    END IF;
    IF p_meta IS NULL OR p_meta <= 0 THEN
        RETURN QUERY SELECT * FROM rechazo('LA META DEBE SER MAYOR QUE CERO');
        RETURN;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM ventascomisionestablas t WHERE t.tabla = p_tabla) THEN
        RETURN QUERY SELECT * FROM rechazo('LA TABLA DE MEDICION NO EXISTE');
        RETURN;
    END IF;
    -- A goal a cut has closed stays as it was.
    IF EXISTS (SELECT 1 FROM vendedores_metas m WHERE m.idvendedor = v_vendedor AND m.anio = "p_año"::integer
                                                  AND m.mes = p_mes AND m.estado <> 'P') THEN
        RETURN QUERY SELECT * FROM rechazo('LA META DE ESE MES YA ESTA CERRADA');
        RETURN;
    END IF;
    INSERT INTO vendedores_metas (idvendedor, mes, anio, meta, tabla, idusuario)
    VALUES (v_vendedor, p_mes, "p_año"::integer, p_meta, p_tabla, v_usuario)
    ON CONFLICT (idvendedor, anio, mes) DO UPDATE
        SET meta = EXCLUDED.meta, tabla = EXCLUDED.tabla, idusuario = EXCLUDED.idusuario, fecha = localtimestamp;
    RETURN QUERY SELECT ''::text;
END $$;
