-- The lines of a note by its id, in the order they were added.
CREATE OR REPLACE FUNCTION xopgetfacturas_21(p_numero integer)
RETURNS TABLE ("IdTabla" integer, "Cantidad" numeric, "Descripcion" text, "Valor" numeric) LANGUAGE sql STABLE AS $$
    SELECT sesion_usuario();
    SELECT l.idtabla, l.cantidad, l.descripcion, l.valor FROM ventasnotacreditodet1 l WHERE l.idncr = p_numero ORDER BY l.idtabla
$$;
