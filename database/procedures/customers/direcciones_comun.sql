-- A place's code as the address boxes send it: without blanks, NULL for none.
CREATE OR REPLACE FUNCTION codigo_lugar(p_codigo text) RETURNS text LANGUAGE sql IMMUTABLE AS $$
    SELECT nullif(btrim(coalesce(p_codigo, '')), '')
$$;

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

-- Writes where a stored address is: its codes, the names of its state and city, and its postal code.
CREATE OR REPLACE FUNCTION ubicar_direccion(p_iddireccion integer, p_idpais text, p_idestado text, p_idciudad text, p_cp text)
RETURNS void LANGUAGE plpgsql AS $$
DECLARE
    v_pais text := upper(codigo_lugar(p_idpais));
    v_estado text := codigo_lugar(p_idestado);
    v_ciudad text := codigo_lugar(p_idciudad);
BEGIN
    -- In Guatemala the postal code is the city's code, whatever the box showed.
    UPDATE clientes_direcciones
       SET idpais = v_pais, idestado = v_estado, idciudad = v_ciudad,
           codigopostal = CASE WHEN v_pais = 'GT' THEN v_ciudad ELSE codigo_lugar(p_cp) END,
           departamento = (SELECT e.nombre FROM estados e WHERE e.idpais = v_pais AND e.idestado = v_estado),
           municipio = (SELECT c.nombre FROM ciudades c WHERE c.idpais = v_pais AND c.idestado = v_estado AND c.idciudad = v_ciudad)
     WHERE iddireccion = p_iddireccion;
END $$;

-- One address by its number, with the names of its place.
CREATE OR REPLACE FUNCTION direccion_con_lugar(p_iddireccion integer)
RETURNS TABLE ("Linea1" text, "Linea2" text, "IdPais" text, "Pais" text, "IdEstado" text, "Estado" text, "IdCiudad" text,
               "Ciudad" text, "CP" text, "IdUsuarioCrea" text, "FechaCrea" timestamp, "IdUsuarioModifica" text,
               "FechaModifica" timestamp, "Estatus" text)
LANGUAGE sql STABLE AS $$
    SELECT d.direccion1, d.direccion2, d.idpais, p.nombre, d.idestado, e.nombre, d.idciudad, c.nombre, d.codigopostal,
           d.idusuariocrea, d.fechacrea, d.idusuariomodifica, d.fechamodifica, d.estado::text
      FROM clientes_direcciones d
      LEFT JOIN paises p ON p.idpais = d.idpais
      LEFT JOIN estados e ON e.idpais = d.idpais AND e.idestado = d.idestado
      LEFT JOIN ciudades c ON c.idpais = d.idpais AND c.idestado = d.idestado AND c.idciudad = d.idciudad
     WHERE d.iddireccion = p_iddireccion
$$;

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
