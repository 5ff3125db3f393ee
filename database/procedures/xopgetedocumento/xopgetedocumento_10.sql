-- The session user's El Salvador invoices (formats 40 to 44) the tax authority has not accepted yet,
-- oldest first.
CREATE OR REPLACE FUNCTION xopgetedocumento_10(p_idusuario text DEFAULT '')
RETURNS TABLE ("Serie" text, "Numero" integer, "Fecha" timestamp, "tNit" text, "tNombre" text, "Total" numeric)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
BEGIN
    RETURN QUERY
    SELECT f.serie, f.numero, f.fecha, f.tnit, f.tnombre, f.total
    FROM facturas_enc f
    JOIN series_facturas s ON s.serie = f.serie
    WHERE f.estado = 'V' AND f.idusuario = v_usuario AND s.formato BETWEEN 40 AND 44
      AND NOT EXISTS (SELECT 1 FROM fesv_documentos d
                      WHERE d.serie = f.serie AND d.numero = f.numero AND d.tipodte IN ('01', '03', '11') AND d.ferror = 4)
    ORDER BY f.fecha, f.serie, f.numero;
END $$;
