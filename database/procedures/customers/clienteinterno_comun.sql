-- The rules an internal customer's values keep: the first broken, or NULL.
CREATE OR REPLACE FUNCTION revisar_cliente_interno(p_idcliente text, p_margen numeric, p_estado text, p_sololista integer)
RETURNS text LANGUAGE plpgsql STABLE AS $$
BEGIN
    IF coalesce(p_idcliente, '') = '' THEN RETURN 'DEBE SELECCIONAR UN CLIENTE'; END IF;
    IF NOT EXISTS (SELECT 1 FROM clientes WHERE idcliente = p_idcliente) THEN RETURN 'EL CLIENTE NO EXISTE'; END IF;
    IF p_margen IS NULL OR p_margen < 0 OR p_margen >= 100 THEN RETURN 'EL MARGEN DEBE ESTAR ENTRE 0 Y 100'; END IF;
    IF coalesce(p_estado, '') NOT IN ('A', 'I') THEN RETURN 'EL ESTADO DEBE SER A O I'; END IF;
    IF coalesce(p_sololista, -1) NOT IN (0, 1) THEN RETURN 'LA SELECCION DE PRODUCTOS DEBE SER 0 O 1'; END IF;
    RETURN NULL;
END $$;

-- Why an internal customer may not be added or changed (NULL when he may): the right VC22 before the record's checks.
CREATE OR REPLACE FUNCTION motivo_cliente_interno(p_usuario text, p_idcliente text, p_margen numeric, p_estado text,
                                                  p_sololista integer)
RETURNS text LANGUAGE plpgsql STABLE AS $$
BEGIN
    IF NOT usuario_tiene_acceso(p_usuario, 'VC22') THEN RETURN texto_sin_acceso('VC22'); END IF;
    RETURN revisar_cliente_interno(p_idcliente, p_margen, p_estado, p_sololista);
END $$;

-- Keeps the sentence the window wrote for an add or a change; an empty one is not kept.
CREATE OR REPLACE FUNCTION anotar_cliente_interno(p_idcliente text, p_usuario text, p_logtext text)
RETURNS void LANGUAGE plpgsql AS $$
BEGIN
    IF coalesce(p_logtext, '') <> '' THEN
        INSERT INTO clienteinterno_log (idcliente, idusuario, log) VALUES (p_idcliente, p_usuario, p_logtext);
    END IF;
END $$;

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
