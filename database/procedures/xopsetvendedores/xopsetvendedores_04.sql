-- Takes a seller from a back-office user.
CREATE OR REPLACE FUNCTION xopsetvendedores_04(p_idvendedor text, p_idbo text, p_idusuario text DEFAULT '')
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
BEGIN
    IF NOT usuario_tiene_acceso(v_usuario, 'VC18') THEN
        RETURN QUERY SELECT * FROM rechazo(texto_sin_acceso('VC18'));
        RETURN;
    END IF;
    DELETE FROM backoffice_vendedores WHERE idbo = p_idbo AND idvendedor = p_idvendedor;
    IF NOT FOUND THEN
        RETURN QUERY SELECT * FROM rechazo('EL VENDEDOR NO ESTA ASIGNADO A ESTE BACK OFFICE');
        RETURN;
    END IF;
    RETURN QUERY SELECT ''::text;
END $$;
