#pragma once
#include "base/decimal.h"
#include "db/statement.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace shell {
class Llamadas;
}

// What the article search of an order line decides apart from its widgets.
namespace frmMov_PedidosArtCon2Logica {

inline const QString kTitulo = QStringLiteral("Agregar articulo al pedido");
inline const QString kNoNumerico = QStringLiteral("Debe ingresar un valor numerico");

// The search of a mode: "N" (Enter), "P" (F2, with the supplier's description), "E" (F5, with stock
// in the series' warehouses). The text is sent with "%" before and after it.
db::Statement Buscar(QChar modo, const QString& texto, const QString& serie);
// The stock rows of a presentation in the series' warehouses.
db::Statement Existencias(qint64 idPresentacion, const QString& serie);
// A lost-sale answer read as a whole quantity (rounded down); nothing when it is not a number.
std::optional<qint64> CantidadPerdida(const std::optional<QString>& respuesta);
db::Statement VentaPerdida(const QString& idCliente, qint64 cantidad, qint64 idPresentacion, const QString& serie,
                           const QString& usuario);

// A row of the article list (vsArticulos).
struct Articulo {
    QString sku;              // IdPresentacion as the list shows it
    QString idArticulo, descripcion, presentacion, marca, proveedor, descripcionP;
    bool descontinuado = false;
    qint64 idPresentacion() const { return sku.toLongLong(); }
};
// The articles a search finds; nothing when the read failed.
std::optional<std::vector<Articulo>> BuscarArticulos(shell::Llamadas& db, QChar modo, const QString& texto, const QString& serie);

// A row of the stock list (vsData): a batch in a warehouse of the series.
struct Existencia {
    QString idBodega, bodega, idLote, lote;
    QString produccion, vencimiento;   // "dd-MMM-yyyy", "N/A" without a date
    base::Decimal reserva, disponible;
    QString dua, idDua, lineaDua;
};
// The stock of a presentation; nothing when the read failed.
std::optional<std::vector<Existencia>> LeerExistencias(shell::Llamadas& db, qint64 idPresentacion, const QString& serie);

// F9: the answer to "Ingrese cantidad" recorded as a lost sale ('02'); a refusal in Error, or an answer
// that is no number, has been shown.
void RegistrarVentaPerdida(shell::Llamadas& db, const std::optional<QString>& respuesta, const QString& idCliente,
                           qint64 idPresentacion, const QString& serie, const QString& usuario);

}  // namespace frmMov_PedidosArtCon2Logica
