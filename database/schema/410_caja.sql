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

-- What has been paid on an order, in its currency.
CREATE OR REPLACE FUNCTION cobrado_pedido(p_serie text, p_numero integer) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT coalesce(sum(c.total), 0)::numeric FROM cobros c WHERE c.serie = p_serie AND c.numero = p_numero
$$;

-- The rate that turns an amount in the order's currency into the payment currency (today's or the
-- latest one of each currency). NULL when either has no rate.
CREATE OR REPLACE FUNCTION tasa_cobro(p_moneda_pago text, p_moneda_venta text) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN p_moneda_pago = p_moneda_venta THEN 1::numeric
                ELSE round((SELECT t.tasa FROM tasas_cambio t WHERE t.idmoneda = p_moneda_venta AND t.fecha <= current_date
                             ORDER BY t.fecha DESC LIMIT 1)
                           / (SELECT t.tasa FROM tasas_cambio t WHERE t.idmoneda = p_moneda_pago AND t.fecha <= current_date
                               ORDER BY t.fecha DESC LIMIT 1), 8) END
$$;
