-- Creates a seller (codes are kept as typed, leading zeros included).
CREATE OR REPLACE FUNCTION xopsetvendedores_a(p_idvendedor text, p_nombre text, p_email text DEFAULT '',
                                              p_telefonos text DEFAULT '', p_movil text DEFAULT '', p_telcasa text DEFAULT '',
                                              p_estado text DEFAULT 'A', p_idsegmentovta integer DEFAULT 0,
                                              p_idcanalvta integer DEFAULT 0)
RETURNS TABLE ("ERROR" integer, "ERRDESC" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario();
    v_codigo  text := upper(coalesce(p_idvendedor, ''));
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
    INSERT INTO vendedores (idvendedor, nombre, email, telefonos, movil, telcasa, estado, idsegmentovta, idcanalvta,
                            idusuariocrea)
    VALUES (v_codigo, upper(p_nombre), lower(p_email), upper(p_telefonos), upper(p_movil), upper(p_telcasa), p_estado,
            coalesce(p_idsegmentovta, 0), coalesce(p_idcanalvta, 0), v_usuario)
    ON CONFLICT (idvendedor) DO NOTHING;
    IF NOT FOUND THEN
        RETURN QUERY SELECT 1, 'EL CODIGO DE VENDEDOR YA EXISTE'::text;
        RETURN;
    END IF;
    RETURN QUERY SELECT 0, ''::text;
END $$;
