-- The invoicing queue: the authorized orders of one currency (all currencies when none is sent) that
-- the session's user may invoice, the oldest released first. Total is the sum of the lines the invoice
-- will carry.
CREATE OR REPLACE FUNCTION xopgetpedidos_k(p_idmoneda text DEFAULT '', p_usuario text DEFAULT '')
RETURNS TABLE ("SERIE" text, "NUMERO" integer, "FECHA" timestamp, "CLIENTE" text, "VENDEDOR" text, "LIBERACION" timestamp,
               "TipoPago" text, "ENTREGA" text, "Total" numeric, "Fecha_Entrega" date, "INSTRUCCIONES" text)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_usuario text := sesion_usuario(p_usuario);
    v_moneda text := btrim(coalesce(p_idmoneda, ''));
BEGIN
    RETURN QUERY
    SELECT p.serie, p.numero, p.fecha, p.tnombre, v.nombre, p.liberacion, t.descripcion, e.descripcion,
           coalesce((SELECT sum(d.total) FROM pedidos_det d WHERE d.serie = p.serie AND d.numero = p.numero), 0),
           p.fecha_entrega, p.instrucciones
      FROM pedidos_enc p
      LEFT JOIN vendedores v ON v.idvendedor = p.idvendedor
      LEFT JOIN tipo_pago t ON t.idtipopago = p.idtipopago
      LEFT JOIN tipo_entrega e ON e.idtipoentrega = p.idtipoentrega
     WHERE p.estado = 'A' AND NOT p.pos AND (v_moneda = '' OR p.idmoneda = v_moneda)
       AND EXISTS (SELECT 1 FROM series_facturas_usuarios u
                    WHERE u.idusuario = v_usuario AND u.serie = serie_factura_pedido(p.serie, p.idmoneda))
     ORDER BY p.liberacion NULLS LAST, p.serie, p.numero;
END $$;
