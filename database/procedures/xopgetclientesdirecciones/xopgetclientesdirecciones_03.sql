-- The cities (municipalities) of a state, by name.
CREATE OR REPLACE FUNCTION xopgetclientesdirecciones_03(p_idpais text, p_idestado text)
RETURNS TABLE ("IdCiudad" text, "Ciudad" text) LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY SELECT c.idciudad, c.nombre FROM ciudades c
                  WHERE c.idpais = p_idpais AND c.idestado = p_idestado ORDER BY c.nombre, c.idciudad;
END $$;
