-- An invoice number stays inside the series' authorized range (hncorrelativoinicial ..
-- hncorrelativofinal, each optional), and skips numbers already used: a manual invoice typed with
-- the next number does not block the series. The series row stays locked until the end of the
-- caller's transaction, so the skip and the take are one step for every session.
CREATE OR REPLACE FUNCTION tomar_numero_factura(p_serie text) RETURNS integer
LANGUAGE plpgsql VOLATILE AS $$
DECLARE
    s series_facturas%ROWTYPE;
    v_numero integer;
BEGIN
    SELECT * INTO s FROM series_facturas WHERE serie = p_serie AND estado = 'A' FOR UPDATE;
    IF NOT FOUND THEN
        RETURN NULL;
    END IF;
    v_numero := greatest(s.correlativo, coalesce(s.hncorrelativoinicial, 1), 1);
    WHILE EXISTS (SELECT 1 FROM facturas_enc WHERE serie = p_serie AND numero = v_numero) LOOP
        v_numero := v_numero + 1;
    END LOOP;
    IF coalesce(s.hncorrelativofinal, 0) <> 0 AND v_numero > s.hncorrelativofinal THEN
        RETURN NULL;
    END IF;
    UPDATE series_facturas SET correlativo = v_numero + 1 WHERE serie = p_serie;
    RETURN v_numero;
END $$;
