-- The sale-price candidates of one presentation for the document being written (order, direct entry,
-- import, quotation, counter), in the order the user is offered them. The customer, the currency, the
-- region chosen on a quotation and the order's series (through its price region) decide; the order's
-- number, the customs document and line, the quotation number and the counter's number are accepted as
-- the callers send them and change nothing.
CREATE OR REPLACE FUNCTION xopgetlistasprecios_l(p_idpresentacion integer, p_idcliente text DEFAULT NULL,
                                                 p_idmoneda text DEFAULT NULL, p_idtipopago integer DEFAULT NULL,
                                                 p_serie text DEFAULT NULL, p_numero integer DEFAULT NULL,
                                                 p_iddua integer DEFAULT NULL, p_lineadua integer DEFAULT NULL,
                                                 p_idcotizacion integer DEFAULT NULL, p_idzona integer DEFAULT NULL,
                                                 p_pos text DEFAULT NULL, p_idpos integer DEFAULT NULL)
RETURNS TABLE ("IDLISTAPRECIOS" integer, "PRECIO" numeric, "MONEDA_P" text, "TASA_T" numeric, "TASA_G" numeric,
               "LISTADO" text, "FINAL" numeric, "FINALM" numeric)
LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    -- The counter sells to nobody in particular at one price: neither lists bound to customers nor a
    -- region apply there.
    IF upper(coalesce(p_pos, '')) = 'S' THEN
        RETURN QUERY
        SELECT c.idlistaprecios, c.precio, c.moneda_p, c.tasa_t, c.tasa_g, c.listado, c.final, c.finalm
          FROM precio_candidatos(p_idpresentacion, NULL, p_idmoneda, p_idzona) c
         ORDER BY c.orden;
        RETURN;
    END IF;
    RETURN QUERY
    SELECT c.idlistaprecios, c.precio, c.moneda_p, c.tasa_t, c.tasa_g, c.listado, c.final, c.finalm
      FROM precio_candidatos(p_idpresentacion, p_idcliente, p_idmoneda, p_idzona, p_serie) c
     ORDER BY c.orden;
END $$;
