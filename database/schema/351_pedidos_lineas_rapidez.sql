-- The order line's cost on the server: every procedure asks for its session first, and an order line
-- asks twice (its prices, then its save).

-- The session's key is hashed once. Written inside the query, the hash (and the setting it hashes) was
-- computed again for every session row the scan looked at, and the scan could not use the key's index.
CREATE OR REPLACE FUNCTION sesion_usuario(p_usuario text DEFAULT NULL) RETURNS text
LANGUAGE plpgsql VOLATILE AS $$
DECLARE
    v_clave bytea := sha256(convert_to(coalesce(current_setting('moravel.sesion', true), ''), 'UTF8'));
    v_idsesion bigint;
    v_usuario text;
    v_actividad timestamp;
    v_limite interval;
BEGIN
    SELECT s.idsesion, s.idusuario, s.actividad,
           make_interval(mins => coalesce((SELECT btrim(p.valor)::integer FROM parametros p
                                            WHERE p.parametro = 'SesionInactiva' AND btrim(p.valor) ~ '^[0-9]{1,6}$'
                                              AND btrim(p.valor)::integer > 0), 720))
      INTO v_idsesion, v_usuario, v_actividad, v_limite
      FROM sesiones s JOIN usuarios u ON u.idusuario = s.idusuario
     WHERE s.clave = v_clave AND s.fin IS NULL AND u.activo;
    IF v_idsesion IS NULL OR v_actividad < localtimestamp - v_limite THEN
        RAISE EXCEPTION 'LA SESION NO ES VALIDA O HA EXPIRADO, INGRESE DE NUEVO AL SISTEMA';
    END IF;
    IF coalesce(btrim(p_usuario), '') <> '' AND lower(btrim(p_usuario)) <> v_usuario THEN
        RAISE EXCEPTION 'EL USUARIO NO CORRESPONDE A LA SESION';
    END IF;
    -- Activity is kept to the minute: one write a minute per session, not one per call.
    IF v_actividad < localtimestamp - interval '1 minute' THEN
        UPDATE sesiones SET actividad = localtimestamp WHERE idsesion = v_idsesion;
    END IF;
    RETURN v_usuario;
END $$;

-- An order's sub-total, tax and total from the sum of its line totals: the one rule, which
-- totales_pedido() applies to the stored lines and the line save to the lines it has just summed.
CREATE OR REPLACE FUNCTION totales_suma(p_suma numeric, p_idtipoprecio character, p_pimpuesto numeric)
RETURNS TABLE (subtotal numeric, iva numeric, total numeric) LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN p_idtipoprecio = 'N' THEN p_suma
                ELSE redondear_par(p_suma * 100 / (100 + p_pimpuesto), 2) END,
           CASE WHEN p_idtipoprecio = 'N' THEN redondear_par(p_suma * p_pimpuesto / 100, 2)
                ELSE p_suma - redondear_par(p_suma * 100 / (100 + p_pimpuesto), 2) END,
           CASE WHEN p_idtipoprecio = 'N' THEN p_suma + redondear_par(p_suma * p_pimpuesto / 100, 2)
                ELSE p_suma END
$$;

CREATE OR REPLACE FUNCTION totales_pedido(p_serie text, p_numero integer)
RETURNS TABLE (subtotal numeric, iva numeric, total numeric) LANGUAGE sql STABLE AS $$
    SELECT t.subtotal, t.iva, t.total
      FROM pedidos_enc p
     CROSS JOIN LATERAL (SELECT coalesce(sum(d.total), 0) AS suma FROM pedidos_det d
                          WHERE d.serie = p_serie AND d.numero = p_numero) l
     CROSS JOIN LATERAL totales_suma(l.suma, p.idtipoprecio, p.pimpuesto) t
     WHERE p.serie = p_serie AND p.numero = p_numero
$$;
