#pragma once
#include "db/statement.h"

#include <QDate>
#include <QString>

// The calls of the commission windows: cuts, the list of cuts, their discounts, month rates and goals.
// Dates travel as "yyyy-MM-dd" texts, as the windows convert them.
namespace reports::comisiones {

// Classic cut: 'S' lists what a cut would take; 'N' makes it and answers its lines. The currency goes
// with the blanks the currency list pads it with.
db::Statement revisarCorte(const QString& fecha, const QString& vendedor, const QString& usuario, const QString& moneda);
db::Statement efectuarCorte(const QString& fecha, const QString& vendedor, const QString& usuario, const QString& moneda);
db::Statement reimprimirCorte(int corte);
db::Statement eliminarCorte(int corte, const QString& usuario, const QString& tipo);

// 2024 scheme: making the cut answers only its number; the layout reads it through the reprint, so
// showing it again never cuts again.
db::Statement efectuarCorte2024(const QString& fecha, const QString& vendedor, const QString& usuario, const QString& moneda);
db::Statement reimprimirCorte2024(int corte);
db::Statement eliminarCorte2024(int corte, const QString& usuario);

db::Statement descuentosCorte(int corte);
db::Statement listaCortes(const QString& inicial, const QString& final_, const QString& tipo, const QString& vendedor);

db::Statement mesesConTasa(int anio);
// The desk's month list and the goal tables' names, read as plain statements.
db::Statement meses();
db::Statement tablasMedicion();
db::Statement vendedoresDelMes(const QString& mes, const QString& anio);
db::Statement grabarTasa(const QString& mes, const QString& anio, const QString& tasa, const QString& usuario);
db::Statement grabarMeta(const QString& vendedor, const QString& mes, const QString& anio, const QString& meta,
                         const QString& tabla, const QString& usuario);

// A cut-at date as the cut's header and the list of cuts write it: "15-Mar-2024".
QString textoFecha(const QDate& fecha);

}  // namespace reports::comisiones
