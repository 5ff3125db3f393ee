-- What the transit window shows of a purchase-order line beyond its quantity.
ALTER TABLE transito
    ADD COLUMN fecha_orden     date,
    ADD COLUMN fecha_arribo    date,
    ADD COLUMN estatus         text NOT NULL DEFAULT '',
    ADD COLUMN ppagado         numeric(7,2) NOT NULL DEFAULT 0,
    ADD COLUMN terminopago     text NOT NULL DEFAULT '',
    ADD COLUMN notasestatus    text NOT NULL DEFAULT '',
    ADD COLUMN notasinternas   text NOT NULL DEFAULT '';
