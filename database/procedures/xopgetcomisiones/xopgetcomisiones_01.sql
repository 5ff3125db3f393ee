-- Reprint of a classic cut.
CREATE OR REPLACE FUNCTION xopgetcomisiones_01(p_corte_ventas integer, p_usuario text DEFAULT NULL)
RETURNS TABLE ("CORTE" integer, "MONEDA" text, "SERIE" text, "NUMERO" integer, "FECHA" timestamp, "CLIENTE" text,
               "BRUTA" numeric, "DESCUENTO" numeric, "IVA" numeric, "NETA" numeric, "PCOMISION" numeric, "COMISION" numeric, "REPORTDATE" timestamp)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_usuario text := sesion_usuario(p_usuario);
BEGIN
    RETURN QUERY
    SELECT l.corte, l.moneda, l.serie, l.numero, l.fecha, l.cliente, l.bruta, l.descuento, l.iva, l.neta, l.pcomision, l.comision,
           localtimestamp::timestamp(0)
    FROM comisiones_lineas(p_corte_ventas) l
    JOIN comisiones_cortes c ON c.idcorte = l.corte AND c.esquema = 'CLASICO'
    ORDER BY l.moneda, l.serie, l.numero;
END $$;
