-- Sales channels and market segments are two catalogues kept under one set of rules: a code of at most
-- five characters, unique whatever the letter case, and a description of four to a hundred. Each has its
-- own right (VC12 channels, VC13 segments). Creates one (p_nuevo) or changes the row p_id; answers '' or
-- the refusal. The tables are named in fixed statements, one per catalogue.
CREATE OR REPLACE FUNCTION grabar_canal_segmento(p_segmento boolean, p_nuevo boolean, p_id integer, p_codigo text,
                                                 p_descripcion text, p_usuario text)
RETURNS text LANGUAGE plpgsql AS $$
DECLARE
    v_derecho text := CASE WHEN p_segmento THEN 'VC13' ELSE 'VC12' END;
    v_error text;
BEGIN
    IF NOT usuario_tiene_acceso(p_usuario, v_derecho) THEN
        RETURN texto_sin_acceso(v_derecho);
    END IF;
    v_error := CASE
        WHEN btrim(coalesce(p_codigo, '')) = '' THEN 'EL CODIGO ES OBLIGATORIO'
        WHEN length(p_codigo) > 5 THEN 'EL CODIGO NO PUEDE TENER MAS DE 5 CARACTERES'
        WHEN length(btrim(coalesce(p_descripcion, ''))) <= 3 THEN 'LA DESCRIPCION ES OBLIGATORIA'
        WHEN length(p_descripcion) > 100 THEN 'LA DESCRIPCION NO PUEDE TENER MAS DE 100 CARACTERES'
    END;
    IF v_error IS NOT NULL THEN
        RETURN v_error;
    END IF;
    IF NOT p_nuevo THEN
        IF p_segmento THEN
            PERFORM 1 FROM segmentoventa WHERE idsegmentoventa = p_id FOR UPDATE;
        ELSE
            PERFORM 1 FROM canalventa WHERE idcanalventa = p_id FOR UPDATE;
        END IF;
        IF NOT FOUND THEN
            RETURN CASE WHEN p_segmento THEN 'EL SEGMENTO NO EXISTE' ELSE 'EL CANAL NO EXISTE' END;
        END IF;
    END IF;
    BEGIN
        IF p_nuevo AND p_segmento THEN
            INSERT INTO segmentoventa (codigo, segmentoventa, idusuariocrea, fechacrea)
            VALUES (p_codigo, p_descripcion, p_usuario, localtimestamp);
        ELSIF p_nuevo THEN
            INSERT INTO canalventa (codigo, canalventa, idusuariocrea, fechacrea)
            VALUES (p_codigo, p_descripcion, p_usuario, localtimestamp);
        ELSIF p_segmento THEN
            UPDATE segmentoventa SET codigo = p_codigo, segmentoventa = p_descripcion, idusuariomodifica = p_usuario,
                                     fechamodifica = localtimestamp
             WHERE idsegmentoventa = p_id;
        ELSE
            UPDATE canalventa SET codigo = p_codigo, canalventa = p_descripcion, idusuariomodifica = p_usuario,
                                  fechamodifica = localtimestamp
             WHERE idcanalventa = p_id;
        END IF;
    EXCEPTION WHEN unique_violation THEN
        RETURN 'EL CODIGO YA EXISTE';
    END;
    RETURN '';
END $$;
