-- An invoice's identifier at the certifier.
CREATE OR REPLACE FUNCTION xopgetfel_15(p_serie text, p_numero integer)
RETURNS TABLE ("idFel" text) LANGUAGE sql AS $$
    SELECT sesion_usuario();
    SELECT e.idfel FROM facturas_enc e WHERE e.serie = p_serie AND e.numero = p_numero
$$;
