#pragma once
#include "db/statement.h"

#include <QStringList>
#include <optional>
#include <vector>

namespace shell {
class Llamadas;
}

// What the price audit decides apart from its widgets.
namespace frmCat_ListasPreciosAuditoriaLogica {

inline const QString kSinFamilias = QStringLiteral("Debe seleccionar al menos una familia'");
enum class Opcion { AbajoMinimo, AbajoCosto, Especifico };
struct Filtros {
    Opcion opcion = Opcion::AbajoMinimo;
    QString especifico;
    bool precioCero = false, costoCero = false, existencia = false, transito = false;
    QString familias;
};
db::Statement Sentencia(const Filtros& f);

// "Aplicar Filtro": refused without families (its message shown, the grid stays); otherwise the rows
// as the grid shows them, nothing when the read failed.
struct Consulta {
    bool rechazada = false;
    std::optional<std::vector<QStringList>> filas;
};
Consulta Aplicar(shell::Llamadas& db, const Filtros& f);

// A family of the picker, ticked or not.
struct Familia {
    QString idFamilia, descripcion;
    bool marcada = false;
};
// The families whose text holds `consulta` (all of them for an empty one), none ticked.
std::optional<std::vector<Familia>> Familias(shell::Llamadas& db, const QString& consulta);
// The ticked families' codes, joined by "," ("" when none is ticked).
QString Codigos(const std::vector<Familia>& familias);

}  // namespace frmCat_ListasPreciosAuditoriaLogica
