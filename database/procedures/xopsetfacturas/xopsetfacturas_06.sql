-- Changes a line of a note its user is still building.
CREATE OR REPLACE FUNCTION xopsetfacturas_06(p_idtabla integer, p_cantidad numeric, p_descripcion text, p_valor numeric)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_error text := nota_linea_editable(p_idtabla, sesion_usuario());
BEGIN
    IF v_error = '' THEN
        v_error := nota_revisar_linea(p_cantidad, p_descripcion, p_valor);
    END IF;
    IF v_error <> '' THEN
        RETURN QUERY SELECT * FROM rechazo(v_error);
        RETURN;
    END IF;
    UPDATE ventasnotacreditodet1 SET cantidad = p_cantidad, descripcion = p_descripcion, valor = p_valor WHERE idtabla = p_idtabla;
    RETURN QUERY SELECT ''::text;
END $$;
