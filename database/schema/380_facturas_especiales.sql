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

-- Sealed once certified, as invoices are: only its voiding at the certifier and then its cancellation
-- may change it.
CREATE OR REPLACE FUNCTION sello_factura_especial() RETURNS trigger LANGUAGE plpgsql AS $$
DECLARE
    v_resto facturas_especiales;
BEGIN
    IF TG_OP = 'DELETE' THEN
        RAISE EXCEPTION 'LA FACTURA ESPECIAL %-% ESTA CERTIFICADA Y NO SE PUEDE ELIMINAR', OLD.serie, OLD.numero;
    END IF;
    v_resto := NEW;
    v_resto.estado := OLD.estado;
    v_resto.estadofel := OLD.estadofel;
    IF v_resto IS DISTINCT FROM OLD
       OR (NEW.estadofel <> OLD.estadofel AND NEW.estadofel <> 2)
       OR (OLD.estado = 'A' AND NEW.estado <> 'A')
       OR (NEW.estado = 'A' AND OLD.estado <> 'A' AND NEW.estadofel <> 2) THEN
        RAISE EXCEPTION 'LA FACTURA ESPECIAL %-% ESTA CERTIFICADA Y NO SE PUEDE MODIFICAR', OLD.serie, OLD.numero;
    END IF;
    RETURN NEW;
END $$;

CREATE TRIGGER facturas_especiales_sello BEFORE UPDATE OR DELETE ON facturas_especiales
    FOR EACH ROW WHEN (OLD.estadofel <> 0 OR OLD.cae IS NOT NULL) EXECUTE FUNCTION sello_factura_especial();

CREATE OR REPLACE FUNCTION sello_factura_especial_lineas() RETURNS trigger LANGUAGE plpgsql AS $$
DECLARE
    v_serie text;
    v_numero integer;
BEGIN
    SELECT f.serie, f.numero INTO v_serie, v_numero FROM facturas_especiales f
     WHERE (f.estadofel <> 0 OR f.cae IS NOT NULL)
       AND ((TG_OP <> 'DELETE' AND f.serie = NEW.serie AND f.numero = NEW.numero)
            OR (TG_OP <> 'INSERT' AND f.serie = OLD.serie AND f.numero = OLD.numero))
     LIMIT 1;
    IF v_serie IS NOT NULL THEN
        RAISE EXCEPTION 'LA FACTURA ESPECIAL %-% ESTA CERTIFICADA Y SUS LINEAS NO SE PUEDEN MODIFICAR', v_serie, v_numero;
    END IF;
    RETURN NULL;
END $$;

CREATE TRIGGER facturas_especiales_det_sello AFTER INSERT OR UPDATE OR DELETE ON facturas_especiales_det
    FOR EACH ROW EXECUTE FUNCTION sello_factura_especial_lineas();

CREATE OR REPLACE FUNCTION sello_vaciar_especiales() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    IF EXISTS (SELECT 1 FROM facturas_especiales WHERE estadofel <> 0 OR cae IS NOT NULL) THEN
        RAISE EXCEPTION 'HAY DOCUMENTOS CERTIFICADOS: LA TABLA % NO SE PUEDE VACIAR', TG_TABLE_NAME;
    END IF;
    RETURN NULL;
END $$;

CREATE TRIGGER facturas_especiales_sello_t BEFORE TRUNCATE ON facturas_especiales
    FOR EACH STATEMENT EXECUTE FUNCTION sello_vaciar_especiales();
CREATE TRIGGER facturas_especiales_det_sello_t BEFORE TRUNCATE ON facturas_especiales_det
    FOR EACH STATEMENT EXECUTE FUNCTION sello_vaciar_especiales();
