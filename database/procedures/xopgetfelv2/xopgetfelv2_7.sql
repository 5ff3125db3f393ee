-- What the void document of a note carries, by the note's series and number.
CREATE OR REPLACE FUNCTION xopgetfelv2_7(p_serie text, p_numero integer)
RETURNS TABLE ("FechaFactura" timestamp, "FechaAnula" timestamp, "tNit" text, "Cae" text) LANGUAGE sql AS $$
    SELECT sesion_usuario();
    SELECT coalesce(n.fechaemision, n.fecha), localtimestamp(0),
           CASE WHEN c.feidtipodocumento IN ('CUI', 'EXT') AND coalesce(c.fenumerodocumento, '') <> ''
                THEN fel_nit(c.fenumerodocumento) ELSE fel_nit(coalesce(f.tnit, c.nit)) END,
           n.cae
    FROM ventasnotacredito n
    LEFT JOIN facturas_enc f ON f.serie = n.serie_f AND f.numero = n.numero_f
    LEFT JOIN clientes c ON c.idcliente = coalesce(n.idcliente, f.idcliente)
    WHERE n.idncr = fel_nota(p_serie, p_numero)
$$;
