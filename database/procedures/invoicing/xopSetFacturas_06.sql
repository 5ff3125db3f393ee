-- Changes a line of a note its user is still building.
CREATE OR REPLACE FUNCTION xopsetfacturas_06(p_idtabla integer, p_cantidad numeric, p_descripcion text, p_valor numeric)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario();
    v_idncr integer;
    v_error text;
BEGIN
    IF NOT usuario_tiene_acceso(v_usuario, 'VM8') THEN
        RETURN QUERY SELECT texto_sin_acceso('VM8');
        RETURN;
    END IF;
    SELECT idncr INTO v_idncr FROM ventasnotacreditodet1 WHERE idtabla = p_idtabla;
    IF NOT FOUND THEN
        RETURN QUERY SELECT 'LA LINEA DE LA NOTA NO EXISTE'::text;
        RETURN;
    END IF;
    v_error := nota_editable(v_idncr, v_usuario);
    IF v_error = '' THEN
        v_error := nota_revisar_linea(p_cantidad, p_descripcion, p_valor);
    END IF;
    IF v_error <> '' THEN
        RETURN QUERY SELECT v_error;
        RETURN;
    END IF;
    UPDATE ventasnotacreditodet1 SET cantidad = p_cantidad, descripcion = p_descripcion, valor = p_valor WHERE idtabla = p_idtabla;
    RETURN QUERY SELECT ''::text;
END $$;
