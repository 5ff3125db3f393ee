-- The POS definitions catalog's writes (menu right VC17); each answers Error, '' when done.

CREATE OR REPLACE FUNCTION pos_revisar_definicion(p_descripcion text, p_tipo text, p_negativos text, p_aumento numeric,
                                                  p_estado text) RETURNS text LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
    IF length(btrim(coalesce(p_descripcion, ''))) <= 5 THEN
        RETURN 'La descripcion debe ser mayor a 5 caracteres';
    END IF;
    IF coalesce(p_tipo, '') NOT IN ('E', 'A', 'R') THEN
        RETURN 'EL TIPO DE POS DEBE SER E, A O R';
    END IF;
    IF coalesce(p_negativos, '') NOT IN ('S', 'N') OR (p_negativos = 'S' AND p_tipo <> 'R') THEN
        RETURN 'SOLO UN POS RETAIL PUEDE ACEPTAR NEGATIVOS';
    END IF;
    IF p_aumento IS NULL OR p_aumento < 0 OR p_aumento >= 10000000000 THEN
        RETURN 'EL INCREMENTO DE PRECIO NO ES VALIDO';
    END IF;
    IF coalesce(p_estado, '') NOT IN ('A', 'I') THEN
        RETURN 'EL ESTADO DEBE SER A O I';
    END IF;
    RETURN '';
END $$;

-- Why a user may not store a definition ('' when he may): the catalog's right, then its values.
CREATE OR REPLACE FUNCTION pos_motivo_definicion(p_usuario text, p_descripcion text, p_tipo text, p_negativos text,
                                                 p_aumento numeric, p_estado text) RETURNS text LANGUAGE plpgsql STABLE AS $$
BEGIN
    IF NOT usuario_tiene_acceso(p_usuario, 'VC17') THEN
        RETURN texto_sin_acceso('VC17');
    END IF;
    RETURN pos_revisar_definicion(p_descripcion, p_tipo, p_negativos, p_aumento, p_estado);
END $$;

-- What a terminal new or changed must hold: an active cash box and a state. '' or the refusal.
CREATE OR REPLACE FUNCTION pos_revisar_equipo(p_idcaja integer, p_estado text) RETURNS text LANGUAGE sql STABLE AS $$
    SELECT CASE
        WHEN NOT EXISTS (SELECT 1 FROM cajas c WHERE c.idcaja = p_idcaja AND c.estado = 'A') THEN 'SELECCIONE UNA CAJA VALIDA PARA EL EQUIPO'
        WHEN coalesce(p_estado, '') NOT IN ('A', 'I') THEN 'EL ESTADO DEBE SER A O I'
        ELSE ''
    END
$$;

-- '01' a new definition.
CREATE OR REPLACE FUNCTION xopsetventaspos_01(p_descripcion text, p_tipo text, p_negativos text, p_aumento numeric,
                                              p_estado text, p_idusuario text DEFAULT '')
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
    v_error text := pos_motivo_definicion(v_usuario, p_descripcion, p_tipo, p_negativos, p_aumento, p_estado);
BEGIN
    IF v_error <> '' THEN
        RETURN QUERY SELECT v_error;
        RETURN;
    END IF;
    INSERT INTO pos_definiciones (descripcion, tipo, negativos, aumento, estado, idusuariocrea)
    VALUES (btrim(p_descripcion), p_tipo, p_negativos, p_aumento, p_estado, v_usuario);
    RETURN QUERY SELECT ''::text;
END $$;

-- '02' a definition changed.
CREATE OR REPLACE FUNCTION xopsetventaspos_02(p_idpos integer, p_descripcion text, p_tipo text, p_negativos text,
                                              p_aumento numeric, p_estado text, p_idusuario text DEFAULT '')
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
    v_error text := pos_motivo_definicion(v_usuario, p_descripcion, p_tipo, p_negativos, p_aumento, p_estado);
BEGIN
    IF v_error <> '' THEN
        RETURN QUERY SELECT v_error;
        RETURN;
    END IF;
    UPDATE pos_definiciones d
       SET descripcion = btrim(p_descripcion), tipo = p_tipo, negativos = p_negativos, aumento = p_aumento,
           estado = p_estado, idusuariomodifica = v_usuario, fechamodifica = localtimestamp(0)
     WHERE d.idpos = p_idpos;
    IF NOT FOUND THEN
        RETURN QUERY SELECT 'LA DEFINICION DE POS NO EXISTE'::text;
        RETURN;
    END IF;
    RETURN QUERY SELECT ''::text;
END $$;

