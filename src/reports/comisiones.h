#pragma once
#include "base/decimal.h"
#include "db/recordset.h"
#include "db/statement.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>
#include <vector>

namespace platform {
struct XlsxSheet;
}
namespace shell {
class Llamadas;
}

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

// The actions of the commission windows.

// A number as a grid cell keeps it: the value a workbook gets, and the exact amount (none for Null).
struct Cifra {
    QVariant valor;
    std::optional<base::Decimal> monto;
};
Cifra cifra(const db::Field& f);

// The desk's months with a recorded rate ('02'); nothing when the read failed.
struct MesTasa {
    QString mes, anio;
    Cifra tasa;
    QString usuario;
    QVariant fecha;
};
std::optional<std::vector<MesTasa>> LeerMesesConTasa(shell::Llamadas& db, int anio);

// Every seller's figures of a month ('03'); "Porcentaje de Meta" is the share of the goal sold, or of
// the goal collected when nothing was sold.
struct VendedorMes {
    QString idVendedor, vendedor;
    Cifra ventaNeta, notasCredito, meta, ventaFinal, cobro, porcentajeMeta, margen, comision;
};
std::optional<std::vector<VendedorMes>> LeerVendedoresDelMes(shell::Llamadas& db, const QString& mes, const QString& anio);

// A month's sales rate; a refusal in Error has been shown. True when it was recorded.
bool GrabarTasa(shell::Llamadas& db, const QString& mes, const QString& anio, const QString& tasa, const QString& usuario);

// The cut number typed to preview its discounts; a number of 0 or less is refused (said) and answers
// nothing.
std::optional<int> RevisarNumeroCorte(const QString& texto);

// A row of the list of cuts.
struct Corte {
    QString idCorte;
    QDateTime fecha;
    QDate corteAl;
    QString idVendedor, vendedor, usuario, moneda, tipo;
};
std::optional<std::vector<Corte>> LeerCortes(shell::Llamadas& db, const QString& inicial, const QString& final_, const QString& tipo,
                                             const QString& vendedor);
// The delete under the scheme the settings name; the server's refusal (no right, another scheme's
// cut) has been shown.
void EliminarCorte(shell::Llamadas& db, bool esquema2024, int corte, const QString& usuario, const QString& tipo);
// Whether the cut has discounts to preview; "NO HAY DESCUENTOS PARA ESTE CORTE" is said when it has
// none. False too when the read failed.
bool HayDescuentos(shell::Llamadas& db, int corte);
// Makes the cut: the 2024 scheme in one call ('1', answering CORTE_VENTAS), the classic one listing
// what it would take ('S') before making it ('N', answering CORTE). The cut's number; nothing when a
// read failed or there was nothing to cut ("NO HAY FACTURAS PENDIENTES DE PAGO" said).
std::optional<int> Cortar(shell::Llamadas& db, bool esquema2024, const QString& fecha, const QString& vendedor, const QString& usuario,
                          const QString& moneda);

// One sheet row of a goals workbook: the seller in A, the goal in B when it reads as a number; the
// first empty A ends the rows.
struct FilaMeta {
    bool fin = false;
    QString vendedor;
    std::optional<QString> meta;
};
FilaMeta LeerFilaMeta(const platform::XlsxSheet& hoja, int fila);
// The goals of the sheet's rows from `primera` to `ultima`, recorded row by row on one session;
// `marcar` gets each row sent with its refusal ("" when accepted; a goal that is no number is refused
// here). A failed statement (shown) ends the load, the rows before it staying recorded.
struct Carga {
    bool completa = true;
    bool errores = false;
    int fila = 0;   // the row the load stopped at
};
Carga CargarMetas(shell::Llamadas& db, const platform::XlsxSheet& hoja, int primera, int ultima, const QString& mes,
                  const QString& anio, const QString& tabla, const QString& usuario,
                  const std::function<void(int fila, const QString& rechazo)>& marcar);

}  // namespace reports::comisiones
