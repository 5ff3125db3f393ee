-- A customer and its credit, for the order form: Bloqueado 2 when the order road may not sell to it
-- (blocked, or inactive), Disponible = limit less the open balance of its valid invoices. No row when
-- the customer does not exist; the code is compared exactly as typed.
CREATE OR REPLACE FUNCTION xopgetsaldocliente(p_cliente text)
RETURNS TABLE ("Bloqueado" integer, "Nit" text, "Nombre" text, "Direccion" text, "Dias" integer, "Vendedor" text,
               "Estado" text, "Limite" numeric, "Disponible" numeric) LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY
    SELECT CASE WHEN cliente_bloqueado(c) THEN 2 ELSE 1 END, c.nit, c.nombre, c.direccion, c.dias, c.idvendedor,
           CASE WHEN c.autoriza = 2 THEN 'BLOQUEADO' WHEN c.estado <> 'A' THEN 'INACTIVO'
                WHEN s.vencido > 0 THEN 'MOROSO' ELSE 'AL DIA' END,
           c.limite, c.limite - s.saldo
      FROM clientes c
     CROSS JOIN LATERAL (
           SELECT coalesce(sum(f.saldo), 0) AS saldo,
                  coalesce(sum(f.saldo) FILTER (WHERE f.vence < current_date), 0) AS vencido
             FROM facturas_enc f WHERE f.idcliente = c.idcliente AND f.estado = 'V' AND f.saldo > 0) s
     WHERE c.idcliente = p_cliente;
END $$;
