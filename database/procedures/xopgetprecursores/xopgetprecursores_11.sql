-- A customer's quotas of precursor-controlled articles.
CREATE OR REPLACE FUNCTION xopgetprecursores_11(p_idcliente text)
RETURNS TABLE ("IdArticulo" text, "Articulo" text, "Cuota" numeric)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_usuario text := sesion_usuario();
BEGIN
    PERFORM precursores_cliente(v_usuario, p_idcliente, false);
    RETURN QUERY
    SELECT p.idarticulo, a.descripcion::text, p.cuota
    FROM clientes_precursores p JOIN articulos a ON a.idarticulo = p.idarticulo
    WHERE p.idcliente = p_idcliente
    ORDER BY a.descripcion, p.idarticulo;
END $$;
