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
