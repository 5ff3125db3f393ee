#pragma once
#include "base/decimal.h"
#include "db/statement.h"
#include "platform/xlsx.h"
#include "ui/ventanadatos.h"

#include <QString>
#include <optional>
#include <vector>

namespace shell {
class Llamadas;
}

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

db::Statement Lista();                              // xopGetClienteInterno '01'
db::Statement Leer(const QString& idCliente);        // '02'
db::Statement Log(const QString& idCliente);         // '03'
db::Statement Productos(const QString& idCliente, const QString& consulta);   // '04'

// An internal customer of the list.
struct Fila {
    QString idCliente;
    QString nombre;
    QString estado;
    base::Decimal margen;
};
std::optional<std::vector<Fila>> Listar(shell::Llamadas& db);

// The record as the window reads it: the values a change is compared with, and the customer's name.
struct Datos {
    QString nombre;
    Guardado guardado;
    ui::DatosAuditoria auditoria;
};
std::optional<Datos> LeerDatos(shell::Llamadas& db, const QString& idCliente);

// "Grabar": nothing is checked here (the server answers for a missing customer or a margin out of
// range); a change is logged with the sentences of what changed since the window opened. True when
// the database took it.
struct Cambio {
    QString idCliente;
    QString margen;   // as typed
    bool activo = true;
    int soloLista = 0;
};
db::Statement Grabar(bool nuevo, const Cambio& c, const QString& log, const QString& usuario);   // xopSetClienteInterno '01' / '02'
bool Guardar(shell::Llamadas& db, bool nuevo, const Guardado& antes, const Cambio& c, const QString& usuario);

// A line of the customer's product list.
struct Producto {
    qint64 idTabla = 0;
    qint64 idPresentacion = 0;
    QString idArticulo, descripcion, presentacion, proveedor;
    base::Decimal margen;
};
std::optional<std::vector<Producto>> ListarProductos(shell::Llamadas& db, const QString& idCliente, const QString& consulta);
// Asks first; true when the list is read again (the question was answered yes).
bool QuitarProducto(shell::Llamadas& db, qint64 idTabla, const QString& usuario);

// The template's import, row by row on one session until its end: a margin that is no number fails
// its row only (told with the row's number), a refusal is shown and the next row follows. True when
// the sheet's end was reached.
db::Statement GrabarProducto(const QString& idCliente, const base::Decimal& margen, const QString& usuario, qint64 idPresentacion);  // '03'
bool Importar(shell::Llamadas& db, const platform::XlsxSheet& hoja, const QString& idCliente, const QString& usuario);
// The import's closing notice, whichever way it ended.
QString FinDeImportacion(bool completa);

}  // namespace clienteinterno
