#pragma once
// The order lines' own data on the test company, arranged by the tests that use it so the shared company
// stays as the other tests know it. Presentations of the oils: 2003 has no price for anybody, 2004 is
// priced at 0, 2005 has no cost. PL is a series of 30 lines whose PL-1 holds 29; ventas1's PB-1 is an
// order of a series that does not limit discounts (MaxDEnabled "N").
#include "support/testdb.h"

#include <QStringList>

namespace lineastest {

inline void arreglar()
{
    const QStringList sentencias{
        "INSERT INTO presentaciones (idpresentacion, idarticulo, presentacion, unidad, factor, costo) VALUES "
        "    (2003, 'A002', 'TAMBO 200 LT', 'LT', 200, 2500.00), "
        "    (2004, 'A002', 'MUESTRA 100 ML', 'LT', 0.1, 1.00), "
        "    (2005, 'A002', 'BIDON 20 LT', 'LT', 20, 0) ",
        "INSERT INTO lotes (idlote, idpresentacion, numero_lote, fecha_produccion, fecha_vencimiento) VALUES "
        "    (351, 2003, 'L2003-A', '2026-03-01', '2027-03-01'), "
        "    (352, 2004, 'L2004-A', '2026-03-01', '2027-03-01'), "
        "    (353, 2005, 'L2005-A', '2026-03-01', '2027-03-01') ",
        "INSERT INTO existencias (idbodega, idpresentacion, idlote, existencia, reserva) VALUES "
        "    ('01', 2003, 351, 5, 0), ('01', 2004, 352, 100, 0), ('01', 2005, 353, 10, 0) ",
        "INSERT INTO listas_precios_det (idlistaprecios, idpresentacion, idzona, precio, preciominimo, estado) VALUES "
        "    (0, 2004, 0, 0, 0, 'A'), (0, 2005, 0, 300.00, 280.00, 'A') ",
        "INSERT INTO series_pedidos (serie, descripcion, correlativo, lineas, largo, formato, tipo, reservas, maxdenabled, maxd, idusuariocrea) "
        "VALUES ('PL', 'PEDIDOS DE MUCHAS LINEAS', 2, 30, 11, 1, 'VTA', 'N', 'N', 0, 'admin') ",
        "INSERT INTO series_pedidos_bodegas (serie, idbodega) VALUES ('PL', '01') ",
        "INSERT INTO series_pedidos_usuarios (serie, idusuario) VALUES ('PL', 'admin'), ('PL', 'ventas1'), ('PB', 'ventas1') ",
        "INSERT INTO pedidos_enc (serie, numero, fecha, idcliente, tnombre, tnit, tdireccion, idtipopago, dias, idusuario, entrega, "
        "                         fecha_entrega, idmoneda, idtipoprecio, pimpuesto, idvendedor, idtipoentrega, iddireccion, estado) "
        "VALUES "
        "    ('PL', 1, '2026-12-07 09:00', '00001', 'COMERCIAL LA ESTRELLA, S.A.', '1234567-8', '5 AVENIDA 10-20 ZONA 1, GUATEMALA', "
        "     2, 30, 'ventas1', '5 AVENIDA 10-20 ZONA 1', '2026-12-07', 'Q', 'I', 12, '001', 2, 1, 'P'), "
        "    ('PB', 1, '2026-12-07 09:00', '00001', 'COMERCIAL LA ESTRELLA, S.A.', '1234567-8', '5 AVENIDA 10-20 ZONA 1, GUATEMALA', "
        "     2, 30, 'ventas1', '5 AVENIDA 10-20 ZONA 1', '2026-12-07', 'Q', 'I', 12, '001', 2, 1, 'P') ",
        "INSERT INTO pedidos_det (serie, numero, idpresentacion, idarticulo, idlote, idbodega, idtipoprecio, pimpuesto, "
        "                         idlistaprecios, cantidad, precio_sistema, precio_final, moneda_v, moneda_p, total, idusuario) "
        "SELECT 'PL', 1, 2001, 'A002', 4, '01', 'I', 12, 0, 1, 20, 20, 'Q', 'Q', 20.00, 'ventas1' FROM generate_series(1, 29) ",
        "UPDATE pedidos_enc SET subtotal = 517.86, iva = 62.14, total = 580.00 WHERE serie = 'PL' AND numero = 1 ",
        "UPDATE series_pedidos SET correlativo = 2 WHERE serie = 'PB' ",
        "CALL ajustar_secuencias() ",
    };
    for (const QString& s : sentencias) testsupport::sql(s);
}

}  // namespace lineastest
