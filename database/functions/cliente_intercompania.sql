-- An intercompany customer is named by Parametros "InterC01"; its orders go to one of its BODEGASIC.
CREATE OR REPLACE FUNCTION cliente_intercompania(p_idcliente text) RETURNS boolean
LANGUAGE sql STABLE AS $$
    SELECT EXISTS (SELECT 1 FROM parametros p WHERE p.parametro = 'InterC01' AND p.valor = p_idcliente)
$$;
