-- The currencies, the local one first.
CREATE OR REPLACE FUNCTION xopgetmonedas_a()
RETURNS TABLE ("IDMONEDA" text, "DESCRIPCION" text, "SIMBOLO" text, "LOCAL" boolean) LANGUAGE sql STABLE AS $$
    SELECT sesion_usuario();
    SELECT m.idmoneda, m.descripcion, m.simbolo, m.local
    FROM monedas m
    ORDER BY m.local DESC, m.idmoneda
$$;
