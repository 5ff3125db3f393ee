-- Why an internal customer may not be added or changed (NULL when he may): the right VC22 before the record's checks.
CREATE OR REPLACE FUNCTION motivo_cliente_interno(p_usuario text, p_idcliente text, p_margen numeric, p_estado text,
                                                  p_sololista integer)
RETURNS text LANGUAGE plpgsql STABLE AS $$
BEGIN
    IF NOT usuario_tiene_acceso(p_usuario, 'VC22') THEN RETURN texto_sin_acceso('VC22'); END IF;
    RETURN revisar_cliente_interno(p_idcliente, p_margen, p_estado, p_sololista);
END $$;
