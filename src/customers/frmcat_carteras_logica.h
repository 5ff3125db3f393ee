#pragma once
#include "db/statement.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

namespace platform {
class Xlsx;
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

}  // namespace frmCat_CarterasLogica
