-- The session user's invoices left without their electronic signature: valid invoices of electronic
-- series that no certification has completed, oldest first.
CREATE OR REPLACE FUNCTION xopgetedocumento_05(p_idusuario text DEFAULT '')
RETURNS TABLE ("Serie" text, "Numero" integer, "Fecha" timestamp, "tNit" text, "tNombre" text, "Total" numeric)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
BEGIN
    RETURN QUERY
    SELECT f.serie, f.numero, f.fecha, f.tnit, f.tnombre, f.total
    FROM facturas_enc f
    JOIN series_facturas s ON s.serie = f.serie
    WHERE f.estadofel = 0 AND f.estado = 'V' AND f.idusuario = v_usuario AND s.face = 'S'
    ORDER BY f.fecha, f.serie, f.numero;
END $$;
