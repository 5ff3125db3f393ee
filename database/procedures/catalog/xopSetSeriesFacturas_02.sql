-- Revokes a user's access to an invoice series.
CREATE OR REPLACE FUNCTION xopsetseriesfacturas_02(p_serie text, p_idusuario text, p_idusuariopermiso text DEFAULT NULL)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text;
BEGIN
    v_usuario := sesion_usuario(p_idusuariopermiso);
    PERFORM 1 FROM series_facturas WHERE serie = p_serie FOR UPDATE;
    DELETE FROM series_facturas_usuarios WHERE serie = p_serie AND idusuario = p_idusuario;
    IF NOT FOUND THEN
        RETURN QUERY SELECT 'EL USUARIO NO TIENE ACCESO A ESTA SERIE'::text;
        RETURN;
    END IF;
    RETURN QUERY SELECT ''::text;
END $$;
