-- The suggested minimum (the average sold per period) and maximum (the average plus the percentage)
-- of every presentation the agency's warehouses invoiced in the range. At most 12 periods.
CREATE OR REPLACE FUNCTION xoprepmaximosminimos_02(p_finicial text, p_ffinal text, p_tipoperiodo text, p_idagencia integer,
                                                   p_pmaximo numeric DEFAULT 0)
RETURNS TABLE ("IdPresentacion" integer, "IdArticulo" text, "Descripcion" text, "Presentacion" text, "Proveedor" text,
               "Promedio" numeric, "MaximoS" numeric) LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_inicial date := fecha_valida(p_finicial);
    v_final date := fecha_valida(p_ffinal);
    v_periodos integer := periodos_maxmin(v_inicial, v_final, p_tipoperiodo);
BEGIN
    PERFORM sesion_usuario();
    IF v_periodos < 1 THEN
        RAISE EXCEPTION 'La fecha final debe ser mayor a la inicial';
    END IF;
    IF v_periodos > 12 THEN
        RAISE EXCEPTION 'El maximo de peridos posibles de calcular es de 12, cambie su rango de fechas';
    END IF;
    RETURN QUERY
    WITH vendido AS (
        SELECT d.idpresentacion, sum(d.cantidad) AS cantidad
        FROM facturas_enc f
        JOIN facturas_det d ON d.serie = f.serie AND d.numero = f.numero
        JOIN bodegas b ON b.idbodega = d.idbodega
        WHERE f.fecha >= v_inicial AND f.fecha < v_final + 1 AND f.estado = 'V' AND b.idagencia = p_idagencia
        GROUP BY d.idpresentacion
    )
    SELECT v.idpresentacion, a.idarticulo, a.descripcion, p.presentacion, a.proveedor,
           round(v.cantidad / v_periodos, 2),
           round(v.cantidad / v_periodos * (1 + coalesce(p_pmaximo, 0) / 100), 2)
    FROM vendido v
    JOIN presentaciones p ON p.idpresentacion = v.idpresentacion
    JOIN articulos a ON a.idarticulo = p.idarticulo
    ORDER BY a.descripcion, v.idpresentacion;
END $$;
