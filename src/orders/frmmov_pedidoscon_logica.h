#pragma once
#include "db/recordset.h"
#include "db/statement.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace shell {
class Llamadas;
}

// What the order list and the series choice decide, apart from their widgets: the statements they
// send, the rows they list and the questions they ask.
namespace frmMov_PedidosConLogica {

inline const QString kTitulo = QStringLiteral("Listado de Pedidos");
inline const QString kTituloBackOrder = QStringLiteral("Listado de Pedidos de Back Order");
inline const QString kConfirmarModificacion =
    QStringLiteral("TODA AUTORIZACION QUE TENGA ESTE PEDIDO SERA INVALIDA AL MOMENTO DE SU MODIFICACION, DESEA CONTINUAR");
inline const QString kConfirmarEliminacion = QStringLiteral("DESEA ELIMINAR PEDIDO?");
inline const QString kSoloAutorizados = QStringLiteral("Esta funcion solo aplica para pedidos Autorizados");
inline const QString kTituloPreFactura = QStringLiteral("PRE-FACTURACION");

// A row of `lvData`, as the list shows it.
struct Pedido {
    QString serie;
    int numero = 0;
    QString fecha;      // "dd-MMM-yyyy"
    QString cliente;
    QString vendedor;
    QString estado;     // the state letter
    QString reserva;    // the reservation's expiry, "N/A" without one
    QString iva;        // "##,##0.00"
};

// 'B' for the ordinary list (empty Tag), '17' for the back orders; the server filters by `consulta`.
db::Statement Listar(const QString& tag, const QString& usuario, const QString& consulta);
std::vector<Pedido> Filas(db::RecordSet& rs);

// '11': Error "" when the user may change, delete or pre-invoice the order.
db::Statement Modificable(const QString& serie, int numero);
// 'O': the delete, refused with ERROR/ERRDESC when the order may no longer be deleted.
db::Statement Eliminar(const QString& serie, int numero, const QString& usuario);

// An order past entry loses its approvals when it is changed: the user is asked first.
bool PideConfirmacion(const QString& estado);
// The questions before a change (only of an order past entry) and before a delete; true when the user
// goes on.
bool ConfirmarModificacion(const QString& estado);
bool ConfirmarEliminacion();
// Only an authorized order has a check list.
bool CheckListPermitido(const QString& estado);
// "Carga Masiva" belongs to the ordinary list, and only where Parametros has the key CargaMasiva.
bool MuestraCargaMasiva(const QString& tag, bool existeParametro);

// Pre-invoicing: only an order still in entry goes; in Guatemala, at the installations that check
// taxpayer numbers (1, 2, 3 and 5), its NIT ('03') is confirmed with the tax authority first; then 'E',
// whose ERRDESC is shown whatever it says.
bool PreFacturable(const QString& estado);
bool ValidaNit(const QString& agencia, int instalacion);
db::Statement LeerNit(const QString& serie, int numero);
db::Statement PreFacturar(const QString& serie, int numero, const QString& usuario);

// The series choice: the user's order series ('P') and the start of an order in one ('A', which takes
// its number at once: ERROR 0 with CORRELATIVO, or a refusal).
db::Statement Series(const QString& usuario);
db::Statement TomarNumero(const QString& serie);

// The list's actions.
// The user's orders; nothing when the read failed.
std::optional<std::vector<Pedido>> ListarPedidos(shell::Llamadas& db, const QString& tag, const QString& usuario, const QString& consulta);
// '11' before a change, a delete or a pre-invoice: refused (its text shown, the list is read again) or
// not read at all.
enum class Revision { Modificable, Rechazado, SinLectura };
Revision RevisarModificable(shell::Llamadas& db, const QString& serie, int numero);
// The delete; a refusal (the order changed meanwhile) has been shown.
void EliminarPedido(shell::Llamadas& db, const QString& serie, int numero, const QString& usuario);

// What pre-invoicing reads of the session, and the taxpayer check it asks for: true when the tax
// authority confirms the NIT (the check tells the user why it did not).
struct EntornoPreFactura {
    QString agencia;      // gIdAgencia
    int instalacion = 0;  // gIdInstalacion
    QString usuario;
    std::function<bool(const QString& nit)> nitValido;
};
// "Pre Facturar" of an order: the change check, the state, the NIT where it is checked, then 'E', whose
// ERRDESC is shown under "PRE-FACTURACION". True when the list is read again.
bool PreFacturarPedido(shell::Llamadas& db, const Pedido& p, const EntornoPreFactura& e);

// The series choice.
struct SeriePedido {
    QString serie, descripcion;
};
std::optional<std::vector<SeriePedido>> ListarSeries(shell::Llamadas& db, const QString& usuario);
// 'A': the new order's number; nothing when it was refused (said) or could not be read.
std::optional<int> TomarNumeroPedido(shell::Llamadas& db, const QString& serie);

}  // namespace frmMov_PedidosConLogica
