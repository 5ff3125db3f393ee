#pragma once
#include "base/decimal.h"
#include "db/statement.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace shell {
class Llamadas;
}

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

// The seller list.
struct FilaVendedor {
    QString idVendedor;
    QString nombre;
    QString estado;
};
std::optional<std::vector<FilaVendedor>> Listar(shell::Llamadas& db, const QString& consulta);
// Deletes without asking; true on ERROR 0 (the list is read again). A seller still named by customers,
// orders or invoices stays: the server's ERRDESC is shown titled "ERROR" and the list is left as it was.
bool Quitar(shell::Llamadas& db, const QString& idVendedor);

// The record as the seller window shows it; a stored 0 of the segment or the channel is none.
struct Datos {
    Vendedor v;
    QString segmento, canal;   // the names the combos show
};
std::optional<Datos> LeerVendedor(shell::Llamadas& db, const QString& idVendedor);
// "Grabar": the checks, then the write; a check or a refusal is shown titled "ERROR". True when the
// database took it (ERROR 0).
bool Guardar(shell::Llamadas& db, bool nuevo, const Vendedor& v);

// A commission rate of the seller, as its list shows it.
struct FilaComision {
    qint64 idTabla = 0;
    QString desde, hasta;   // "dd-MMM-yyyy"
    QString comision;       // "##,##0.00 %"
    QString cliente, usuario;
    QString fecha;          // as the catalogs write it
};
std::optional<std::vector<FilaComision>> ListarComisiones(shell::Llamadas& db, const QString& idVendedor);
// Asks first; true when the list is read again (answered yes).
bool QuitarComision(shell::Llamadas& db, qint64 idTabla);

// A goal of the year shown.
struct FilaMeta {
    qint64 idMeta = 0;
    QString mes;
    QString meta;   // "##,##0.00"
    QString tabla, usuario;
    QString fecha;  // as the catalogs write it
};
std::optional<std::vector<FilaMeta>> ListarMetas(shell::Llamadas& db, const QString& anio, const QString& idVendedor);
// Asks first; true when the goals are read again (answered yes). Only a pending goal goes; the server
// says why another stays.
bool QuitarMeta(shell::Llamadas& db, qint64 idMeta, const QString& usuario);
// The goal window's save: its checks (shown as an error), then the write.
bool GuardarMeta(shell::Llamadas& db, const QString& idVendedor, const QString& mes, const QString& anio, const QString& meta,
                 const QString& tabla, const QString& usuario);

// The commission window: a rate as it is read.
struct DatosComision {
    QDate desde, hasta;
    QString comision;   // "##,##0.00"
    QString usuarioCrea, fechaCrea, usuarioModifica, fechaModifica;
    QString idCliente, cliente;
};
std::optional<DatosComision> LeerComision(shell::Llamadas& db, qint64 idTabla);
// Its save: the check, then the write; a check or a refusal is shown titled "Error" with the critical
// icon. True when the database took it.
struct CambioComision {
    QDate desde, hasta;
    QString comision;   // as typed
    QString idCliente;  // "" for every customer
};
bool GuardarComision(shell::Llamadas& db, bool nuevo, qint64 idTabla, const QString& idVendedor, const CambioComision& c,
                     const QString& usuario);

// A band of the goal-measure tables, its numbers as "##,##0.00" with their values kept.
struct Banda {
    QString tabla;
    base::Decimal desde, hasta, margen, mayor, menorIgual;
};
db::Statement Bandas();
std::optional<std::vector<Banda>> LeerBandas(shell::Llamadas& db);

}  // namespace frmCat_VendedoresLogica
