#pragma once
#include "base/decimal.h"
#include "db/statement.h"
#include "platform/xlsx.h"

#include <QDate>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace shell {
class Llamadas;
}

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

// A presentation's minimum and maximum in an agency, as the grid shows it.
struct FilaMM {
    qint64 idPresentacion = 0;
    QString idArticulo, descripcion, presentacion, proveedor;
    std::optional<base::Decimal> minimo, maximo;   // nothing for Null
    QString usuario;
    QString fecha;   // as the catalogs write it
};
db::Statement Valores(qint64 idAgencia);   // xopGetMaxMin '01'
std::optional<std::vector<FilaMM>> ListarMM(shell::Llamadas& db, qint64 idAgencia);

// "Generar": the dates checked, the periods the server counts, then the suggestion (each average as
// the minimum, the maximum with the percentage added).
struct Sugerencia {
    qint64 idPresentacion = 0;
    QString idArticulo, descripcion, presentacion, proveedor;   // texts cut to 50 characters
    std::optional<base::Decimal> promedio, maximo;
};
struct Pedido {
    std::optional<QDate> inicial, final_;
    QString textoInicial, textoFinal;   // the dates as the server takes them
    QString tipoPeriodo;                // "S" or "M"
    qint64 idAgencia = 0;
    base::Decimal pMaximo;
};
db::Statement Reporte(const char* selector, const Pedido& p);   // xopRepMaximosMinimos '01' / '02'
struct Generado {
    QString foco;                         // the date box a failed check sends the user to
    std::optional<int> periodos;          // what the server counted, when it answered
    std::optional<std::vector<Sugerencia>> filas;   // the suggestion, when it was made
};
// `antesDeSugerir` runs between the count and the suggestion (the window's hourglass).
Generado Generar(shell::Llamadas& db, const Pedido& p, const std::function<void()>& antesDeSugerir = {});

// "Cargar": every row of the sheet, on one session, until its end; a refusal or a failure has been
// shown and ends the load (the rows before it stay). `paso` runs before each row.
struct Carga {
    bool completa = false;   // the sheet's end was reached
    bool fallo = false;
};
db::Statement GrabarMM(qint64 idAgencia, qint64 idPresentacion, const base::Decimal& maximo, const base::Decimal& minimo,
                       const QString& usuario);   // xopSetMaxMin '01'
Carga Cargar(shell::Llamadas& db, const platform::XlsxSheet& hoja, qint64 idAgencia, const QString& usuario,
             const std::function<void()>& paso = {});

// The form of one presentation.
struct DatosMM {
    QString idArticulo, articulo, presentacion, proveedor, usuario, fecha;
    QString maximo, minimo;   // "" for Null, else with thousands and two decimals
};
std::optional<DatosMM> LeerMM(shell::Llamadas& db, qint64 idPresentacion, qint64 idAgencia);
// The form's save: the maximum not under the minimum (the focus goes to the maximum), then the write.
struct GuardadoMM {
    bool grabado = false;
    bool enfocarMaximo = false;
};
GuardadoMM GuardarMM(shell::Llamadas& db, qint64 idAgencia, qint64 idPresentacion, const QString& maximo, const QString& minimo,
                     const QString& usuario);

// The picker's presentations.
struct Articulo {
    qint64 idPresentacion = 0;
    QString idArticulo, articulo, presentacion, marca, proveedor;
};
std::optional<std::vector<Articulo>> BuscarArticulos(shell::Llamadas& db, const QString& consulta);

}  // namespace maxmin
