-- What the seller catalog's writes share: the seller record's checks.
CREATE OR REPLACE FUNCTION revisar_vendedor(p_idvendedor text, p_nombre text, p_estado text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE
        WHEN btrim(coalesce(p_idvendedor, '')) = '' OR length(p_idvendedor) > 5 THEN 'INGRESE UN CODIGO VALIDO'
        WHEN length(btrim(coalesce(p_nombre, ''))) <= 6 OR length(p_nombre) > 100 THEN 'INGRESE UN NOMBRE VALIDO'
        WHEN coalesce(p_estado, '') NOT IN ('A', 'I') THEN 'EL ESTADO DEBE SER A O I'
        ELSE '' END
$$;
