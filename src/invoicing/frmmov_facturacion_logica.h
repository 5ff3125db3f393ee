#pragma once
#include "base/decimal.h"
#include "db/recordset.h"
#include "db/statement.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace shell {
class Llamadas;
}

// What the invoicing window decides, apart from its widgets: the statements of the queue and its
// actions, how their rows read and how each column is written.
namespace frmMov_FacturacionLogica {

inline const QString kTitulo = QStringLiteral("Facturacion de Pedidos");
inline constexpr int kIntervalo = 30000;   // the queue's refresh, in milliseconds

// One order of the queue (xopGetPedidos 'K').
struct PedidoCola {
    QString serie;
    int numero = 0;
    QDateTime fecha;
    QString cliente;
    QString vendedor;
    QDateTime liberacion;
    QString tipoPago;
    QString entrega;
    base::Decimal total;
    QDate fechaEntrega;
    QString instrucciones;   // the hidden "INS" column; Null reads as ""
};

// The queue's headers and each column's text, in the list's order: "SERIE" (the row's text), the hidden
// "INS", "NUMERO", "FECHA", "CLIENTE", "VENDEDOR", "F/H DE LIBERACION", "FORMA PAGO", "TIPO DE ENTREGA",
// "Total", "Fecha Entrega".
QStringList EncabezadosCola();
inline constexpr int kColumnaIns = 1;
QStringList TextosCola(const PedidoCola& p);

// One line of the selected order (xopGetPedidos 'L').
struct LineaPedido {
    qint64 idTabla = 0;
    QString idArticulo;
    QString articulo;
    QString presentacion;
    base::Decimal cantidad;
    QString lote;
    QString bodega;
};

// The currency code a queue combo item stands for: its first five characters, trimmed.
QString MonedaDeItem(const QString& item);

db::Statement Cola(const QString& moneda, const QString& usuario);
std::vector<PedidoCola> LeerCola(db::RecordSet& rs);
db::Statement Lineas(const QString& serie, int numero);
std::vector<LineaPedido> LeerLineas(db::RecordSet& rs);
// "Liberar": xopGetPedidos '13' (ErrorTexto).
db::Statement Liberar(const QString& serie, int numero, const QString& usuario);
// The batch of a line, for its documents: xopGetPedidos '04' (IdLote).
db::Statement LoteDeLinea(qint64 idTabla);

inline const QString kPreguntaLiberar = QStringLiteral("Desea liberar el pedido seleccionado?");
inline const QString kLiberado = QStringLiteral("Pedido Liberado Exitosamente");

// The developer buttons (Serie, Numero, cReimprimir, cDocumentos, cOCX, and Command1, Command2): shown
// to the developer logins of the database's setting and in country "cr".
bool VeBotonesDesarrollo(bool desarrollador, const QString& pais);

// Vexa.ini [FACTURACION]: "1" ticks the box, anything else leaves it clear.
inline const QString kSeccionIni = QStringLiteral("FACTURACION");
inline const QString kClaveCertificados = QStringLiteral("AUTOCERTS");
inline const QString kClaveOrdenCompra = QStringLiteral("AUTOOC");
inline bool MarcaDeIni(const QString& valor) { return valor == QLatin1String("1"); }
inline QString IniDeMarca(bool marcada) { return marcada ? QStringLiteral("1") : QStringLiteral("0"); }

// ---- the window's actions ----

// The queue of the currency item (every order the user may invoice); nothing when the read failed.
std::optional<std::vector<PedidoCola>> ListarCola(shell::Llamadas& db, const QString& itemMoneda, const QString& usuario);
// The lines of an order of the queue; nothing when the read failed.
std::optional<std::vector<LineaPedido>> ListarLineas(shell::Llamadas& db, const QString& serie, int numero);
// "Liberar": asked first (kPreguntaLiberar), then the order given back to be changed; its refusal, or
// kLiberado, has been shown.
void LiberarPedido(shell::Llamadas& db, const QString& serie, int numero, const QString& usuario);
// F10 asks the batch change's right ("X01", not silent).
bool PuedeCambiarLote(shell::Llamadas& db);
// The batch of a line, for its documents; nothing when unread.
std::optional<QString> LoteDe(shell::Llamadas& db, qint64 idTabla);

}  // namespace frmMov_FacturacionLogica
