#pragma once
#include "base/decimal.h"
#include "db/recordset.h"
#include "db/respuesta.h"
#include "db/statement.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace shell {
class Llamadas;
}

// What the batch-change dialog decides, apart from its widgets.
namespace frmMov_FacturacionAjuLogica {

inline const QString kTitulo = QStringLiteral("Reasignacion de entregas");
inline const QString kDiferentePrecio =
    QStringLiteral("ESTE PRODUCTO ESTA CONFORMADO EN EL PEDIDO CON DIFERENTE PRECIO, NO PUEDE MODIFICARSE SU ENTREGA");
inline const QString kCantidadInvalida = QStringLiteral("SOLO PUEDE SELECCIONAR UNA CANTIDAD MENOR O IGUAL A LA DEL PEDIDO");
inline const QString kLeyendaLotes = QStringLiteral("EXISTENCIA  **Solo se muestran lotes que no sean el actual");

// One batch the line may be delivered from instead (xopGetLotes 'I', @DETRES 'F').
struct Lote {
    QString idBodega;
    QString bodega;
    qint64 idLote = 0;
    QString lote;
    QDate produccion;
    QDate vencimiento;
    base::Decimal disponible;
};

// The list's headers and a row's texts: the two dates "dd-MMM-yyyy", "N/A" when missing.
QStringList Encabezados();
QStringList Textos(const Lote& l);

// xopGetPedidos 'M': two or more rows and the line's delivery may not change.
db::Statement Precios(qint64 idTabla);
db::Statement Lotes(qint64 idTabla);
std::vector<Lote> LeerLotes(db::RecordSet& rs);

// The new quantity against the line's, both as shown (thousands separators allowed): 0 or more than
// the line's is refused with kCantidadInvalida; nothing when it may be sent.
std::optional<QString> RevisarCantidad(const QString& nueva, const QString& deLaLinea);

// xopSetPedidos 'J' with the chosen warehouse (text) and batch (number).
db::Statement Mover(qint64 idTabla, const QString& bodega, qint64 lote, const base::Decimal& cantidad);
// The answer (ERROR 0 = refused): nothing when moved, else the text to show.
std::optional<QString> Resultado(const db::Respuesta& r);

// ---- the dialog's actions ----

// Every activation asks again whether the line's product stands at more than one price: then the user
// is told so (kDiferentePrecio) and the dialog closes. Nothing when the call failed.
enum class Activacion { Nada, Cerrar, Listar };
Activacion RevisarPrecios(shell::Llamadas& db, qint64 idTabla);
// The batches; nothing when the read failed.
std::optional<std::vector<Lote>> ListarLotes(shell::Llamadas& db, qint64 idTabla);
// The new quantity checked and the line moved to `lote`; true when moved (the dialog closes). A
// refusal has been shown titled "ERROR".
bool MoverLinea(shell::Llamadas& db, qint64 idTabla, const Lote& lote, const QString& nueva, const QString& deLaLinea);

}  // namespace frmMov_FacturacionAjuLogica
