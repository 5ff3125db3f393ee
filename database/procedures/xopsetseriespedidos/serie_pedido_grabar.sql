-- Stores an order series for xopSetSeriesPedidos '06' (new) and '05' (change). In single-series mode
-- (Parametros SFUnica = 'S') no series is created and the description and type of the one in use stay.
-- Answers the refusal, or ''.
CREATE OR REPLACE FUNCTION serie_pedido_grabar(
    p_nuevo boolean, p_usuario text, p_serie text, p_descripcion text, p_lineas integer, p_largo numeric,
    p_formato integer, p_tipo text, p_reservas text, p_maxdenabled text, p_maxd numeric)
RETURNS text LANGUAGE plpgsql AS $$
DECLARE
    v_serie text := upper(btrim(coalesce(p_serie, '')));
    v_unica boolean := coalesce((SELECT btrim(valor) FROM parametros WHERE parametro = 'SFUnica'), '') = 'S';
    a series_pedidos%ROWTYPE;
BEGIN
    IF NOT usuario_tiene_acceso(p_usuario, 'VC10') THEN
        RETURN texto_sin_acceso('VC10');
    END IF;
    IF v_serie = '' THEN RETURN 'INGRESE UNA SERIE VALIDA'; END IF;
    IF length(btrim(coalesce(p_descripcion, ''))) <= 5 THEN RETURN 'LA DESCRIPCION DEBE TENER MAS DE 5 CARACTERES'; END IF;
    IF coalesce(p_lineas, 0) <= 0 THEN RETURN 'INGRESE UN NUMERO DE LINEAS'; END IF;
    IF coalesce(p_largo, 0) < 0 THEN RETURN 'EL LARGO DE LA HOJA NO PUEDE SER NEGATIVO'; END IF;
    IF NOT EXISTS (SELECT 1 FROM series_pedidosformatos WHERE idformato = p_formato) THEN
        RETURN 'DEBE SELECCIONAR UN FORMATO DE IMPRESION';
    END IF;
    IF coalesce(p_tipo, '') NOT IN ('POS', 'VTA') THEN RETURN 'DEBE SELECCIONAR UN TIPO DE PEDIDO'; END IF;
    IF coalesce(p_maxd, 0) NOT BETWEEN 0 AND 100 THEN RETURN 'EL DESCUENTO MAXIMO DEBE ESTAR ENTRE 0 Y 100'; END IF;
    IF coalesce(p_reservas, 'N') NOT IN ('S', 'N') OR coalesce(p_maxdenabled, 'N') NOT IN ('S', 'N') THEN
        RETURN 'VALOR NO VALIDO EN RESERVAS O CONTROL DE DESCUENTOS';
    END IF;

    IF p_nuevo THEN
        IF v_unica THEN RETURN 'EN MODO DE SERIE UNICA NO SE CREAN SERIES DE PEDIDOS'; END IF;
        IF EXISTS (SELECT 1 FROM series_pedidos WHERE serie = v_serie) THEN
            RETURN 'LA SERIE ' || v_serie || ' YA EXISTE';
        END IF;
        INSERT INTO series_pedidos (serie, descripcion, lineas, largo, formato, tipo, reservas, maxdenabled, maxd, idusuariocrea)
        VALUES (v_serie, btrim(p_descripcion), p_lineas, coalesce(p_largo, 0), p_formato, p_tipo, coalesce(p_reservas, 'N'),
                coalesce(p_maxdenabled, 'N'), coalesce(p_maxd, 0), p_usuario);
        RETURN '';
    END IF;

    SELECT * INTO a FROM series_pedidos WHERE serie = v_serie FOR UPDATE;
    IF NOT FOUND THEN RETURN 'LA SERIE ' || v_serie || ' NO EXISTE'; END IF;
    IF v_unica AND (a.descripcion <> btrim(p_descripcion) OR a.tipo <> p_tipo) THEN
        RETURN 'EN MODO DE SERIE UNICA NO SE CAMBIAN LA DESCRIPCION NI EL TIPO DE LA SERIE';
    END IF;
    IF a.tipo <> p_tipo AND (a.modifica = 'N' OR EXISTS (SELECT 1 FROM pedidos_enc WHERE serie = v_serie)) THEN
        RETURN 'LA SERIE YA TIENE PEDIDOS: NO SE PUEDE CAMBIAR SU TIPO';
    END IF;
    UPDATE series_pedidos SET
        descripcion = btrim(p_descripcion), lineas = p_lineas, largo = coalesce(p_largo, 0), formato = p_formato,
        tipo = p_tipo, reservas = coalesce(p_reservas, 'N'), maxdenabled = coalesce(p_maxdenabled, 'N'),
        maxd = coalesce(p_maxd, 0), idusuariomodifica = p_usuario, fechamodifica = localtimestamp
    WHERE serie = v_serie;
    RETURN '';
END $$;
