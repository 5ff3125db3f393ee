-- The invoice query: invoices of one series (one the session's user may use) dated in the range whose
-- number is the text or whose customer's name contains it. Dates come as 'yyyy-MM-dd'; a range given
-- backwards finds nothing.
CREATE OR REPLACE FUNCTION xopgetfacturas_43(p_consulta text, p_fecha_inicial text, p_fecha_final text, p_serie text)
RETURNS TABLE ("Serie" text, "Numero" integer, "IdFactura" text, "Fecha" timestamp, "tNombre" text, "IdMoneda" text,
               "TOTAL" numeric, "Estado" text)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_usuario text := sesion_usuario();
    v_desde date;
    v_hasta date;
    v_numero integer;
BEGIN
    IF NOT EXISTS (SELECT 1 FROM series_facturas_usuarios u WHERE u.serie = p_serie AND u.idusuario = v_usuario) THEN
        RETURN;
    END IF;
    BEGIN
        v_desde := p_fecha_inicial::date;
        v_hasta := p_fecha_final::date;
    EXCEPTION WHEN others THEN
        RAISE EXCEPTION 'El rango de fechas no es valido';
    END;
    IF btrim(p_consulta) ~ '^[0-9]{1,9}$' THEN
        v_numero := btrim(p_consulta)::integer;
    END IF;
    RETURN QUERY
    SELECT f.serie, f.numero, f.serie || '-' || f.numero, f.fecha, f.tnombre, f.idmoneda, f.total, f.estado::text
      FROM facturas_enc f
     WHERE f.serie = p_serie
       AND f.fecha >= v_desde AND f.fecha < v_hasta + 1
       AND (f.numero = v_numero OR coincide(f.tnombre, p_consulta))
     ORDER BY f.fecha, f.numero;
END $$;
