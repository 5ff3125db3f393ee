-- Whether the company's notes are electronic documents (Parametros FEL or FESV "S", or a GFACE note
-- profile): a note then stands only once certified.
CREATE OR REPLACE FUNCTION notas_electronicas() RETURNS boolean LANGUAGE sql STABLE AS $$
    SELECT EXISTS (SELECT 1 FROM parametros p
                    WHERE (upper(p.parametro) IN ('FEL', 'FESV') AND upper(btrim(coalesce(p.valor, ''))) = 'S')
                       OR (upper(p.parametro) = 'GFACE' AND btrim(coalesce(p.valor, '')) <> ''))
$$;
