-- Order entry: the numbers handed to started orders and the reservation expiry the order list shows.

-- A number xopGetPedidos 'A' gave a user for a new order, kept until the order is created with it.
-- Only that user may create an order with it; a started order that is never saved leaves its row and
-- a gap in the series (order numbers are not fiscal).
CREATE TABLE pedidos_numeros (
    serie      text NOT NULL REFERENCES series_pedidos,
    numero     integer NOT NULL CHECK (numero > 0),
    idusuario  text NOT NULL REFERENCES usuarios ON UPDATE CASCADE ON DELETE CASCADE,
    fecha      timestamp NOT NULL DEFAULT localtimestamp,
    PRIMARY KEY (serie, numero)
);

-- Expiry of the order's authorized stock reservation, set by the reservation administration.
ALTER TABLE pedidos_enc ADD COLUMN vence_fecha date;

-- The order list searches the customer's name as the order keeps it.
CREATE INDEX pedidos_tnombre_trgm ON pedidos_enc USING gin (upper(coalesce(tnombre, '')) gin_trgm_ops);
