-- Valid invoices summed per seller: units sold, value before tax, tax, net; then cost, profit and
-- margin (a fraction, printed as a percentage), and MARGEN_TOTAL the margin of the whole range. The
-- cost figures are only given to a user with the COS right; for anyone else they come back empty.
-- REPORTDATE is last: the workbook copy leaves the last column out.
CREATE OR REPLACE FUNCTION xopgetfacturas_f(p_fecha_inicial text, p_fecha_final text, p_idmoneda text DEFAULT '',
                                            p_vinicial text DEFAULT '', p_vfinal text DEFAULT '', p_series text DEFAULT '')
RETURNS TABLE ("IDVENDEDOR" text, "NOMBRE" text, "KILOS" numeric, "V_BRUTA" numeric, "IVA" numeric, "V_NETA" numeric,
               "COSTO" numeric, "UTILIDAD" numeric, "MARGEN" numeric, "MARGEN_TOTAL" numeric, "REPORTDATE" timestamp)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_usuario text := reporte_facturacion_acceso();
    v_costos boolean := permiso_usuario(v_usuario, 'COS');
BEGIN
    RETURN QUERY
    WITH f AS (
        SELECT f.* FROM facturas_reporte(p_fecha_inicial, p_fecha_final, p_idmoneda, p_vinicial, p_vfinal, p_series) f
        WHERE f.estado = 'V'
    ), l AS (
        SELECT d.serie, d.numero, sum(d.cantidad) AS kilos, sum(round(d.costo * d.cantidad, 2)) AS costo
        FROM facturas_det d JOIN f ON f.serie = d.serie AND f.numero = d.numero
        GROUP BY d.serie, d.numero
    ), v AS (
        SELECT coalesce(f.idvendedor, '') AS idvendedor, sum(coalesce(l.kilos, 0)) AS kilos,
               sum(f.total - f.iva) AS bruta, sum(f.iva) AS iva, sum(f.total) AS neta, sum(coalesce(l.costo, 0)) AS costo
        FROM f LEFT JOIN l ON l.serie = f.serie AND l.numero = f.numero
        GROUP BY coalesce(f.idvendedor, '')
    )
    SELECT v.idvendedor, coalesce(s.nombre, ''), v.kilos, v.bruta, v.iva, v.neta,
           CASE WHEN v_costos THEN v.costo END,
           CASE WHEN v_costos THEN v.bruta - v.costo END,
           CASE WHEN v_costos AND v.bruta <> 0 THEN round((v.bruta - v.costo) / v.bruta, 6) END,
           CASE WHEN v_costos AND sum(v.bruta) OVER () <> 0
                THEN round((sum(v.bruta) OVER () - sum(v.costo) OVER ()) / sum(v.bruta) OVER (), 6) END,
           localtimestamp::timestamp
    FROM v LEFT JOIN vendedores s ON s.idvendedor = v.idvendedor
    ORDER BY v.idvendedor;
END $$;
