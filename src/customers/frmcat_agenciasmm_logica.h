#pragma once
#include "base/decimal.h"
#include "platform/xlsx.h"

#include <QDate>
#include <QString>
#include <optional>

// What the minimum and maximum windows decide apart from the widgets: the date checks of a suggestion,
// the progress marker, and how a row of the loaded workbook reads.
namespace maxmin {

// At most this many periods are averaged.
constexpr int kMaximoPeriodos = 12;
// The last sheet row a load reads.
constexpr int kUltimaFila = 100000;

struct Falta {
    QString mensaje;
    QString control;
    bool ok() const { return mensaje.isEmpty(); }
};
// The two dates of "Generar": each a real date, the final one not before the initial one.
Falta RevisarFechas(const std::optional<QDate>& inicial, const std::optional<QDate>& final_);
// Whether the periods the server counted may be averaged; the refusal when not.
QString RevisarPeriodos(int periodos);

// The progress marker after `paso` steps: a dash after 0, 1, 2, 3, 4, 4, 3, 2, 1, 0 spaces, again and again.
QString Asterisco(int paso);

// The notice "Cargar" shows first, its lines joined by carriage returns.
QString AvisoCarga();

// One sheet row of a load: A the presentation, G the minimum, H the maximum.
struct FilaCarga {
    enum class Accion { Fin, Saltar, Grabar };
    Accion accion = Accion::Fin;
    qint64 presentacion = 0;
    base::Decimal minimo;
    base::Decimal maximo;
};
// `fila` counts from 0 as the sheet reader does (the first data row is 1). A presentation of 0 (an
// empty or non-numeric cell) ends the load; a minimum or maximum of 0, or a maximum under its minimum,
// skips the row.
FilaCarga LeerFila(const platform::XlsxSheet& hoja, int fila);
// A cell as a number: thousands separators ignored, any text that is not a number counts as 0.
base::Decimal Numero(const platform::XlsxCell& celda);

}  // namespace maxmin
