-- The choices of the customer record's sales channel, by name.
CREATE OR REPLACE FUNCTION xopgetcanalventa_03()
RETURNS TABLE ("IdCanalVenta" integer, "CanalVenta" text) LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY SELECT x.idcanalventa, x.canalventa FROM canalventa x ORDER BY x.canalventa, x.idcanalventa;
END $$;
