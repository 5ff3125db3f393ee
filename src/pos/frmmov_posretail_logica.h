#pragma once
#include "base/decimal.h"
#include "db/recordset.h"
#include "db/statement.h"
#include "pos/frmmov_posretail_cierre.h"

#include <QColor>
#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

namespace shell {
class Llamadas;
}

// What the retail counter decides apart from its widgets: the statements it sends, how a scanned code
// splits, the line limit, the quantity answers, the payment switch and the perception question.
namespace frmMov_POSRetailLogica {

inline const QString kTitulo = QStringLiteral("Punto de Venta (RETAIL P.O.S.)");
inline const QString kTituloError = QStringLiteral("ERROR");
inline const QString kBarraInvalida = QStringLiteral("Barra Inválida");
inline const QString kLimiteLineas = QStringLiteral("SE ALCANZO EL LIMITE DE LINEAS POR FAVOR REALIZAR OTRO PEDIDO");
inline const QString kCantidadIgual = QStringLiteral("Debe ingresar un valor numerico diferente al actual");
inline const QString kVendedorInvalido = QStringLiteral("DEBE INGRESAR UN VENDEDOR VALIDO");
inline const QString kAyuda = QStringLiteral(
    "[F2] Agregar Producto, [Enter] Modificar Cantidad  [F7] Cambiar Forma de Pago,  [DEL ó SUPR] Eliminar Linea, [F9] Abrir Pedido");
inline const QString kTarjeta = QStringLiteral("TARJETA DE CREDITO");
inline const QString kEfectivo = QStringLiteral("EFECTIVO");
inline const QColor kColorTarjeta{255, 192, 192};
inline const QColor kColorEfectivo{192, 255, 192};
inline const QColor kColorListaConFoco{255, 255, 192};

// The payment type the counter shows: its Tag, caption and colour.
struct Pago {
    QString tag;
    QString caption;
    QColor color;
};
Pago PagoTarjeta();
// F7: "1" (cash) becomes card, anything else cash.
Pago SiguientePago(const QString& tagActual);

// A scanned code: presentation and batch, or nothing for a code the counter refuses ("Barra
// Inválida"): 6 characters or fewer, no presentation digits, or other characters than digits.
struct CodigoBarra {
    qint64 idPresentacion = 0;
    qint64 idLote = 0;
};
std::optional<CodigoBarra> LeerCodigoBarra(const QString& texto);

// Whether the order has reached its line limit (the caption of Lineas, empty for none).
bool LimiteAlcanzado(const QString& lineas, int limite);

// F3's answer: a number as typed, "1" for anything else or a cancelled box.
QString CantidadPedida(const std::optional<QString>& respuesta);

// The new quantity of a line: nothing (after the message kCantidadIgual) when it is 0, cancelled or
// the same as the line shows.
std::optional<base::Decimal> NuevaCantidad(const std::optional<QString>& respuesta, const QString& actual);

// @Percibir: "S" for a tax-credit invoice to a customer who is no perception agent.
QString Percibir(bool credito, bool perceptor);

// The terminal read: its refusal, or the series, number, line limit, cash box and lock code.
struct Terminal {
    QString error;
    QString serie;
    int numero = 0;
    int lineas = 0;
    int idCaja = 0;
    QString lockCode;
};
Terminal LeerTerminal(db::RecordSet& rs);

// The scan's article, as xopGetBarras '06' answers it.
struct Articulo {
    QString idArticulo, idBodega, monedaV, monedaP;
    base::Decimal precioS, precioF, tasaT, tasaG;
};
Articulo LeerArticulo(db::RecordSet& rs);

db::Statement Reloj();
db::Statement DocumentosReceptor();
db::Statement Vendedor(const QString& usuario);
db::Statement LeerTerminal(const QString& equipo);
db::Statement Registrar(const QString& serie, const QString& usuario, int numero, const QString& vendedor,
                        const QString& lockCode, const QString& tipoPago);
db::Statement Lineas(const QString& serie, int numero);
db::Statement Barra(const CodigoBarra& c, const QString& serie);
db::Statement GrabarBarra(const QString& serie, int numero, const CodigoBarra& c, const Articulo& a, const QString& cantidad,
                          const QString& usuario, const QString& lockCode);
db::Statement CambiarCantidad(qint64 idTabla, const base::Decimal& cantidad, const QString& lockCode);
db::Statement BorrarLinea(const QString& lockCode, qint64 idTabla);
db::Statement CambiarPago(const QString& lockCode, const QString& tipoPago, const QString& serie, int numero);
db::Statement Percepcion(const QString& serie, int numero, const QString& percibir);
db::Statement NuevoCliente();
db::Statement RevisarVendedor(const QString& idVendedor);
db::Statement Cerrar(const QString& serie, int numero, const QString& lockCode);

// ---- the counter's actions: what each key and button sends, and what the counter shows after it ----

// The sale the counter holds, as its article search, line entry and cash desk write into it.
struct Venta {
    QString serie;
    int numero = 0;
    QString lockCode;
    QString tipoPago;   // "6" card, "1" cash
};

// CCF, FEDocumentos and FEL, read in that order when the counter loads.
frmMov_POSRetailCierre::Ajustes LeerAjustes(shell::Llamadas& db);

// A row of a data combo: its code and the text shown.
struct Opcion {
    QString codigo, texto;
};

// What a new sale reads, in its order: the server's clock twice (date, then time), the receptor's
// document types, the user's seller, and the terminal. No terminal (a failed read, or its refusal,
// which has been shown) closes the counter.
struct NuevaVenta {
    QDateTime fecha, hora;
    std::vector<Opcion> documentos;
    std::optional<Opcion> vendedor;   // IDVENDEDOR and VENDEDOR
    std::optional<Terminal> terminal;
};
NuevaVenta PrepararVenta(shell::Llamadas& db, const QString& usuario, const QString& equipo);

// The sale registered on the server as it stands; nothing is read back, the list that follows shows it.
void RegistrarVenta(shell::Llamadas& db, const Venta& v, const QString& usuario, const QString& idVendedor);

// One line of the sale as xopGetPedidosPos 'D' answers it.
struct Linea {
    qint64 idTabla = 0;
    QString idArticulo, articulo, presentacion;
    base::Decimal cantidad, precio, total;
};
// The lines; nothing when the read failed (its message has been shown).
std::optional<std::vector<Linea>> LeerLineas(shell::Llamadas& db, const QString& serie, int numero);
// What LINEAS, ITEMS and TOTAL show of them.
struct Totales {
    base::Decimal lineas, items, total;
};
Totales Sumar(const std::vector<Linea>& lineas);

// El Salvador's amounts for the invoice type and the customer's mark; the total is the sum of the three
// as they are shown (two decimals each).
struct Montos {
    base::Decimal percepcion, subTotal, iva, total;
};
std::optional<Montos> LeerPercepcion(shell::Llamadas& db, const QString& serie, int numero, bool credito, bool perceptor);

// At the line limit the user is told so (kLimiteLineas) and the answer is true.
bool RevisarLimite(const QString& lineas, int limite);

// A scan as the counter read its boxes: the code typed, the LINEAS caption, the order's line limit and
// the quantity of this scan.
struct Escaneo {
    QString texto;
    QString lineas;
    int limite = 0;
    QString cantidad;
};
// What the counter does after a scan: empty the box and give it the focus, take the quantity back to 1,
// read the lines again. A refusal at the limit or by the article's read leaves the box as typed.
struct ResultadoBarra {
    bool limpiar = false;
    bool cantidadUno = false;
    bool recargar = false;
};
// The scan: the code split (a code the counter cannot read is "Barra Inválida"), the line limit, the
// article of the presentation and batch (its Error shown), and the line written under the lock code
// (xopSetPedidos 'C', ERROR 0 refuses with ERRDESC).
ResultadoBarra LeerBarra(shell::Llamadas& db, const Escaneo& e, const Venta& v, const QString& usuario);

// Enter on a line: asks its new quantity (kCantidadIgual when it is 0, cancelled or the same) and sends
// it; true when the server took it and the list is read again.
bool ModificarCantidad(shell::Llamadas& db, qint64 idTabla, const QString& actual, const QString& lockCode);

// Delete on a line: the list is read again, or the server's refusal has been shown and the counter
// closes (the sale is no longer this counter's); nothing when the call failed.
enum class Borrado { Recargar, Cerrar, Nada };
Borrado QuitarLinea(shell::Llamadas& db, qint64 idTabla, const QString& lockCode);

// F7: the sale's payment type on the server (its answer is not read).
void CambiarFormaPago(shell::Llamadas& db, const Venta& v);

// The seller of a reopened order: its name, or nothing (kVendedorInvalido when the code names none).
std::optional<QString> NombreVendedor(shell::Llamadas& db, const QString& idVendedor);

// "CLIENTE NUEVO": the next counter customer's code; nothing when unread.
std::optional<QString> CodigoClienteNuevo(shell::Llamadas& db);

// The window closing releases the sale (an empty one goes).
void SoltarVenta(shell::Llamadas& db, const Venta& v);

// The customer block checked and saved: done, or where the cursor goes after the refusal shown (no
// field when the server refused it or the call failed).
struct Guardado {
    bool hecho = false;
    std::optional<frmMov_POSRetailCierre::Campo> campo;
};
Guardado GuardarCliente(shell::Llamadas& db, const frmMov_POSRetailCierre::Cliente& c, const frmMov_POSRetailCierre::Ajustes& a);

// The close of the sale: the terminal checked, a sale with lines, the cash box for a tax-credit invoice,
// then the order closed under the button's code. "V" (the price approval) has been told and the counter
// starts anew; any other refusal has been shown.
enum class FinCierre { Cerrado, Autorizacion, Detenido };
FinCierre CerrarVenta(shell::Llamadas& db, const frmMov_POSRetailCierre::Cierre& c, bool sinLineas, bool revisarCaja, int idCaja);

// F9's list: the held orders of the counter's series, and the lines of one.
struct PedidoAbierto {
    QString serie;
    int numero = 0;
    QString cliente, estado;
};
std::optional<std::vector<PedidoAbierto>> PedidosAbiertos(shell::Llamadas& db, const QString& serie);
struct LineaAbierta {
    QString idPresentacion, idArticulo, descripcion, presentacion;
    base::Decimal cantidad;
};
std::optional<std::vector<LineaAbierta>> LineasAbiertas(shell::Llamadas& db, const QString& serie, int numero);

// F9's choice: the held order taken over under a new lock code; nothing when the call failed or the
// server refused it (its text shown, the counter keeps its sale).
std::optional<frmMov_POSRetailCierre::Tomado> Tomar(shell::Llamadas& db, const QString& lockCode, const QString& serie, int numero);

}  // namespace frmMov_POSRetailLogica
