#pragma once
#include "base/decimal.h"
#include "platform/xlsx.h"

#include <QString>
#include <optional>

// What the internal-customer windows decide apart from the widgets: the change's log sentence and
// how a row of the margin template reads.
namespace clienteinterno {

// The values a change is compared with: those read when the window opened.
struct Guardado {
    base::Decimal margen;
    QString estado;   // "A" or "I"
    int soloLista = 0;
};

// The log text of a change: one sentence per value changed, joined by ", "; "" when nothing changed.
// `margenTecleado` is the box's text, written into the sentence as typed.
QString TextoLog(const Guardado& antes, const QString& margenTecleado, const QString& estado, int soloLista);

// "SI" for a list option of 1, "NO" for 0.
QString SiNo(int soloLista);

// The margin the box holds, as a number (thousands separators dropped; 0 when it holds none).
base::Decimal Margen(const QString& texto);

// A template row: column A the presentation (SKU), column F the margin. `fila` counts from 0 (the
// first data row is 1). A presentation of 0 or an empty cell ends the import; a margin that is no
// number fails that row only.
struct FilaPlantilla {
    bool fin = false;
    qint64 presentacion = 0;
    std::optional<base::Decimal> margen;
};
FilaPlantilla LeerFila(const platform::XlsxSheet& hoja, int fila);

}  // namespace clienteinterno
