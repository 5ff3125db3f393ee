#pragma once
#include <QString>
#include <optional>

namespace shell {
class Llamadas;
}

// What the manual cost change decides apart from its widgets.
namespace frmCat_ListasPreciosCosLogica {

// How the cost box shows a cost: "##,##0.00000".
QString Mostrar(const QString& tecleado);

// The cost of the presentation of a price line, with its currency; nothing when it could not be read.
struct Costo {
    qint64 idPresentacion = 0;
    QString moneda;
    QString costo;   // as the box shows it
};
std::optional<Costo> LeerCosto(shell::Llamadas& db, qint64 idTabla);
// The new cost as typed (thousands commas dropped, empty = 0); true when the server took it.
bool GrabarCosto(shell::Llamadas& db, qint64 idPresentacion, const QString& costo, const QString& usuario);

}  // namespace frmCat_ListasPreciosCosLogica
