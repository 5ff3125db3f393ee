-- The number of a new precursor document, drawn before its upload under the correlative's lock; an upload
-- that then fails leaves it unused.
CREATE OR REPLACE FUNCTION xopgetprecursores_12()
RETURNS TABLE ("IdDocumento" integer)
LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario();
    v_numero  integer;
BEGIN
    IF NOT usuario_tiene_acceso(v_usuario, 'VC6') THEN
        RAISE EXCEPTION '%', texto_sin_acceso('VC6');
    END IF;
    UPDATE documentos_correlativos SET siguiente = siguiente + 1 WHERE tipo = 'DocPR'
    RETURNING siguiente - 1 INTO v_numero;
    IF v_numero IS NULL THEN
        RAISE EXCEPTION 'No existe el correlativo de documentos DocPR';
    END IF;
    RETURN QUERY SELECT v_numero;
END $$;
