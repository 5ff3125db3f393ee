-- The price-approval queue: the orders waiting for their prices to be approved, the oldest first.
-- LIBERACION is when the seller pre-invoiced it. Only for users with VM1.
CREATE OR REPLACE FUNCTION xopgetpedidos_e()
RETURNS TABLE ("SERIE" text, "NUMERO" integer, "FECHA" timestamp, "CLIENTE" text, "VENDEDOR" text, "LIBERACION" timestamp)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_usuario text := sesion_usuario();
BEGIN
    IF NOT usuario_tiene_acceso(v_usuario, 'VM1') THEN
        RAISE EXCEPTION '%', texto_sin_acceso('VM1');
    END IF;
    RETURN QUERY
    SELECT p.serie, p.numero, p.fecha, p.tnombre, v.nombre, p.fecha_prefactura
      FROM pedidos_enc p LEFT JOIN vendedores v ON v.idvendedor = p.idvendedor
     WHERE p.estado = 'E' AND p.reqprecio AND p.autprecio IS NULL
     ORDER BY p.fecha_prefactura, p.serie, p.numero;
END $$;
