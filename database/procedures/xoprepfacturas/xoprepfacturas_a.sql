-- Valid invoices summed per seller and customer. MARCAR is '1' for a customer who still owes on an
-- invoice of the range (the layout shades the line).
CREATE OR REPLACE FUNCTION xoprepfacturas_a(p_fecha_inicial text, p_fecha_final text, p_idmoneda text DEFAULT '', p_vinicial text DEFAULT '', p_vfinal text DEFAULT '', p_series text DEFAULT '')
RETURNS TABLE ("IdVendedor" text, "Vendedor" text, "IdCliente" text, "Nombre" text, "Valor" numeric, "Iva" numeric,
               "Total" numeric, "MARCAR" text, "REPORTDATE" timestamp)
LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM reporte_facturacion_acceso();
    RETURN QUERY
    SELECT coalesce(f.idvendedor, ''), coalesce(max(v.nombre), ''), f.idcliente, max(f.tnombre),
           sum(f.total - f.iva), sum(f.iva), sum(f.total),
           CASE WHEN bool_or(f.saldo > 0) THEN '1' ELSE '0' END, localtimestamp::timestamp
    FROM facturas_reporte(p_fecha_inicial, p_fecha_final, p_idmoneda, p_vinicial, p_vfinal, p_series) f
    LEFT JOIN vendedores v ON v.idvendedor = f.idvendedor
    WHERE f.estado = 'V'
    GROUP BY coalesce(f.idvendedor, ''), f.idcliente
    ORDER BY coalesce(f.idvendedor, ''), f.idcliente;
END $$;
