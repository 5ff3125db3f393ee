-- Stores an address of the customer: the principal one (p_principal; created when missing, its two lines
-- also the customer's address text), a new delivery one (p_nuevo) or the delivery one p_iddireccion.
-- Answers '' or the refusal.
CREATE OR REPLACE FUNCTION grabar_direccion(p_usuario text, p_principal boolean, p_nuevo boolean, p_iddireccion integer,
                                            p_estado text, p_idcliente text, p_linea1 text, p_linea2 text, p_idpais text,
                                            p_idestado text, p_idciudad text, p_cp text)
RETURNS text LANGUAGE plpgsql AS $$
DECLARE
    v_error text := motivo_direccion(p_usuario, p_idcliente, p_linea1, p_linea2, p_idpais, p_idestado, p_idciudad);
    v_id integer := p_iddireccion;
BEGIN
    IF v_error IS NOT NULL THEN
        RETURN v_error;
    END IF;
    IF p_principal THEN
        UPDATE clientes_direcciones
           SET direccion1 = p_linea1, direccion2 = coalesce(p_linea2, ''), idusuariomodifica = p_usuario,
               fechamodifica = localtimestamp
         WHERE idcliente = p_idcliente AND tipo = 'P'
        RETURNING iddireccion INTO v_id;
        IF NOT FOUND THEN
            INSERT INTO clientes_direcciones (idcliente, tipo, direccion1, direccion2, idusuariocrea)
            VALUES (p_idcliente, 'P', p_linea1, coalesce(p_linea2, ''), p_usuario)
            RETURNING iddireccion INTO v_id;
        END IF;
    ELSIF p_nuevo THEN
        INSERT INTO clientes_direcciones (idcliente, tipo, direccion1, direccion2, estado, idusuariocrea)
        VALUES (p_idcliente, 'E', p_linea1, coalesce(p_linea2, ''), CASE WHEN p_estado = 'I' THEN 'I' ELSE 'A' END, p_usuario)
        RETURNING iddireccion INTO v_id;
    ELSE
        UPDATE clientes_direcciones
           SET direccion1 = p_linea1, direccion2 = coalesce(p_linea2, ''), estado = CASE WHEN p_estado = 'I' THEN 'I' ELSE 'A' END,
               idusuariomodifica = p_usuario, fechamodifica = localtimestamp
         WHERE iddireccion = p_iddireccion AND idcliente = p_idcliente AND tipo = 'E';
        IF NOT FOUND THEN
            RETURN 'LA DIRECCION DE ENTREGA NO EXISTE';
        END IF;
    END IF;
    PERFORM ubicar_direccion(v_id, p_idpais, p_idestado, p_idciudad, p_cp);
    IF p_principal THEN
        UPDATE clientes SET direccion = direccion_unida(p_linea1, p_linea2), idusuariomodifica = p_usuario,
                            fechamodifica = localtimestamp
         WHERE idcliente = p_idcliente;
    END IF;
    RETURN '';
END $$;
