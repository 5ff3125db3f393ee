-- Makes a customer an internal customer.
CREATE OR REPLACE FUNCTION xopsetclienteinterno_01(p_idcliente text, p_margen numeric, p_estado text, p_idusuario text DEFAULT '',
                                                   p_logtext text DEFAULT '', p_sololista integer DEFAULT 0)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
    v_error text := motivo_cliente_interno(v_usuario, p_idcliente, p_margen, p_estado, p_sololista);
BEGIN
    IF v_error IS NOT NULL THEN
        RETURN QUERY SELECT v_error;
        RETURN;
    END IF;
    INSERT INTO clienteinterno (idcliente, margen, estado, sololista, idusuariocrea)
    VALUES (p_idcliente, p_margen, p_estado, p_sololista, v_usuario) ON CONFLICT DO NOTHING;
    IF NOT FOUND THEN
        RETURN QUERY SELECT 'EL CLIENTE YA ES CLIENTE INTERNO'::text;
        RETURN;
    END IF;
    PERFORM anotar_cliente_interno(p_idcliente, v_usuario, p_logtext);
    RETURN QUERY SELECT ''::text;
END $$;
