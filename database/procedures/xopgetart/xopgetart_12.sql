-- The cost history of a presentation, newest first; costs are shown only to users with the right COS.
CREATE OR REPLACE FUNCTION xopgetart_12(p_idpresentacion integer)
RETURNS TABLE ("Fecha" timestamp, "Proveedor" text, "OC" text, "Costo" numeric) LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_usuario text := sesion_usuario();
BEGIN
    IF NOT permiso_usuario(v_usuario, 'COS') THEN
        RAISE EXCEPTION '%', texto_sin_permiso('COS');
    END IF;
    RETURN QUERY
    SELECT h.fecha, ''::text, ''::text, h.costo_nuevo
      FROM presentaciones_costos_historial h
     WHERE h.idpresentacion = p_idpresentacion
     ORDER BY h.fecha DESC, h.idhistorial DESC;
END $$;
