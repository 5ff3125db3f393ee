-- '05' a terminal's cash box and state changed.
CREATE OR REPLACE FUNCTION xopsetventaspos_05(p_idequipo text, p_idcaja integer, p_idpos integer, p_estado text,
                                              p_idusuario text DEFAULT '')
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
    v_error text;
BEGIN
    IF NOT usuario_tiene_acceso(v_usuario, 'VC17') THEN
        RETURN QUERY SELECT * FROM rechazo(texto_sin_acceso('VC17'));
        RETURN;
    END IF;
    v_error := pos_revisar_equipo(p_idcaja, p_estado);
    IF v_error <> '' THEN
        RETURN QUERY SELECT * FROM rechazo(v_error);
        RETURN;
    END IF;
    UPDATE ventas_pos v
       SET idcaja = p_idcaja, estado = p_estado, idusuariomodifica = v_usuario, fechamodifica = localtimestamp(0)
     WHERE upper(v.idequipo) = upper(btrim(coalesce(p_idequipo, ''))) AND v.iddefinicion = p_idpos;
    IF NOT FOUND THEN
        RETURN QUERY SELECT * FROM rechazo('EL EQUIPO NO ESTA DEFINIDO EN ESTE PUNTO DE VENTA');
        RETURN;
    END IF;
    RETURN QUERY SELECT ''::text;
END $$;
