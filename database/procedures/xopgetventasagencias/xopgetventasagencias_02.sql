-- The active warehouses, ticked (Chk 1) when the agency sells their stock.
CREATE OR REPLACE FUNCTION xopgetventasagencias_02(p_idagencia integer)
RETURNS TABLE ("IdBodega" text, "Nombre" text, "Chk" integer) LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY
    SELECT b.idbodega, b.nombre,
           CASE WHEN EXISTS (SELECT 1 FROM ventasagencias_bodegas x WHERE x.idagencia = p_idagencia AND x.idbodega = b.idbodega)
                THEN 1 ELSE 0 END
    FROM bodegas b
    WHERE b.estado = 'A' OR EXISTS (SELECT 1 FROM ventasagencias_bodegas x WHERE x.idagencia = p_idagencia AND x.idbodega = b.idbodega)
    ORDER BY b.idbodega;
END $$;
