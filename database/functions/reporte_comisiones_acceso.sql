-- The commission reports are read by whoever may open them: VR14 the sales and collections, VR16 the stores'.
CREATE OR REPLACE FUNCTION reporte_comisiones_acceso(p_opcion text) RETURNS text LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_usuario text := sesion_usuario();
BEGIN
    IF NOT usuario_tiene_acceso(v_usuario, p_opcion) THEN
        RAISE EXCEPTION '%', texto_sin_acceso(p_opcion);
    END IF;
    RETURN v_usuario;
END $$;
