-- The product list of an internal customer, the lines whose presentation, code or description hold the text.
CREATE OR REPLACE FUNCTION xopgetclienteinterno_04(p_idcliente text, p_consulta text DEFAULT '')
RETURNS TABLE ("IdTabla" integer, "IdPresentacion" integer, "IdArticulo" text, "Descripcion" text, "Presentacion" text,
               "Proveedor" text, "Margen" numeric) LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY
    SELECT m.idtabla, m.idpresentacion, a.idarticulo, a.descripcion, p.presentacion, a.proveedor, m.margen
    FROM clienteinterno_margenes m
    JOIN presentaciones p ON p.idpresentacion = m.idpresentacion
    JOIN articulos a ON a.idarticulo = p.idarticulo
    WHERE m.idcliente = p_idcliente
      AND (coincide(m.idpresentacion::text, p_consulta) OR coincide(a.idarticulo, p_consulta) OR coincide(a.descripcion, p_consulta))
    ORDER BY m.idtabla;
END $$;
