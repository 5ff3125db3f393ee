-- The invoices a sales report covers: a date range (both days included), a currency, a seller range
-- (an empty end is open) and a list of series ("" = every series). The list is only ever a value
-- compared with the series codes, whatever it holds. Kept a plain SQL function so the planner inlines
-- it and the date range stays a range scan of facturas_fecha.
CREATE OR REPLACE FUNCTION facturas_reporte(p_fecha_inicial text, p_fecha_final text, p_idmoneda text,
                                            p_vinicial text, p_vfinal text, p_series text)
RETURNS SETOF facturas_enc LANGUAGE sql STABLE AS $$
    SELECT f.*
    FROM facturas_enc f
    WHERE f.fecha >= p_fecha_inicial::date AND f.fecha < p_fecha_final::date + 1
      AND (coalesce(trim(p_idmoneda), '') = '' OR f.idmoneda = trim(p_idmoneda))
      AND (coalesce(p_vinicial, '') = '' OR f.idvendedor >= p_vinicial)
      AND (coalesce(p_vfinal, '') = '' OR f.idvendedor <= p_vfinal)
      AND (coalesce(p_series, '') = ''
           OR f.serie = ANY (SELECT trim(s) FROM unnest(string_to_array(p_series, ',')) AS s))
$$;

-- Reports are read by whoever may open the invoicing report.
CREATE OR REPLACE FUNCTION reporte_facturacion_acceso() RETURNS text LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_usuario text := sesion_usuario();
BEGIN
    IF NOT usuario_tiene_acceso(v_usuario, 'VR1') THEN
        RAISE EXCEPTION '%', texto_sin_acceso('VR1');
    END IF;
    RETURN v_usuario;
END $$;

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
