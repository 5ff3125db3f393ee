-- A customer's change log, the latest save first.
CREATE OR REPLACE FUNCTION xopgetclientesi_f(p_idcliente text)
RETURNS TABLE ("IdUsuario" text, "Fecha" timestamp, "Cambios" text) LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY
    SELECT b.idusuario, b.fecha, b.cambios FROM clientes_bitacora b
     WHERE b.idcliente = p_idcliente
     ORDER BY b.fecha DESC, b.idtabla DESC;
END $$;
