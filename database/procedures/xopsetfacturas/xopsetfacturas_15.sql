-- Starts a note where receivables live in SAP: the same note, which SAP takes up once it is issued.
CREATE OR REPLACE FUNCTION xopsetfacturas_15(p_usuario text DEFAULT '')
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
