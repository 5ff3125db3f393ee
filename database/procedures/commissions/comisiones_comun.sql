-- Shared by the cut procedures. Not called by the program itself.

-- The right to make cuts: the cut option or the commissions desk the list of cuts opens from.
CREATE OR REPLACE FUNCTION comisiones_puede(p_usuario text, p_codigos text[]) RETURNS boolean
LANGUAGE sql STABLE AS $$
    SELECT EXISTS (SELECT 1 FROM usuarios_permisos p
                   WHERE p.idusuario = p_usuario AND p.idmenu = ANY (p_codigos) AND p.especial = '')
$$;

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

-- Deletes a cut: its invoices return to pending, an audit row keeps what it held.
CREATE OR REPLACE FUNCTION comisiones_eliminar(p_usuario text, p_idcorte integer, p_esquema text) RETURNS text
LANGUAGE plpgsql AS $$
DECLARE
    v_corte comisiones_cortes%ROWTYPE;
BEGIN
    IF NOT comisiones_puede(p_usuario, ARRAY['VM16']) THEN
        RETURN 'NO TIENE PERMISO PARA ELIMINAR CORTES DE COMISIONES';
    END IF;
    SELECT * INTO v_corte FROM comisiones_cortes c WHERE c.idcorte = p_idcorte FOR UPDATE;
    IF NOT FOUND THEN
        RETURN 'EL CORTE NO EXISTE';
    END IF;
    IF v_corte.esquema <> p_esquema THEN
        RETURN 'EL CORTE ES DE OTRO ESQUEMA DE COMISIONES';
    END IF;
    INSERT INTO comisiones_bitacora (idcorte, accion, detalle, idusuario)
    SELECT p_idcorte, 'ELIMINAR',
           jsonb_build_object('corte', to_jsonb(v_corte),
                              'facturas', coalesce((SELECT jsonb_agg(to_jsonb(d)) FROM comisiones_cortes_det d WHERE d.idcorte = p_idcorte), '[]'::jsonb)),
           p_usuario;
    DELETE FROM comisiones_cortes c WHERE c.idcorte = p_idcorte;
    RETURN '';
END $$;

-- The lines of a cut as both cut layouts read them.
CREATE OR REPLACE FUNCTION comisiones_lineas(p_idcorte integer)
RETURNS TABLE (corte integer, cortea date, idvendedor text, vendedor text, moneda text, serie text, numero integer,
               fecha timestamp, cliente text, bruta numeric, descuento numeric, iva numeric, neta numeric,
               pcomision numeric, comision numeric)
LANGUAGE sql STABLE AS $$
    SELECT c.idcorte, c.cortea, c.idvendedor, v.nombre, c.idmoneda, d.serie, d.numero, f.fecha, f.tnombre,
           d.bruta, d.descuento, d.iva, d.neta, d.pcomision, d.comision
    FROM comisiones_cortes c
    JOIN vendedores v ON v.idvendedor = c.idvendedor
    JOIN comisiones_cortes_det d ON d.idcorte = c.idcorte
    JOIN facturas_enc f ON f.serie = d.serie AND f.numero = d.numero
    WHERE c.idcorte = p_idcorte
    ORDER BY c.idmoneda, d.serie, d.numero
$$;
