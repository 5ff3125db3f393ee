-- The DTE items of a credit note: each value carries the tax at the company's rate.
CREATE OR REPLACE FUNCTION xopgetfesalvador_11(p_serie text, p_numero integer)
RETURNS TABLE ("tipoItem" integer, "Cantidad" numeric, "Descripcion" text, "Precio_Final" numeric, "Precio" numeric,
               "Impuesto" numeric)
LANGUAGE sql STABLE AS $$
    SELECT sesion_usuario();
    SELECT 1, l.cantidad, l.descripcion, u.final, u.precio, u.final - u.precio
    FROM ventasnotacreditodet1 l
    CROSS JOIN sysdata y
    CROSS JOIN LATERAL (SELECT round(l.valor / l.cantidad, 8) AS final,
                               round(l.valor / l.cantidad / (1 + y.iva / 100), 8) AS precio) u
    WHERE l.idncr = p_numero
    ORDER BY l.idtabla
$$;
