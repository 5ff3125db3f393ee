-- Document series: order series and invoice series, their formats, users and warehouses, and the
-- one way a document number is taken.

-- Print formats of order documents.
CREATE TABLE series_pedidosformatos (
    idformato    integer PRIMARY KEY,
    descripcion  text NOT NULL
);

-- Invoice print formats offered per installation (SYSDATA.IDCLIENTE); the code selects the layout.
CREATE TABLE formatosfacturas (
    idcliente    integer NOT NULL,
    idformato    integer NOT NULL CHECK (idformato > 0),
    descripcion  text NOT NULL,
    PRIMARY KEY (idcliente, idformato)
);

-- correlativo is the NEXT number the series gives; numbers are taken only through tomar_numero_pedido().
CREATE TABLE series_pedidos (
    serie              text PRIMARY KEY CHECK (serie <> '' AND serie = upper(serie)),
    descripcion        text NOT NULL,
    correlativo        integer NOT NULL DEFAULT 1 CHECK (correlativo > 0),
    lineas             integer NOT NULL CHECK (lineas > 0),
    largo              numeric(6,2) NOT NULL DEFAULT 0 CHECK (largo >= 0),
    formato            integer NOT NULL REFERENCES series_pedidosformatos,
    tipo               text NOT NULL CHECK (tipo IN ('POS', 'VTA')),
    reservas           char(1) NOT NULL DEFAULT 'N' CHECK (reservas IN ('S', 'N')),
    maxdenabled        char(1) NOT NULL DEFAULT 'N' CHECK (maxdenabled IN ('S', 'N')),
    maxd               numeric(5,2) NOT NULL DEFAULT 0 CHECK (maxd BETWEEN 0 AND 100),
    modifica           char(1) NOT NULL DEFAULT 'S' CHECK (modifica IN ('S', 'N')),
    estado             char(1) NOT NULL DEFAULT 'A' CHECK (estado IN ('A', 'I')),
    idusuariocrea      text,
    fechacrea          timestamp NOT NULL DEFAULT localtimestamp,
    idusuariomodifica  text,
    fechamodifica      timestamp
);

-- Warehouses an order series may sell from.
CREATE TABLE series_pedidos_bodegas (
    serie          text NOT NULL REFERENCES series_pedidos ON DELETE CASCADE,
    idbodega       text NOT NULL REFERENCES bodegas,
    idusuariocrea  text,
    fechacrea      timestamp NOT NULL DEFAULT localtimestamp,
    PRIMARY KEY (serie, idbodega)
);

-- Users allowed to take orders on a series.
CREATE TABLE series_pedidos_usuarios (
    serie          text NOT NULL REFERENCES series_pedidos ON DELETE CASCADE,
    idusuario      text NOT NULL REFERENCES usuarios ON DELETE CASCADE,
    idusuariocrea  text,
    fechacrea      timestamp NOT NULL DEFAULT localtimestamp,
    PRIMARY KEY (serie, idusuario)
);

