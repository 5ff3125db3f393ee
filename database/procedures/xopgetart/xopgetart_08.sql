-- The purchase-order lines of a presentation on their way, oldest order first. Kilos from the
-- presentation's weight (0 without one).
CREATE OR REPLACE FUNCTION xopgetart_08(p_idpresentacion integer)
RETURNS TABLE ("OC" text, "Fecha" date, "FDP" date, "FDA" date, "Proveedor" text, "Presentacion" text, "Cantidad" numeric,
               "Kilos" numeric, "Estatus" text, "PPagado" numeric, "TerminoDePago" text, "NotasEstatus" text,
               "NotasInternas" text) LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY
    SELECT t.ordencompra, t.fecha_orden, t.fecha_estimada, t.fecha_arribo, t.proveedor, a.descripcion || ' ' || p.presentacion,
           t.cantidad, t.cantidad * coalesce(p.peso, 0), t.estatus, t.ppagado, t.terminopago, t.notasestatus, t.notasinternas
      FROM transito t
      JOIN presentaciones p ON p.idpresentacion = t.idpresentacion
      JOIN articulos a ON a.idarticulo = p.idarticulo
     WHERE t.idpresentacion = p_idpresentacion
     ORDER BY t.fecha_orden NULLS LAST, t.ordencompra, t.idtabla;
END $$;
