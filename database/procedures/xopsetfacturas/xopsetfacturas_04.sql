-- Starts a credit or debit note for the session's user: its id, which its lines and its issue name.
CREATE OR REPLACE FUNCTION xopsetfacturas_04(p_usuario text DEFAULT '')
RETURNS TABLE ("IdNC" integer, "Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_usuario);
BEGIN
    IF NOT usuario_tiene_acceso(v_usuario, 'VM8') THEN
        RETURN QUERY SELECT 0, texto_sin_acceso('VM8');
        RETURN;
    END IF;
    RETURN QUERY SELECT nota_nueva(v_usuario), ''::text;
END $$;
