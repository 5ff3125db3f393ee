-- An invoice's ("FAC") or special invoice's ("FESP") identifier at the certifier.
CREATE OR REPLACE FUNCTION xopgetfel_15(p_serie text, p_numero integer, p_tipodoc text DEFAULT 'FAC')
RETURNS TABLE ("idFel" text) LANGUAGE sql AS $$
    SELECT sesion_usuario();
    SELECT e.idfel FROM facturas_enc e WHERE p_tipodoc <> 'FESP' AND e.serie = p_serie AND e.numero = p_numero
    UNION ALL
    SELECT e.idfel FROM facturas_especiales e WHERE p_tipodoc = 'FESP' AND e.serie = p_serie AND e.numero = p_numero
$$;
