-- A customer's telemarketing calls, newest first.
CREATE OR REPLACE FUNCTION xopgetinfo_e(p_idcliente text)
RETURNS TABLE ("NOTAS" text, "FECHA" timestamp, "IDUSUARIO" text, "DESCRIPCION" text, "TIPO" text) LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_cliente text := cliente_info(sesion_usuario(), p_idcliente);
BEGIN
    RETURN QUERY
    SELECT l.notas, l.fecha, l.idusuario, l.descripcion, l.tipo
      FROM telemarketing_llamadas l
     WHERE l.idcliente = v_cliente
     ORDER BY l.fecha DESC, l.idllamada DESC;
END $$;
