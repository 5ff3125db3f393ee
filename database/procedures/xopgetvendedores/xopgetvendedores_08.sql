-- The sellers a back-office user serves.
CREATE OR REPLACE FUNCTION xopgetvendedores_08(p_idbo text)
RETURNS TABLE ("IdVendedor" text, "Nombre" text) LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY
    SELECT v.idvendedor, v.nombre FROM backoffice_vendedores x JOIN vendedores v ON v.idvendedor = x.idvendedor
    WHERE x.idbo = p_idbo ORDER BY v.idvendedor;
END $$;
