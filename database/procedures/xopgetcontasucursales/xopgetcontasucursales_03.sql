-- The accounting branches, for a choice list.
CREATE OR REPLACE FUNCTION xopgetcontasucursales_03()
RETURNS TABLE ("IdSucursal" text, "Sucursal" text) LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY SELECT s.idsucursal, s.sucursal FROM conta_sucursales s ORDER BY s.sucursal;
END $$;
