-- What the seller catalog's writes share: the seller record's checks.
CREATE OR REPLACE FUNCTION revisar_vendedor(p_idvendedor text, p_nombre text, p_estado text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE
        WHEN btrim(coalesce(p_idvendedor, '')) = '' OR length(p_idvendedor) > 5 THEN 'INGRESE UN CODIGO VALIDO'
        WHEN length(btrim(coalesce(p_nombre, ''))) <= 6 OR length(p_nombre) > 100 THEN 'INGRESE UN NOMBRE VALIDO'
        WHEN coalesce(p_estado, '') NOT IN ('A', 'I') THEN 'EL ESTADO DEBE SER A O I'
        ELSE '' END
$$;

-- The commission rate of a seller on a sale: the customer's own rate first, else the rate for all
-- customers, valid on the sale's moment. A rate covers its last day whole (before the next day).
CREATE OR REPLACE FUNCTION tasa_comision_vendedor(p_idvendedor text, p_idcliente text, p_fecha timestamp)
RETURNS numeric LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_tasa numeric;
BEGIN
    SELECT t.comision INTO v_tasa
    FROM vendedores_comisiones t
    WHERE t.idvendedor = p_idvendedor
      AND (t.idcliente IS NULL OR t.idcliente = p_idcliente)
      AND p_fecha >= t.desde AND p_fecha < t.hasta + 1
    ORDER BY t.idcliente IS NULL, t.desde DESC, t.idtabla DESC
    LIMIT 1;
    RETURN v_tasa;
END $$;

-- A commission rate's checks, as the add and the change share them: '' when it may be stored.
CREATE OR REPLACE FUNCTION revisar_comision(p_desde timestamp, p_hasta timestamp, p_idvendedor text, p_comision numeric,
                                            p_idcliente text) RETURNS text
LANGUAGE plpgsql STABLE AS $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM vendedores WHERE idvendedor = p_idvendedor) THEN
        RETURN 'EL VENDEDOR NO EXISTE';
    END IF;
    IF p_comision IS NULL OR p_comision <= 0 THEN
        RETURN 'La Comision debe ser Mayor a CERO';
    END IF;
    IF p_comision > 100 THEN
        RETURN 'LA COMISION NO PUEDE PASAR DE 100';
    END IF;
    IF p_desde IS NULL OR p_hasta IS NULL OR p_hasta::date < p_desde::date THEN
        RETURN 'LA FECHA FINAL DEBE SER IGUAL O POSTERIOR A LA INICIAL';
    END IF;
    IF coalesce(p_idcliente, '') <> '' AND NOT EXISTS (SELECT 1 FROM clientes WHERE idcliente = p_idcliente) THEN
        RETURN 'EL CLIENTE NO EXISTE';
    END IF;
    RETURN '';
END $$;

-- Adds a commission rate to a seller (p_nuevo), on one customer or on all ("" customer), or changes the
-- seller's rate p_idtabla: '' or the refusal. The right VC0 goes before the rate's checks.
CREATE OR REPLACE FUNCTION grabar_comision(p_usuario text, p_nuevo boolean, p_idtabla integer, p_desde timestamp,
                                           p_hasta timestamp, p_idvendedor text, p_comision numeric, p_idcliente text)
RETURNS text LANGUAGE plpgsql AS $$
DECLARE
    v_falla text;
BEGIN
    IF NOT usuario_tiene_acceso(p_usuario, 'VC0') THEN RETURN texto_sin_acceso('VC0'); END IF;
    v_falla := revisar_comision(p_desde, p_hasta, p_idvendedor, p_comision, p_idcliente);
    IF v_falla <> '' THEN RETURN v_falla; END IF;
    IF p_nuevo THEN
        INSERT INTO vendedores_comisiones (idvendedor, desde, hasta, comision, idcliente, idusuariocrea)
        VALUES (p_idvendedor, p_desde::date, p_hasta::date, p_comision, nullif(p_idcliente, ''), p_usuario);
    ELSE
        UPDATE vendedores_comisiones
        SET desde = p_desde::date, hasta = p_hasta::date, comision = p_comision, idcliente = nullif(p_idcliente, ''),
            idusuariomodifica = p_usuario, fechamodifica = localtimestamp
        WHERE idtabla = p_idtabla AND idvendedor = p_idvendedor;
        IF NOT FOUND THEN RETURN 'EL RANGO DE COMISION NO EXISTE'; END IF;
    END IF;
    RETURN '';
END $$;

-- Creates a seller (p_nuevo; the code kept as typed but in capitals, leading zeros included) or changes the
-- seller p_idvendedor, whose code never changes: '' or the refusal. The right VC0 goes before the record's checks.
CREATE OR REPLACE FUNCTION grabar_vendedor(p_usuario text, p_nuevo boolean, p_idvendedor text, p_nombre text, p_email text,
                                           p_telefonos text, p_movil text, p_telcasa text, p_estado text,
                                           p_idsegmentovta integer, p_idcanalvta integer)
RETURNS text LANGUAGE plpgsql AS $$
DECLARE
    v_falla text := CASE WHEN NOT usuario_tiene_acceso(p_usuario, 'VC0') THEN texto_sin_acceso('VC0')
                         ELSE revisar_vendedor(p_idvendedor, p_nombre, p_estado) END;
BEGIN
    IF v_falla <> '' THEN
        RETURN v_falla;
    END IF;
    IF NOT p_nuevo THEN
        UPDATE vendedores
        SET nombre = upper(p_nombre), email = lower(p_email), telefonos = upper(p_telefonos), movil = upper(p_movil),
            telcasa = upper(p_telcasa), estado = p_estado, idsegmentovta = coalesce(p_idsegmentovta, 0),
            idcanalvta = coalesce(p_idcanalvta, 0), idusuariomodifica = p_usuario, fechamodifica = localtimestamp
        WHERE idvendedor = p_idvendedor;
        RETURN CASE WHEN FOUND THEN '' ELSE 'EL VENDEDOR NO EXISTE' END;
    END IF;
    INSERT INTO vendedores (idvendedor, nombre, email, telefonos, movil, telcasa, estado, idsegmentovta, idcanalvta,
                            idusuariocrea)
    VALUES (upper(coalesce(p_idvendedor, '')), upper(p_nombre), lower(p_email), upper(p_telefonos), upper(p_movil),
            upper(p_telcasa), p_estado, coalesce(p_idsegmentovta, 0), coalesce(p_idcanalvta, 0), p_usuario)
    ON CONFLICT (idvendedor) DO NOTHING;
    RETURN CASE WHEN FOUND THEN '' ELSE 'EL CODIGO DE VENDEDOR YA EXISTE' END;
END $$;
