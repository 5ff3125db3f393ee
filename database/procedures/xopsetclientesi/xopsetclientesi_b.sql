-- Stores the changes of a customer record and marks them for the change log of this session.
CREATE OR REPLACE FUNCTION xopsetclientesi_b(
    p_idcliente text, p_nombre text, p_direccion text, p_telefono text, p_fax text, p_nit text, p_nif text, p_mail text,
    p_retenedor text, p_idactividad text, p_vendedor text, p_idusuario text, p_pagos text, p_financiero text,
    p_juridico text, p_perceptor text, p_excento text, p_distribuidor text, p_general text, p_contacto text,
    p_autoriza text, p_limite numeric, p_dias integer, p_gracia integer, p_maxd numeric, p_idsegmentovta integer,
    p_idcanalvta integer, p_dia_pago text, p_detdesc text, p_fel integer, p_roc integer, p_feidtipodocumento text,
    p_fenumerodocumento text, p_cardcode text)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
    v_error text;
BEGIN
    IF NOT usuario_tiene_acceso(v_usuario, 'VC6') THEN
        RETURN QUERY SELECT * FROM rechazo(texto_sin_acceso('VC6'));
        RETURN;
    END IF;
    PERFORM 1 FROM clientes WHERE idcliente = p_idcliente FOR UPDATE;
    IF NOT FOUND THEN
        RETURN QUERY SELECT * FROM rechazo('EL CLIENTE NO EXISTE');
        RETURN;
    END IF;
    v_error := revisar_cliente(p_nombre, p_direccion, p_telefono, p_nit, p_idactividad, p_vendedor, p_limite, p_dias,
                               p_gracia, p_maxd, p_idsegmentovta, p_idcanalvta, p_dia_pago, p_fel, p_feidtipodocumento);
    IF v_error IS NOT NULL THEN
        RETURN QUERY SELECT * FROM rechazo(v_error);
        RETURN;
    END IF;
    UPDATE clientes SET
        nombre = p_nombre, direccion = p_direccion, telefono = p_telefono, fax = p_fax, nit = p_nit, nif = p_nif,
        mail = p_mail, retenedor = CASE WHEN p_retenedor = '1' THEN 1 ELSE 0 END, idactividad = nullif(p_idactividad, ''),
        giro = coalesce((SELECT a.actividad FROM fesv_actividades a WHERE a.idactividad = p_idactividad), giro),
        idvendedor = p_vendedor, pagos = p_pagos, financiero = p_financiero,
        juridico = CASE WHEN upper(p_juridico) = 'S' THEN 'S' ELSE 'N' END,
        agenteperceptor = CASE WHEN upper(p_perceptor) = 'S' THEN 'S' ELSE 'N' END,
        excento = CASE WHEN upper(p_excento) = 'S' THEN 'S' ELSE 'N' END,
        distribuidor = CASE WHEN upper(p_distribuidor) = 'S' THEN 'S' ELSE 'N' END,
        general = p_general, contacto = p_contacto, autoriza = CASE WHEN p_autoriza = '2' THEN 2 ELSE 1 END,
        limite = coalesce(p_limite, 0), dias = coalesce(p_dias, 0), gracia = coalesce(p_gracia, 0),
        maxd = coalesce(p_maxd, 0), idsegmentoventa = nullif(p_idsegmentovta, 0), idcanalventa = nullif(p_idcanalvta, 0),
        dia_pago = coalesce(p_dia_pago, ''), detdesc = CASE WHEN upper(p_detdesc) = 'S' THEN 'S' ELSE 'N' END,
        fel = nullif(p_fel, 0), roc = CASE WHEN p_roc = 1 THEN 1 ELSE 0 END,
        feidtipodocumento = nullif(p_feidtipodocumento, ''), fenumerodocumento = p_fenumerodocumento,
        cardcode = p_cardcode, idusuariomodifica = v_usuario, fechamodifica = localtimestamp
     WHERE idcliente = p_idcliente;
    INSERT INTO clientes_bitacora_pendiente (idcliente, idsesion) VALUES (p_idcliente, sesion_actual())
    ON CONFLICT (idcliente) DO UPDATE SET idsesion = EXCLUDED.idsesion, fecha = localtimestamp;
    RETURN QUERY SELECT ''::text;
END $$;
