#pragma once
#include "base/decimal.h"
#include "db/recordset.h"
#include "db/statement.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace platform {
struct XlsxSheet;
class XlsxPatch;
}
namespace shell {
class Llamadas;
}

// What the articles window of a system list decides, apart from its widgets: the rows and their
// colours, the questions, and how a row of the price template reads.
namespace frmCat_ListasPreciosArtLogica {

struct Linea {
    qint64 idTabla = 0, idListaPrecios = 0, idPresentacion = 0;
    QString codigo, descripcion, presentacion, proveedor;
    std::optional<base::Decimal> costo, precio, minimo, precioMM, costoConIva;
    QString liquidacion;
};

// Columns 1 to 13 of `vsData`; 8 is the cost, 9 the price, 10 the minimum.
QStringList Encabezados();
constexpr int kColCosto = 8, kColPrecio = 9, kColMinimo = 10;

db::Statement Consulta(const QString& texto, const QString& idListaPrecios);
// The "Codigo" column shows the EAN in installation 23, the article code in every other.
std::vector<Linea> Filas(db::RecordSet& rs, int instalacion);
// A price or minimum cell: red when it does not pass the cost with tax, else blue when it does not
// pass the price at the family's minimum margin, else the grid's own colour (also when a value is missing).
QColor ColorPrecio(const std::optional<base::Decimal>& valor, const Linea& l);

QString PreguntaEliminar(const QString& codigo, const QString& descripcion, const QString& presentacion);

// The reason of an import: more than five characters, or the message that stops it.
std::optional<QString> RevisarMotivo(const std::optional<QString>& motivo);

// One row of the template: the list (column 2), the presentation (3), the price (9) and the minimum
// (10). An empty cell reads as 0; a presentation of 0 ends the import.
struct FilaPlantilla {
    enum class Tipo { Fin, Precio, Error } tipo = Tipo::Fin;
    qint64 lista = 0, presentacion = 0;
    base::Decimal precio, minimo;
    QString error;  // a cell that is not a number
};
FilaPlantilla LeerFila(const platform::XlsxSheet& hoja, int fila);

// The palette colours a template row is painted with: loaded, and refused or of another list.
constexpr int kCargada = 43, kRechazada = 3;

// Whether the user sees costs (the right COS, asked silently): without it there is no cost column.
bool VeCostos(shell::Llamadas& db);
// The lines of a list whose text holds `texto`; nothing when the read failed.
std::optional<std::vector<Linea>> Listar(shell::Llamadas& db, const QString& texto, const QString& idListaPrecios, int instalacion);

// "Agregar" on the general list regenerates it: asked first; then the one long call.
bool PreguntaRegenerar();
bool Regenerar(shell::Llamadas& db, const QString& usuario);
// "Eliminar": asked first (with the row's code, description and presentation); true when the line went.
bool EliminarLinea(shell::Llamadas& db, qint64 idTabla, const QString& codigo, const QString& descripcion, const QString& presentacion);

// The import of a template: every row of the open list sent on one session with the reason, each row
// painted as loaded or refused in `libro` (a row of another list is not sent and counts as refused);
// it stops at the first row that is no number or when a call fails (its message shown).
struct Carga {
    bool fallo = false;
    bool errores = false;
    QString mensaje = QStringLiteral("Carga Finalizada");
};
Carga CargarPlantilla(shell::Llamadas& db, const platform::XlsxSheet& hoja, platform::XlsxPatch& libro, const QString& idListaPrecios,
                      const QString& usuario, const QString& motivo);
// How the import ended, told to the user.
void AvisarCarga(const Carga& c);

}  // namespace frmCat_ListasPreciosArtLogica
