#pragma once
#include "db/statement.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace shell {
class Llamadas;
}

namespace customers {

// The catalog finds the text anywhere: it wraps it in "%" itself.
db::Statement BusquedaCatalogo(const QString& texto);
// The query sends the text as typed; the server decides how it matches.
db::Statement BusquedaConsulta(const QString& texto);

}  // namespace customers

// What the customer catalog list and the customer query read, apart from the widgets.
namespace frmCat_ClientesConLogica {

// A customer the catalog found.
struct Encontrado {
    QString codigo;
    QString nombre;
};
std::optional<std::vector<Encontrado>> BuscarCatalogo(shell::Llamadas& db, const QString& texto);

// A customer the query found, its columns as the server wrote them (Null as "").
struct Consultado {
    QString codigo, direccion, telefono, fax, dias, limite, mail, pagos, financiero, general, vendedor, nit, nombre, maxd;
};
std::optional<std::vector<Consultado>> BuscarConsulta(shell::Llamadas& db, const QString& texto);
// The query's value labels in their order (lDireccion, lTelefono, lFax, lDias, lLimite, lMail,
// lVendedor, lPagos, lGeneral, lFinanciero, lNit, lMaxD); the limit written "##,##0.00".
QStringList Etiquetas(const Consultado& c);

}  // namespace frmCat_ClientesConLogica
