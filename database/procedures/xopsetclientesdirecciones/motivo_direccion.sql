-- Why an address of the customer may not be stored (NULL when it may): the right VC6, the customer (held
-- until the end), then the address's own checks.
CREATE OR REPLACE FUNCTION motivo_direccion(p_usuario text, p_idcliente text, p_linea1 text, p_linea2 text, p_idpais text,
                                            p_idestado text, p_idciudad text)
RETURNS text LANGUAGE plpgsql AS $$
BEGIN
    IF NOT usuario_tiene_acceso(p_usuario, 'VC6') THEN RETURN texto_sin_acceso('VC6'); END IF;
    PERFORM 1 FROM clientes WHERE idcliente = p_idcliente FOR UPDATE;
    IF NOT FOUND THEN RETURN 'EL CLIENTE NO EXISTE'; END IF;
    RETURN revisar_direccion(p_linea1, p_linea2, upper(codigo_lugar(p_idpais)), codigo_lugar(p_idestado),
                             codigo_lugar(p_idciudad));
END $$;
