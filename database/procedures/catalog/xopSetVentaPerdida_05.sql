-- Deletes a lost-sale reason.
CREATE OR REPLACE FUNCTION xopsetventaperdida_05(p_idmotivovp integer)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario();
BEGIN
    IF NOT EXISTS (SELECT 1 FROM usuarios_permisos WHERE idusuario = v_usuario AND idmenu = 'VC23' AND especial = '') THEN
        RETURN QUERY SELECT 'NO POSEE ACCESO A ESTA OPCION [VC23], CONSULTE CON EL ADMINISTRADOR DEL SISTEMA'::text;
        RETURN;
    END IF;
    DELETE FROM motivos_ventaperdida WHERE idmotivovp = p_idmotivovp;
    IF NOT FOUND THEN
        RETURN QUERY SELECT 'EL MOTIVO NO EXISTE'::text;
        RETURN;
    END IF;
    RETURN QUERY SELECT ''::text;
END $$;
