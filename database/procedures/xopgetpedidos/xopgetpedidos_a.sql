-- Starts an order: the next number of the series, taken at once (two sellers starting an order in one
-- series get different numbers) and kept for this user until the order is created with it. ERROR 0 =
-- taken, 1 = refused with ERRDESC.
CREATE OR REPLACE FUNCTION xopgetpedidos_a(p_serie text, p_usuario text DEFAULT NULL)
RETURNS TABLE ("ERROR" integer, "ERRDESC" text, "CORRELATIVO" integer) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_usuario);
    s series_pedidos;
    v_numero integer;
BEGIN
    SELECT * INTO s FROM series_pedidos sp WHERE sp.serie = p_serie;
    IF NOT FOUND OR s.tipo <> 'VTA'
       OR NOT EXISTS (SELECT 1 FROM series_pedidos_usuarios u WHERE u.serie = s.serie AND u.idusuario = v_usuario) THEN
        RETURN QUERY SELECT 1, ('NO TIENE ACCESO A LA SERIE DE PEDIDOS ' || coalesce(p_serie, ''))::text, NULL::integer;
        RETURN;
    END IF;
    IF s.estado <> 'A' THEN
        RETURN QUERY SELECT 1, ('LA SERIE ' || s.serie || ' NO ESTA ACTIVA')::text, NULL::integer;
        RETURN;
    END IF;
    -- The series row stays locked from the first take, so skipping a number already in use is safe.
    LOOP
        v_numero := tomar_numero_pedido(s.serie);
        EXIT WHEN NOT EXISTS (SELECT 1 FROM pedidos_enc p WHERE p.serie = s.serie AND p.numero = v_numero)
              AND NOT EXISTS (SELECT 1 FROM pedidos_numeros n WHERE n.serie = s.serie AND n.numero = v_numero);
    END LOOP;
    INSERT INTO pedidos_numeros (serie, numero, idusuario) VALUES (s.serie, v_numero, v_usuario);
    RETURN QUERY SELECT 0, ''::text, v_numero;
END $$;
