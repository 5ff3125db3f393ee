-- Deletes one of the user's orders, lines and all, when the user may still change it (as '11' says,
-- checked again here under the order's lock). ERROR 0 = deleted, 1 = refused with ERRDESC.
CREATE OR REPLACE FUNCTION xopsetpedidos_o(p_numero integer, p_serie text, p_usuario text DEFAULT NULL)
RETURNS TABLE ("ERROR" integer, "ERRDESC" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_usuario);
    v_p pedidos_enc;
    v_motivo text;
    v_opcion text;
BEGIN
    SELECT * INTO v_p FROM pedidos_enc p WHERE p.serie = p_serie AND p.numero = p_numero FOR UPDATE;
    v_motivo := pedido_no_modificable(v_p, v_usuario);
    IF v_motivo <> '' THEN
        RETURN QUERY SELECT * FROM rechazo_error(1, v_motivo);
        RETURN;
    END IF;
    v_opcion := CASE v_p.tipo WHEN 'B' THEN 'VM28' ELSE 'VM0' END;
    IF NOT usuario_tiene_permiso(v_usuario, v_opcion) THEN
        RETURN QUERY SELECT * FROM rechazo_error(1, 'NO POSEE ACCESO A ESTA OPCION [' || v_opcion || '], CONSULTE CON EL ADMINISTRADOR DEL SISTEMA');
        RETURN;
    END IF;
    -- A cancelled invoice still names the order it came from.
    IF EXISTS (SELECT 1 FROM facturas_enc f WHERE f.serie_p = p_serie AND f.numero_p = p_numero) THEN
        RETURN QUERY SELECT * FROM rechazo_error(1, 'EL PEDIDO TIENE FACTURAS ASOCIADAS, NO PUEDE ELIMINARSE');
        RETURN;
    END IF;
    DELETE FROM pedidos_enc p WHERE p.serie = p_serie AND p.numero = p_numero;
    RETURN QUERY SELECT 0, ''::text;
END $$;
