-- Changes a price region (right VC2).
CREATE OR REPLACE FUNCTION xopsetlistasprecioszonas_02(p_idzona integer, p_codigozona text, p_nombrezona text,
                                                       p_descripcion text DEFAULT '', p_estado text DEFAULT 'A',
                                                       p_idusuario text DEFAULT NULL)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
    v_motivo text;
BEGIN
    LOCK TABLE zonas IN SHARE ROW EXCLUSIVE MODE;
    IF coalesce(p_idzona, 0) = 0 OR NOT EXISTS (SELECT 1 FROM zonas z WHERE z.idzona = p_idzona) THEN
        RETURN QUERY SELECT * FROM rechazo('LA REGION NO EXISTE');
        RETURN;
    END IF;
    v_motivo := motivo_zona(v_usuario, p_idzona, p_codigozona, p_nombrezona, p_estado);
    IF v_motivo <> '' THEN
        RETURN QUERY SELECT * FROM rechazo(v_motivo);
        RETURN;
    END IF;
    UPDATE zonas
       SET codigozona = upper(btrim(p_codigozona)), nombrezona = btrim(p_nombrezona), descripcion = btrim(coalesce(p_descripcion, '')),
           estado = upper(p_estado), idusuariomodifica = v_usuario, fechamodifica = localtimestamp
     WHERE idzona = p_idzona;
    RETURN QUERY SELECT ''::text;
END $$;
