-- Adds a contact to the customer (p_nuevo; the customer is held until the end) or changes the contact
-- p_idcontacto: '' or the refusal. The right to customers (VC6, or the order form's VO1) goes first.
CREATE OR REPLACE FUNCTION grabar_contacto(p_usuario text, p_nuevo boolean, p_idcliente text, p_idcontacto integer, p_nombre text,
                                           p_puesto text, p_email text, p_telefono text)
RETURNS text LANGUAGE plpgsql AS $$
DECLARE
    v_error text;
BEGIN
    IF NOT usuario_tiene_acceso(p_usuario, 'VC6', 'VO1') THEN RETURN texto_sin_acceso('VC6'); END IF;
    IF p_nuevo THEN
        PERFORM 1 FROM clientes WHERE idcliente = p_idcliente FOR SHARE;
        IF NOT FOUND THEN RETURN 'EL CLIENTE NO EXISTE'; END IF;
    END IF;
    v_error := revisar_contacto(p_nombre, p_puesto, p_email, p_telefono);
    IF v_error IS NOT NULL THEN RETURN v_error; END IF;
    IF p_nuevo THEN
        INSERT INTO clientes_contactos (idcliente, nombre, puesto, mail, telefono, idusuariocrea)
        VALUES (p_idcliente, p_nombre, p_puesto, p_email, p_telefono, p_usuario);
    ELSE
        UPDATE clientes_contactos
           SET nombre = p_nombre, puesto = p_puesto, mail = p_email, telefono = p_telefono, idusuariomodifica = p_usuario,
               fechamodifica = localtimestamp
         WHERE idcontacto = p_idcontacto;
        IF NOT FOUND THEN RETURN 'EL CONTACTO NO EXISTE'; END IF;
    END IF;
    RETURN '';
END $$;
