-- The source document of a key exists: '' when it does, else the refusal to show.
CREATE OR REPLACE FUNCTION fesv_origen(p_tipodte text, p_serie text, p_numero integer) RETURNS text LANGUAGE plpgsql STABLE AS $$
BEGIN
    IF p_tipodte IN ('01', '03', '04', '11') THEN
        IF NOT EXISTS (SELECT 1 FROM facturas_enc WHERE serie = p_serie AND numero = p_numero) THEN
            RETURN 'La factura ' || coalesce(p_serie, '') || '-' || p_numero || ' no existe';
        END IF;
    ELSIF p_tipodte = '05' THEN
        IF NOT EXISTS (SELECT 1 FROM ventasnotacredito WHERE idncr = p_numero AND estado <> 'B') THEN
            RETURN 'La nota de credito ' || p_numero || ' no existe';
        END IF;
        -- The note names the tax-credit invoice by the code the authority accepted it under.
        IF NOT EXISTS (SELECT 1 FROM ventasnotacredito n
                         JOIN fesv_documentos r ON r.tipodte = '03' AND r.serie = n.serie_f AND r.numero = n.numero_f AND r.ferror = 4
                        WHERE n.idncr = p_numero) THEN
            RETURN 'La factura de la nota de credito ' || p_numero || ' no tiene un credito fiscal electronico aceptado';
        END IF;
    ELSIF p_tipodte IN ('07', '14') THEN
        IF NOT EXISTS (SELECT 1 FROM fesv_compras WHERE iddocumento = p_numero AND tipodte = p_tipodte) THEN
            RETURN 'El documento ' || p_numero || ' no existe';
        END IF;
    ELSE
        RETURN 'Tipo de documento no valido: ' || coalesce(p_tipodte, '');
    END IF;
    RETURN '';
END $$;
