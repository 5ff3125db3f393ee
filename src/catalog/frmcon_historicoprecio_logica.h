#pragma once
#include "db/statement.h"

#include <QDate>
#include <QStringList>
#include <optional>
#include <vector>

namespace shell {
class Llamadas;
}

// What the price change history decides apart from its widgets.
namespace frmCon_HistoricoPrecioLogica {

struct Aviso {
    QString texto;
    QString control;
};
// The checks of "Consultar", in their order.
std::optional<Aviso> Revisar(const std::optional<QDate>& inicial, const std::optional<QDate>& final_);
db::Statement Sentencia(const QDate& inicial, const QDate& final_);

// "Consultar": the refused entry, or the changes as the grid shows them (nothing when the read failed).
struct Consulta {
    std::optional<Aviso> aviso;
    std::optional<std::vector<QStringList>> filas;
};
Consulta Consultar(shell::Llamadas& db, const std::optional<QDate>& inicial, const std::optional<QDate>& final_);

}  // namespace frmCon_HistoricoPrecioLogica
