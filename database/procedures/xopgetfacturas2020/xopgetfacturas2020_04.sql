-- The printed lines of a note, in the order they were added, each under the invoice the note adjusts.
CREATE OR REPLACE FUNCTION xopgetfacturas2020_04(p_idncr integer)
RETURNS TABLE ("Codigo" text, "Cantidad" numeric, "Descripcion" text, "Precio" numeric, "Total" numeric) LANGUAGE sql STABLE AS $$
    SELECT sesion_usuario();
    SELECT n.serie_f || '-' || n.numero_f, l.cantidad, l.descripcion, round(l.valor / l.cantidad, 4), l.valor
    FROM ventasnotacreditodet1 l
    JOIN ventasnotacredito n ON n.idncr = l.idncr
    WHERE l.idncr = p_idncr
    ORDER BY l.idtabla
$$;
