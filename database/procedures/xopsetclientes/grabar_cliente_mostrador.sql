-- A counter customer as the counter's close saves it: 'B' when "CLIENTE NUEVO" is ticked, 'C' to
-- change one. The number is the one 'G' proposed; the customer code is 'M' and that number.
CREATE OR REPLACE FUNCTION grabar_cliente_mostrador(
    p_nuevo boolean, p_tcliente integer, p_nombre text, p_direccion text, p_nit text, p_razon text, p_telefono text,
    p_email text, p_perceptor text, p_feidtipodocumento text, p_fenumerodocumento text, p_postalcode text, p_idactividad text)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario();
    v_ccf boolean := coalesce((SELECT p.valor FROM parametros p WHERE p.parametro = 'CCF'), '') = 'S';
    v_nombre text := upper(btrim(coalesce(p_nombre, '')));
    v_direccion text := upper(btrim(coalesce(p_direccion, '')));
    v_nit text := upper(btrim(coalesce(p_nit, '')));
    v_tipo text := nullif(btrim(coalesce(p_feidtipodocumento, '')), '');
    v_documento text := nullif(upper(btrim(coalesce(p_fenumerodocumento, ''))), '');
    v_c clientes;
    v_vendedor text;
BEGIN
    IF NOT usuario_tiene_acceso(v_usuario, 'VM4') THEN
        RETURN QUERY SELECT * FROM rechazo(texto_sin_acceso('VM4')); RETURN;
    END IF;
    IF coalesce(p_tcliente, 0) <= 0 THEN
        RETURN QUERY SELECT * FROM rechazo('SELECCIONE UN CLIENTE VALIDO'); RETURN;
    END IF;
    IF length(v_nombre) <= 5 THEN
        RETURN QUERY SELECT * FROM rechazo('INGRESE UN NOMBRE VALIDO'); RETURN;
    END IF;
    IF v_tipo IS NOT NULL AND NOT EXISTS (SELECT 1 FROM fe_tipos_documento t WHERE t.idtipodocumento = v_tipo) THEN
        RETURN QUERY SELECT * FROM rechazo('EL TIPO DE DOCUMENTO ' || v_tipo || ' NO EXISTE'); RETURN;
    END IF;

    -- A retry of the same close finds the customer its first try created: it is changed, never doubled.
    SELECT * INTO v_c FROM clientes c WHERE c.tcliente = p_tcliente FOR UPDATE;
    IF FOUND AND NOT v_c.pos THEN
        RETURN QUERY SELECT * FROM rechazo('EL CLIENTE ' || p_tcliente || ' NO ES UN CLIENTE DE MOSTRADOR'); RETURN;
    END IF;
    IF NOT FOUND AND NOT p_nuevo THEN
        RETURN QUERY SELECT * FROM rechazo('EL CLIENTE ' || p_tcliente || ' NO EXISTE, MARQUE CLIENTE NUEVO'); RETURN;
    END IF;

    IF v_c.idcliente IS NULL THEN
        SELECT u.idvendedor INTO v_vendedor FROM usuarios u WHERE u.idusuario = v_usuario;
        IF v_vendedor IS NULL THEN
            RETURN QUERY SELECT * FROM rechazo('EL USUARIO NO TIENE UN VENDEDOR ASIGNADO'); RETURN;
        END IF;
        INSERT INTO clientes (idcliente, nombre, razonsocial, direccion, telefono, nit, nrc, mail, idvendedor, agenteperceptor,
                              feidtipodocumento, fenumerodocumento, codigopostal, idactividad, pos, tcliente, idusuariocrea)
        VALUES (idcliente_mostrador(p_tcliente), v_nombre, nullif(btrim(coalesce(p_razon, '')), ''), v_direccion,
                btrim(coalesce(p_telefono, '')),
                -- Under CCF the box holds the registration number; the tax number is the document's.
                CASE WHEN v_ccf THEN coalesce(v_documento, 'C/F') ELSE coalesce(nullif(v_nit, ''), CASE WHEN v_tipo = 'NIT' THEN v_documento END, 'C/F') END,
                CASE WHEN v_ccf THEN nullif(v_nit, '') END,
                nullif(lower(btrim(coalesce(p_email, ''))), ''), v_vendedor,
                CASE WHEN p_perceptor = 'S' THEN 'S' ELSE 'N' END, v_tipo, v_documento,
                nullif(btrim(coalesce(p_postalcode, '')), ''), nullif(btrim(coalesce(p_idactividad, '')), ''),
                true, p_tcliente, v_usuario);
    ELSE
        UPDATE clientes c SET
            nombre = v_nombre, razonsocial = nullif(btrim(coalesce(p_razon, '')), ''), direccion = v_direccion,
            telefono = btrim(coalesce(p_telefono, '')),
            nit = CASE WHEN v_ccf THEN coalesce(v_documento, c.nit)
                       ELSE coalesce(nullif(v_nit, ''), CASE WHEN v_tipo = 'NIT' THEN v_documento END, c.nit) END,
            nrc = CASE WHEN v_ccf THEN nullif(v_nit, '') ELSE c.nrc END,
            mail = nullif(lower(btrim(coalesce(p_email, ''))), ''),
            agenteperceptor = CASE WHEN p_perceptor = 'S' THEN 'S' ELSE 'N' END,
            feidtipodocumento = v_tipo, fenumerodocumento = v_documento,
            codigopostal = nullif(btrim(coalesce(p_postalcode, '')), ''),
            idactividad = nullif(btrim(coalesce(p_idactividad, '')), ''),
            idusuariomodifica = v_usuario, fechamodifica = localtimestamp(0)
         WHERE c.idcliente = v_c.idcliente;
    END IF;
    RETURN QUERY SELECT ''::text;
END $$;
