-- Classic cut. 'S' answers the invoices a cut would take (nothing is recorded); 'N' makes the cut
-- and answers its lines. The currency comes padded with blanks from the currency list.
CREATE OR REPLACE FUNCTION xopgetcomisiones_a(p_fecha_corte date, p_idvendedor text, p_usuario text,
                                              p_retorna text DEFAULT 'N', p_idmoneda text DEFAULT '')
RETURNS TABLE ("CORTE" integer, "MONEDA" text, "SERIE" text, "NUMERO" integer, "FECHA" timestamp, "CLIENTE" text,
               "BRUTA" numeric, "DESCUENTO" numeric, "IVA" numeric, "NETA" numeric, "PCOMISION" numeric, "COMISION" numeric, "REPORTDATE" timestamp)
LANGUAGE plpgsql AS $$
DECLARE
    v_usuario  text := sesion_usuario(p_usuario);
    v_vendedor text := upper(btrim(coalesce(p_idvendedor, '')));
    v_moneda   text := btrim(coalesce(p_idmoneda, ''));
    v_corte    integer;
BEGIN
    IF upper(coalesce(p_retorna, '')) = 'S' THEN
        IF p_fecha_corte IS NULL THEN
            RAISE EXCEPTION 'INGRESE UNA FECHA DE CORTE VALIDA';
        END IF;
        RETURN QUERY
        SELECT NULL::integer, f.idmoneda, f.serie, f.numero, f.fecha, f.tnombre, f.total + f.descuento, f.descuento,
               f.iva, f.total - f.iva, v.pcomision, round((f.total - f.iva) * v.pcomision / 100, 2),
               localtimestamp::timestamp(0)
        FROM facturas_enc f JOIN vendedores v ON v.idvendedor = f.idvendedor
        WHERE f.idvendedor = v_vendedor AND f.idmoneda = v_moneda AND f.estado = 'V' AND f.saldo = 0
          AND f.fecha::date <= p_fecha_corte
          AND NOT EXISTS (SELECT 1 FROM comisiones_cortes_det d WHERE d.serie = f.serie AND d.numero = f.numero)
          AND NOT EXISTS (SELECT 1 FROM comisiones_deshabilitadas x WHERE x.serie = f.serie AND x.numero = f.numero)
        ORDER BY f.serie, f.numero;
        RETURN;
    END IF;
    v_corte := comisiones_cortar(v_usuario, p_fecha_corte, v_vendedor, v_moneda, 'CLASICO');
    IF v_corte IS NULL THEN
        RETURN;
    END IF;
    RETURN QUERY
    SELECT l.corte, l.moneda, l.serie, l.numero, l.fecha, l.cliente, l.bruta, l.descuento, l.iva, l.neta, l.pcomision, l.comision,
           localtimestamp::timestamp(0)
    FROM comisiones_lineas(v_corte) l;
END $$;
