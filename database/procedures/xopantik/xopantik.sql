-- The receivables of a range of customers aged by due date, in one currency, as of a date: one row per
-- valid invoice with a balance, the customer's credit days and limit repeated on each. DD is the days
-- since the invoice, DE its credit days, DV the days past due (0 before); the balance falls in one of
-- A0 (not yet due), A30, A60, A90 (1-30, 31-60, 61-90 days past due) or A120 (more). POSTFE (post-dated
-- cheques held) is 0: the company keeps none. The report's own switches (@IDREPORTE, @REPORTE,
-- @EXPORTA, @AUTOMATICO, @JURIDICO) are accepted as the callers send them.
CREATE OR REPLACE FUNCTION xopantik(p_cliente_inicial text, p_cliente_final text, p_moneda text, p_fecha date DEFAULT NULL,
                                   p_idreporte text DEFAULT '', p_reporte text DEFAULT '', p_exporta text DEFAULT '',
                                   p_automatico text DEFAULT '', p_juridico integer DEFAULT 0)
RETURNS TABLE ("CLIENTE" text, "NOMBRE" text, "DIAS" integer, "LIMITE" numeric, "CXC_TRANSACCION" text,
               "DESCRIPCION" text, "NUMERO" text, "FECHA" date, "VENCE" date, "DD" integer, "DE" integer, "DV" integer,
               "AUTORIZA" numeric, "POSTFE" numeric, "SALDO" numeric, "A0" numeric, "A30" numeric, "A60" numeric,
               "A90" numeric, "A120" numeric) LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_fecha date := coalesce(p_fecha, current_date);
    v_moneda text := btrim(coalesce(p_moneda, ''));
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY
    WITH f AS (
        SELECT c.idcliente, c.nombre, c.dias, c.limite, s.cxc_transaccion AS trx, t.descripcion AS trxd,
               f.serie || '-' || f.numero AS numero, f.fecha::date AS fecha, coalesce(f.vence, f.fecha::date) AS vence,
               f.total, f.saldo
          FROM facturas_enc f
          JOIN clientes c ON c.idcliente = f.idcliente
          LEFT JOIN series_facturas s ON s.serie = f.serie
          LEFT JOIN sistema_xop.cxc_transacciones t ON t.codigo = s.cxc_transaccion
         WHERE f.idcliente BETWEEN btrim(coalesce(p_cliente_inicial, '')) AND btrim(coalesce(p_cliente_final, ''))
           AND f.estado = 'V' AND f.saldo > 0 AND f.fecha::date <= v_fecha
           AND (v_moneda = '' OR f.idmoneda = v_moneda)
    ), g AS (
        SELECT f.*, (v_fecha - f.fecha) AS dd, (f.vence - f.fecha) AS de, greatest(v_fecha - f.vence, 0) AS dv FROM f
    )
    SELECT g.idcliente, g.nombre, g.dias, g.limite, g.trx, g.trxd, g.numero, g.fecha, g.vence, g.dd, g.de, g.dv,
           g.total, 0::numeric, g.saldo,
           CASE WHEN g.dv = 0 THEN g.saldo ELSE 0 END,
           CASE WHEN g.dv BETWEEN 1 AND 30 THEN g.saldo ELSE 0 END,
           CASE WHEN g.dv BETWEEN 31 AND 60 THEN g.saldo ELSE 0 END,
           CASE WHEN g.dv BETWEEN 61 AND 90 THEN g.saldo ELSE 0 END,
           CASE WHEN g.dv > 90 THEN g.saldo ELSE 0 END
      FROM g
     ORDER BY g.idcliente, g.vence, g.numero;
END $$;
