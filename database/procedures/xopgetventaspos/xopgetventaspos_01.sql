-- The POS definitions catalog and the terminals of each definition.
-- '01' the definitions.
CREATE OR REPLACE FUNCTION xopgetventaspos_01()
RETURNS TABLE ("IdPos" integer, "Descripcion" text, "Tipo" text, "Estado" text) LANGUAGE sql STABLE AS $$
    SELECT sesion_usuario();
    SELECT d.idpos, d.descripcion, d.tipo::text, d.estado::text FROM pos_definiciones d ORDER BY d.idpos
$$;
