-- The detailed report's lines (xopGetFacturas 'E', 'J', 'T'): one per invoice of the range in state
-- p_estado (p_sin_impuesto: only those sold without tax), by series and number. VBRUTA is the value
-- before tax and perception (El Salvador's PERCEPCION is the invoice's other charges). Plain SQL, so the
-- planner inlines it with facturas_reporte.
CREATE OR REPLACE FUNCTION facturas_detalle(p_fecha_inicial text, p_fecha_final text, p_idmoneda text, p_vinicial text,
                                            p_vfinal text, p_series text, p_estado text, p_sin_impuesto boolean)
RETURNS TABLE (serie text, numero integer, fecha timestamp, cliente text, nit text, pago text, dias integer,
               percepcion numeric, vbruta numeric, impuesto numeric, vneta numeric, reportdate timestamp)
LANGUAGE sql STABLE AS $$
    SELECT f.serie, f.numero, f.fecha, f.tnombre, f.tnit, t.descripcion, f.dias, f.otros,
           f.total - f.iva - f.otros, f.iva, f.total, localtimestamp::timestamp
    FROM facturas_reporte(p_fecha_inicial, p_fecha_final, p_idmoneda, p_vinicial, p_vfinal, p_series) f
    JOIN tipo_pago t ON t.idtipopago = f.idtipopago
    WHERE f.estado = p_estado AND (NOT p_sin_impuesto OR f.iva = 0)
    ORDER BY f.serie, f.numero
$$;
