-- The header of an order waiting for its prices to be approved, for the price approver (VM1).
-- ERROR 1 with the header; 0 = refused, ERRDESC says why (no right, no such order, already decided:
-- by whom and when). MODIFICADO is the order's stamp, which the approval sends back.
CREATE OR REPLACE FUNCTION xopgetpedidos_f(p_serie text, p_numero integer)
RETURNS TABLE ("ERROR" integer, "ERRDESC" text, "IdCliente" text, "Nombre" text, "Moneda" text, "Total" numeric,
               "Pago" text, "Precio" text, "MaxD" numeric, "MODIFICADO" text) LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_usuario text := sesion_usuario();
    v_p pedidos_enc;
    v_motivo text;
BEGIN
    IF NOT usuario_tiene_acceso(v_usuario, 'VM1') THEN
        v_motivo := texto_sin_acceso('VM1');
    ELSE
        SELECT * INTO v_p FROM pedidos_enc p WHERE p.serie = p_serie AND p.numero = p_numero;
        v_motivo := motivo_no_pendiente_precio(v_p);
    END IF;
    IF v_motivo <> '' THEN
        RETURN QUERY SELECT 0, v_motivo, NULL::text, NULL::text, NULL::text, NULL::numeric, NULL::text, NULL::text,
                            NULL::numeric, NULL::text;
        RETURN;
    END IF;
    RETURN QUERY
    SELECT 1, ''::text, p.idcliente, p.tnombre, m.descripcion, p.total, t.descripcion, texto_tipo_precio(p.idtipoprecio),
           coalesce(c.maxd, 0)::numeric, sello_pedido(p)
      FROM pedidos_enc p
      JOIN monedas m ON m.idmoneda = p.idmoneda
      LEFT JOIN tipo_pago t ON t.idtipopago = p.idtipopago
      LEFT JOIN clientes c ON c.idcliente = p.idcliente
     WHERE p.serie = p_serie AND p.numero = p_numero;
END $$;
