-- Every active seller's month: net sales, credit notes, goal, collections, share of the goal reached,
-- the month's margin over cost, and the commission of the goal table's band the share falls in: its
-- rate above the band's margin threshold, the other one at or below it. Sales in another currency
-- count at the month's recorded sales rate.
CREATE OR REPLACE FUNCTION xopgetventascomisiones_03(p_mes integer, "p_año" integer, p_usuario text DEFAULT NULL)
RETURNS TABLE ("IdVendedor" text, "Vendedor" text, "VentaNeta" numeric, "NotasCredito" numeric, "Meta" numeric,
               "VentaFinal" numeric, "Cobro" numeric, "PMeta" numeric, "PMeta2" numeric, "Margen" numeric,
               "Comision" numeric)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_usuario text := sesion_usuario(p_usuario);
    v_local   text := (SELECT s.moneda_venta FROM sysdata s LIMIT 1);
    v_tasa    numeric := coalesce((SELECT t.tasa FROM ventascomisiones_tasas t WHERE t.mes = p_mes AND t.anio = "p_año"), 1);
BEGIN
    RETURN QUERY
    WITH ventas AS (
        SELECT f.idvendedor,
               sum((f.total - f.iva) * CASE WHEN f.idmoneda = v_local THEN 1 ELSE v_tasa END) AS neta,
               sum((f.total - f.saldo) * CASE WHEN f.idmoneda = v_local THEN 1 ELSE v_tasa END) AS cobro,
               sum(coalesce(c.costo, 0)) AS costo
        FROM facturas_enc f
        LEFT JOIN LATERAL (SELECT sum(d.costo * d.cantidad) AS costo FROM facturas_det d
                           WHERE d.serie = f.serie AND d.numero = f.numero) c ON true
        WHERE f.estado = 'V' AND extract(month FROM f.fecha) = p_mes AND extract(year FROM f.fecha) = "p_año"
        GROUP BY f.idvendedor
    ), notas AS (
        SELECT f.idvendedor, sum(n.total * CASE WHEN n.idmoneda = v_local THEN 1 ELSE v_tasa END) AS total
        FROM ventasnotacredito n JOIN facturas_enc f ON f.serie = n.serie_f AND f.numero = n.numero_f
        WHERE n.tipo = 'C' AND n.estado = 'E'
          AND extract(month FROM n.fecha) = p_mes AND extract(year FROM n.fecha) = "p_año"
        GROUP BY f.idvendedor
    ), fila AS (
        SELECT v.idvendedor, v.nombre,
               round(coalesce(s.neta, 0), 2) AS neta, round(coalesce(n.total, 0), 2) AS notas,
               coalesce(m.meta, 0) AS meta, m.tabla,
               round(coalesce(s.neta, 0) - coalesce(n.total, 0), 2) AS final,
               round(coalesce(s.cobro, 0), 2) AS cobro,
               CASE WHEN coalesce(s.neta, 0) > 0 THEN round((s.neta - s.costo) / s.neta, 4) ELSE 0 END AS margen
        FROM vendedores v
        LEFT JOIN ventas s ON s.idvendedor = v.idvendedor
        LEFT JOIN notas n ON n.idvendedor = v.idvendedor
        LEFT JOIN vendedores_metas m ON m.idvendedor = v.idvendedor AND m.mes = p_mes AND m.anio = "p_año"
        WHERE v.estado = 'A'
    ), medida AS (
        SELECT x.*,
               CASE WHEN x.meta > 0 THEN round(x.final / x.meta, 4) ELSE 0 END AS pmeta,
               CASE WHEN x.meta > 0 THEN round(x.cobro / x.meta, 4) ELSE 0 END AS pmeta2
        FROM fila x
    )
    SELECT x.idvendedor, x.nombre, x.neta, x.notas, x.meta, x.final, x.cobro, x.pmeta, x.pmeta2, x.margen,
           round(x.final * coalesce(CASE WHEN x.margen * 100 > t.margen THEN t.margenmayor ELSE t.margenmenorigual END, 0) / 100, 2)
    FROM medida x
    LEFT JOIN LATERAL (
        SELECT vt.margen, vt.margenmayor, vt.margenmenorigual FROM ventascomisionestablas vt
        WHERE vt.tabla = x.tabla AND (CASE WHEN x.pmeta > 0 THEN x.pmeta ELSE x.pmeta2 END) * 100 BETWEEN vt.metadesde AND vt.metahasta
        ORDER BY vt.metadesde DESC LIMIT 1) t ON true
    ORDER BY x.idvendedor;
END $$;
