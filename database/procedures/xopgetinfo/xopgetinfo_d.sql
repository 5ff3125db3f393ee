-- A customer's valid invoices between two dates (both included) with their delivery: an invoice no
-- route delivered yet answers the route date 1900-01-01.
CREATE OR REPLACE FUNCTION xopgetinfo_d(p_idcliente text, p_fdel date, p_fal date, p_tcliente integer DEFAULT 0)
RETURNS TABLE ("SERIE" text, "NUMERO" integer, "FECHA" timestamp, "TOTAL" numeric, "RUTA" text, "FECHA_RUTA" date,
               "PILOTO" text, "VEHICULO" text, "RECIBE" text, "NOTAS" text) LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_cliente text := cliente_info(sesion_usuario(), p_idcliente, p_tcliente);
BEGIN
    RETURN QUERY
    SELECT f.serie, f.numero, f.fecha, f.total, coalesce(e.ruta, ''), coalesce(e.fecha_ruta, DATE '1900-01-01'),
           coalesce(e.piloto, ''), coalesce(e.vehiculo, ''), coalesce(e.recibe, ''), coalesce(e.notas, '')
      FROM facturas_enc f
      LEFT JOIN facturas_entregas e ON e.serie = f.serie AND e.numero = f.numero
     WHERE f.idcliente = v_cliente AND f.estado = 'V'
       AND f.fecha >= p_fdel AND f.fecha < p_fal + 1
     ORDER BY f.fecha DESC, f.serie, f.numero;
END $$;
