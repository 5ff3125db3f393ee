-- '04' a new terminal of a definition: it sells from the definition's series and warehouse.
CREATE OR REPLACE FUNCTION xopsetventaspos_04(p_idequipo text, p_idcaja integer, p_idpos integer, p_estado text,
                                              p_idusuario text DEFAULT '')
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
    v_def pos_definiciones;
    v_equipo text := upper(btrim(coalesce(p_idequipo, '')));
    v_error text;
BEGIN
    IF NOT usuario_tiene_acceso(v_usuario, 'VC17') THEN
        RETURN QUERY SELECT * FROM rechazo(texto_sin_acceso('VC17'));
        RETURN;
    END IF;
    IF v_equipo = '' THEN
        RETURN QUERY SELECT * FROM rechazo('INGRESE EL NOMBRE DEL EQUIPO');
        RETURN;
    END IF;
    v_error := pos_revisar_equipo(p_idcaja, p_estado);
    IF v_error <> '' THEN
        RETURN QUERY SELECT * FROM rechazo(v_error);
        RETURN;
    END IF;
    SELECT * INTO v_def FROM pos_definiciones d WHERE d.idpos = p_idpos FOR SHARE;
    IF NOT FOUND THEN
        RETURN QUERY SELECT * FROM rechazo('LA DEFINICION DE POS NO EXISTE');
        RETURN;
    END IF;
    IF v_def.serie IS NULL OR v_def.idbodega IS NULL THEN
        RETURN QUERY SELECT * FROM rechazo('LA DEFINICION DE POS NO TIENE SERIE DE PEDIDOS NI BODEGA, CONSULTE CON EL ADMINISTRADOR DEL SISTEMA');
        RETURN;
    END IF;
    IF EXISTS (SELECT 1 FROM ventas_pos v WHERE upper(v.idequipo) = v_equipo) THEN
        RETURN QUERY SELECT * FROM rechazo('EL EQUIPO ' || v_equipo || ' YA ESTA DEFINIDO COMO PUNTO DE VENTA');
        RETURN;
    END IF;
    INSERT INTO ventas_pos (idequipo, nombre, serie, idbodega, idcaja, estado, iddefinicion, idusuariocrea, fechacrea)
    VALUES (v_equipo, v_equipo, v_def.serie, v_def.idbodega, p_idcaja, p_estado, p_idpos, v_usuario, localtimestamp(0));
    RETURN QUERY SELECT ''::text;
END $$;
