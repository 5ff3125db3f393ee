-- Adds a line to a note its user is still building.
CREATE OR REPLACE FUNCTION xopsetfacturas_05(p_idncr integer, p_cantidad numeric, p_descripcion text, p_valor numeric)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario();
    v_error text;
BEGIN
    IF NOT usuario_tiene_acceso(v_usuario, 'VM8') THEN
        RETURN QUERY SELECT * FROM rechazo(texto_sin_acceso('VM8'));
        RETURN;
    END IF;
    v_error := nota_editable(p_idncr, v_usuario);
    IF v_error = '' THEN
        v_error := nota_revisar_linea(p_cantidad, p_descripcion, p_valor);
    END IF;
    IF v_error <> '' THEN
        RETURN QUERY SELECT * FROM rechazo(v_error);
        RETURN;
    END IF;
    INSERT INTO ventasnotacreditodet1 (idncr, cantidad, descripcion, valor) VALUES (p_idncr, p_cantidad, p_descripcion, p_valor);
    RETURN QUERY SELECT ''::text;
END $$;
