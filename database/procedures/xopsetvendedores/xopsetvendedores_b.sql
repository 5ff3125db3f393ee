-- Changes a seller; its code never changes.
CREATE OR REPLACE FUNCTION xopsetvendedores_b(p_idvendedor text, p_nombre text, p_email text DEFAULT '',
                                              p_telefonos text DEFAULT '', p_movil text DEFAULT '', p_telcasa text DEFAULT '',
                                              p_estado text DEFAULT 'A', p_idsegmentovta integer DEFAULT 0,
                                              p_idcanalvta integer DEFAULT 0)
RETURNS TABLE ("ERROR" integer, "ERRDESC" text) LANGUAGE plpgsql AS $$
DECLARE
    v_error text := grabar_vendedor(sesion_usuario(), false, p_idvendedor, p_nombre, p_email, p_telefonos, p_movil, p_telcasa,
                                    p_estado, p_idsegmentovta, p_idcanalvta);
BEGIN
    RETURN QUERY SELECT CASE WHEN v_error = '' THEN 0 ELSE 1 END, v_error;
END $$;
