-- Files one negotiated-price agreement (right VC2) in the customer's own special list, created (not
-- for all customers, bound to the customer) when the customer has none: the presentation's line
-- priced at the authorized price per kilogram × the presentation's weight, pending authorization,
-- with the agreed volumes, the kilogram prices and the comments (first 200 characters). A line of the
-- presentation already in that list is replaced. Error '' = filed; otherwise the reason.
CREATE OR REPLACE FUNCTION xopsetlp25(p_idcliente text, p_idpresentacion integer, p_desde date, p_vence date,
                                      p_kgmensual numeric DEFAULT 0, p_kgtotal numeric DEFAULT 0,
                                      p_precioan numeric DEFAULT 0, p_precioau numeric DEFAULT 0,
                                      p_costor numeric DEFAULT 0, p_comentarios text DEFAULT '',
                                      p_idusuario text DEFAULT NULL)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
    c clientes%ROWTYPE;
    p presentaciones%ROWTYPE;
    v_lista integer;
    v_precio numeric;
    v_general numeric;
    d listas_precios_det%ROWTYPE;
BEGIN
    IF NOT permiso_usuario(v_usuario, 'VC2') THEN
        RETURN QUERY SELECT * FROM rechazo(texto_sin_permiso('VC2'));
        RETURN;
    END IF;
    SELECT * INTO c FROM clientes WHERE idcliente = btrim(coalesce(p_idcliente, ''));
    IF NOT FOUND THEN
        RETURN QUERY SELECT * FROM rechazo('EL CLIENTE NO EXISTE');
        RETURN;
    END IF;
    SELECT * INTO p FROM presentaciones WHERE idpresentacion = p_idpresentacion;
    IF NOT FOUND OR p.estado <> 'A' THEN
        RETURN QUERY SELECT * FROM rechazo('LA PRESENTACION NO EXISTE O NO ESTA ACTIVA');
        RETURN;
    END IF;
    IF p_desde IS NULL OR p_vence IS NULL OR p_vence < p_desde THEN
        RETURN QUERY SELECT * FROM rechazo('EL RANGO DE FECHAS ES INCORRECTO');
        RETURN;
    END IF;
    IF coalesce(p_precioau, 0) <= 0 THEN
        RETURN QUERY SELECT * FROM rechazo('NO VIENE EL PRECIO AUTORIZADO');
        RETURN;
    END IF;
    IF coalesce(p_kgmensual, 0) < 0 OR coalesce(p_kgtotal, 0) < 0 OR coalesce(p_precioan, 0) < 0 OR coalesce(p_costor, 0) < 0 THEN
        RETURN QUERY SELECT * FROM rechazo('LOS VOLUMENES Y PRECIOS NO PUEDEN SER NEGATIVOS');
        RETURN;
    END IF;
    IF coalesce(p.peso, 0) <= 0 THEN
        RETURN QUERY SELECT * FROM rechazo('LA PRESENTACION NO TIENE PESO, NO SE PUEDE CALCULAR SU PRECIO');
        RETURN;
    END IF;
    v_precio := round(p_precioau * p.peso, 6);

    -- The customer row is the lock: two imports of one customer do not create two lists.
    PERFORM 1 FROM clientes WHERE idcliente = c.idcliente FOR UPDATE;
    SELECT idlistaprecios INTO v_lista FROM listas_precios WHERE idcliente_propio = c.idcliente;
    IF v_lista IS NULL THEN
        LOOP
            v_lista := nextval('listas_precios_correlativo');
            EXIT WHEN NOT EXISTS (SELECT 1 FROM listas_precios WHERE idlistaprecios = v_lista);
        END LOOP;
        INSERT INTO listas_precios (idlistaprecios, sistema, descripcion, idmoneda, estado, todos, online, idusuariocrea, idcliente_propio)
        VALUES (v_lista, 0, left('PRECIOS NEGOCIADOS ' || c.idcliente || ' ' || c.nombre, 200),
                (SELECT s.moneda_venta FROM sysdata s LIMIT 1), 'A', 'N', 0, v_usuario, c.idcliente);
        INSERT INTO listas_precios_clientes (idlistaprecios, idcliente, idusuariocrea) VALUES (v_lista, c.idcliente, v_usuario)
        ON CONFLICT DO NOTHING;
    END IF;

    SELECT g.precio INTO v_general FROM listas_precios_det g
     WHERE g.idlistaprecios = 0 AND g.idpresentacion = p.idpresentacion AND g.idzona = 0;
    SELECT * INTO d FROM listas_precios_det
     WHERE idlistaprecios = v_lista AND idpresentacion = p.idpresentacion AND idzona = 0 FOR UPDATE;
    IF d.idtabla IS NULL THEN
        INSERT INTO listas_precios_det (idlistaprecios, idpresentacion, idzona, precio, estado, idusuariocrea)
        VALUES (v_lista, p.idpresentacion, 0, v_precio, 'P', v_usuario)
        RETURNING * INTO d;
        d.precio := NULL;
    END IF;
    UPDATE listas_precios_det
       SET precio = v_precio,
           descuento = CASE WHEN coalesce(v_general, 0) = 0 THEN 0
                            ELSE greatest(-999.9999, least(999.9999, round((1 - v_precio / v_general) * 100, 4))) END,
           desde = p_desde, vence = p_vence, estado = 'P', idusuarioautoriza = NULL, fechaautoriza = NULL,
           kgmensual = coalesce(p_kgmensual, 0), kgtotal = coalesce(p_kgtotal, 0),
           precioan = coalesce(p_precioan, 0), prea = CASE WHEN v_general IS NULL THEN NULL ELSE round(v_general / p.peso, 6) END,
           precioau = p_precioau, costor = coalesce(p_costor, 0), comentarios = left(coalesce(p_comentarios, ''), 200)
     WHERE idtabla = d.idtabla;
    INSERT INTO listas_precios_historial (idtabla, idlistaprecios, idpresentacion, idzona, precio_anterior, precio_nuevo,
                                          idusuario, notas, origen)
    VALUES (d.idtabla, v_lista, p.idpresentacion, 0, d.precio, v_precio, v_usuario, left(coalesce(p_comentarios, ''), 200), 'LP25');
    RETURN QUERY SELECT ''::text;
END $$;
