#pragma once
#include "db/statement.h"

#include <QString>
#include <optional>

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

}  // namespace frmMov_PedidosArtCon2Logica
