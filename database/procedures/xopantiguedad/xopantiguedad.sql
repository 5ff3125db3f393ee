-- The receivables by age of the balance pane, on the system catalog: the open balance of each valid
-- invoice (what its payments left) aged by due date as xopAntik does, with the print time.
CREATE OR REPLACE FUNCTION sistema_xop.xopantiguedad(p_cliente_inicial text, p_cliente_final text, p_moneda text,
                                                      p_idreporte text DEFAULT '', p_exporta text DEFAULT '',
                                                      p_automatico text DEFAULT '', p_reporte text DEFAULT '',
                                                      p_juridico integer DEFAULT 0, p_fecha date DEFAULT NULL)
RETURNS TABLE ("CLIENTE" text, "NOMBRE" text, "DIAS" integer, "LIMITE" numeric, "CXC_TRANSACCION" text,
               "DESCRIPCION" text, "NUMERO" text, "FECHA" date, "VENCE" date, "DD" integer, "DE" integer, "DV" integer,
               "AUTORIZA" numeric, "POSTFE" numeric, "SALDO" numeric, "A0" numeric, "A30" numeric, "A60" numeric,
               "A90" numeric, "A120" numeric, "REPORTDATE" timestamp) LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_usuario text := public.sesion_usuario();
BEGIN
    IF p_cliente_inicial = p_cliente_final THEN
        PERFORM public.cliente_info(v_usuario, p_cliente_inicial);
    END IF;
    RETURN QUERY
    SELECT a.*, localtimestamp::timestamp
      FROM public.xopantik(p_cliente_inicial, p_cliente_final, p_moneda, p_fecha, p_idreporte, p_reporte,
                           p_exporta, p_automatico, p_juridico) a;
END $$;
