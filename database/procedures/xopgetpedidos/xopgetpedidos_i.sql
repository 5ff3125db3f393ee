-- The header of an order waiting for its credit to be approved, for the credit approver (VM2): the
-- customer's limit and what its orders on their way to an invoice amount to (PendienteF, this one
-- included), both in the local currency. ERROR 1 with the header; 0 = refused, ERRDESC says why.
CREATE OR REPLACE FUNCTION xopgetpedidos_i(p_serie text, p_numero integer)
RETURNS TABLE ("ERROR" integer, "ERRDESC" text, "IdCliente" text, "Nombre" text, "Moneda" text, "IdMoneda" text,
               "Limite" numeric, "Total" numeric, "Pago" text, "Precio" text, "PendienteF" numeric, "MODIFICADO" text)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_usuario text := sesion_usuario();
    v_p pedidos_enc;
    v_motivo text;
BEGIN
    IF NOT usuario_tiene_acceso(v_usuario, 'VM2') THEN
        v_motivo := texto_sin_acceso('VM2');
    ELSE
        SELECT * INTO v_p FROM pedidos_enc p WHERE p.serie = p_serie AND p.numero = p_numero;
        v_motivo := motivo_no_pendiente_credito(v_p);
    END IF;
    IF v_motivo <> '' THEN
        RETURN QUERY SELECT 0, v_motivo, NULL::text, NULL::text, NULL::text, NULL::text, NULL::numeric, NULL::numeric,
                            NULL::text, NULL::text, NULL::numeric, NULL::text;
        RETURN;
    END IF;
    RETURN QUERY
    SELECT 1, ''::text, p.idcliente, p.tnombre, m.descripcion, p.idmoneda, coalesce(c.limite, 0)::numeric, p.total,
           t.descripcion, texto_tipo_precio(p.idtipoprecio), round(pendiente_facturar(p.idcliente), 2), sello_pedido(p)
      FROM pedidos_enc p
      JOIN monedas m ON m.idmoneda = p.idmoneda
      LEFT JOIN tipo_pago t ON t.idtipopago = p.idtipopago
      LEFT JOIN clientes c ON c.idcliente = p.idcliente
     WHERE p.serie = p_serie AND p.numero = p_numero;
END $$;
