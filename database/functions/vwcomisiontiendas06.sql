-- The stores' commissions: per month, store (the agency its invoice series sells for) and seller, the
-- valid invoices, customers served and the sales in quetzales (dollar invoices at their rate): cash,
-- credit, before tax, tax and total. Mes and Año first, the amounts ninth to thirteenth.
CREATE OR REPLACE VIEW vwcomisiontiendas06 AS
SELECT extract(month FROM f.fecha)::integer AS "Mes", extract(year FROM f.fecha)::integer AS "Año",
       a.idagencia AS "IdTienda", a.nombre AS "Tienda", coalesce(f.idvendedor, '') AS "IdVendedor",
       coalesce(max(v.nombre), '') AS "Vendedor", count(*)::integer AS "Facturas", count(DISTINCT f.idcliente)::integer AS "Clientes",
       sum(CASE WHEN t.contado THEN round(f.total * f.tasa, 2) ELSE 0 END) AS "Contado",
       sum(CASE WHEN t.contado THEN 0 ELSE round(f.total * f.tasa, 2) END) AS "Credito",
       sum(round((f.total - f.iva) * f.tasa, 2)) AS "SinImpuesto", sum(round(f.iva * f.tasa, 2)) AS "Impuesto",
       sum(round(f.total * f.tasa, 2)) AS "Total"
FROM facturas_enc f
JOIN ventasagencias_series s ON s.serie = f.serie
JOIN ventasagencias a ON a.idagencia = s.idagencia
JOIN tipo_pago t ON t.idtipopago = f.idtipopago
LEFT JOIN vendedores v ON v.idvendedor = f.idvendedor
WHERE f.estado = 'V'
GROUP BY 1, 2, a.idagencia, a.nombre, coalesce(f.idvendedor, '');
