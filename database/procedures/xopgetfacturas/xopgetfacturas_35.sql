-- The header of an invoice printed from its order's lines (format 110): one row, with the name,
-- address and tax id written on the invoice and the order it came from (formats 98 to 112 as well: the
-- customer, phone, days of credit, seller, the user who made it and its due date).
CREATE OR REPLACE FUNCTION xopgetfacturas_35(p_serie text, p_numero integer)
RETURNS TABLE ("SERIE" text, "NUMERO" integer, "Fecha" timestamp, "tNombre" text, "tDireccion" text, "tNit" text,
               "Serie_Ped" text, "Numero_Ped" integer,
               "IdCliente" text, "Telefono" text, "DIAS" integer, "IdVendedor" text, "Usuario" text, "Vence" date)
LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY
    SELECT f.serie, f.numero, f.fecha, f.tnombre, f.tdireccion, f.tnit, f.serie_p, f.numero_p,
           f.idcliente, coalesce(c.telefono, ''), f.dias, coalesce(f.idvendedor, ''), f.idusuario, f.vence
    FROM facturas_enc f
    LEFT JOIN clientes c ON c.idcliente = f.idcliente
    WHERE f.serie = p_serie AND f.numero = p_numero;
END $$;
