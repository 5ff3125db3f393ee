-- Removes a line of a note its user is still building.
CREATE OR REPLACE FUNCTION xopdelnotacreditodet1(p_idtabla integer)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_error text := nota_linea_editable(p_idtabla, sesion_usuario());
BEGIN
    IF v_error <> '' THEN
        RETURN QUERY SELECT * FROM rechazo(v_error);
        RETURN;
    END IF;
    DELETE FROM ventasnotacreditodet1 WHERE idtabla = p_idtabla;
    RETURN QUERY SELECT ''::text;
END $$;
