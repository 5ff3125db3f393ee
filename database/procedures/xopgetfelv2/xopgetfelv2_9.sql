-- What the void document of a special invoice carries: its seller's CUI as the receptor.
CREATE OR REPLACE FUNCTION xopgetfelv2_9(p_serie text, p_numero integer)
RETURNS TABLE ("FechaFactura" timestamp, "FechaAnula" timestamp, "tNit" text, "Cae" text) LANGUAGE sql AS $$
    SELECT sesion_usuario();
    SELECT e.fecha, localtimestamp(0), e.identidad, e.cae
    FROM facturas_especiales e
    WHERE e.serie = p_serie AND e.numero = p_numero
$$;
