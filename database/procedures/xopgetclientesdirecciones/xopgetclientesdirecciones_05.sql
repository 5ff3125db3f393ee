-- One address by its number, with the names of its place.
CREATE OR REPLACE FUNCTION xopgetclientesdirecciones_05(p_iddireccion integer)
RETURNS TABLE ("Linea1" text, "Linea2" text, "IdPais" text, "Pais" text, "IdEstado" text, "Estado" text, "IdCiudad" text,
               "Ciudad" text, "CP" text, "IdUsuarioCrea" text, "FechaCrea" timestamp, "IdUsuarioModifica" text,
               "FechaModifica" timestamp, "Estatus" text)
LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY SELECT * FROM direccion_con_lugar(p_iddireccion);
END $$;
