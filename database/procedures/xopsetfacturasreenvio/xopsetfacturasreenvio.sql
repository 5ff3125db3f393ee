-- Asks the mail sender to send an invoice again (enviada NULL). Only from the invoice query (VO3) and
-- only for an invoice of a series the session's user may use.
CREATE OR REPLACE FUNCTION xopsetfacturasreenvio(p_serie text, p_numero integer)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario();
BEGIN
    IF NOT usuario_tiene_acceso(v_usuario, 'VO3') THEN
        RETURN QUERY SELECT * FROM rechazo(texto_sin_acceso('VO3'));
        RETURN;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM series_facturas_usuarios u WHERE u.serie = p_serie AND u.idusuario = v_usuario) THEN
        RETURN QUERY SELECT * FROM rechazo('NO TIENE ACCESO A LA SERIE ' || coalesce(p_serie, ''));
        RETURN;
    END IF;
    UPDATE facturas_enc SET enviada = NULL WHERE serie = p_serie AND numero = p_numero;
    IF NOT FOUND THEN
        RETURN QUERY SELECT * FROM rechazo('No se encontro la factura ' || coalesce(p_serie, '') || '-' || coalesce(p_numero::text, ''));
        RETURN;
    END IF;
    RETURN QUERY SELECT ''::text;
END $$;
