-- A seller's commission rates, the latest period first.
CREATE OR REPLACE FUNCTION xopgetvendedores_k(p_idvendedor text)
RETURNS TABLE ("IdTabla" integer, "Desde" date, "Hasta" date, "Comision" numeric, "Cliente" text, "IdUsuario" text,
               "Fecha" timestamp)
LANGUAGE sql STABLE AS $$
    SELECT sesion_usuario();
    SELECT t.idtabla, t.desde, t.hasta, t.comision, coalesce(c.nombre, ''), t.idusuariocrea, t.fechacrea
    FROM vendedores_comisiones t LEFT JOIN clientes c ON c.idcliente = t.idcliente
    WHERE t.idvendedor = p_idvendedor
    ORDER BY t.desde DESC, t.idtabla DESC
$$;
