-- One commission rate for its window.
CREATE OR REPLACE FUNCTION xopgetvendedores_l(p_idtabla integer)
RETURNS TABLE ("Desde" date, "Hasta" date, "Comision" numeric, "IdUsuarioCrea" text, "FechaCrea" timestamp,
               "IdUsuarioModifica" text, "FechaModifica" timestamp, "IdCliente" text, "Cliente" text)
LANGUAGE sql STABLE AS $$
    SELECT sesion_usuario();
    SELECT t.desde, t.hasta, t.comision, t.idusuariocrea, t.fechacrea, t.idusuariomodifica, t.fechamodifica,
           coalesce(t.idcliente, ''), coalesce(c.nombre, '')
    FROM vendedores_comisiones t LEFT JOIN clientes c ON c.idcliente = t.idcliente
    WHERE t.idtabla = p_idtabla
$$;
