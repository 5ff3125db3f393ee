-- Sets the price and minimum (tax included) of one presentation in a system list, as the template
-- import sends them, with the user's reason as the note; a presentation the list lacks gets its line.
-- Special lists are never priced this way: their prices pass through authorization. ERROR 0 = saved.
CREATE OR REPLACE FUNCTION xopsetlistasprecios_09(p_idlistaprecios integer, p_idpresentacion integer, p_precio numeric,
                                                  p_minimo numeric, p_usuario text DEFAULT NULL, p_notas text DEFAULT '')
RETURNS TABLE ("ERROR" integer, "ERRDESC" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_usuario);
    d listas_precios_det%ROWTYPE;
    v_sistema smallint;
BEGIN
    IF NOT permiso_usuario(v_usuario, 'AD02') THEN
        RETURN QUERY SELECT * FROM rechazo_error(1, texto_sin_permiso('AD02'));
        RETURN;
    END IF;
    SELECT l.sistema INTO v_sistema FROM listas_precios l WHERE l.idlistaprecios = p_idlistaprecios;
    IF v_sistema IS DISTINCT FROM 1::smallint THEN
        RETURN QUERY SELECT * FROM rechazo_error(1, 'SOLO SE CARGAN PRECIOS DE LISTAS DE SISTEMA');
        RETURN;
    END IF;
    IF btrim(coalesce(p_notas, '')) = '' THEN
        RETURN QUERY SELECT * FROM rechazo_error(1, 'Debe ingresar un motivo de cambio');
        RETURN;
    END IF;
    IF p_precio IS NULL OR p_minimo IS NULL OR p_precio < 0 OR p_minimo < 0 THEN
        RETURN QUERY SELECT * FROM rechazo_error(1, 'EL PRECIO Y EL MINIMO NO PUEDEN SER NEGATIVOS');
        RETURN;
    END IF;
    IF p_precio < p_minimo THEN
        RETURN QUERY SELECT * FROM rechazo_error(1, 'El precio minimo debe ser menor al precio regular');
        RETURN;
    END IF;
    PERFORM 1 FROM presentaciones WHERE idpresentacion = p_idpresentacion AND estado = 'A';
    IF NOT FOUND THEN
        RETURN QUERY SELECT * FROM rechazo_error(1, 'LA PRESENTACION NO EXISTE O ESTA INACTIVA');
        RETURN;
    END IF;
    SELECT * INTO d FROM listas_precios_det
     WHERE idlistaprecios = p_idlistaprecios AND idpresentacion = p_idpresentacion AND idzona = 0 FOR UPDATE;
    IF FOUND THEN
        UPDATE listas_precios_det
           SET precio = p_precio, preciominimo = p_minimo, idusuariomodifica = v_usuario, fechamodifica = localtimestamp
         WHERE idtabla = d.idtabla;
    ELSE
        INSERT INTO listas_precios_det (idlistaprecios, idpresentacion, idzona, precio, preciominimo, estado, tipo, idusuariocrea)
        VALUES (p_idlistaprecios, p_idpresentacion, 0, p_precio, p_minimo, 'A', 'D', v_usuario)
        ON CONFLICT (idlistaprecios, idpresentacion, idzona)
        DO UPDATE SET precio = EXCLUDED.precio, preciominimo = EXCLUDED.preciominimo, idusuariomodifica = v_usuario,
                      fechamodifica = localtimestamp
        RETURNING * INTO d;
        d.precio := NULL;
        d.preciominimo := NULL;
    END IF;
    INSERT INTO listas_precios_historial (idtabla, idlistaprecios, idpresentacion, idzona, precio_anterior, precio_nuevo,
                                          minimo_anterior, minimo_nuevo, idusuario, notas, origen)
    VALUES (d.idtabla, p_idlistaprecios, p_idpresentacion, 0, d.precio, p_precio, d.preciominimo, p_minimo,
            v_usuario, p_notas, '09');
    RETURN QUERY SELECT 0, ''::text;
END $$;
