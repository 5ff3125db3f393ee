-- A note's identifier at the certifier, by the series and number it was issued with.
CREATE OR REPLACE FUNCTION xopgetfel_16(p_numero integer, p_serie text)
RETURNS TABLE ("idFel" text) LANGUAGE sql AS $$
    SELECT sesion_usuario();
    SELECT n.idfel FROM ventasnotacredito n WHERE n.idncr = fel_nota(p_serie, p_numero)
$$;
