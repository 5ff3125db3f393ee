#pragma once
#include "db/statement.h"

#include <QString>
#include <optional>

// What the order-series edit window decides apart from its widgets.
namespace frmCat_SeriesPedidosDataLogica {

struct Valores {
    QString serie, descripcion, lineas, largo, formato, tipo, maxD;
    bool reservas = false;
    bool maxDEnabled = false;
};

struct Aviso {
    QString texto;
    QString control;
};

// The checks of "Grabar", in their order.
std::optional<Aviso> Revisar(const Valores& v);
// '06' for a new series, '05' for a change; amounts typed with thousands commas are read exactly and an
// empty "% Maximo Autorizado" sends 0.
db::Statement SentenciaGrabar(const Valores& v, bool nuevo, const QString& usuario);
// The formats of order documents (a plain read, by IdFormato).
db::Statement SentenciaFormatos();
// A number as the window shows it, "##,##0.00"; "" for Null.
QString Monto(const QString& numero);

}  // namespace frmCat_SeriesPedidosDataLogica
