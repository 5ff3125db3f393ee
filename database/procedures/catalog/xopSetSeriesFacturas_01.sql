-- Grants a user access to an invoice series.
CREATE OR REPLACE FUNCTION xopsetseriesfacturas_01(p_serie text, p_idusuario text, p_idusuariopermiso text DEFAULT NULL)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text;
BEGIN
    v_usuario := sesion_usuario(p_idusuariopermiso);
    PERFORM 1 FROM series_facturas WHERE serie = p_serie FOR UPDATE;
    IF NOT FOUND THEN
        RETURN QUERY SELECT 'LA SERIE NO EXISTE'::text;
        RETURN;
    END IF;
    PERFORM 1 FROM usuarios WHERE idusuario = p_idusuario AND activo;
    IF NOT FOUND THEN
        RETURN QUERY SELECT 'EL USUARIO NO EXISTE O ESTA INACTIVO'::text;
        RETURN;
    END IF;
    INSERT INTO series_facturas_usuarios (serie, idusuario, idusuariocrea) VALUES (p_serie, p_idusuario, v_usuario)
    ON CONFLICT DO NOTHING;
    IF NOT FOUND THEN
        RETURN QUERY SELECT 'EL USUARIO YA TIENE ACCESO A ESTA SERIE'::text;
        RETURN;
    END IF;
    RETURN QUERY SELECT ''::text;
END $$;
