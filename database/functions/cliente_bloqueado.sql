-- A customer the order road may not sell to: blocked (autoriza 2) or inactive.
CREATE OR REPLACE FUNCTION cliente_bloqueado(c clientes) RETURNS boolean
LANGUAGE sql IMMUTABLE AS $$
    SELECT c.autoriza = 2 OR c.estado <> 'A'
$$;
