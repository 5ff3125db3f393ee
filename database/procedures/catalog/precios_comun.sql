-- What the price procedures share: a user's right to a code, the exchange rate of a currency and the
-- sale-price candidates of one presentation. Not callable by the workstations' login; the xop
-- procedures call them as their owner.

-- Whether a user holds a right (a menu or action code), as xopPermisos answers it.
CREATE OR REPLACE FUNCTION permiso_usuario(p_usuario text, p_codigo text) RETURNS boolean
LANGUAGE sql STABLE AS $$
    SELECT EXISTS (SELECT 1 FROM usuarios_permisos p WHERE p.idusuario = p_usuario AND p.idmenu = p_codigo AND p.especial = '')
$$;

-- The refusal of a right, in the words the program shows for it.
CREATE OR REPLACE FUNCTION texto_sin_permiso(p_codigo text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT 'NO POSEE ACCESO A ESTA OPCION [' || p_codigo || '], CONSULTE CON EL ADMINISTRADOR DEL SISTEMA'
$$;

-- Units of the local currency one unit of a currency is worth on the server's date: its last rate on
-- or before today; 1 for the local currency without a rate; no value when it has none. As a row source
-- a query joins (it is inlined there, and OFFSET 0 keeps it from being copied into every use).
CREATE OR REPLACE FUNCTION tasa_cambio_hoy(p_moneda text) RETURNS TABLE (tasa numeric)
LANGUAGE sql STABLE AS $$
    SELECT coalesce((SELECT t.tasa FROM tasas_cambio t WHERE t.idmoneda = p_moneda AND t.fecha <= current_date
                      ORDER BY t.fecha DESC LIMIT 1),
                    (SELECT 1::numeric FROM monedas m WHERE m.idmoneda = p_moneda AND m.local))
    OFFSET 0
$$;

-- The same as a value; null when the currency has no rate.
-- PL/pgSQL keeps its plan for the session: as SQL it was planned again at every place a query called it.
CREATE OR REPLACE FUNCTION tasa_cambio(p_moneda text) RETURNS numeric
LANGUAGE plpgsql STABLE AS $$
BEGIN
    RETURN (SELECT r.tasa FROM tasa_cambio_hoy(p_moneda) r);
END $$;

-- The sale-price candidates of one presentation for a document (the rule is written down in
-- database/README.md, "Sale prices"). Special lists first, cheapest first, then the general list.
-- The region is p_idzona, a region chosen on the document (0 or null: none), else the active region of
-- the order series p_serie, else the customer's, else region 0; an active region's increment for the
-- article's family raises the general list's price (not its minimum). p_moneda is the document's
-- currency (empty: the company's sale currency). Prices are converted with the rates of the server's
-- date: final = precio * tasa_t / tasa_g, where tasa_t is the rate of the list's currency and tasa_g
-- that of the document's. finalm is the lowest final price a counter may charge: the line's minimum,
-- or its price when it has none.
-- The signature before the series was a parameter, dropped so a call with fewer arguments is not ambiguous.
DROP FUNCTION IF EXISTS precio_candidatos(integer, text, text, integer);
CREATE OR REPLACE FUNCTION precio_candidatos(p_idpresentacion integer, p_idcliente text, p_idmoneda text,
                                             p_idzona integer DEFAULT NULL, p_serie text DEFAULT NULL)
RETURNS TABLE (idlistaprecios integer, precio numeric, moneda_p text, tasa_t numeric, tasa_g numeric,
               listado text, final numeric, finalm numeric, orden integer)
LANGUAGE sql STABLE AS $$
    -- Every order line runs this twice (its prices, then its save), so it is one pass over the
    -- presentation's lines of every list: the general list's line and the special lists' lines that
    -- apply, each list's line for the region before its region-0 line. The rates are read in the
    -- query (a function call per line cost more than the reading); the document's currency once,
    -- a list's own only when it is another currency.
    WITH contexto AS MATERIALIZED (
        SELECT d.zona, d.moneda, r.tasa AS g,
               -- Two key probes, and none at all outside a region.
               CASE WHEN d.zona = 0 THEN 0::numeric
                    ELSE coalesce((SELECT f.incremento FROM articulos a
                                     JOIN zonas_familias f ON f.idzona = d.zona AND f.idfamilia = a.idfamilia
                                     JOIN zonas z ON z.idzona = f.idzona AND z.estado = 'A'
                                    WHERE a.idarticulo = d.idarticulo), 0) END AS incremento
          FROM (SELECT coalesce(nullif(p_idzona, 0),
                                (SELECT s.idzona FROM zonas_series s JOIN zonas z ON z.idzona = s.idzona AND z.estado = 'A'
                                  WHERE s.serie = p_serie),
                                (SELECT c.idzona FROM clientes c WHERE c.idcliente = p_idcliente), 0) AS zona,
                       coalesce(nullif(btrim(p_idmoneda), ''), (SELECT s.moneda_venta FROM sysdata s)) AS moneda,
                       p.idarticulo
                  FROM presentaciones p
                 WHERE p.idpresentacion = p_idpresentacion AND p.estado = 'A'
                OFFSET 0) d
         CROSS JOIN LATERAL tasa_cambio_hoy(d.moneda) r
    )
    SELECT s.idlistaprecios, s.precio, s.idmoneda, s.t, s.g, s.descripcion, s.final,
           round(coalesce(s.preciominimo, s.precio) * s.t / s.g, 6),
           (row_number() OVER (ORDER BY s.idlistaprecios = 0, s.final, s.idlistaprecios))::integer
      FROM (SELECT n.*, r.t, round(n.precio * r.t / n.g, 6) AS final
              FROM (SELECT DISTINCT ON (d.idlistaprecios) d.idlistaprecios,
                           CASE WHEN d.idlistaprecios = 0 THEN round(d.precio * (1 + x.incremento), 6) ELSE d.precio END AS precio,
                           d.preciominimo, l.idmoneda, l.descripcion, x.moneda, x.g
                      FROM contexto x
                      JOIN listas_precios_det d ON d.idpresentacion = p_idpresentacion AND d.idzona IN (0, x.zona)
                      JOIN listas_precios l ON l.idlistaprecios = d.idlistaprecios
                     WHERE x.g IS NOT NULL
                       AND (d.idlistaprecios = 0
                            OR (l.sistema = 0 AND l.estado = 'A' AND l.online = 0 AND d.estado = 'A'
                                AND (d.desde IS NULL OR d.desde <= current_date) AND (d.vence IS NULL OR d.vence >= current_date)
                                AND (l.todos = 'S' OR EXISTS (SELECT 1 FROM listas_precios_clientes lc
                                                               WHERE lc.idlistaprecios = l.idlistaprecios AND lc.idcliente = p_idcliente))))
                     ORDER BY d.idlistaprecios DESC, d.idzona DESC) n
             CROSS JOIN LATERAL (SELECT CASE WHEN n.idmoneda = n.moneda THEN n.g
                                        ELSE (SELECT k.tasa FROM tasa_cambio_hoy(n.idmoneda) k) END AS t
                                 OFFSET 0) r
             WHERE r.t IS NOT NULL) s
     ORDER BY 9
$$;

-- Why a list header may not be saved as given ('' when it may): the checks the header form makes,
-- repeated here for any caller.
CREATE OR REPLACE FUNCTION motivo_lista_precios(p_usuario text, p_descripcion text, p_todos text, p_estado text,
                                                p_idmoneda text, p_online integer, p_iva integer) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT CASE
        WHEN NOT permiso_usuario(p_usuario, 'VC2') THEN texto_sin_permiso('VC2')
        WHEN NOT EXISTS (SELECT 1 FROM monedas m WHERE m.idmoneda = p_idmoneda) THEN 'Debe seleccionar una moneda'
        WHEN length(btrim(coalesce(p_descripcion, ''))) <= 3 THEN 'La descripcion debe ser mayor a 3 caracteres'
        WHEN upper(coalesce(p_estado, '')) NOT IN ('A', 'I') OR upper(coalesce(p_todos, '')) NOT IN ('S', 'N')
             OR coalesce(p_online, -1) NOT IN (0, 1) OR coalesce(p_iva, -1) NOT IN (0, 1) THEN 'LOS DATOS DE LA LISTA NO SON VALIDOS'
        WHEN p_online = 1 AND upper(p_todos) = 'S' THEN 'UNA LISTA DE SERVICIOS EN LINEA NO PUEDE SER PARA TODOS LOS CLIENTES'
        ELSE ''
    END
$$;

-- Authorizes (p_autorizar) one pending line of a special list, or withdraws its authorization so it waits
-- again, for a holder of VX02. The line is locked first, so of two supervisors ticking it at once one acts
-- and the other is told what the first did. Answers the refusal, or ''.
CREATE OR REPLACE FUNCTION lista_especial_autorizar(p_usuario text, p_idtabla integer, p_autorizar boolean)
RETURNS text LANGUAGE plpgsql AS $$
DECLARE
    d listas_precios_det%ROWTYPE;
BEGIN
    IF NOT permiso_usuario(p_usuario, 'VX02') THEN
        RETURN texto_sin_permiso('VX02');
    END IF;
    SELECT x.* INTO d FROM listas_precios_det x JOIN listas_precios l ON l.idlistaprecios = x.idlistaprecios
     WHERE x.idtabla = p_idtabla AND l.sistema = 0
       FOR UPDATE OF x;
    IF d.idtabla IS NULL THEN
        RETURN 'EL PRECIO YA NO EXISTE';
    END IF;
    IF p_autorizar THEN
        IF d.estado = 'A' THEN
            RETURN 'EL PRECIO YA ESTA AUTORIZADO';
        END IF;
        UPDATE listas_precios_det SET estado = 'A', idusuarioautoriza = p_usuario, fechaautoriza = localtimestamp
         WHERE idtabla = p_idtabla;
    ELSE
        IF d.estado <> 'A' THEN
            RETURN 'EL PRECIO NO ESTA AUTORIZADO';
        END IF;
        UPDATE listas_precios_det SET estado = 'P', idusuarioautoriza = NULL, fechaautoriza = NULL WHERE idtabla = p_idtabla;
    END IF;
    RETURN '';
END $$;
