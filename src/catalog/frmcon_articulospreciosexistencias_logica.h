#pragma once
#include "base/decimal.h"
#include "db/statement.h"

#include <QColor>
#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace shell {
class Llamadas;
}

// What the price and stock query decides apart from its widgets.
namespace frmCon_ArticulosPreciosExistenciasLogica {

inline const QColor kDescontinuado{255, 192, 192};
inline const QColor kSubtotal{255, 255, 192};
inline const QColor kTotal{192, 255, 192};

// The search keys of the search box.
enum class Busqueda { Enter, F2, F5 };

// xopGetArticulosPrecios '01', '05' or '14' with "%" + text + "%".
db::Statement Buscar(Busqueda tecla, const QString& texto);
// The supplier's description column shows for every search but Enter's.
bool MuestraDescripcionProveedor(Busqueda tecla);

// The presentation key as the grid shows it, read as a number: thousands commas dropped, empty 0.
qint64 IdPresentacion(const QString& columna1);
db::Statement Precios(qint64 idPresentacion);
db::Statement Existencias(const QString& idPresentacion);
db::Statement Transito(qint64 idPresentacion);

// "dd-MMM-yyyy", or "N/A" without a date.
QString Fecha(const std::optional<QDate>& fecha);
// Amounts of the grids, "#,###.##".
QString Cantidad(const base::Decimal& valor);

// A row of the stock grid: a batch as read, or a total made here.
struct FilaExistencia {
    enum class Tipo { Lote, Subtotal, Total };
    Tipo tipo = Tipo::Lote;
    QString idBodega;
    QString bodega;
    QString idLote;
    QString lote;
    std::optional<QDate> produccion;
    std::optional<QDate> vencimiento;
    base::Decimal reservado;
    base::Decimal disponible;
    QString dua;
};

// The batches with their totals: after each run of rows of one warehouse ("Bodega") its subtotal,
// and after them all the grand total; none when there are no batches.
std::vector<FilaExistencia> ConTotales(const std::vector<FilaExistencia>& lotes);

// The texts of a stock row from column 1; the customs columns (9-11) only in customs-document mode.
QStringList Textos(const FilaExistencia& fila, bool modoAduana);

// A presentation the search found.
struct Presentacion {
    QString sku, idArticulo, articulo, presentacion, marca, proveedor, descripcionProveedor;
    bool descontinuado = false;
};
std::optional<std::vector<Presentacion>> BuscarPresentaciones(shell::Llamadas& db, Busqueda tecla, const QString& texto);

// What a presentation's detail shows: its prices per region, then its stock with totals, then its
// transit, each read only when the one before it was (a part left empty stopped the reading there).
struct Detalle {
    std::optional<std::vector<QStringList>> precios;
    std::optional<std::vector<FilaExistencia>> existencias;
    std::optional<QString> transito;   // "##,##0.00"; nothing when none was answered
};
Detalle LeerDetalle(shell::Llamadas& db, const QString& sku);

// The lines of the help panel; "[F5]" only in installation 35.
QStringList LineasAyuda(int instalacion);

}  // namespace frmCon_ArticulosPreciosExistenciasLogica
