-- Creates a customer under the next free code, with its principal address: the two lines when the
-- window sends them, else the address text. The code is taken last; two sessions never get the same.
CREATE OR REPLACE FUNCTION xopsetclientesi_a(
    p_nombre text, p_direccion text, p_telefono text, p_fax text, p_nit text, p_nif text, p_mail text, p_retenedor text,
    p_idactividad text, p_vendedor text, p_idusuario text, p_pagos text, p_financiero text, p_juridico text,
    p_perceptor text, p_excento text, p_distribuidor text, p_general text, p_contacto text, p_autoriza text,
    p_limite numeric, p_dias integer, p_gracia integer, p_maxd numeric, p_idsegmentovta integer, p_idcanalvta integer,
    p_dia_pago text, p_detdesc text, p_fel integer, p_roc integer, p_feidtipodocumento text, p_fenumerodocumento text,
    p_cardcode text, p_linea1 text DEFAULT NULL, p_linea2 text DEFAULT NULL)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
    v_error text;
    v_n bigint;
    v_codigo text;
BEGIN
    IF NOT usuario_tiene_acceso(v_usuario, 'VC6', 'VM0', 'VM28', 'VM17') THEN
        RETURN QUERY SELECT * FROM rechazo(texto_sin_acceso('VC6'));
        RETURN;
    END IF;
    v_error := revisar_cliente(p_nombre, p_direccion, p_telefono, p_nit, p_idactividad, p_vendedor, p_limite, p_dias,
                               p_gracia, p_maxd, p_idsegmentovta, p_idcanalvta, p_dia_pago, p_fel, p_feidtipodocumento);
    IF v_error IS NOT NULL THEN
        RETURN QUERY SELECT * FROM rechazo(v_error);
        RETURN;
    END IF;
    -- Codes written by hand (or by an import) are passed over.
    LOOP
        v_n := nextval('clientes_correlativo');
        v_codigo := lpad(v_n::text, greatest(5, length(v_n::text)), '0');
        EXIT WHEN NOT EXISTS (SELECT 1 FROM clientes WHERE idcliente = v_codigo);
    END LOOP;
    INSERT INTO clientes (idcliente, nombre, direccion, telefono, fax, nit, nif, mail, retenedor, idactividad, giro,
                          idvendedor, pagos, financiero, juridico, agenteperceptor, excento, distribuidor, general,
                          contacto, autoriza, limite, dias, gracia, maxd, idsegmentoventa, idcanalventa, dia_pago, detdesc,
                          fel, roc, feidtipodocumento, fenumerodocumento, cardcode, idusuariocrea, fechacrea)
    VALUES (v_codigo, p_nombre, p_direccion, p_telefono, p_fax, p_nit, p_nif, p_mail,
            CASE WHEN p_retenedor = '1' THEN 1 ELSE 0 END, nullif(p_idactividad, ''),
            (SELECT a.actividad FROM fesv_actividades a WHERE a.idactividad = p_idactividad), p_vendedor, p_pagos,
            p_financiero, CASE WHEN upper(p_juridico) = 'S' THEN 'S' ELSE 'N' END,
            CASE WHEN upper(p_perceptor) = 'S' THEN 'S' ELSE 'N' END, CASE WHEN upper(p_excento) = 'S' THEN 'S' ELSE 'N' END,
            CASE WHEN upper(p_distribuidor) = 'S' THEN 'S' ELSE 'N' END, p_general, p_contacto,
            CASE WHEN p_autoriza = '2' THEN 2 ELSE 1 END, coalesce(p_limite, 0), coalesce(p_dias, 0),
            coalesce(p_gracia, 0), coalesce(p_maxd, 0), nullif(p_idsegmentovta, 0), nullif(p_idcanalvta, 0),
            coalesce(p_dia_pago, ''), CASE WHEN upper(p_detdesc) = 'S' THEN 'S' ELSE 'N' END, nullif(p_fel, 0),
            CASE WHEN p_roc = 1 THEN 1 ELSE 0 END, nullif(p_feidtipodocumento, ''), p_fenumerodocumento, p_cardcode,
            v_usuario, localtimestamp);
    INSERT INTO clientes_direcciones (idcliente, tipo, direccion1, direccion2, idusuariocrea)
    VALUES (v_codigo, 'P', CASE WHEN p_linea1 IS NULL THEN p_direccion ELSE rtrim(p_linea1) END, rtrim(coalesce(p_linea2, '')),
            v_usuario);
    RETURN QUERY SELECT ''::text;
END $$;
