-- The addresses a customer's goods may be delivered to: its principal address first, then the
-- delivery addresses, active ones only.
CREATE OR REPLACE FUNCTION xopgetclientesdirecciones_04(p_idcliente text)
RETURNS TABLE ("IdDireccion" integer, "Direccion" text) LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY
    SELECT d.iddireccion, concat_ws(', ', d.direccion1, nullif(btrim(d.direccion2), ''), nullif(btrim(d.municipio), ''))
      FROM clientes_direcciones d
     WHERE d.idcliente = p_idcliente AND d.estado = 'A'
     ORDER BY d.tipo = 'P' DESC, d.iddireccion;
END $$;
