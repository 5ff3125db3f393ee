-- Changes a sales-description group; a system group is not changed here.
CREATE OR REPLACE FUNCTION xopsetventasdv_02(p_idgrupodescripcion integer, p_descripcion text, p_estado text,
                                             p_idusuario text DEFAULT '')
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
    v_sistema text;
BEGIN
    IF NOT usuario_tiene_acceso(v_usuario, 'VC14') THEN
        RETURN QUERY SELECT * FROM rechazo(texto_sin_acceso('VC14'));
        RETURN;
    END IF;
    SELECT sistema INTO v_sistema FROM ventasdv_grupos WHERE idgrupodescripcion = p_idgrupodescripcion FOR UPDATE;
    IF NOT FOUND THEN
        RETURN QUERY SELECT * FROM rechazo('EL GRUPO NO EXISTE');
        RETURN;
    END IF;
    IF v_sistema = 'S' THEN
        RETURN QUERY SELECT * FROM rechazo('EL GRUPO ES DEL SISTEMA Y NO PUEDE MODIFICARSE');
        RETURN;
    END IF;
    IF revisar_grupo_dv(p_descripcion, p_estado) IS NOT NULL THEN
        RETURN QUERY SELECT * FROM rechazo(revisar_grupo_dv(p_descripcion, p_estado));
        RETURN;
    END IF;
    UPDATE ventasdv_grupos SET descripcion = p_descripcion, estado = p_estado, idusuariomodifica = v_usuario,
                               fechamodifica = localtimestamp
     WHERE idgrupodescripcion = p_idgrupodescripcion;
    RETURN QUERY SELECT ''::text;
END $$;
