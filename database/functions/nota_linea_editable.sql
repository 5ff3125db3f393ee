-- Whether a user may change or remove a line of a note: the right VM8, the line, then its note as
-- nota_editable reads it. '' or the refusal.
CREATE OR REPLACE FUNCTION nota_linea_editable(p_idtabla integer, p_usuario text) RETURNS text LANGUAGE plpgsql AS $$
DECLARE
    v_idncr integer;
BEGIN
    IF NOT usuario_tiene_acceso(p_usuario, 'VM8') THEN
        RETURN texto_sin_acceso('VM8');
    END IF;
    SELECT idncr INTO v_idncr FROM ventasnotacreditodet1 WHERE idtabla = p_idtabla;
    IF NOT FOUND THEN
        RETURN 'LA LINEA DE LA NOTA NO EXISTE';
    END IF;
    RETURN nota_editable(v_idncr, p_usuario);
END $$;
