-- The orders of a user's list: ordinary ('') or back orders ('B'), found by the customer's name, its
-- code or the order number.
CREATE OR REPLACE FUNCTION pedidos_del_usuario(p_usuario text, p_consulta text, p_tipo text)
RETURNS TABLE ("SERIE" text, "NUMERO" integer, "FECHA" timestamp, "CLIENTE" text, "VENDEDOR" text, "ESTADO" text,
               "Vence_Fecha" date, "IVA" numeric) LANGUAGE sql STABLE AS $$
    SELECT p.serie, p.numero, p.fecha, p.tnombre, v.nombre, p.estado::text, p.vence_fecha, p.iva
      FROM pedidos_enc p LEFT JOIN vendedores v ON v.idvendedor = p.idvendedor
     WHERE p.idusuario = p_usuario AND p.tipo = p_tipo AND p.estado <> 'X' AND NOT p.pos
       AND (btrim(coalesce(p_consulta, '')) = ''
            OR coincide(p.tnombre, btrim(p_consulta))
            OR p.idcliente = upper(btrim(p_consulta))
            OR p.numero::text = btrim(p_consulta))
     ORDER BY p.fecha DESC, p.serie, p.numero DESC
$$;
