-- The printed lines of a note, in the order they were added.
CREATE OR REPLACE FUNCTION xopgetfacturas2020_04(p_idncr integer)
RETURNS TABLE ("Codigo" text, "Cantidad" numeric, "Descripcion" text, "Precio" numeric, "Total" numeric) LANGUAGE sql STABLE AS $$
    SELECT sesion_usuario();
    SELECT row_number() OVER (ORDER BY l.idtabla)::text, l.cantidad, l.descripcion, round(l.valor / l.cantidad, 4), l.valor
    FROM ventasnotacreditodet1 l
    WHERE l.idncr = p_idncr
    ORDER BY l.idtabla
$$;
