-- The document's row, made the first time a key is asked for: its generation code, its control
-- number (type, establishment and point of sale, and the document's number in 15 digits) and its date.
CREATE OR REPLACE FUNCTION fesv_crear(p_tipodte text, p_serie text, p_numero integer) RETURNS void LANGUAGE plpgsql AS $$
DECLARE
    v_establecimiento text := fesv_parametro('FESVEstablecimiento');
    v_pos text := fesv_parametro('FESVPuntoVenta');
BEGIN
    IF p_tipodte IN ('01', '03', '04', '11') THEN
        SELECT coalesce(nullif(btrim(s.fesvcodigoestablecimiento), ''), v_establecimiento),
               coalesce(nullif(btrim(s.fesvcodigopos), ''), v_pos)
          INTO v_establecimiento, v_pos
          FROM facturas_enc f JOIN series_facturas s ON s.serie = f.serie
         WHERE f.serie = p_serie AND f.numero = p_numero;
    END IF;
    INSERT INTO fesv_documentos (tipodte, serie, numero, control)
    VALUES (p_tipodte, coalesce(p_serie, ''), p_numero,
            'DTE-' || p_tipodte || '-' || rpad(coalesce(nullif(v_establecimiento, ''), 'M001'), 4, '0')
                   || rpad(coalesce(nullif(v_pos, ''), 'P001'), 4, '0') || '-' || lpad(p_numero::text, 15, '0'))
    ON CONFLICT (tipodte, serie, numero) DO NOTHING;
END $$;
