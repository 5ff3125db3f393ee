-- The months of a year with a recorded sales rate.
CREATE OR REPLACE FUNCTION xopgetventascomisiones_02("p_año" integer, p_usuario text DEFAULT NULL)
RETURNS TABLE ("Mes" integer, "Año" integer, "Tasa" numeric, "IdUsuario" text, "Fecha" timestamp)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_usuario text := sesion_usuario(p_usuario);
BEGIN
    RETURN QUERY
    SELECT t.mes, t.anio, t.tasa, t.idusuario, t.fecha FROM ventascomisiones_tasas t
    WHERE t.anio = "p_año" ORDER BY t.mes;
END $$;
