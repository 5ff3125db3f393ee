-- The credit-approval queue: the orders whose credit waits for approval once their prices, when they
-- needed it, were approved. FECHA_PRECIO is when the prices were approved, else when it was pre-invoiced.
-- Only for users with VM2.
CREATE OR REPLACE FUNCTION xopgetpedidos_h()
RETURNS TABLE ("SERIE" text, "NUMERO" integer, "FECHA" timestamp, "CLIENTE" text, "VENDEDOR" text,
               "FECHA_PRECIO" timestamp, "TipoPago" text, "Banco" text, "Boleta" text, "Entrega" text)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_usuario text := sesion_usuario();
BEGIN
    IF NOT usuario_tiene_acceso(v_usuario, 'VM2') THEN
        RAISE EXCEPTION '%', texto_sin_acceso('VM2');
    END IF;
    RETURN QUERY
    SELECT p.serie, p.numero, p.fecha, p.tnombre, v.nombre, coalesce(p.fecha_precio, p.fecha_prefactura),
           t.descripcion, p.banco, p.boleta, e.descripcion
      FROM pedidos_enc p
      LEFT JOIN vendedores v ON v.idvendedor = p.idvendedor
      LEFT JOIN tipo_pago t ON t.idtipopago = p.idtipopago
      LEFT JOIN tipo_entrega e ON e.idtipoentrega = p.idtipoentrega
     WHERE p.estado = 'E' AND p.reqcredito AND p.autcredito IS NULL AND (NOT p.reqprecio OR p.autprecio = 'S')
     ORDER BY coalesce(p.fecha_precio, p.fecha_prefactura), p.serie, p.numero;
END $$;
