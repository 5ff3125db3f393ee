-- Every currency, the local one first.
CREATE OR REPLACE FUNCTION xopgetmonedas_07()
RETURNS TABLE ("IDMONEDA" text, "DESCRIPCION" text) LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY SELECT m.idmoneda, m.descripcion FROM monedas m ORDER BY m.local DESC, m.idmoneda;
END $$;
