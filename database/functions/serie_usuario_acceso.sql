-- What the invoice and the order series share: who may use a series, kept in <table>_usuarios beside
-- the series' own table (series_facturas or series_pedidos, named by the xop procedure, never by input).
-- Each answers the refusal, or ''.
-- Grants (p_conceder) or revokes a user's access to a series; the series is locked first so its users
-- never change under a write.
CREATE OR REPLACE FUNCTION serie_usuario_acceso(p_tabla text, p_conceder boolean, p_serie text, p_idusuario text, p_usuario text)
RETURNS text LANGUAGE plpgsql AS $$
DECLARE
    v_filas integer;
BEGIN
    EXECUTE format('SELECT 1 FROM %I WHERE serie = $1 FOR UPDATE', p_tabla) USING p_serie;
    GET DIAGNOSTICS v_filas = ROW_COUNT;
    IF NOT p_conceder THEN
        EXECUTE format('DELETE FROM %I WHERE serie = $1 AND idusuario = $2', p_tabla || '_usuarios') USING p_serie, p_idusuario;
        GET DIAGNOSTICS v_filas = ROW_COUNT;
        RETURN CASE WHEN v_filas = 0 THEN 'EL USUARIO NO TIENE ACCESO A ESTA SERIE' ELSE '' END;
    END IF;
    IF v_filas = 0 THEN
        RETURN 'LA SERIE NO EXISTE';
    END IF;
    IF NOT EXISTS (SELECT 1 FROM usuarios WHERE idusuario = p_idusuario AND activo) THEN
        RETURN 'EL USUARIO NO EXISTE O ESTA INACTIVO';
    END IF;
    EXECUTE format('INSERT INTO %I (serie, idusuario, idusuariocrea) VALUES ($1, $2, $3) ON CONFLICT DO NOTHING',
                   p_tabla || '_usuarios') USING p_serie, p_idusuario, p_usuario;
    GET DIAGNOSTICS v_filas = ROW_COUNT;
    RETURN CASE WHEN v_filas = 0 THEN 'EL USUARIO YA TIENE ACCESO A ESTA SERIE' ELSE '' END;
END $$;
