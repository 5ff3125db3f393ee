-- The terminal a workstation is, and a new sale on it: the order series, the next order number
-- (taken now and kept for this user until the counter registers the order, so two counters of one
-- series never share it), the series' line limit, the cash box and the lock code the sale will be
-- held under. A workstation that is no active terminal gets its refusal in Error.
CREATE OR REPLACE FUNCTION xopgetventaspos_08(p_idequipo text)
RETURNS TABLE ("Error" text, "Serie" text, "CORRELATIVO" integer, "LINEAS" integer, "IdCaja" integer, "LockCode" text)
LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario();
    v_pos ventas_pos;
    v_lineas integer;
    v_lock text;
    v_numero integer;
BEGIN
    IF NOT usuario_tiene_acceso(v_usuario, 'VM4') THEN
        RETURN QUERY SELECT texto_sin_acceso('VM4'), NULL::text, NULL::integer, NULL::integer, NULL::integer, NULL::text;
        RETURN;
    END IF;
    -- Workstation names are not case sensitive.
    SELECT * INTO v_pos FROM ventas_pos v WHERE upper(v.idequipo) = upper(btrim(coalesce(p_idequipo, ''))) AND v.estado = 'A';
    IF NOT FOUND THEN
        RETURN QUERY SELECT ('EL EQUIPO ' || upper(coalesce(p_idequipo, '')) || ' NO ESTA DEFINIDO COMO PUNTO DE VENTA')::text,
                            NULL::text, NULL::integer, NULL::integer, NULL::integer, NULL::text;
        RETURN;
    END IF;
    SELECT s.lineas INTO v_lineas FROM series_pedidos s WHERE s.serie = v_pos.serie AND s.estado = 'A';
    IF NOT FOUND THEN
        RETURN QUERY SELECT ('LA SERIE ' || v_pos.serie || ' DEL PUNTO DE VENTA NO ESTA ACTIVA')::text,
                            NULL::text, NULL::integer, NULL::integer, NULL::integer, NULL::text;
        RETURN;
    END IF;
    v_lock := nuevo_lockcode();
    v_numero := tomar_numero_pedido(v_pos.serie);
    INSERT INTO pedidos_numeros (serie, numero, idusuario, lockcode, idpos)
    VALUES (v_pos.serie, v_numero, v_usuario, v_lock, v_pos.idpos);
    RETURN QUERY SELECT ''::text, v_pos.serie, v_numero, v_lineas, v_pos.idcaja, v_lock;
END $$;
