-- Adds (p_nuevo) or changes an internal customer and keeps the window's sentence: '' or the refusal.
CREATE OR REPLACE FUNCTION grabar_cliente_interno(p_usuario text, p_nuevo boolean, p_idcliente text, p_margen numeric,
                                                  p_estado text, p_sololista integer, p_logtext text)
RETURNS text LANGUAGE plpgsql AS $$
DECLARE
    v_error text := motivo_cliente_interno(p_usuario, p_idcliente, p_margen, p_estado, p_sololista);
BEGIN
    IF v_error IS NOT NULL THEN
        RETURN v_error;
    END IF;
    IF p_nuevo THEN
        INSERT INTO clienteinterno (idcliente, margen, estado, sololista, idusuariocrea)
        VALUES (p_idcliente, p_margen, p_estado, p_sololista, p_usuario) ON CONFLICT DO NOTHING;
        IF NOT FOUND THEN
            RETURN 'EL CLIENTE YA ES CLIENTE INTERNO';
        END IF;
    ELSE
        UPDATE clienteinterno SET margen = p_margen, estado = p_estado, sololista = p_sololista, idusuariomodifica = p_usuario,
                                  fechamodifica = localtimestamp
         WHERE idcliente = p_idcliente;
        IF NOT FOUND THEN
            RETURN 'EL CLIENTE NO ES CLIENTE INTERNO';
        END IF;
    END IF;
    PERFORM anotar_cliente_interno(p_idcliente, p_usuario, p_logtext);
    RETURN '';
END $$;
