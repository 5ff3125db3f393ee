-- The lines of an invoice being re-invoiced, in their order: the price charged (PRECIO_A) and the new
-- price this session typed for the line, or the same price while it typed none (PRECIO_N).
CREATE OR REPLACE FUNCTION xopgetfacturas_2(p_numero text, p_serie text, p_usuario text DEFAULT '')
RETURNS TABLE ("IDTABLA" bigint, "ARTICULO" text, "CANTIDAD" numeric, "PRECIO_A" numeric, "PRECIO_N" numeric)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_usuario text := sesion_usuario(p_usuario);
BEGIN
    RETURN QUERY
    SELECT d.idtabla, btrim(d.descripcion || ' ' || d.presentacion), d.cantidad, d.precio, coalesce(r.precio, d.precio)
      FROM factura_refacturable(p_serie, numero_tecleado(p_numero), v_usuario) f
      JOIN facturas_det d ON d.serie = f.serie AND d.numero = f.numero
      LEFT JOIN refacturaciones_precios r ON r.idtabla = d.idtabla AND r.idsesion = sesion_actual()
     ORDER BY d.linea;
END $$;