-- '03' a definition deleted; one with terminals is kept (they would lose their series and warehouse).
CREATE OR REPLACE FUNCTION xopsetventaspos_03(p_idpos integer, p_idusuario text DEFAULT '')
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
BEGIN
    IF NOT usuario_tiene_acceso(v_usuario, 'VC17') THEN
        RETURN QUERY SELECT texto_sin_acceso('VC17');
        RETURN;
    END IF;
    PERFORM 1 FROM pos_definiciones d WHERE d.idpos = p_idpos FOR UPDATE;
    IF EXISTS (SELECT 1 FROM ventas_pos v WHERE v.iddefinicion = p_idpos) THEN
        RETURN QUERY SELECT 'LA DEFINICION DE POS TIENE EQUIPOS, ELIMINELOS PRIMERO'::text;
        RETURN;
    END IF;
    DELETE FROM pos_definiciones d WHERE d.idpos = p_idpos;
    RETURN QUERY SELECT ''::text;
END $$;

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
        RETURN QUERY SELECT texto_sin_acceso('VC17');
        RETURN;
    END IF;
    IF v_equipo = '' THEN
        RETURN QUERY SELECT 'INGRESE EL NOMBRE DEL EQUIPO'::text;
        RETURN;
    END IF;
    v_error := pos_revisar_equipo(p_idcaja, p_estado);
    IF v_error <> '' THEN
        RETURN QUERY SELECT v_error;
        RETURN;
    END IF;
    SELECT * INTO v_def FROM pos_definiciones d WHERE d.idpos = p_idpos FOR SHARE;
    IF NOT FOUND THEN
        RETURN QUERY SELECT 'LA DEFINICION DE POS NO EXISTE'::text;
        RETURN;
    END IF;
    IF v_def.serie IS NULL OR v_def.idbodega IS NULL THEN
        RETURN QUERY SELECT 'LA DEFINICION DE POS NO TIENE SERIE DE PEDIDOS NI BODEGA, CONSULTE CON EL ADMINISTRADOR DEL SISTEMA'::text;
        RETURN;
    END IF;
    IF EXISTS (SELECT 1 FROM ventas_pos v WHERE upper(v.idequipo) = v_equipo) THEN
        RETURN QUERY SELECT ('EL EQUIPO ' || v_equipo || ' YA ESTA DEFINIDO COMO PUNTO DE VENTA')::text;
        RETURN;
    END IF;
    INSERT INTO ventas_pos (idequipo, nombre, serie, idbodega, idcaja, estado, iddefinicion, idusuariocrea, fechacrea)
    VALUES (v_equipo, v_equipo, v_def.serie, v_def.idbodega, p_idcaja, p_estado, p_idpos, v_usuario, localtimestamp(0));
    RETURN QUERY SELECT ''::text;
END $$;

-- '05' a terminal's cash box and state changed.
CREATE OR REPLACE FUNCTION xopsetventaspos_05(p_idequipo text, p_idcaja integer, p_idpos integer, p_estado text,
                                              p_idusuario text DEFAULT '')
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
    v_error text;
BEGIN
    IF NOT usuario_tiene_acceso(v_usuario, 'VC17') THEN
        RETURN QUERY SELECT texto_sin_acceso('VC17');
        RETURN;
    END IF;
    v_error := pos_revisar_equipo(p_idcaja, p_estado);
    IF v_error <> '' THEN
        RETURN QUERY SELECT v_error;
        RETURN;
    END IF;
    UPDATE ventas_pos v
       SET idcaja = p_idcaja, estado = p_estado, idusuariomodifica = v_usuario, fechamodifica = localtimestamp(0)
     WHERE upper(v.idequipo) = upper(btrim(coalesce(p_idequipo, ''))) AND v.iddefinicion = p_idpos;
    IF NOT FOUND THEN
        RETURN QUERY SELECT 'EL EQUIPO NO ESTA DEFINIDO EN ESTE PUNTO DE VENTA'::text;
        RETURN;
    END IF;
    RETURN QUERY SELECT ''::text;
END $$;

-- '06' a terminal deleted.
CREATE OR REPLACE FUNCTION xopsetventaspos_06(p_idequipo text, p_idusuario text DEFAULT '')
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
BEGIN
    IF NOT usuario_tiene_acceso(v_usuario, 'VC17') THEN
        RETURN QUERY SELECT texto_sin_acceso('VC17');
        RETURN;
    END IF;
    -- A terminal that has sold keeps its row (its sale numbers name it); it is made inactive instead.
    IF EXISTS (SELECT 1 FROM pedidos_numeros n JOIN ventas_pos v ON v.idpos = n.idpos
                WHERE upper(v.idequipo) = upper(btrim(coalesce(p_idequipo, '')))) THEN
        RETURN QUERY SELECT 'EL EQUIPO YA REGISTRO VENTAS, DESACTIVELO EN LUGAR DE ELIMINARLO'::text;
        RETURN;
    END IF;
    DELETE FROM ventas_pos v WHERE upper(v.idequipo) = upper(btrim(coalesce(p_idequipo, '')));
    RETURN QUERY SELECT ''::text;
END $$;
