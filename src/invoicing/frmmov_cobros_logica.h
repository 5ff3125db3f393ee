#pragma once
#include "base/decimal.h"
#include "db/statement.h"

#include <QString>
#include <optional>
#include <vector>

namespace shell {
class Llamadas;
}

// What the three payment forms of the cash desk decide: the statements, the cash box they send and the
// checks of "Aplicar", each with its text and title.
namespace CobrosLogica {

inline const QString kTituloEfectivo = QStringLiteral("Efectivo");
inline const QString kTituloCheque = QStringLiteral("Cheque");
inline const QString kTituloTarjeta = QStringLiteral("Cobro con Tarjeta de Credito");
inline const QString kAvisoTarjeta = QStringLiteral(
    "ES RESPONSABILIDAD DEL CAJERO IDENTIFICAR A LA PERSONA QUE ESTA PAGANDO CON TARJETA DE CREDITO/DEBITO PIDIENDO "
    "IDENTIFICACION OFICIAL Y VERIFICANDO QUE EL NOMBRE DE LA TARJETA SEA EL MISMO DE LA IDENTIFICACION Y QUE LA PERSONA "
    "QUE APARECE EN LA FOTOGRAFIA DE LA IDENTIFICACION ES LA PERSONA PRESENTE REALIZANDO EL PAGO");
inline const QString kCobroCero = QStringLiteral("EL COBRO NO PUEDE SER CERO");

// The document the desk works on, and who opened the desk ("POS" or "").
struct Documento {
    QString serie;
    int numero = 0;
    QString fParam;
};

enum class Forma { Efectivo, Cheque, Tarjeta };

// The workstation's cash box (Vexa.ini [CAJA] CAJA) sent with a payment: installation 23 only; the cash
// form always, the cheque and card forms only for an order of the invoicing queue.
std::optional<int> CajaDelPago(Forma forma, int instalacion, const QString& fParam, const QString& rutaIni);

db::Statement Monedas();
db::Statement Tasa(const QString& moneda, const Documento& d);
db::Statement Bancos();
// The balance: the cash and card forms read xopGetPedidosPos 'B', the cheque form xopGetPedidos '08'.
db::Statement Saldo(Forma forma, const Documento& d);
// The payments taken in that form.
db::Statement Pagos(Forma forma, const Documento& d);

db::Statement Efectivo(const Documento& d, std::optional<int> caja, const QString& moneda, const base::Decimal& tasa,
                       const base::Decimal& saldoV, const base::Decimal& cobroV, const base::Decimal& cambioV, const QString& usuario);
db::Statement Cheque(const Documento& d, std::optional<int> caja, const QString& banco, const QString& numeroCh, const QString& moneda,
                     const base::Decimal& tasa, const base::Decimal& valorVenta, const QString& autorizacion, const base::Decimal& saldoV);
db::Statement Tarjeta(const Documento& d, std::optional<int> caja, const base::Decimal& valor, const QString& usuario,
                      const QString& autorizacion, const base::Decimal& saldo);

// ---- the forms' reads and writes ----

// The rate of the payment currency: read, unread (a failed call, no row), or refused by the server
// (its ERRDESC shown, titled "ERROR"; the form closes).
struct TasaLeida {
    enum class Estado { Leida, SinLeer, Rechazada };
    Estado estado = Estado::SinLeer;
    base::Decimal tasa;
    QString monedaV;   // the sale's currency
};
TasaLeida LeerTasa(shell::Llamadas& db, const QString& moneda, const Documento& d);

// What the document still owes in its sale currency (VALOR - COBRADO, two decimals) and, for the card
// form, the tax rate; nothing when unread.
struct SaldoLeido {
    base::Decimal saldoV;
    base::Decimal impuesto;
};
std::optional<SaldoLeido> LeerSaldo(shell::Llamadas& db, Forma forma, const Documento& d);

// One payment taken in the form, as its list shows it.
struct Pago {
    QString idTabla;
    QString moneda, banco, numeroCh, tarjeta;
    base::Decimal pago, tasa, total;
};
std::optional<std::vector<Pago>> LeerPagos(shell::Llamadas& db, Forma forma, const Documento& d);

// "Aplicar": the payment sent; a refusal has been shown and answers false.
bool Aplicar(shell::Llamadas& db, const db::Statement& pago);

// A refusal of "Aplicar": the text, its box's title and the control that takes the focus ("" = none).
struct Rechazo {
    QString texto;
    QString titulo;
    QString foco;
};

std::optional<Rechazo> RevisarEfectivo(const base::Decimal& cobroC);
std::optional<Rechazo> RevisarCheque(const QString& numeroCh, const base::Decimal& valor, const base::Decimal& saldoC,
                                     const QString& autorizacion);
std::optional<Rechazo> RevisarTarjeta(const base::Decimal& valor, const base::Decimal& saldo, const QString& autorizacion);

}  // namespace CobrosLogica
