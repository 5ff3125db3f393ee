-- Creates a sales-description group with the next number.
CREATE OR REPLACE FUNCTION xopsetventasdv_01(p_descripcion text, p_estado text, p_idusuario text DEFAULT '')
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
BEGIN
    IF NOT usuario_tiene_acceso(v_usuario, 'VC14') THEN
        RETURN QUERY SELECT * FROM rechazo(texto_sin_acceso('VC14'));
        RETURN;
    END IF;
    IF revisar_grupo_dv(p_descripcion, p_estado) IS NOT NULL THEN
        RETURN QUERY SELECT * FROM rechazo(revisar_grupo_dv(p_descripcion, p_estado));
        RETURN;
    END IF;
    -- Numbers are taken one at a time.
    LOCK TABLE ventasdv_grupos IN SHARE ROW EXCLUSIVE MODE;
    INSERT INTO ventasdv_grupos (idgrupodescripcion, descripcion, estado, idusuariocrea)
    SELECT coalesce(max(idgrupodescripcion), 0) + 1, p_descripcion, p_estado, v_usuario FROM ventasdv_grupos;
    RETURN QUERY SELECT ''::text;
END $$;
