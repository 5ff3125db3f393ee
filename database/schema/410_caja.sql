-- The cash desk: how each payment was taken, and the cash receipts of the documents paid at a desk.

-- EF cash, CH cheque, TC card; cambio is the change handed back, in the document's currency.
ALTER TABLE cobros ADD COLUMN forma text NOT NULL DEFAULT 'EF' CHECK (forma IN ('EF', 'CH', 'TC'));
ALTER TABLE cobros ADD COLUMN cambio numeric(14,2) NOT NULL DEFAULT 0 CHECK (cambio >= 0);

-- A cash receipt, numbered by its receivables transaction (Parametros "ReciboCaja", RCA without it).
CREATE TABLE recibos_caja (
    cctran     text NOT NULL REFERENCES sistema_xop.cxc_transacciones,
    ccnum      integer NOT NULL CHECK (ccnum > 0),
    idcaja     integer REFERENCES cajas,
    idcliente  text REFERENCES clientes,
    valor      numeric(14,2) NOT NULL CHECK (valor >= 0),
    idusuario  text NOT NULL,
    fecha      timestamp NOT NULL DEFAULT localtimestamp,
    PRIMARY KEY (cctran, ccnum)
);

-- The documents a receipt pays: the order and the invoice made from it, with the amount applied.
CREATE TABLE recibos_caja_documentos (
    cctran    text NOT NULL,
    ccnum     integer NOT NULL,
    serie     text NOT NULL,
    numero    integer NOT NULL,
    serie_f   text NOT NULL,
    numero_f  integer NOT NULL,
    valor     numeric(14,2) NOT NULL,
    PRIMARY KEY (cctran, ccnum, serie, numero),
    FOREIGN KEY (cctran, ccnum) REFERENCES recibos_caja,
    FOREIGN KEY (serie_f, numero_f) REFERENCES facturas_enc
);
-- One receipt per invoiced order.
CREATE UNIQUE INDEX recibos_caja_un_documento ON recibos_caja_documentos (serie_f, numero_f);

-- The payments a receipt covers.
ALTER TABLE cobros ADD COLUMN cctran text;
ALTER TABLE cobros ADD COLUMN ccnum integer;
ALTER TABLE cobros ADD FOREIGN KEY (cctran, ccnum) REFERENCES recibos_caja;
