-- A scanned counter barcode (presentation and batch): the article, the warehouse of the counter's
-- series that holds most of the batch for sale, and the counter's price for the presentation (its
-- first candidate for nobody in particular, in the sale currency). A refusal comes in Error.
CREATE OR REPLACE FUNCTION xopgetbarras_06(p_idpresentacion integer, p_idlote integer, p_pserie text)
RETURNS TABLE ("Error" text, "IdArticulo" text, "IdBodega" text, "PrecioS" numeric, "PrecioF" numeric, "MonedaV" text,
               "MonedaP" text, "TasaT" numeric, "TasaG" numeric) LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_x presentaciones;
    v_bodega text;
    v_c record;
    v_moneda text;
BEGIN
    PERFORM sesion_usuario();
    SELECT * INTO v_x FROM presentaciones x WHERE x.idpresentacion = p_idpresentacion AND x.estado = 'A';
    IF NOT FOUND THEN
        RETURN QUERY SELECT ('EL PRODUCTO ' || coalesce(p_idpresentacion::text, '') || ' NO EXISTE O NO ESTA ACTIVO')::text,
                            NULL::text, NULL::text, NULL::numeric, NULL::numeric, NULL::text, NULL::text, NULL::numeric, NULL::numeric;
        RETURN;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM lotes l WHERE l.idlote = p_idlote AND l.idpresentacion = p_idpresentacion) THEN
        RETURN QUERY SELECT ('EL LOTE ' || coalesce(p_idlote::text, '') || ' NO CORRESPONDE AL PRODUCTO ' || p_idpresentacion)::text,
                            NULL::text, NULL::text, NULL::numeric, NULL::numeric, NULL::text, NULL::text, NULL::numeric, NULL::numeric;
        RETURN;
    END IF;
    SELECT e.idbodega INTO v_bodega FROM existencias e
     WHERE e.idpresentacion = p_idpresentacion AND e.idlote = p_idlote AND e.existencia > e.reserva
       AND e.idbodega IN (SELECT w.idbodega FROM bodegas_serie_pedido(btrim(coalesce(p_pserie, ''))) w)
     ORDER BY e.existencia - e.reserva DESC, e.idbodega
     LIMIT 1;
    IF v_bodega IS NULL THEN
        RETURN QUERY SELECT 'NO HAY EXISTENCIA DEL LOTE EN LAS BODEGAS DEL PUNTO DE VENTA'::text,
                            NULL::text, NULL::text, NULL::numeric, NULL::numeric, NULL::text, NULL::text, NULL::numeric, NULL::numeric;
        RETURN;
    END IF;
    SELECT * INTO v_c FROM precio_mostrador(p_idpresentacion);
    IF v_c.idlistaprecios IS NULL OR v_c.final <= 0 THEN
        RETURN QUERY SELECT 'NO HAY PRECIOS DEFINIDOS PARA ESTA PRESENTACION'::text,
                            NULL::text, NULL::text, NULL::numeric, NULL::numeric, NULL::text, NULL::text, NULL::numeric, NULL::numeric;
        RETURN;
    END IF;
    SELECT s.moneda_venta INTO v_moneda FROM sysdata s;
    RETURN QUERY SELECT ''::text, v_x.idarticulo, v_bodega, v_c.precio, v_c.final, v_moneda, v_c.moneda_p, v_c.tasa_t, v_c.tasa_g;
END $$;
