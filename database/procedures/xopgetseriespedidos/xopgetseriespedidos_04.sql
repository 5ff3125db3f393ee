-- Every warehouse, SL = 'S' for those the order series may sell from ('' for the others).
CREATE OR REPLACE FUNCTION xopgetseriespedidos_04(p_serie text)
RETURNS TABLE ("SL" text, "IdBodega" text, "Nombre" text) LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY
    SELECT CASE WHEN sb.idbodega IS NULL THEN '' ELSE 'S' END, b.idbodega, b.nombre
    FROM bodegas b
    LEFT JOIN series_pedidos_bodegas sb ON sb.idbodega = b.idbodega AND sb.serie = p_serie
    WHERE b.estado = 'A' OR sb.idbodega IS NOT NULL
    ORDER BY b.idbodega;
END $$;
