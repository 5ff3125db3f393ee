-- 2024 scheme: the lines of a cut, its figures and header as the layout prints them.
CREATE OR REPLACE FUNCTION xopgetcomisiones2024_3(p_corte_ventas integer, p_usuario text DEFAULT NULL)
RETURNS TABLE ("CORTE_VENTAS" integer, "FECHA_CORTE" date, "VENDEDOR" text, "MONEDA" text, "Orden" integer,
               "TIPO" text, "SERIE" text, "NUMERO" integer, "FECHA" timestamp, "CLIENTE" text,
               "VALOR" numeric, "PCOMISION" numeric, "COMISION" numeric, "REPORTDATE" timestamp)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_usuario text := sesion_usuario(p_usuario);
BEGIN
    RETURN QUERY
    SELECT l.corte, l.cortea, l.idvendedor || ' - ' || l.vendedor, l.moneda, 1, 'FACTURA'::text, l.serie, l.numero,
           l.fecha, l.cliente, l.neta, round(l.pcomision / 100, 6), l.comision,
           localtimestamp::timestamp(0)
    FROM comisiones_lineas(p_corte_ventas) l
    JOIN comisiones_cortes c ON c.idcorte = l.corte AND c.esquema = '2024'
    ORDER BY l.moneda, l.serie, l.numero;
END $$;
