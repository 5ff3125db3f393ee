-- Creates an agency; the database gives its number. The name in charge is the position's.
CREATE OR REPLACE FUNCTION xopsetventasagencias_01(p_nombre text, p_direccion text, p_telefonos text, p_encargado text,
                                                   p_inicial text, p_estado text, p_web integer, p_longitud text,
                                                   p_latitud text, p_idregion integer, p_idencargado integer,
                                                   p_idusuario text DEFAULT '')
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
    v_error text;
BEGIN
    IF NOT usuario_tiene_acceso(v_usuario, 'VC16') THEN
        RETURN QUERY SELECT * FROM rechazo(texto_sin_acceso('VC16'));
        RETURN;
    END IF;
    v_error := revisar_agencia(p_nombre, p_inicial, p_estado, p_web, p_latitud, p_longitud, p_idregion, p_idencargado);
    IF v_error IS NOT NULL THEN
        RETURN QUERY SELECT * FROM rechazo(v_error);
        RETURN;
    END IF;
    INSERT INTO ventasagencias (nombre, direccion, telefonos, encargado, idencargado, inicial, estado, web, latitud, longitud,
                                idregion, idusuariocrea)
    SELECT p_nombre, p_direccion, p_telefonos, p.nombre, p_idencargado, p_inicial, p_estado, p_web,
           coalesce(btrim(p_latitud), ''), coalesce(btrim(p_longitud), ''), p_idregion, v_usuario
    FROM ventasagencias_plazas p WHERE p.idplazaagencia = p_idencargado;
    RETURN QUERY SELECT ''::text;
END $$;
