-- Changes a seller; its code never changes.
CREATE OR REPLACE FUNCTION xopsetvendedores_b(p_idvendedor text, p_nombre text, p_email text DEFAULT '',
                                              p_telefonos text DEFAULT '', p_movil text DEFAULT '', p_telcasa text DEFAULT '',
                                              p_estado text DEFAULT 'A', p_idsegmentovta integer DEFAULT 0,
                                              p_idcanalvta integer DEFAULT 0)
RETURNS TABLE ("ERROR" integer, "ERRDESC" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario();
    v_falla   text := revisar_vendedor(p_idvendedor, p_nombre, p_estado);
BEGIN
    IF NOT usuario_tiene_acceso(v_usuario, 'VC0') THEN
        RETURN QUERY SELECT 1, texto_sin_acceso('VC0');
        RETURN;
    END IF;
    IF v_falla <> '' THEN
        RETURN QUERY SELECT 1, v_falla;
        RETURN;
    END IF;
    UPDATE vendedores
    SET nombre = upper(p_nombre), email = lower(p_email), telefonos = upper(p_telefonos), movil = upper(p_movil),
        telcasa = upper(p_telcasa), estado = p_estado, idsegmentovta = coalesce(p_idsegmentovta, 0),
        idcanalvta = coalesce(p_idcanalvta, 0), idusuariomodifica = v_usuario, fechamodifica = localtimestamp
    WHERE idvendedor = p_idvendedor;
    IF NOT FOUND THEN
        RETURN QUERY SELECT 1, 'EL VENDEDOR NO EXISTE'::text;
        RETURN;
    END IF;
    RETURN QUERY SELECT 0, ''::text;
END $$;
