-- The valid invoice a user may re-invoice, by the series code (blanks around it ignored) and number.
CREATE OR REPLACE FUNCTION factura_refacturable(p_serie text, p_numero integer, p_usuario text)
RETURNS SETOF facturas_enc LANGUAGE sql STABLE AS $$
    SELECT f.* FROM facturas_enc f
     WHERE f.serie = btrim(coalesce(p_serie, '')) AND f.numero = p_numero AND f.estado = 'V'
       AND EXISTS (SELECT 1 FROM series_facturas_usuarios u WHERE u.serie = f.serie AND u.idusuario = p_usuario)
$$;
