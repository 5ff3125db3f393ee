-- Records a month's sales exchange rate for dollars.
CREATE OR REPLACE FUNCTION xopsetventascomisiones_01(p_mes integer, p_ano text, p_tasa numeric, p_idusuario text DEFAULT NULL)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
    v_anio    integer;
BEGIN
    IF NOT comisiones_puede(v_usuario, ARRAY['VM16']) THEN
        RETURN QUERY SELECT * FROM rechazo('NO TIENE PERMISO PARA REGISTRAR TASAS DE COMISIONES');
        RETURN;
    END IF;
    IF coalesce(p_ano, '') !~ '^[0-9]{4}$' THEN
        RETURN QUERY SELECT * FROM rechazo('Ingrese el año con 4 digitos');
        RETURN;
    END IF;
    v_anio := p_ano::integer;
    IF p_mes IS NULL OR NOT EXISTS (SELECT 1 FROM meses m WHERE m.idmes = p_mes) THEN
        RETURN QUERY SELECT * FROM rechazo('Seleccione un mes');
        RETURN;
    END IF;
    IF p_tasa IS NULL OR p_tasa <= 0 THEN
        RETURN QUERY SELECT * FROM rechazo('Ingrese una Tasa VALIDA');
        RETURN;
    END IF;
    INSERT INTO ventascomisiones_tasas (mes, anio, tasa, idusuario) VALUES (p_mes, v_anio, p_tasa, v_usuario)
    ON CONFLICT DO NOTHING;
    IF NOT FOUND THEN
        RETURN QUERY SELECT * FROM rechazo('LA TASA DE ESE MES YA FUE REGISTRADA');
        RETURN;
    END IF;
    RETURN QUERY SELECT ''::text;
END $$;
