-- One order series. Modifica is 'N' once the series has orders (or the record says so): its type no
-- longer changes.
CREATE OR REPLACE FUNCTION xopgetseriespedidos_05(p_serie text)
RETURNS TABLE ("Serie" text, "Descripcion" text, "Lineas" integer, "Largo" numeric, "Formato" integer,
               "DFormato" text, "Tipo" text, "DTipo" text, "Reservas" text, "MaxDEnabled" text, "MaxD" numeric,
               "Correlativo" integer, "Modifica" text, "IdUsuarioCrea" text, "FechaCrea" timestamp,
               "IdUsuarioModifica" text, "FechaModifica" timestamp)
LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY
    SELECT s.serie, s.descripcion, s.lineas, s.largo, s.formato, f.descripcion, s.tipo,
           CASE s.tipo WHEN 'POS' THEN 'Punto de Venta' WHEN 'VTA' THEN 'Pedido, Autrozación y Venta' END,
           s.reservas::text, s.maxdenabled::text, s.maxd, s.correlativo,
           CASE WHEN s.modifica = 'N' OR EXISTS (SELECT 1 FROM pedidos_enc p WHERE p.serie = s.serie) THEN 'N' ELSE 'S' END,
           s.idusuariocrea, s.fechacrea, s.idusuariomodifica, s.fechamodifica
    FROM series_pedidos s
    LEFT JOIN series_pedidosformatos f ON f.idformato = s.formato
    WHERE s.serie = p_serie;
END $$;
