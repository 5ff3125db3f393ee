-- A customer's notes that are not deleted, newest first.
CREATE OR REPLACE FUNCTION xopgetclientes_f(p_idcliente text)
RETURNS TABLE ("ID" bigint, "FECHA" timestamp, "USUARIO" text, "NOTA" text) LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_cliente text := cliente_info(sesion_usuario(), p_idcliente);
BEGIN
    RETURN QUERY
    SELECT n.id, n.fecha, n.idusuario, n.nota
      FROM clientes_notas n
     WHERE n.idcliente = v_cliente AND n.estado = 'A'
     ORDER BY n.fecha DESC, n.id DESC;
END $$;
