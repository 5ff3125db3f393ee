-- The documents a cash receipt paid: the invoice, its number and the amount applied to it.
CREATE OR REPLACE FUNCTION xopgetcajas_18(p_cctran text, p_ccnum integer)
RETURNS TABLE ("Descripcion" text, "Numero" integer, "Valor" numeric) LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY
    SELECT 'FACTURA SERIE ' || d.serie_f, d.numero_f, d.valor
      FROM recibos_caja_documentos d
     WHERE d.cctran = p_cctran AND d.ccnum = p_ccnum
     ORDER BY d.serie_f, d.numero_f;
END $$;
