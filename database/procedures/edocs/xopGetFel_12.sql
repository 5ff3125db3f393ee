-- noFirmada 1 when the invoice never reached the certifier: not certified and no certification request
-- was ever sent for it. One sent with no known outcome may be certified there, so it counts as signed.
CREATE OR REPLACE FUNCTION xopgetfel_12(p_serie text, p_numero integer)
RETURNS TABLE ("noFirmada" integer) LANGUAGE sql AS $$
    SELECT sesion_usuario();
    SELECT CASE WHEN e.estadofel = 0 AND e.cae IS NULL
                     AND NOT EXISTS (SELECT 1 FROM edocs_bitacora b
                                     WHERE b.esquema = 'FEL' AND b.tipodoc = 'FAC' AND b.serie = e.serie AND b.numero = e.numero
                                       AND b.paso = 'CER' AND b.resultado = 'enviado')
                THEN 1 ELSE 0 END
    FROM facturas_enc e WHERE e.serie = p_serie AND e.numero = p_numero
$$;
