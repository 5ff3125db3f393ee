-- The sale-price candidates of one presentation for the document being written (order, direct entry,
-- import, quotation, counter), in the order the user is offered them. The order's series and number,
-- the customs document and line, the quotation number and the counter's number are accepted as the
-- callers send them and change nothing: the customer, the currency and the region decide.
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
    -- The counter sells to nobody in particular: lists bound to customers never apply there.
    RETURN QUERY
    SELECT c.idlistaprecios, c.precio, c.moneda_p, c.tasa_t, c.tasa_g, c.listado, c.final, c.finalm
      FROM precio_candidatos(p_idpresentacion, CASE WHEN upper(coalesce(p_pos, '')) = 'S' THEN NULL ELSE p_idcliente END,
                             p_idmoneda, p_idzona) c
     ORDER BY c.orden;
END $$;
