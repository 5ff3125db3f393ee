#pragma once
#include "base/decimal.h"
#include "db/statement.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <optional>
#include <vector>

namespace platform {
class Xlsx;
}
namespace shell {
class Llamadas;
}

// What the portfolio windows send and write, apart from the widgets.
namespace frmCat_CarterasLogica {

// The grid's headings after the tick column, and the result columns they show.
QStringList Titulos();
QStringList Campos();

db::Statement Cartera(const QString& cliente, const QString& idVendedor, const QString& nit);  // '01'
db::Statement Adicionales(const QString& idCliente);                                            // '02'
db::Statement Reasignar(const QString& idCliente, const QString& idVendedor, const QString& usuario);  // '06'
db::Statement QuitarAdicional(const QString& idVendedor, const QString& idCliente, const QString& usuario);  // '08'

// The export: the heading row, then each row's cells from "Codigo" onwards, from "A1"; the columns A
// to E (codes, names and NIT) are text, so codes keep their zeros; amounts and days stay numbers.
void ALibro(const QList<QVariantList>& filas, platform::Xlsx& libro);

// "Desea eliminar el vendedor: <code> - <name> del Cliente Seleccionado?"
QString PreguntaEliminar(const QString& codigo, const QString& nombre);
// The additional-sellers window's caption.
QString TituloAdicionales(const QString& idCliente, const QString& cliente);
// The closing notice of a re-assignment with refusals: one line per refused customer.
QString AvisoRechazos(const QStringList& rechazos);

// A customer of the portfolio list with its seller, ticked for a re-assignment.
struct FilaCartera {
    bool marcada = false;
    QString idCliente, cliente, nit, idVendedor, vendedor, direccion, telefono, mail, contacto, pagos, financiero, general;
    QString dias;        // as the server wrote it
    qint64 diasNumero = 0;
    base::Decimal limite;
    QString fax;
};
// The customers the filter names ("" = all); nothing when the read failed.
std::optional<std::vector<FilaCartera>> Listar(shell::Llamadas& db, const QString& cliente, const QString& idVendedor, const QString& nit);
// The row's cells from "Codigo" onwards as the workbook gets them: days and limit as numbers.
QVariantList ValoresLibro(const FilaCartera& c);

// Moves every ticked row, top to bottom, to the seller; answers the rows the database moved. A row
// the server refuses (or whose call failed) keeps its seller, and the refusals are told at the end.
std::vector<int> Reasignar(shell::Llamadas& db, const std::vector<FilaCartera>& filas, const QString& idVendedor, const QString& usuario);

// A customer's additional sellers: code and name.
struct Adicional {
    QString idVendedor;
    QString nombre;
};
std::optional<std::vector<Adicional>> ListarAdicionales(shell::Llamadas& db, const QString& idCliente);
db::Statement AgregarAdicional(const QString& idCliente, const QString& idVendedor, const QString& usuario);  // xopSetVendedores '07'
// The seller chosen in the look-up joins the customer; false (after the refusal) keeps the look-up open.
bool Agregar(shell::Llamadas& db, const QString& idCliente, const QString& idVendedor, const QString& usuario);
// Asks first; true when the list is read again (answered yes). The answer of the removal is not read.
bool Quitar(shell::Llamadas& db, const Adicional& a, const QString& idCliente, const QString& usuario);

}  // namespace frmCat_CarterasLogica
