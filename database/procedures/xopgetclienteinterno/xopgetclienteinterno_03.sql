-- Change log of an internal customer, newest first.
CREATE OR REPLACE FUNCTION xopgetclienteinterno_03(p_idcliente text)
RETURNS TABLE ("IdUsuario" text, "Fecha" timestamp, "Log" text) LANGUAGE sql STABLE AS $$
    SELECT sesion_usuario();
    SELECT l.idusuario, l.fecha, l.log FROM clienteinterno_log l WHERE l.idcliente = p_idcliente
    ORDER BY l.fecha DESC, l.idtabla DESC
$$;
