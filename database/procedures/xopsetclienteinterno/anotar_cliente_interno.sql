-- Keeps the sentence the window wrote for an add or a change; an empty one is not kept.
CREATE OR REPLACE FUNCTION anotar_cliente_interno(p_idcliente text, p_usuario text, p_logtext text)
RETURNS void LANGUAGE plpgsql AS $$
BEGIN
    IF coalesce(p_logtext, '') <> '' THEN
        INSERT INTO clienteinterno_log (idcliente, idusuario, log) VALUES (p_idcliente, p_usuario, p_logtext);
    END IF;
END $$;
