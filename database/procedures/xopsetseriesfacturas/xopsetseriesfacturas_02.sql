-- Revokes a user's access to an invoice series.
CREATE OR REPLACE FUNCTION xopsetseriesfacturas_02(p_serie text, p_idusuario text, p_idusuariopermiso text DEFAULT NULL)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text;
BEGIN
    v_usuario := sesion_usuario(p_idusuariopermiso);
    RETURN QUERY SELECT * FROM rechazo(serie_usuario_acceso('series_facturas', false, p_serie, p_idusuario, v_usuario));
END $$;
