-- Creates or changes the special price of a presentation in a special list (right VC2). The factor
-- is the server's: special ÷ general now, so a general price of 0 refuses the save. A new or changed
-- price waits for authorization ('P'); every save leaves a row in the price history.
-- ERROR 0 = saved; otherwise ERRDESC says why not.
CREATE OR REPLACE FUNCTION xopsetlistasprecios_o(p_idlistaprecios integer, p_idarticulo text, p_idpresentacion integer,
                                                 p_descuento numeric DEFAULT NULL, p_usuario text DEFAULT NULL,
                                                 p_precio numeric DEFAULT NULL, p_idmoneda text DEFAULT NULL)
RETURNS TABLE ("ERROR" integer, "ERRDESC" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_usuario);
    l listas_precios%ROWTYPE;
    d listas_precios_det%ROWTYPE;
    v_general numeric;
    v_descuento numeric;
BEGIN
    IF NOT permiso_usuario(v_usuario, 'VC2') THEN
        RETURN QUERY SELECT * FROM rechazo_error(1, texto_sin_permiso('VC2'));
        RETURN;
    END IF;
    SELECT * INTO l FROM listas_precios WHERE idlistaprecios = p_idlistaprecios;
    IF NOT FOUND OR l.sistema = 1 THEN
        RETURN QUERY SELECT * FROM rechazo_error(1, 'LA LISTA DE PRECIOS ESPECIAL NO EXISTE');
        RETURN;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM presentaciones p
                    WHERE p.idpresentacion = p_idpresentacion AND p.idarticulo = p_idarticulo AND p.estado = 'A') THEN
        RETURN QUERY SELECT * FROM rechazo_error(1, 'LA PRESENTACION NO EXISTE O NO ESTA ACTIVA');
        RETURN;
    END IF;
    IF p_precio IS NULL OR p_precio < 0 THEN
        RETURN QUERY SELECT * FROM rechazo_error(1, 'EL PRECIO ESPECIAL NO ES VALIDO');
        RETURN;
    END IF;
    SELECT g.precio INTO v_general FROM listas_precios_det g
     WHERE g.idlistaprecios = 0 AND g.idpresentacion = p_idpresentacion AND g.idzona = 0;
    IF coalesce(v_general, 0) = 0 THEN
        RETURN QUERY SELECT * FROM rechazo_error(1, 'EL PRECIO GENERAL ES CERO, NO SE PUEDE CALCULAR EL DESCUENTO');
        RETURN;
    END IF;
    v_descuento := round((1 - p_precio / v_general) * 100, 4);
    IF abs(v_descuento) >= 1000 THEN
        RETURN QUERY SELECT * FROM rechazo_error(1, 'EL PRECIO ESPECIAL NO ES VALIDO');
        RETURN;
    END IF;
    SELECT * INTO d FROM listas_precios_det
     WHERE idlistaprecios = p_idlistaprecios AND idpresentacion = p_idpresentacion AND idzona = 0
       FOR UPDATE;
    IF d.idtabla IS NULL THEN
        INSERT INTO listas_precios_det (idlistaprecios, idpresentacion, idzona, precio, descuento, estado, idusuariocrea)
        VALUES (p_idlistaprecios, p_idpresentacion, 0, p_precio, v_descuento, 'P', v_usuario)
        ON CONFLICT (idlistaprecios, idpresentacion, idzona) DO NOTHING
        RETURNING * INTO d;
        IF d.idtabla IS NULL THEN
            RETURN QUERY SELECT * FROM rechazo_error(1, 'EL ARTICULO YA EXISTE EN ESTE LISTADO');
            RETURN;
        END IF;
        INSERT INTO listas_precios_historial (idtabla, idlistaprecios, idpresentacion, idzona, precio_anterior, precio_nuevo,
                                              idusuario, origen)
        VALUES (d.idtabla, d.idlistaprecios, d.idpresentacion, 0, NULL, p_precio, v_usuario, 'O');
    ELSE
        UPDATE listas_precios_det
           SET precio = p_precio, descuento = v_descuento,
               estado = CASE WHEN precio = p_precio THEN estado ELSE 'P' END,
               idusuarioautoriza = CASE WHEN precio = p_precio THEN idusuarioautoriza END,
               fechaautoriza = CASE WHEN precio = p_precio THEN fechaautoriza END
         WHERE idtabla = d.idtabla;
        INSERT INTO listas_precios_historial (idtabla, idlistaprecios, idpresentacion, idzona, precio_anterior, precio_nuevo,
                                              idusuario, origen)
        VALUES (d.idtabla, d.idlistaprecios, d.idpresentacion, d.idzona, d.precio, p_precio, v_usuario, 'O');
    END IF;
    RETURN QUERY SELECT 0, ''::text;
END $$;