-- Receivables transactions (system catalog). tipo2: 'F' invoices (one per invoice series, in the
-- series' currency), 'N' credit notes, 'D' debit notes, 'A' payment notes, 'R' receipts; tipo
-- groups them further ('C' charges). A note transaction numbers its notes from correlativo, the
-- next number, like a series.
CREATE TABLE sistema_xop.cxc_transacciones (
    codigo       text PRIMARY KEY CHECK (codigo <> ''),
    descripcion  text NOT NULL,
    tipo         text,
    tipo2        char(1),
    moneda       text REFERENCES public.monedas,
    serie        text,                                 -- printed series of its notes
    correlativo  integer NOT NULL DEFAULT 1 CHECK (correlativo > 0),
    estado       char(1) NOT NULL DEFAULT 'A' CHECK (estado IN ('A', 'I'))
);

-- Accounting branches, cost centres and sections an invoice series posts to.
CREATE TABLE conta_sucursales (
    idsucursal  text PRIMARY KEY,
    sucursal    text NOT NULL
);
CREATE TABLE conta_centroscosto (
    idsucursal     text NOT NULL REFERENCES conta_sucursales,
    idcentrocosto  text NOT NULL,
    centrocosto    text NOT NULL,
    PRIMARY KEY (idsucursal, idcentrocosto)
);
CREATE TABLE conta_secciones (
    idsucursal     text NOT NULL,
    idcentrocosto  text NOT NULL,
    idseccion      text NOT NULL,
    seccion        text NOT NULL,
    PRIMARY KEY (idsucursal, idcentrocosto, idseccion),
    FOREIGN KEY (idsucursal, idcentrocosto) REFERENCES conta_centroscosto
);

-- correlativo is the NEXT number the series gives; numbers are taken only through tomar_numero_factura().
-- Electronic series carry face = 'S'; tipodte is the FEL document type ('FACT', 'FCAM').
CREATE TABLE series_facturas (
    serie                      text PRIMARY KEY CHECK (serie <> '' AND serie = upper(serie)),
    descripcion                text NOT NULL CHECK (length(descripcion) >= 5),
    correlativo                integer NOT NULL DEFAULT 1 CHECK (correlativo > 0),
    cxc_transaccion            text,                   -- a receivables transaction; 'UNICA' in single-series mode
    idmoneda                   text NOT NULL REFERENCES monedas,
    serie_pedido               text,                   -- an order series; 'UNICO' in single-series mode
    formato                    integer NOT NULL CHECK (formato > 0),
    largo                      numeric(6,2) NOT NULL CHECK (largo > 0),
    tipor                      text NOT NULL DEFAULT 'SVTA' CHECK (tipor IN ('SVTA', 'SEXP')),
    anula                      char(1) NOT NULL DEFAULT 'D' CHECK (anula IN ('D', 'A', 'O')),
    idcuentacaja               text,
    idcuentaclientes           text,
    idcuentaiva                text,
    idcuentaventas             text,
    checklist                  char(1) NOT NULL DEFAULT 'N' CHECK (checklist IN ('S', 'N')),
    tipo                       char(1) NOT NULL CHECK (tipo IN ('M', 'T')),     -- M counter, T with order
    idsucursal                 text,
    idcentrocosto              text,
    idseccion                  text,
    razonsocial                text NOT NULL DEFAULT '',
    nombrecomercial            text NOT NULL DEFAULT '',
    direccion                  text NOT NULL DEFAULT '',
    direccionrs                text,
    municipio                  text NOT NULL DEFAULT '',
    departamento               text NOT NULL DEFAULT '',
    nit                        text NOT NULL DEFAULT '',
    face                       char(1) NOT NULL DEFAULT 'N' CHECK (face IN ('S', 'N')),
    tipodte                    text,
    eserie                     text,                   -- series printed on the electronic document
    idagencia                  integer REFERENCES ventasagencias,      -- required by the series window
    establecimiento            integer NOT NULL DEFAULT 0,
    exportacion                char(1) NOT NULL DEFAULT 'N' CHECK (exportacion IN ('S', 'N')),
    codigopostal               text,
    cai                        text,
    hnestablecimiento          text,
    hnpemision                 text,
    hncodigodoc                text,
    hncorrelativoinicial       integer,
    hncorrelativofinal         integer,                -- when set, the series ends there
    hnfechainicial             date,
    hnfechafinal               date,
    fesvtipoestablecimiento    text,
    fesvcodigoestablecimiento  text,
    fesvcodigopos              text,
    fesvzip                    text,
    fesvtipodte                text,
    sapcuentaefectivo          text,
    sapcuentatarjeta           text,
    sapcc1                     text,
    sapcc2                     text,
    sapcc3                     text,
    sapcc4                     text,
    ccnc                       text REFERENCES sistema_xop.cxc_transacciones,
    ccna                       text REFERENCES sistema_xop.cxc_transacciones,
    modifica1                  char(1) NOT NULL DEFAULT 'S' CHECK (modifica1 IN ('S', 'N')),
    estado                     char(1) NOT NULL DEFAULT 'A' CHECK (estado IN ('A', 'I')),
    idusuariocrea              text,
    fechacrea                  timestamp NOT NULL DEFAULT localtimestamp,
    idusuariomodifica          text,
    fechamodifica              timestamp,
    CHECK (tipo <> 'M' OR checklist = 'N'),
    CHECK (hncorrelativofinal IS NULL OR hncorrelativofinal = 0
           OR hncorrelativofinal >= coalesce(hncorrelativoinicial, 0))
);
CREATE INDEX series_facturas_serie_pedido ON series_facturas (serie_pedido);

-- Users allowed to invoice with a series.
CREATE TABLE series_facturas_usuarios (
    serie          text NOT NULL REFERENCES series_facturas ON DELETE CASCADE,
    idusuario      text NOT NULL REFERENCES usuarios ON DELETE CASCADE,
    idusuariocrea  text,
    fechacrea      timestamp NOT NULL DEFAULT localtimestamp,
    PRIMARY KEY (serie, idusuario)
);

-- Fiscal resolutions authorizing a range of numbers of a series ('F' invoices, 'N' notes); the
-- printed authorization text of a document is that of the range holding its number.
CREATE TABLE documentosresoluciones (
    idresolucion        integer GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    serie               text NOT NULL REFERENCES series_facturas ON DELETE CASCADE,
    tipo                char(1) NOT NULL DEFAULT 'F' CHECK (tipo IN ('F', 'N')),
    resolucion          text NOT NULL,
    fecha               date NOT NULL,
    correlativoinicial  integer NOT NULL CHECK (correlativoinicial > 0),
    correlativofinal    integer NOT NULL,
    vence               date,
    idusuariocrea       text,
    fechacrea           timestamp NOT NULL DEFAULT localtimestamp,
    CHECK (correlativofinal >= correlativoinicial)
);
CREATE INDEX documentosresoluciones_serie ON documentosresoluciones (serie, correlativoinicial);

-- Invoice series an agency may use (the agency window's assignment list).
CREATE TABLE ventasagencias_series (
    idagencia  integer NOT NULL REFERENCES ventasagencias ON DELETE CASCADE,
    serie      text NOT NULL REFERENCES series_facturas ON DELETE CASCADE,
    PRIMARY KEY (idagencia, serie)
);

-- Counter terminals: the workstation name picks its order series, warehouse and cash box.
CREATE TABLE ventas_pos (
    idpos      integer GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    idequipo   text NOT NULL UNIQUE,
    nombre     text NOT NULL,
    serie      text NOT NULL REFERENCES series_pedidos,
    idbodega   text NOT NULL REFERENCES bodegas,
    idcaja     integer NOT NULL REFERENCES cajas,
    estado     char(1) NOT NULL DEFAULT 'A' CHECK (estado IN ('A', 'I'))
);
