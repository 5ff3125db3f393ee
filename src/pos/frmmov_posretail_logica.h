#pragma once
#include "base/decimal.h"
#include "db/recordset.h"
#include "db/statement.h"

#include <QColor>
#include <QString>
#include <optional>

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

}  // namespace frmMov_POSRetailLogica
