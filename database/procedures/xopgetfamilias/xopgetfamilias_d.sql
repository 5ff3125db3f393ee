-- An article family by its code as typed. The code box is text: anything that is not a whole number
-- simply matches no family instead of failing the statement.
CREATE OR REPLACE FUNCTION xopgetfamilias_d(p_idfamilia text)
RETURNS TABLE ("IDFAMILIA" integer, "DESCRIPCION" text) LANGUAGE sql STABLE AS $$
    SELECT sesion_usuario();
    SELECT f.idfamilia, f.descripcion
    FROM familias f
    WHERE p_idfamilia ~ '^\s*[0-9]{1,9}\s*$' AND f.idfamilia = trim(p_idfamilia)::integer
$$;
