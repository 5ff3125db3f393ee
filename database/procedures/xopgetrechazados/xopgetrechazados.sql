-- A customer's rejected cheques (@TIPO '04', @OPCION 'Z'), oldest first, with the print time for the
-- page footer. Read on the system catalog.
CREATE OR REPLACE FUNCTION sistema_xop.xopgetrechazados(p_tipo text, p_cliente text, p_opcion text DEFAULT 'Z')
RETURNS TABLE ("BANCO" text, "NUMERO_CH" text, "FECHA_CR" date, "FECHA" date, "MONEDA" text, "VALOR" numeric,
               "VALOR_ABO" numeric, "SALDO" numeric, "REPORTDATE" timestamp) LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_cliente text := public.cliente_info(public.sesion_usuario(), p_cliente);
BEGIN
    IF p_tipo IS DISTINCT FROM '04' OR p_opcion IS DISTINCT FROM 'Z' THEN
        RETURN;
    END IF;
    RETURN QUERY
    SELECT b.nombre, r.numero_ch, r.fecha_cr, r.fecha, r.idmoneda, r.valor, r.valor_abo, r.saldo, localtimestamp::timestamp
      FROM sistema_xop.cheques_rechazados r
      JOIN public.bancos b ON b.idbanco = r.idbanco
     WHERE r.idcliente = v_cliente
     ORDER BY r.fecha_cr, r.idrechazo;
END $$;
