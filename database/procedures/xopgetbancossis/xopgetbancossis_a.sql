-- 'A': the active banks.
CREATE OR REPLACE FUNCTION xopgetbancossis_a()
RETURNS TABLE ("IDBANCO" integer, "NOMBRE" text) LANGUAGE sql STABLE AS $$
    SELECT sesion_usuario();
    SELECT b.idbanco, b.nombre FROM bancos b WHERE b.estado = 'A' ORDER BY b.nombre
$$;
