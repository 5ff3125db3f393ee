-- The states (departments) of a country, by name.
CREATE OR REPLACE FUNCTION xopgetclientesdirecciones_02(p_idpais text)
RETURNS TABLE ("IdEstado" text, "Estado" text) LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY SELECT e.idestado, e.nombre FROM estados e WHERE e.idpais = p_idpais ORDER BY e.nombre, e.idestado;
END $$;
