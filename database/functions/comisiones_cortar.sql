-- Makes a cut for a seller and currency up to a date, in the caller's transaction. The seller's row
-- is locked first so two sessions cutting the same seller take turns: the second finds nothing left.
-- Invoices still unpaid too long past their due date are disabled for good on the way (60 days, 30
-- for credit terms over 90 days). Answers the new cut's number, or NULL when nothing was pending.
CREATE OR REPLACE FUNCTION comisiones_cortar(p_usuario text, p_fecha date, p_idvendedor text, p_idmoneda text, p_esquema text)
RETURNS integer LANGUAGE plpgsql AS $$
DECLARE
    v_pcomision numeric;
    v_corte     integer;
BEGIN
    IF p_fecha IS NULL THEN
        RAISE EXCEPTION 'INGRESE UNA FECHA DE CORTE VALIDA';
    END IF;
    IF NOT comisiones_puede(p_usuario, ARRAY['VR2', 'VM16']) THEN
        RAISE EXCEPTION 'NO TIENE PERMISO PARA EFECTUAR CORTES DE COMISIONES';
    END IF;
    SELECT v.pcomision INTO v_pcomision FROM vendedores v WHERE v.idvendedor = p_idvendedor FOR UPDATE;
    IF NOT FOUND THEN
        RETURN NULL;
    END IF;

    INSERT INTO comisiones_deshabilitadas (serie, numero)
    SELECT f.serie, f.numero FROM facturas_enc f
    WHERE f.idvendedor = p_idvendedor AND f.idmoneda = p_idmoneda AND f.estado = 'V' AND f.saldo > 0
      AND f.vence IS NOT NULL AND f.fecha::date <= p_fecha
      AND p_fecha > f.vence + CASE WHEN f.dias > 90 THEN 30 ELSE 60 END
      AND NOT EXISTS (SELECT 1 FROM comisiones_cortes_det d WHERE d.serie = f.serie AND d.numero = f.numero)
    ON CONFLICT DO NOTHING;

    PERFORM 1 FROM facturas_enc f
    WHERE f.idvendedor = p_idvendedor AND f.idmoneda = p_idmoneda AND f.estado = 'V' AND f.saldo = 0
      AND f.fecha::date <= p_fecha
      AND NOT EXISTS (SELECT 1 FROM comisiones_cortes_det d WHERE d.serie = f.serie AND d.numero = f.numero)
      AND NOT EXISTS (SELECT 1 FROM comisiones_deshabilitadas x WHERE x.serie = f.serie AND x.numero = f.numero)
    LIMIT 1;
    IF NOT FOUND THEN
        RETURN NULL;
    END IF;

    INSERT INTO comisiones_cortes (cortea, idvendedor, idmoneda, tipo, esquema, idusuarioemite)
    VALUES (p_fecha, p_idvendedor, p_idmoneda, 'V', p_esquema, p_usuario)
    RETURNING idcorte INTO v_corte;

    INSERT INTO comisiones_cortes_det (idcorte, serie, numero, bruta, descuento, iva, neta, pcomision, comision)
    SELECT v_corte, f.serie, f.numero, f.total + f.descuento, f.descuento, f.iva, f.total - f.iva,
           v_pcomision, round((f.total - f.iva) * v_pcomision / 100, 2)
    FROM facturas_enc f
    WHERE f.idvendedor = p_idvendedor AND f.idmoneda = p_idmoneda AND f.estado = 'V' AND f.saldo = 0
      AND f.fecha::date <= p_fecha
      AND NOT EXISTS (SELECT 1 FROM comisiones_cortes_det d WHERE d.serie = f.serie AND d.numero = f.numero)
      AND NOT EXISTS (SELECT 1 FROM comisiones_deshabilitadas x WHERE x.serie = f.serie AND x.numero = f.numero);
    RETURN v_corte;
END $$;
