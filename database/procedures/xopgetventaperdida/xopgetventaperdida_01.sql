-- The lost sales of a store (0 = every store) between two dates, both days included. Discriminar is
-- 'S' when the store held stock for sale when the sale was lost (lost for another reason than a
-- stock-out), 'N' otherwise.
CREATE OR REPLACE FUNCTION xopgetventaperdida_01(p_idagencia integer, p_fechainicial date, p_fechafinal date)
RETURNS TABLE ("Agencia" text, "Fecha" timestamp, "IdPresentacion" integer, "IdArticulo" text, "Descripcion" text,
               "Presentacion" text, "Proveedor" text, "Cantidad" numeric, "Precio" numeric, "Total" numeric,
               "Cliente" text, "Discriminar" text, "Usuario" text)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_usuario text := sesion_usuario();
BEGIN
    IF NOT usuario_tiene_acceso(v_usuario, 'VO7') THEN
        RAISE EXCEPTION '%', texto_sin_acceso('VO7');
    END IF;
    RETURN QUERY
    SELECT a.nombre, v.fecha, v.idpresentacion, p.idarticulo, ar.descripcion, p.presentacion, ar.proveedor,
           v.cantidad, v.precio, v.total,
           CASE WHEN v.idcliente IS NOT NULL THEN v.idcliente || ' - ' || c.nombre
                WHEN v.tcliente IS NOT NULL THEN 'MOSTRADOR ' || v.tcliente END,
           CASE WHEN v.existencia > 0 THEN 'S' ELSE 'N' END,
           v.idusuario
    FROM ventas_perdidas v
    JOIN presentaciones p ON p.idpresentacion = v.idpresentacion
    JOIN articulos ar ON ar.idarticulo = p.idarticulo
    LEFT JOIN ventasagencias a ON a.idagencia = v.idagencia
    LEFT JOIN clientes c ON c.idcliente = v.idcliente
    WHERE (coalesce(p_idagencia, 0) = 0 OR v.idagencia = p_idagencia)
      AND v.fecha >= p_fechainicial AND v.fecha < p_fechafinal + 1
    ORDER BY v.fecha, v.idventaperdida;
END $$;
