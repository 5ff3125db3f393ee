-- The sections of a cost centre, for a choice list.
CREATE OR REPLACE FUNCTION xopgetcontasecciones_03(p_idsucursal text, p_idcentrocosto text)
RETURNS TABLE ("IdSeccion" text, "Seccion" text) LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY SELECT s.idseccion, s.seccion FROM conta_secciones s
    WHERE s.idsucursal = p_idsucursal AND s.idcentrocosto = p_idcentrocosto ORDER BY s.seccion;
END $$;
