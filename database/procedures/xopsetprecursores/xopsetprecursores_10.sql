-- Deletes a precursor document's record; its file stays on the store and the record is kept aside.
CREATE OR REPLACE FUNCTION xopsetprecursores_10(p_iddocumento integer, p_idusuario text)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
    v_doc     clientes_precursores_documentos;
BEGIN
    SELECT * INTO v_doc FROM clientes_precursores_documentos WHERE iddocumento = p_iddocumento FOR UPDATE;
    IF NOT FOUND THEN
        RETURN QUERY SELECT * FROM rechazo('EL DOCUMENTO NO EXISTE');
        RETURN;
    END IF;
    PERFORM precursores_cliente(v_usuario, v_doc.idcliente, true);
    INSERT INTO clientes_precursores_documentos_bajas (iddocumento, idcliente, descripcion, vence, idusuario, fecha, idusuarioelimina)
    VALUES (v_doc.iddocumento, v_doc.idcliente, v_doc.descripcion, v_doc.vence, v_doc.idusuario, v_doc.fecha, v_usuario);
    DELETE FROM clientes_precursores_documentos WHERE iddocumento = p_iddocumento;
    RETURN QUERY SELECT ''::text;
END $$;
