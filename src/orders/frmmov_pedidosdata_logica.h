#pragma once
#include "base/decimal.h"
#include "db/statement.h"

#include <QDate>
#include <QString>
#include <optional>

// What the order form decides for its header, apart from its widgets: how its combos' rows read and
// what they give back, the field rules, which delivery controls a delivery type shows, the messages
// of the save and the statements it sends.
namespace frmMov_PedidosDataLogica {

// Texts of the system, exactly.
inline const QString kTipoPrecioN = QStringLiteral("N - NO INCLUYE IMPUESTO");
inline const QString kMonedaExportacion = QStringLiteral("USD  - DOLARES");
inline const QString kClienteBloqueado = QStringLiteral("CLIENTE BLOQUEADO NO SE PUEDE FACTURAR");
inline const QString kClienteInvalido = QStringLiteral("DEBE DE INGRESAR UN CLIENTE VALIDO");
inline const QString kVendedorInvalido = QStringLiteral("DEBE DE INGRESAR UN VENDEDOR VALIDO");
inline const QString kSinTipoPrecio = QStringLiteral("Debe Seleccionar un tipo de precio");
inline const QString kTasaObligatoria = QStringLiteral("La tasa de Cambio es OBLIGATORIA");
inline const QString kDepositoIncompleto = QStringLiteral("Selecciono, pago con deposito, debe completar banco y boleta!");
inline const QString kSinTransporte = QStringLiteral("Debe seleccionar un transporte");
inline const QString kSinDireccion = QStringLiteral("Debe Ingresar/Seleccionar una direccion de Entrega");
inline const QString kSinBodegaDestino = QStringLiteral("Debe seleccionar una bodega destino");
inline const QString kFechaEntregaAnterior = QStringLiteral("La fecha de entrega debe ser mayor o igual a la del pedido");
inline const QString kVencimientoInvalido = QStringLiteral("La Fecha de Vencimiento no es una fecha valida");
inline const QString kInfoNoDisponible = QStringLiteral("La informacion del cliente no esta disponible en esta version");
inline const QString kTituloDesglozar = QStringLiteral("Desglozar?");
QString PreguntaDesglozar();

// "Rellenar(IDMONEDA, 5, D) - DESCRIPCION"; the code back is its first five characters, trimmed.
QString TextoMoneda(const QString& idMoneda, const QString& descripcion);
QString CodigoMoneda(const QString& texto);
// "IDTIPOPAGO.- DESCRIPCION"; the code back is its first character.
QString TextoPago(const QString& idTipoPago, const QString& descripcion);
QString CodigoPago(const QString& texto);
// The price type's text for the letter a header holds, and the letter back from a text.
QString TextoTipoPrecio(const QString& letra);
QString LetraTipoPrecio(const QString& texto);

// A number typed or shown, read as ANumero reads it ("1,234.5" is 1234.5; no number is 0), exactly.
base::Decimal Numero(const QString& texto);
// The tax percent on leaving its box: above 100 is 100, written "##,##0.00".
QString ImpuestoAlSalir(const QString& texto);

// Which delivery controls a delivery type shows (nothing changes for a code outside 1..5).
struct VistaEntrega {
    bool cambia = false;
    bool transporte = false;
    bool direccion = false;
};
VistaEntrega PorTipoEntrega(int idTipoEntrega);

// The deposit check of installation 23: the box at fault ("Banco" or "Boleta"), or nothing.
std::optional<QString> RevisarDeposito(int instalacion, bool bancoHabilitado, const QString& pago, const QString& banco,
                                       const QString& boleta);

// The tax-exempt check's answer as the user reads it; "" lets the save go on.
QString MensajeExencion(qint64 error);

// The values of a header save, as the form holds them when it sends it.
struct Encabezado {
    QString serie;
    int numero = 0;
    QString idCliente, nombre, nit, direccion;
    QString pago;                 // the payment combo's text
    base::Decimal tasaG;
    QString dias;
    QString usuario;
    QString entrega;
    QDate fechaEntrega;
    QString instrucciones;
    QString moneda;               // the currency combo's text
    QString tipoPrecio;           // the price-type text
    QString impuesto;             // the tax box's text
    QString idVendedor, banco, boleta;
    QString tasaRef;
    bool desglozar = false;
    bool prensa = false;
    QString idTipoEntrega, idTran, idDireccion;
    QString ocCliente, textoA01, textoA02;
    QString idBodegaIC, idTC;
    QString tipo;                 // the hidden Param1
    std::optional<QDate> vencimiento;
};
// xopSetPedidos 'A' (new) or 'B', its parameters in the system's order; @FVencimiento only with a date.
db::Statement Grabar(const Encabezado& e, bool nuevo);

// The reads of the form.
db::Statement SaldoCliente(const QString& idCliente);
db::Statement Vendedor(const QString& idVendedor);
db::Statement LeerEncabezado(const QString& serie, int numero);
db::Statement MonedasSerie(const QString& serie);
db::Statement MonedasPC();
db::Statement TiposPrecioSerie(const QString& serie);
db::Statement TiposPrecioCliente(const QString& serie, const QString& idCliente);
db::Statement FormasPago(const QString& idCliente);
db::Statement TiposEntrega();
db::Statement Transportes();
db::Statement Incoterms();
db::Statement Direcciones(const QString& idCliente);
db::Statement Intercompania(const QString& idCliente);
db::Statement BodegasIC(const QString& idCliente);
db::Statement LineasSerie(const QString& serie);
db::Statement Tasa(const QString& idMoneda, const QString& idTipoPago);
db::Statement SerieExportacion(const QString& serie);
db::Statement Exencion(const QString& serie, const QString& idCliente, const QString& letraTipoPrecio);

}  // namespace frmMov_PedidosDataLogica
