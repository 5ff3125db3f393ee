-- Special invoices: what the company issues when it buys from a person without a tax registration,
-- withholding the seller's income tax (ISR) and the whole VAT. The issuer block comes from the
-- invoice series it is numbered in (a series whose tipodte is 'FESP'); the seller is named by CUI.
-- Certification works as an invoice's: estadofel 0 not certified, 1 certified (cae set), 2 voided.
CREATE TABLE facturas_especiales (
    serie               text NOT NULL REFERENCES series_facturas,
    numero              integer NOT NULL CHECK (numero > 0),
    fecha               timestamp NOT NULL DEFAULT localtimestamp,
    idproveedor         text REFERENCES proveedores,
    nombre              text NOT NULL CHECK (btrim(nombre) <> ''),
    identidad           text NOT NULL CHECK (identidad ~ '^[0-9]{13}$'),      -- the seller's CUI
    direccion           text NOT NULL DEFAULT '',
    telefono            text NOT NULL DEFAULT '',
    idmoneda            text NOT NULL REFERENCES monedas,
    montoisr            numeric(14,2) NOT NULL DEFAULT 0 CHECK (montoisr >= 0),
    montoiva            numeric(14,2) NOT NULL DEFAULT 0 CHECK (montoiva >= 0),
    total               numeric(14,2) NOT NULL CHECK (total >= 0),               -- VAT included
    estado              char(1) NOT NULL DEFAULT 'V' CHECK (estado IN ('V', 'A')),
    idusuario           text NOT NULL REFERENCES usuarios,
    idfel               text NOT NULL DEFAULT gen_random_uuid()::text,
    estadofel           smallint NOT NULL DEFAULT 0 CHECK (estadofel IN (0, 1, 2)),
    cae                 text,
    idseriesat          text,
    idsat               text,
    fechacertificacion  timestamp,
    xmlcertificado      text,
    PRIMARY KEY (serie, numero),
    CHECK (estadofel = 0 OR cae IS NOT NULL),
    CHECK (montoisr + montoiva <= total)
);
CREATE UNIQUE INDEX facturas_especiales_cae ON facturas_especiales (cae) WHERE cae IS NOT NULL;

CREATE TABLE facturas_especiales_det (
    serie        text NOT NULL,
    numero       integer NOT NULL,
    linea        integer NOT NULL CHECK (linea > 0),
    descripcion  text NOT NULL CHECK (btrim(descripcion) <> ''),
    cantidad     numeric(14,4) NOT NULL CHECK (cantidad > 0),
    precio       numeric(18,6) NOT NULL CHECK (precio >= 0),     -- unit price, VAT included
    subtotal     numeric(14,2) NOT NULL,                         -- without VAT
    iva          numeric(14,2) NOT NULL DEFAULT 0 CHECK (iva >= 0),
    total        numeric(14,2) NOT NULL CHECK (total >= 0),
    PRIMARY KEY (serie, numero, linea),
    FOREIGN KEY (serie, numero) REFERENCES facturas_especiales
);
