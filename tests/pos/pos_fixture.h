#pragma once
// The counter's own rows beside the test company, arranged once per test program: a second terminal
// of the counter series, a presentation with a minimum price (6001: 12.00, not below 10.00), counter
// customers (one with the El Salvador tax-credit data, one without a registration number) and the
// municipalities they name.
#include "support/testdb.h"

#include <QStringList>

namespace postest {

inline void arreglar()
{
    const QString todo = QStringLiteral(R"SQL(
INSERT INTO ventas_pos (idpos, idequipo, nombre, serie, idbodega, idcaja) VALUES
    (2, 'POS02', 'MOSTRADOR CENTRAL 2', 'POS', '01', 1);
INSERT INTO articulos (idarticulo, descripcion, idfamilia, marca, proveedor) VALUES
    ('A006', 'PILA ALCALINA AA', 1, 'VOLTA', 'ENERGIA, S.A.');
INSERT INTO presentaciones (idpresentacion, idarticulo, presentacion, unidad, factor, ean, costo, itemcode) VALUES
    (6001, 'A006', 'BLISTER 2 UNIDADES', 'UN', 2, '7401234500091', 6.00, 'SAP-6001');
INSERT INTO lotes (idlote, idpresentacion, numero_lote, fecha_produccion, fecha_vencimiento) VALUES
    (8, 6001, 'L6001-A', '2026-05-01', '2029-05-01');
SELECT setval(pg_get_serial_sequence('lotes', 'idlote'), 8);
INSERT INTO existencias (idbodega, idpresentacion, idlote, existencia, reserva) VALUES ('01', 6001, 8, 50, 0);
INSERT INTO listas_precios_det (idlistaprecios, idpresentacion, idzona, precio, preciominimo, estado) VALUES
    (0, 6001, 0, 12.00, 10.00, 'A');

INSERT INTO fesv_municipios (codigopostal, departamento, municipio) VALUES
    ('0614', 'SAN SALVADOR', 'SAN SALVADOR'), ('0511', 'LA LIBERTAD', 'SANTA TECLA')
ON CONFLICT DO NOTHING;
INSERT INTO clientes (idcliente, nombre, razonsocial, direccion, telefono, nit, mail, idvendedor, pos, tcliente, nrc,
                      agenteperceptor, feidtipodocumento, fenumerodocumento, codigopostal, idactividad, idusuariocrea)
VALUES
    ('M000001', 'JUAN PEREZ LOPEZ', 'PEREZ LOPEZ Y CIA', '3 CALLE 4-56 ZONA 1', '5555-1234', '4455667-1', 'juan@perez.test',
     '001', true, 1, '123456-7', 'S', 'NIT', '44556671', '0614', '47111', 'admin'),
    ('M000002', 'MARIA GOMEZ', NULL, '', '', 'C/F', NULL, '001', true, 2, NULL, 'N', NULL, NULL, NULL, NULL, 'admin');
SELECT setval('clientes_mostrador_correlativo', 2);
)SQL");
    for (const QString& s : todo.split(QStringLiteral(";\n"), Qt::SkipEmptyParts))
        if (!s.trimmed().isEmpty()) testsupport::sql(s);
}

}  // namespace postest
