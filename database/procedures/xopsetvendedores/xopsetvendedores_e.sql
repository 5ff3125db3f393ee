-- Deletes a seller that no customer, order, invoice, user or commission cut names; its goals, rates and
-- supervisor links go with it.
CREATE OR REPLACE FUNCTION xopsetvendedores_e(p_idvendedor text)
RETURNS TABLE ("ERROR" integer, "ERRDESC" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario();
BEGIN
    IF NOT usuario_tiene_acceso(v_usuario, 'VC0') THEN
        RETURN QUERY SELECT * FROM rechazo_error(1, texto_sin_acceso('VC0'));
        RETURN;
    END IF;
    PERFORM 1 FROM vendedores WHERE idvendedor = p_idvendedor FOR UPDATE;
    IF NOT FOUND THEN
        RETURN QUERY SELECT * FROM rechazo_error(1, 'EL VENDEDOR NO EXISTE');
        RETURN;
    END IF;
    IF EXISTS (SELECT 1 FROM clientes WHERE idvendedor = p_idvendedor) THEN
        RETURN QUERY SELECT * FROM rechazo_error(1, 'EL VENDEDOR TIENE CLIENTES ASIGNADOS Y NO PUEDE ELIMINARSE');
        RETURN;
    END IF;
    IF EXISTS (SELECT 1 FROM pedidos_enc WHERE idvendedor = p_idvendedor)
       OR EXISTS (SELECT 1 FROM facturas_enc WHERE idvendedor = p_idvendedor)
       OR EXISTS (SELECT 1 FROM comisiones_cortes WHERE idvendedor = p_idvendedor) THEN
        RETURN QUERY SELECT * FROM rechazo_error(1, 'EL VENDEDOR TIENE PEDIDOS O FACTURAS Y NO PUEDE ELIMINARSE');
        RETURN;
    END IF;
    IF EXISTS (SELECT 1 FROM usuarios WHERE idvendedor = p_idvendedor) THEN
        RETURN QUERY SELECT * FROM rechazo_error(1, 'EL VENDEDOR ESTA ASIGNADO A UN USUARIO Y NO PUEDE ELIMINARSE');
        RETURN;
    END IF;
    DELETE FROM vendedores_metas WHERE idvendedor = p_idvendedor;
    DELETE FROM vendedores WHERE idvendedor = p_idvendedor;
    RETURN QUERY SELECT 0, ''::text;
END $$;
