-- '08': the currencies a payment may be taken in (those with a rate), the local one first.
CREATE OR REPLACE FUNCTION xopgetmonedas_08()
RETURNS TABLE ("IdMoneda" text, "Descripcion" text) LANGUAGE sql STABLE AS $$
    SELECT sesion_usuario();
    SELECT m.idmoneda, m.descripcion FROM monedas m
     WHERE m.local OR EXISTS (SELECT 1 FROM tasas_cambio t WHERE t.idmoneda = m.idmoneda AND t.fecha <= current_date)
     ORDER BY m.local DESC, m.idmoneda
$$;
