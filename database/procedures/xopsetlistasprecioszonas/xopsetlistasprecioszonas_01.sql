-- Creates a price region (right VC2); its number is the next after the highest.
CREATE OR REPLACE FUNCTION xopsetlistasprecioszonas_01(p_codigozona text, p_nombrezona text, p_descripcion text DEFAULT '',
                                                       p_estado text DEFAULT 'A', p_idusuario text DEFAULT NULL)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
    v_motivo text;
BEGIN
    -- Two regions created at once would take the same number, or the same code.
    LOCK TABLE zonas IN SHARE ROW EXCLUSIVE MODE;
    v_motivo := motivo_zona(v_usuario, NULL, p_codigozona, p_nombrezona, p_estado);
    IF v_motivo <> '' THEN
        RETURN QUERY SELECT * FROM rechazo(v_motivo);
        RETURN;
    END IF;
    INSERT INTO zonas (idzona, codigozona, nombrezona, descripcion, estado, idusuariocrea)
    SELECT coalesce(max(z.idzona), 0) + 1, upper(btrim(p_codigozona)), btrim(p_nombrezona), btrim(coalesce(p_descripcion, '')),
           upper(p_estado), v_usuario
      FROM zonas z;
    RETURN QUERY SELECT ''::text;
END $$;
