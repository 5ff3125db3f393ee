-- What the void document of an invoice carries.
CREATE OR REPLACE FUNCTION xopgetfelv2_4(p_serie text, p_numero integer)
RETURNS TABLE ("FechaFactura" timestamp, "FechaAnula" timestamp, "tNit" text, "Cae" text) LANGUAGE sql AS $$
    SELECT sesion_usuario();
    SELECT f.fecha, localtimestamp(0),
           CASE WHEN c.feidtipodocumento IN ('CUI', 'EXT') AND coalesce(c.fenumerodocumento, '') <> ''
                THEN fel_nit(c.fenumerodocumento) ELSE fel_nit(f.tnit) END,
           f.cae
    FROM facturas_enc f JOIN clientes c ON c.idcliente = f.idcliente
    WHERE f.serie = p_serie AND f.numero = p_numero
$$;
