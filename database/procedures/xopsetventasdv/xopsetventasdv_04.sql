-- Takes a customer out of a sales-description group (of every group when none is named).
CREATE OR REPLACE FUNCTION xopsetventasdv_04(p_idcliente text, p_idgrupodescripcion integer DEFAULT NULL,
                                             p_idusuario text DEFAULT '')
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
BEGIN
    IF NOT usuario_tiene_acceso(v_usuario, 'VC14') THEN
        RETURN QUERY SELECT * FROM rechazo(texto_sin_acceso('VC14'));
        RETURN;
    END IF;
    DELETE FROM ventasdv_clientes
     WHERE idcliente = p_idcliente AND (p_idgrupodescripcion IS NULL OR idgrupodescripcion = p_idgrupodescripcion);
    IF NOT FOUND THEN
        RETURN QUERY SELECT * FROM rechazo('EL CLIENTE YA NO ESTA EN EL GRUPO');
        RETURN;
    END IF;
    RETURN QUERY SELECT ''::text;
END $$;
