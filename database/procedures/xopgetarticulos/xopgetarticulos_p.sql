-- The unit cost of a presentation; a sale may not use a presentation without one. The customs
-- document and line are accepted for the customs mode; the cost is the presentation's either way.
CREATE OR REPLACE FUNCTION xopgetarticulos_p(p_idpresentacion bigint, p_iddua bigint DEFAULT 0, p_lineadua bigint DEFAULT 0)
RETURNS TABLE ("IDPRESENTACION" integer, "IDARTICULO" text, "COSTO" numeric) LANGUAGE sql STABLE AS $$
    SELECT sesion_usuario();
    SELECT p.idpresentacion, p.idarticulo, p.costo
    FROM presentaciones p
    WHERE p.idpresentacion = p_idpresentacion
$$;
