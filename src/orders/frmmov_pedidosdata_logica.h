#pragma once
#include "base/decimal.h"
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

// What the order form decides for its header, apart from its widgets: how its combos' rows read and
// what they give back, the field rules, which delivery controls a delivery type shows, the messages
// of the save, the statements it sends and the actions that send them (the header read, the customer
// and seller checks, the save).
namespace frmMov_PedidosDataLogica {

// The form's tabs.
constexpr int kTabCliente = 0, kTabProductos = 1, kTabEntrega = 2, kTabAdicionales = 3;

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

// A row of a data combo: the code it gives back and the text it shows.
struct FilaCombo {
    QString codigo;
    QString texto;
};

// The actions of the header. Each takes what the form holds, what the session says and the database,
// shows its own boxes (Funciones::Mensaje/MostrarError) and answers what the form must show.

// What the session and the workstation say when the header acts.
struct Entorno {
    int instalacion = 0;        // gIdInstalacion
    QString fMode;              // gFMode: "F" is customs-document mode
    bool fel = false;           // Parametros FEL is "S"
    bool noProgramada = false;  // Parametros NoProgramada has a value: the user sets the delivery date
    QDate fechaServidor;
    QString usuario;
};

// What the header holds, as its boxes and combos read when it acts.
struct Formulario {
    bool nuevo = false;
    QString serie;
    int numero = 0;
    QString idCliente;
    QString clienteValidado;    // the customer the last check found
    QString idVendedor;
    QString tipoPrecio;         // cbTipoPrecio's text
    QString moneda;             // cbMoneda's text
    QStringList monedas;        // cbMoneda's rows
    QString pago;               // cbPago's text
    QString impuesto, tasaRef;
    bool bancoHabilitado = true;
    QString banco, boleta;
    QString idTipoEntrega;      // IdEntrega's Tag
    QString idTransporte;       // IdTransporte's Tag
    QString idTran;
    FilaCombo direccionEntrega; // IdDireccion's Tag and text
    QString entrega;
    QDate fechaEntrega;         // the box, used when the user sets it (NoProgramada)
    QString instrucciones;
    bool desglozar = false;
    bool prensa = false;
    QString ocCliente, textoA01, textoA02;
    QString idTC;               // Intcoterm's Tag
    QString tipo;               // the hidden Param1
    bool vencimientoVacio = true;
    std::optional<QDate> vencimiento;
    FilaCombo bodegaIC;         // the destination warehouse chosen (or read with the header)
};

// A seller check: the seller's name, nothing when the code is no seller (the form clears the name).
struct RevisionVendedor {
    std::optional<QString> nombre;
};
// xopGetVendedores 'D'; a failed read is no seller.
RevisionVendedor ValidarVendedor(shell::Llamadas& db, const QString& idVendedor);

// The customer as xopGetSaldoCliente answers it.
struct DatosCliente {
    QString nit, nombre, direccion, dias, estado;
    base::Decimal limite, disponible;
    bool bloqueado = false;
};

// The customer check, run when the customer box is left, when a header is read and by the save.
struct ValidacionCliente {
    enum class Estado {
        SinLectura,   // the read failed (said): the form stays as it was
        Desconocido,  // no such customer: what came from another customer goes, the typed code stays
        Bloqueado,    // said; no lines
        Valido,
    };
    Estado estado = Estado::SinLectura;
    DatosCliente datos;
    QString idVendedor;                        // the seller the form shows after the check
    std::optional<QStringList> tiposPrecio;    // read again (never by the save)
    QStringList pagos;                         // the payment types the customer's days allow
    int pago = -1;                             // the row chosen: the one chosen before when offered
    std::optional<RevisionVendedor> vendedor;  // a new order checks its seller
    std::vector<FilaCombo> direcciones;        // the delivery addresses
    QString textoDireccion;                    // what the address combo shows once refilled
    bool intercompania = false;
    std::vector<FilaCombo> bodegasIC;          // the destination warehouses of an intercompany customer

    bool valido() const { return estado == Estado::Valido; }
    bool conocido() const { return estado == Estado::Bloqueado || estado == Estado::Valido; }
};
// `grabando`: the save's check, which says nothing of an unknown customer (the save does) and leaves
// the price types alone. `fMode` is gFMode.
ValidacionCliente ValidarCliente(shell::Llamadas& db, const Formulario& f, const QString& fMode, bool grabando);

// The price types offered: the series' ('07') when Parametros PedidoParametro is "S", else the
// customer's ('12'), or only "N" in customs-document mode. A failed read offers none.
QStringList TiposPrecio(shell::Llamadas& db, const QString& serie, const QString& idCliente, const QString& fMode);
// The currency rows of a statement (MonedasSerie, MonedasPC), as TextoMoneda writes them.
QStringList Monedas(shell::Llamadas& db, const db::Statement& sentencia);
// Whether the customer is a sister company ('IC'); a failed read says no.
bool EsIntercompania(shell::Llamadas& db, const QString& idCliente);

// Where a refusal takes the user: a tab, and a control of it when it is enabled and shown.
enum class Foco { Ninguno, IdCliente, IdVendedor, TasaRef, Banco, Boleta, fVencimiento, IdBodegaIC };

// What a header save answers: what it read and changed on the form, and whether the database took it.
struct Grabacion {
    ValidacionCliente cliente;                 // the customer checked again, shown whatever came of it
    std::optional<RevisionVendedor> vendedor;  // the seller checked again
    std::optional<int> tab;
    Foco foco = Foco::Ninguno;
    std::optional<QString> maxLineas;          // the series' line limit
    std::optional<base::Decimal> tasaG;        // the exchange rate of the currency and payment
    std::optional<QString> tipoPrecio;         // an export series: "N" ...
    std::optional<QString> moneda;             // ... and dollars
    std::optional<QString> entrega;            // a home delivery without an address takes the chosen one
    bool grabado = false;
};
// GrabaEnc: the checks in the system's order, the series' lines, the rate, the export series, the
// tax-exempt check of a new order under FEL, the intercompany warehouse, then xopSetPedidos 'A' (a new
// order) or 'B'. A refusal has been shown; a new order stays new, so the next save creates it.
Grabacion GrabaEnc(shell::Llamadas& db, const Formulario& f, const Entorno& e);

// A header as xopGetPedidos 'C' answers it.
struct EncabezadoLeido {
    QString idCliente, idVendedor, entrega, instrucciones;
    QDateTime fecha;
    QDate fechaEntrega;
    base::Decimal tasaRef;
    QString moneda;             // as TextoMoneda writes it
    QString tipoPrecio;         // as TextoTipoPrecio writes it
    base::Decimal impuesto;
    QString banco, boleta, ocCliente, textoA01, textoA02;
    QString idTipoEntrega;
    FilaCombo direccion;        // IdDireccion and the delivery text
    std::optional<QDate> vencimiento;
    FilaCombo transporte;
    bool desglozar = false;
    bool prensa = false;
    FilaCombo incoterm;
    FilaCombo bodegaIC;
    QString tipo;
    QString pago;               // as TextoPago writes it
};
// The header of an order; nothing when the read failed. `cerrar`: the database will not open it (its
// text has been shown) and the form closes.
struct LecturaEncabezado {
    bool cerrar = false;
    EncabezadoLeido encabezado;
};
std::optional<LecturaEncabezado> CargarEncabezado(shell::Llamadas& db, const QString& serie, int numero);

}  // namespace frmMov_PedidosDataLogica
