-- Saves one line of a system list from the price editor: price and minimum (tax included), their
-- margins, the pricing type and the clearance mark. A change of price or minimum needs a note; every
-- save leaves a row in the price history. ERROR 0 = saved; otherwise ERRDESC says why not.
CREATE OR REPLACE FUNCTION xopsetlistasprecios_h(p_idtabla integer, p_precio numeric, p_margen numeric,
                                                 p_minimo numeric, p_margen_minimo numeric, p_tipo text,
                                                 p_usuario text DEFAULT NULL, p_liquidacion integer DEFAULT 0,
                                                 p_notas text DEFAULT '')
RETURNS TABLE ("ERROR" integer, "ERRDESC" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_usuario);
    d listas_precios_det%ROWTYPE;
    v_sistema smallint;
    v_tipo text := upper(btrim(coalesce(p_tipo, '')));
BEGIN
    IF NOT permiso_usuario(v_usuario, 'AD02') THEN
        RETURN QUERY SELECT * FROM rechazo_error(1, texto_sin_permiso('AD02'));
        RETURN;
    END IF;
    SELECT * INTO d FROM listas_precios_det WHERE idtabla = p_idtabla FOR UPDATE;
    SELECT l.sistema INTO v_sistema FROM listas_precios l WHERE l.idlistaprecios = d.idlistaprecios;
    IF d.idtabla IS NULL OR v_sistema IS DISTINCT FROM 1::smallint THEN
        RETURN QUERY SELECT * FROM rechazo_error(1, 'EL PRECIO NO EXISTE EN UNA LISTA DE SISTEMA');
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
    IF v_tipo NOT IN ('D', 'M') OR coalesce(p_liquidacion, -1) NOT IN (0, 1) THEN
        RETURN QUERY SELECT * FROM rechazo_error(1, 'EL TIPO DE PRECIO NO ES VALIDO');
        RETURN;
    END IF;
    IF (p_precio <> d.precio OR p_minimo IS DISTINCT FROM d.preciominimo) AND btrim(coalesce(p_notas, '')) = '' THEN
        RETURN QUERY SELECT * FROM rechazo_error(1, 'Debe justificar el porque del cambio de precio, Ingrese NOTAS');
        RETURN;
    END IF;
    UPDATE listas_precios_det
       SET precio = p_precio, preciominimo = p_minimo, margen = p_margen, margen_minimo = p_margen_minimo, tipo = v_tipo,
           liquidacion = p_liquidacion, idusuariomodifica = v_usuario, fechamodifica = localtimestamp
     WHERE idtabla = p_idtabla;
    INSERT INTO listas_precios_historial (idtabla, idlistaprecios, idpresentacion, idzona, precio_anterior, precio_nuevo,
                                          minimo_anterior, minimo_nuevo, idusuario, notas, origen)
    VALUES (d.idtabla, d.idlistaprecios, d.idpresentacion, d.idzona, d.precio, p_precio, d.preciominimo, p_minimo,
            v_usuario, coalesce(p_notas, ''), 'H');
    RETURN QUERY SELECT 0, ''::text;
END $$;
