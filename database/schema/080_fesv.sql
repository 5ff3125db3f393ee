-- El Salvador electronic documents: the tax authority's fixed catalogs the series window chooses from.

CREATE TABLE fesv_tipos_dte (
    tipodte  text PRIMARY KEY CHECK (tipodte ~ '^[0-9]{2}$'),
    tipo     text NOT NULL
);
INSERT INTO fesv_tipos_dte VALUES
    ('01', 'FACTURA'), ('03', 'COMPROBANTE DE CREDITO FISCAL'), ('04', 'NOTA DE REMISION'), ('05', 'NOTA DE CREDITO'),
    ('06', 'NOTA DE DEBITO'), ('07', 'COMPROBANTE DE RETENCION'), ('08', 'COMPROBANTE DE LIQUIDACION'),
    ('09', 'DOCUMENTO CONTABLE DE LIQUIDACION'), ('11', 'FACTURA DE EXPORTACION'), ('14', 'FACTURA DE SUJETO EXCLUIDO'),
    ('15', 'COMPROBANTE DE DONACION');

CREATE TABLE fesv_tipos_establecimiento (
    idtipoe              text PRIMARY KEY,
    tipoestablecimiento  text NOT NULL
);
INSERT INTO fesv_tipos_establecimiento VALUES
    ('01', 'SUCURSAL / AGENCIA'), ('02', 'CASA MATRIZ'), ('04', 'BODEGA'), ('07', 'PREDIO Y/O PATIO'), ('20', 'OTRO');
