-- A new programming line for a customer: an article, or an article type of a supplier.
CREATE OR REPLACE FUNCTION xopsetvprogramaciones_a(p_idarticulo text, p_idtipoarticulo integer, p_idcliente text,
                                                   p_idusuario text, p_idproveedor text DEFAULT '')
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
    v_cliente text := cliente_info(v_usuario, p_idcliente);
BEGIN
    IF coalesce(p_idarticulo, '') <> '' AND NOT EXISTS (SELECT 1 FROM articulos a WHERE a.idarticulo = p_idarticulo) THEN
        RAISE EXCEPTION 'EL ARTICULO % NO EXISTE', p_idarticulo;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM familias f WHERE f.idfamilia = p_idtipoarticulo) THEN
        RAISE EXCEPTION 'EL TIPO DE ARTICULO % NO EXISTE', p_idtipoarticulo;
    END IF;
    INSERT INTO ventas_programaciones (idcliente, idarticulo, idtipoarticulo, idproveedor, idusuario)
    VALUES (v_cliente, coalesce(p_idarticulo, ''), p_idtipoarticulo, coalesce(p_idproveedor, ''), v_usuario);
    RETURN QUERY SELECT ''::text;
END $$;
