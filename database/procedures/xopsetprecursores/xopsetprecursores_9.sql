-- Registers a precursor document whose file is already on the store. Its id must be a number drawn by
-- xopGetPrecursores 12 and not registered yet; a document without expiry is sent without @Vence.
CREATE OR REPLACE FUNCTION xopsetprecursores_9(p_descripcion text, p_idcliente text, p_idusuario text, p_iddocumento integer,
                                               p_vence date DEFAULT NULL)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
BEGIN
    PERFORM precursores_cliente(v_usuario, p_idcliente, true);
    IF length(btrim(coalesce(p_descripcion, ''))) <= 2 THEN
        RETURN QUERY SELECT * FROM rechazo('La descripcion es obligatoria');
        RETURN;
    END IF;
    IF length(btrim(p_descripcion)) > 50 THEN
        RETURN QUERY SELECT * FROM rechazo('LA DESCRIPCION ADMITE 50 CARACTERES');
        RETURN;
    END IF;
    IF p_iddocumento IS NULL OR p_iddocumento <= 0
       OR p_iddocumento >= (SELECT siguiente FROM documentos_correlativos WHERE tipo = 'DocPR') THEN
        RETURN QUERY SELECT * FROM rechazo('EL NUMERO DE DOCUMENTO NO FUE ASIGNADO');
        RETURN;
    END IF;
    IF EXISTS (SELECT 1 FROM clientes_precursores_documentos WHERE iddocumento = p_iddocumento)
       OR EXISTS (SELECT 1 FROM clientes_precursores_documentos_bajas WHERE iddocumento = p_iddocumento) THEN
        RETURN QUERY SELECT * FROM rechazo('EL DOCUMENTO YA ESTA REGISTRADO');
        RETURN;
    END IF;
    INSERT INTO clientes_precursores_documentos (iddocumento, idcliente, descripcion, vence, idusuario)
    VALUES (p_iddocumento, p_idcliente, btrim(p_descripcion), p_vence, v_usuario);
    RETURN QUERY SELECT ''::text;
END $$;
