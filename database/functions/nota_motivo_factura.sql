-- Why an invoice cannot take a note ('' when it can): it must exist and be valid, and an electronic
-- invoice must be certified, since its note names the invoice's authorization.
CREATE OR REPLACE FUNCTION nota_motivo_factura(p_serie text, p_numero integer) RETURNS text LANGUAGE sql STABLE AS $$
    SELECT CASE
        WHEN f.serie IS NULL THEN 'LA FACTURA ' || coalesce(p_serie, '') || '-' || coalesce(p_numero::text, '') || ' NO EXISTE'
        WHEN f.estado = 'A' THEN 'LA FACTURA ' || f.serie || '-' || f.numero || ' ESTA ANULADA'
        WHEN f.estadofel = 2 THEN 'LA FACTURA ' || f.serie || '-' || f.numero || ' FUE ANULADA ANTE EL CERTIFICADOR'
        WHEN f.estadofel = 0 AND s.face = 'S' AND d.idagencia = 'gt'
             AND EXISTS (SELECT 1 FROM parametros p WHERE p.parametro = 'FEL' AND btrim(p.valor) = 'S')
            THEN 'LA FACTURA ' || f.serie || '-' || f.numero || ' NO ESTA CERTIFICADA'
        ELSE '' END
    FROM (SELECT 1) AS uno
    CROSS JOIN sysdata d
    LEFT JOIN facturas_enc f ON f.serie = p_serie AND f.numero = p_numero
    LEFT JOIN series_facturas s ON s.serie = f.serie
$$;
