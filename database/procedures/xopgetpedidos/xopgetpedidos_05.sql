-- The certificate files of the batches an order delivers: one row per file, by batch and upload order.
CREATE OR REPLACE FUNCTION xopgetpedidos_05(p_serie text, p_numero integer)
RETURNS TABLE ("IdLote" integer, "Archivo" text) LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY
    SELECT l.idlote, l.nombrearchivo
    FROM lotes_documentos l
    WHERE l.idlote IN (SELECT d.idlote FROM pedidos_det d WHERE d.serie = p_serie AND d.numero = p_numero)
    ORDER BY l.idlote, l.iddocumento;
END $$;
