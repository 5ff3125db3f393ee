-- Whether any line of the order is priced below its minimum.
CREATE OR REPLACE FUNCTION precio_bajo_minimo(p_serie text, p_numero integer) RETURNS boolean
LANGUAGE plpgsql STABLE AS $$
BEGIN
    RETURN EXISTS (SELECT 1 FROM lineas_aprobacion(p_serie, p_numero) l WHERE l.precio_final < l.minimo);
END $$;
