-- Changes an agency.
CREATE OR REPLACE FUNCTION xopsetventasagencias_02(p_idagencia integer, p_nombre text, p_direccion text, p_telefonos text,
                                                   p_encargado text, p_inicial text, p_estado text, p_web integer,
                                                   p_longitud text, p_latitud text, p_idregion integer,
                                                   p_idencargado integer, p_idusuario text DEFAULT '')
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
    v_error text;
BEGIN
    IF NOT usuario_tiene_acceso(v_usuario, 'VC16') THEN
        RETURN QUERY SELECT * FROM rechazo(texto_sin_acceso('VC16'));
        RETURN;
    END IF;
    PERFORM 1 FROM ventasagencias WHERE idagencia = p_idagencia FOR UPDATE;
    IF NOT FOUND THEN
        RETURN QUERY SELECT * FROM rechazo('LA AGENCIA NO EXISTE');
        RETURN;
    END IF;
    v_error := revisar_agencia(p_nombre, p_inicial, p_estado, p_web, p_latitud, p_longitud, p_idregion, p_idencargado);
    IF v_error IS NOT NULL THEN
        RETURN QUERY SELECT * FROM rechazo(v_error);
        RETURN;
    END IF;
    UPDATE ventasagencias a
       SET nombre = p_nombre, direccion = p_direccion, telefonos = p_telefonos, encargado = p.nombre,
           idencargado = p_idencargado, inicial = p_inicial, estado = p_estado, web = p_web,
           latitud = coalesce(btrim(p_latitud), ''), longitud = coalesce(btrim(p_longitud), ''), idregion = p_idregion,
           idusuariomodifica = v_usuario, fechamodifica = localtimestamp
      FROM ventasagencias_plazas p
     WHERE a.idagencia = p_idagencia AND p.idplazaagencia = p_idencargado;
    RETURN QUERY SELECT ''::text;
END $$;
