-- What a presentation holds per warehouse for the session's user: the warehouses of the user's agency
-- (every active one for a user without an agency), reserved and available summed over the batches.
CREATE OR REPLACE FUNCTION xopgetdisponible_04(p_idpresentacion integer, p_idusuario text DEFAULT '')
RETURNS TABLE ("IdBodega" text, "Nombre" text, "Reserva" numeric, "Disponible" numeric) LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
    v_agencia integer := (SELECT u.idagencia FROM usuarios u WHERE u.idusuario = v_usuario);
BEGIN
    RETURN QUERY
    SELECT e.idbodega, b.nombre, sum(e.reserva), sum(e.existencia - e.reserva)
      FROM existencias e
      JOIN bodegas b ON b.idbodega = e.idbodega
     WHERE e.idpresentacion = p_idpresentacion AND b.estado = 'A'
       AND (v_agencia IS NULL
            OR e.idbodega IN (SELECT vb.idbodega FROM ventasagencias_bodegas vb WHERE vb.idagencia = v_agencia))
     GROUP BY e.idbodega, b.nombre
    HAVING sum(e.existencia) > 0
     ORDER BY e.idbodega;
END $$;
