-- Records the printer a workstation uses for an invoice series (one row per computer and series, the
-- last one wins). The name is kept exactly as sent: an empty one says the setting was missing.
CREATE OR REPLACE FUNCTION xopsetimpresoras_1(p_equipo text, p_serie text, p_impresora text DEFAULT '')
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario();
BEGIN
    IF coalesce(btrim(p_equipo), '') = '' THEN
        RETURN QUERY SELECT * FROM rechazo('FALTA EL NOMBRE DEL EQUIPO');
        RETURN;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM series_facturas s WHERE s.serie = p_serie) THEN
        RETURN QUERY SELECT * FROM rechazo('LA SERIE ' || coalesce(p_serie, '') || ' NO EXISTE');
        RETURN;
    END IF;
    INSERT INTO impresoras_equipo AS i (equipo, serie, impresora, idusuario)
    VALUES (p_equipo, p_serie, coalesce(p_impresora, ''), v_usuario)
    ON CONFLICT (equipo, serie) DO UPDATE
        SET impresora = EXCLUDED.impresora, idusuario = EXCLUDED.idusuario, fecha = localtimestamp;
    RETURN QUERY SELECT ''::text;
END $$;
