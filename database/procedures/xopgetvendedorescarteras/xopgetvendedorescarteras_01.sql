-- Customers with their seller, by seller code (exact), name and NIT (anywhere); empty = all.
CREATE OR REPLACE FUNCTION xopgetvendedorescarteras_01(p_idvendedor text DEFAULT '', p_cliente text DEFAULT '',
                                                       p_nit text DEFAULT '')
RETURNS TABLE ("IdCliente" text, "Cliente" text, "Nit" text, "IdVendedor" text, "Vendedor" text, "Direccion" text,
               "Telefono" text, "Mail" text, "Contacto" text, "Pagos" text, "Financiero" text, "General" text,
               "Dias" integer, "Limite" numeric, "Fax" text)
LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY
    SELECT c.idcliente, c.nombre, c.nit, c.idvendedor, v.nombre, c.direccion, c.telefono, c.mail, c.contacto,
           c.pagos, c.financiero, c.general, c.dias, c.limite, c.fax
    FROM clientes c JOIN vendedores v ON v.idvendedor = c.idvendedor
    WHERE (coalesce(p_idvendedor, '') = '' OR c.idvendedor = p_idvendedor)
      AND coincide(c.nombre, p_cliente) AND coincide(c.nit, p_nit)
    ORDER BY c.idcliente;
END $$;
