-- Every sales channel for its catalog list, by key.
CREATE OR REPLACE FUNCTION xopgetcanalventa_01()
RETURNS TABLE ("IdCanalVenta" integer, "Codigo" text, "CanalVenta" text) LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY SELECT x.idcanalventa, x.codigo, x.canalventa FROM canalventa x ORDER BY x.idcanalventa;
END $$;
