-- The FEL items of a note by its id. The tax is taken out of each value at the company's rate, none on an
-- exempt origin invoice.
CREATE OR REPLACE FUNCTION xopgetfelv2_6(p_serie text DEFAULT '', p_numero integer DEFAULT 0)
RETURNS TABLE ("Cantidad" numeric, "Descripcion" text, "Precio_Final" numeric, "Total" numeric, "montoGravable" numeric,
               "montoImpuesto" numeric)
LANGUAGE sql AS $$
    SELECT sesion_usuario();
    SELECT l.cantidad, l.descripcion, round(l.valor / l.cantidad, 6), l.valor, b.gravable, l.valor - b.gravable
    FROM ventasnotacredito n
    JOIN ventasnotacreditodet1 l ON l.idncr = n.idncr
    LEFT JOIN facturas_enc f ON f.serie = n.serie_f AND f.numero = n.numero_f
    CROSS JOIN sysdata d
    CROSS JOIN LATERAL (SELECT CASE WHEN f.idtipoprecio = 'N' THEN l.valor ELSE round(l.valor / (1 + d.iva / 100), 2) END AS gravable) b
    WHERE n.idncr = p_numero
    ORDER BY l.idtabla
$$;
