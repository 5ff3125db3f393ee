-- The issuer's standing phrases, "scenario,type[,resolution,date]", in order.
CREATE OR REPLACE FUNCTION xopgetfelv2_3(p_serie text DEFAULT '', p_numero integer DEFAULT 0)
RETURNS TABLE ("Valor" text) LANGUAGE sql AS $$
    SELECT sesion_usuario();
    SELECT valor FROM fel_frases ORDER BY orden
$$;
