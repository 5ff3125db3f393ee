-- Reports are read by whoever may open the invoicing report.
CREATE OR REPLACE FUNCTION reporte_facturacion_acceso() RETURNS text LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_usuario text := sesion_usuario();
BEGIN
    IF NOT usuario_tiene_acceso(v_usuario, 'VR1') THEN
        RAISE EXCEPTION '%', texto_sin_acceso('VR1');
    END IF;
    RETURN v_usuario;
END $$;
