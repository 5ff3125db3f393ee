-- An article by its code, exactly as typed (the validation of an article code box).
CREATE OR REPLACE FUNCTION xopgetarticulos_c2(p_idarticulo text)
RETURNS TABLE ("IDARTICULO" text, "DESCRIPCION" text, "IDFAMILIA" integer) LANGUAGE sql STABLE AS $$
    SELECT sesion_usuario();
    SELECT a.idarticulo, a.descripcion, a.idfamilia
    FROM articulos a
    WHERE a.idarticulo = p_idarticulo
$$;
