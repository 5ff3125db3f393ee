-- Authorized sample requests of a date range (by request date, both days included), a customer range
-- and a requesting-user range (open when not sent), each request with its lines. Dates come as text
-- ("yyyy-MM-dd" or "01-JAN-1901").
CREATE OR REPLACE FUNCTION xopgetmuestras_l(p_fecha_inicial text, p_fecha_final text, p_cliente_inicial text, p_cliente_final text,
                                            p_usuario_inicial text DEFAULT '', p_usuario_final text DEFAULT NULL)
RETURNS TABLE ("NUMERO" integer, "CODIGO" text, "NOMBRE" text, "FECHA_SOLICITA" timestamp, "SOLICITA" text, "OBSERVACIONES" text,
               "FECHA_AUTORIZA" timestamp, "AUTORIZA" text, "NOTAS_AUTORIZA" text, "FECHA_SEGUIMIENTO" timestamp,
               "USUARIO_SEGUIMIENTO" text, "NOTAS_SEGUIMIENTO" text, "IDARTICULO" text, "ARTICULO" text, "PRESENTACION" text,
               "CANTIDAD" numeric, "COSTO" numeric, "TOTAL" numeric, "REPORTDATE" timestamp) LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_usuario text := sesion_usuario();
    v_del     date := fecha_valida(p_fecha_inicial);
    v_al      date := fecha_valida(p_fecha_final);
BEGIN
    IF p_cliente_inicial = p_cliente_final THEN
        PERFORM cliente_info(v_usuario, p_cliente_inicial);
    END IF;
    RETURN QUERY
    SELECT m.numero, m.idcliente, c.nombre, m.fecha_solicita, m.idusuariosolicita, m.observaciones, m.fecha_autoriza,
           coalesce(m.idusuarioautoriza, ''), m.notas_autoriza, m.fecha_seguimiento, coalesce(m.idusuarioseguimiento, ''),
           m.notas_seguimiento, p.idarticulo, a.descripcion, p.presentacion, d.cantidad, d.costo, round(d.cantidad * d.costo, 2),
           localtimestamp::timestamp
      FROM muestras_enc m
      JOIN clientes c ON c.idcliente = m.idcliente
      JOIN muestras_det d ON d.numero = m.numero
      JOIN presentaciones p ON p.idpresentacion = d.idpresentacion
      JOIN articulos a ON a.idarticulo = p.idarticulo
     WHERE m.estado = 'A'
       AND m.fecha_solicita >= v_del AND m.fecha_solicita < v_al + 1
       AND m.idcliente BETWEEN coalesce(p_cliente_inicial, '') AND coalesce(p_cliente_final, '')
       AND m.idusuariosolicita >= coalesce(p_usuario_inicial, '')
       AND (p_usuario_final IS NULL OR m.idusuariosolicita <= p_usuario_final)
     ORDER BY m.numero, d.idtabla;
END $$;
