-- The retail counter: the lock code a counter holds its sale under, the numbers its terminal hands
-- out, the counter customers and what the counter's article search shows.

-- A counter sale is started by the terminal read ('08'): it takes the order number at once and
-- issues the lock code the order will be held under, both kept here until the counter registers
-- the order ('A'). The terminal is kept too, so the order knows its counter and cash box.
ALTER TABLE pedidos_numeros ADD COLUMN lockcode text;
ALTER TABLE pedidos_numeros ADD COLUMN idpos integer REFERENCES ventas_pos;
CREATE UNIQUE INDEX pedidos_numeros_lockcode ON pedidos_numeros (lockcode) WHERE lockcode IS NOT NULL;
CREATE INDEX pedidos_lockcode ON pedidos_enc (lockcode) WHERE lockcode IS NOT NULL;

-- Counter customers are customers of their own kind (clientes.pos): the counter names them by a
-- number the server gives (tcliente); nrc is the El Salvador registration number.
CREATE SEQUENCE clientes_mostrador_correlativo START 1;
ALTER TABLE clientes ADD COLUMN tcliente integer UNIQUE CHECK (tcliente > 0);
ALTER TABLE clientes ADD COLUMN nrc text;
ALTER TABLE clientes ADD CONSTRAINT clientes_mostrador CHECK (NOT pos OR tcliente IS NOT NULL);

-- The code the company's ERP gives a presentation, shown beside ours in the counter's search.
ALTER TABLE presentaciones ADD COLUMN itemcode text;

-- A new lock code: a random token, 14 characters like the time stamps the counters used to send,
-- never one that holds an order or a started number now. Two counters starting in the same second
-- get different codes, and a code cannot be guessed from the clock.
CREATE OR REPLACE FUNCTION nuevo_lockcode() RETURNS text LANGUAGE plpgsql VOLATILE AS $$
DECLARE
    v text;
BEGIN
    LOOP
        v := upper(encode(gen_random_bytes(7), 'hex'));
        EXIT WHEN NOT EXISTS (SELECT 1 FROM pedidos_enc p WHERE p.lockcode = v)
              AND NOT EXISTS (SELECT 1 FROM pedidos_numeros n WHERE n.lockcode = v);
    END LOOP;
    RETURN v;
END $$;

-- Why a counter may not change an order it names under a lock code; '' when it may. The order must
-- be a counter order still in entry and held under that very code.
CREATE OR REPLACE FUNCTION pos_no_modificable(p pedidos_enc, p_lockcode text) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT CASE
        WHEN p.serie IS NULL THEN 'EL PEDIDO NO EXISTE'
        WHEN NOT p.pos OR p.lockcode IS NULL OR p.lockcode IS DISTINCT FROM p_lockcode
            THEN 'EL PEDIDO ESTA SIENDO MODIFICADO EN OTRO EQUIPO'
        WHEN p.estado <> 'P' THEN 'EL PEDIDO YA NO ESTA EN INGRESO, NO PUEDE MODIFICARSE'
        ELSE ''
    END
$$;

-- The price the counter charges for a presentation by default: its first candidate for nobody in
-- particular, in the company's sale currency.
CREATE OR REPLACE FUNCTION precio_mostrador(p_idpresentacion integer)
RETURNS TABLE (idlistaprecios integer, precio numeric, moneda_p text, tasa_t numeric, tasa_g numeric,
               final numeric, finalm numeric) LANGUAGE sql STABLE AS $$
    SELECT c.idlistaprecios, c.precio, c.moneda_p, c.tasa_t, c.tasa_g, c.final, c.finalm
      FROM precio_candidatos(p_idpresentacion, NULL, NULL) c
     ORDER BY c.orden
     LIMIT 1
$$;
