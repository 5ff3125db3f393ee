-- noFirmada 1 when the invoice ("FAC") or special invoice ("FESP") never reached the certifier: not
-- certified and no certification request was ever sent for it. One sent with no known outcome may be
-- certified there, so it counts as signed.
CREATE OR REPLACE FUNCTION xopgetfel_12(p_serie text, p_numero integer, p_tipodoc text DEFAULT 'FAC')
RETURNS TABLE ("noFirmada" integer) LANGUAGE sql AS $$
    SELECT sesion_usuario();
    SELECT CASE WHEN d.estadofel = 0 AND d.cae IS NULL
                     AND NOT EXISTS (SELECT 1 FROM edocs_bitacora b
                                     WHERE b.esquema = 'FEL' AND b.tipodoc = fel_tipo(p_tipodoc) AND b.serie = d.serie
                                       AND b.numero = d.numero AND b.paso = 'CER' AND b.resultado = 'enviado')
                THEN 1 ELSE 0 END
    FROM (SELECT e.serie, e.numero, e.estadofel, e.cae FROM facturas_enc e
           WHERE p_tipodoc <> 'FESP' AND e.serie = p_serie AND e.numero = p_numero
          UNION ALL
          SELECT e.serie, e.numero, e.estadofel, e.cae FROM facturas_especiales e
           WHERE p_tipodoc = 'FESP' AND e.serie = p_serie AND e.numero = p_numero) d
$$;
