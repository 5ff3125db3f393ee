-- The regulated-sales query asked for an index on (idcliente, fecha) that the order header already has
-- (pedidos_cliente); every order-row write paid for both.
DROP INDEX IF EXISTS pedidos_cliente_fecha;
