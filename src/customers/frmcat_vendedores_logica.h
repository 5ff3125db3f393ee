#pragma once
#include "base/decimal.h"
#include "db/statement.h"

#include <QDate>
#include <QString>
#include <optional>

// What the seller windows send and check, apart from the widgets: the seller record, its goals and
// its commission rates. Codes go as text, leading zeros kept.
namespace frmCat_VendedoresLogica {

// The seller record as the window holds it.
struct Vendedor {
    QString idVendedor, nombre, email, telefonos, movil, telCasa;
    bool activo = true;
    QString idSegmento, idCanal;   // the combos' Tag: "" or a code
};

db::Statement Buscar(const QString& consulta);            // 'B'
db::Statement Leer(const QString& idVendedor);            // '04'
// 'A' when nuevo, else 'B'. No segment or channel chosen sends 0.
db::Statement Grabar(bool nuevo, const Vendedor& v);
db::Statement Eliminar(const QString& idVendedor);        // 'E'
// "Grabar"'s checks: nothing when it may be sent, else the message (shown titled "ERROR").
std::optional<QString> Revisar(const Vendedor& v);
// A stored state other than "I" is an active seller.
bool EstaActivo(const QString& estado);

// Goals.
db::Statement Anios(const QString& idVendedor);                       // '01'
db::Statement Metas(const QString& anio, const QString& idVendedor);  // '02'
db::Statement GrabarMeta(const QString& idVendedor, const QString& mes, const QString& anio, const base::Decimal& meta,
                         const QString& tabla, const QString& usuario);  // '01'
db::Statement EliminarMeta(qint64 idMeta, const QString& usuario);      // 'M'
db::Statement Meses();
db::Statement TablasMedicion();
// The goal window's checks in their order: month, year of 4 digits, a goal above 0, a table.
std::optional<QString> RevisarMeta(const QString& mes, const QString& anio, const QString& meta, const QString& tabla);

// Commission rates.
db::Statement Comisiones(const QString& idVendedor);  // 'K'
db::Statement Comision(qint64 idTabla);               // 'L'
// The end goes as that day at 23:59; "" customer means every customer.
db::Statement GrabarComision(bool nuevo, const QDate& desde, const QDate& hasta, const QString& usuario,
                             const QString& idVendedor, qint64 idTabla, const base::Decimal& comision,
                             const QString& idCliente);  // 'J' / 'K'
db::Statement EliminarComision(qint64 idTabla);       // 'L'
// "##,##0.00 %".
QString TextoComision(const base::Decimal& comision);
std::optional<QString> RevisarComision(const QString& comision);

}  // namespace frmCat_VendedoresLogica
