-- The issuing branch a legacy reprint prints for a former format code; no row keeps the layout's own header.
CREATE OR REPLACE FUNCTION xopgetreimpresionencabezado(p_formato integer)
RETURNS TABLE ("NombreComercial" text, "SucursalNombre" text, "Direccion1" text, "Direccion2" text, "Telefonos" text,
               "Patente" text)
LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY
    SELECT e.nombrecomercial, e.sucursalnombre, e.direccion1, e.direccion2, e.telefonos, e.patente
      FROM reimpresion_encabezados e WHERE e.formato = p_formato;
END $$;
