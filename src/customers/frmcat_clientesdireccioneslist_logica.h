#pragma once
#include "db/statement.h"

#include <QString>
#include <optional>
#include <vector>

namespace shell {
class Llamadas;
}

// What the list of a customer's addresses sends and decides, apart from the widgets.
namespace frmCat_ClientesDireccionesListLogica {

db::Statement Lista(const QString& idCliente);       // xopGetClientes '07'
db::Statement Borrar(qint64 idDireccion);            // xopSetClientesDirecciones '04'

// An address of the list; `tipo` "P" is the principal one.
struct FilaDireccion {
    qint64 idDireccion = 0;
    QString tipo, linea1, linea2, pais, estado, ciudad, cp, estatus;
    bool principal() const { return tipo == QLatin1String("P"); }
};
std::optional<std::vector<FilaDireccion>> Listar(shell::Llamadas& db, const QString& idCliente);

// The principal address is changed only in the customer's record: false after saying so.
bool PuedeModificar(const FilaDireccion& d);
// Never the principal address; otherwise asks first. True when it went (a refusal is shown and the
// list stays as it was).
bool Eliminar(shell::Llamadas& db, const FilaDireccion& d);

}  // namespace frmCat_ClientesDireccionesListLogica
