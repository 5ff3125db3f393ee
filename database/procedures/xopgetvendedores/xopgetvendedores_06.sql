-- The back-office users with their names.
CREATE OR REPLACE FUNCTION xopgetvendedores_06()
RETURNS TABLE ("IdBO" text, "Nombre" text) LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY SELECT b.idbo, u.nombre FROM backoffice b JOIN usuarios u ON u.idusuario = b.idbo ORDER BY b.idbo;
END $$;
