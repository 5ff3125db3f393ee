-- Precursor-chemicals control of a customer: the authorization to buy controlled articles, its supporting
-- documents (files on the document store under "ftpPrecursores/<agency>.<customer>") and the quotas of
-- clientes_precursores (097).

CREATE TABLE clientes_precursores_autorizacion (
    idcliente          text PRIMARY KEY REFERENCES clientes ON DELETE CASCADE,
    representante      varchar(150) NOT NULL CHECK (length(btrim(representante)) > 5),
    vencimiento        date NOT NULL,
    estado             boolean NOT NULL DEFAULT false,
    idusuariocrea      text NOT NULL,
    fechacrea          timestamp NOT NULL DEFAULT localtimestamp,
    idusuariomodifica  text,
    fechamodifica      timestamp
);

-- A document's id is the number its upload drew ('DocPR'); the row is written once the file is on the store.
CREATE TABLE clientes_precursores_documentos (
    iddocumento    integer PRIMARY KEY CHECK (iddocumento > 0),
    idcliente      text NOT NULL REFERENCES clientes ON DELETE CASCADE,
    descripcion    varchar(50) NOT NULL CHECK (length(btrim(descripcion)) > 2),
    vence          date,
    idusuario      text NOT NULL,
    fecha          timestamp NOT NULL DEFAULT localtimestamp
);
CREATE INDEX clientes_precursores_documentos_cliente ON clientes_precursores_documentos (idcliente);

-- A deleted document leaves its file on the store and a line here.
CREATE TABLE clientes_precursores_documentos_bajas (
    iddocumento    integer PRIMARY KEY,
    idcliente      text NOT NULL,
    descripcion    text NOT NULL,
    vence          date,
    idusuario      text NOT NULL,
    fecha          timestamp NOT NULL,
    idusuarioelimina text NOT NULL,
    fechaelimina   timestamp NOT NULL DEFAULT localtimestamp
);

INSERT INTO documentos_correlativos (tipo) VALUES ('DocPR') ON CONFLICT (tipo) DO NOTHING;

ALTER TABLE clientes_precursores
    ADD COLUMN idusuariomodifica text,
    ADD COLUMN fechamodifica     timestamp;
