-- The next number of a document kind, taken under the row's lock: two uploads never share one, and a
-- failed upload leaves its number unused.
CREATE OR REPLACE FUNCTION xopgetcorrelativo(p_tipo text)
RETURNS TABLE ("Correlativo" integer) LANGUAGE plpgsql AS $$
DECLARE
    v_numero integer;
BEGIN
    PERFORM sesion_usuario();
    UPDATE documentos_correlativos SET siguiente = siguiente + 1
     WHERE tipo = p_tipo
    RETURNING siguiente - 1 INTO v_numero;
    IF v_numero IS NULL THEN
        RAISE EXCEPTION 'No existe el correlativo de documentos %', p_tipo;
    END IF;
    RETURN QUERY SELECT v_numero;
END $$;
