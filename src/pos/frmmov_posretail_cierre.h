#pragma once
#include "base/decimal.h"
#include "db/recordset.h"
#include "db/statement.h"

#include <QString>
#include <optional>

// How the retail counter ends a sale, apart from its widgets: the customer checks and save, the
// close of the order and its answer, and the take-over of a held order.
namespace frmMov_POSRetailCierre {

inline const QString kClienteInvalido = QStringLiteral("SELECCIONE UN CLIENTE VALIDO");
inline const QString kTipoDocumento = QStringLiteral("Seleccione un tipo de documento");
inline const QString kDocumentoNumerico =
    QStringLiteral("Ingrese un numero de documento valido debe contener solo numeros sin espacios ni guiones!");
inline const QString kDocumentoNit =
    QStringLiteral("Ingrese un numero de documento valido sin guiones, para consumidor final utilizar CF");
inline const QString kDocumentoCcf = QStringLiteral("Ingrese un numero de documento válido.");
inline const QString kMunicipio = QStringLiteral("Debe seleccionar un municipio valido");
inline const QString kNombre = QStringLiteral("INGRESE UN NOMBRE VALIDO");
inline const QString kDireccion = QStringLiteral("INGRESE UNA DIRECCION CORRECTA O SI EL CLIENTE NO QUIERE DARLA PONER CIUDAD");
inline const QString kEmail = QStringLiteral("La direccion de email no es válida");
inline const QString kSinArticulos = QStringLiteral("NO SE PUEDE INGRESAR UN PEDIDO SIN ARTICULOS");
inline const QString kAutorizacion = QStringLiteral(
    "El pedido necesita autorizacion de precios, solicite autorizacion y carge denuevo el pedido autorizado");

// The settings that decide which checks apply.
struct Ajustes {
    bool ccf = false;           // Parametros "CCF" (El Salvador)
    bool feDocumentos = false;  // "FEDocumentos"
    bool fel = false;           // "FEL"
};

// The customer block as typed; the document type and activity are their boxes' Tags.
struct Cliente {
    QString codigo, nombre, direccion, nit, razon, telefono, email;
    bool perceptor = false;
    QString idTipoDocumento, numeroDocumento, postalCode, idActividad;
    bool nuevo = false;
};

// Where the cursor goes after a refusal, and how the refusal is shown: the titled "ERROR" box with the
// information icon, or the usual error box.
enum class Campo { Cliente, TipoDocumento, NumeroDocumento, PostalCode, Nombre, Direccion, Email };
struct Falla {
    QString mensaje;
    Campo campo;
    bool tituloError = false;
};

// The checks before the customer is saved, in their order; nothing when they all pass.
std::optional<Falla> RevisarCliente(const Cliente& c, const Ajustes& a);
// 'B' for a new customer, 'C' to change one.
db::Statement GrabarCliente(const Cliente& c);
// Whether the certifier is asked about the receptor's document first.
bool RevisarReceptor(const Ajustes& a, const QString& idTipoDocumento);

db::Statement RevisarTerminal();
db::Statement RevisarCaja(int idCaja);

// The close of the order; boton "F" ("Facturar") or "G" ("Guardar para Recogen").
struct Cierre {
    QString serie;
    int numero = 0;
    QString usuario;
    qint64 tCliente = 0;
    QString nombre, nit, direccion;
    base::Decimal total;
    QString idTipoDocumento, numeroDocumento, lockCode, boton;
};
db::Statement CerrarPedido(const Cierre& c);

// The close's answer: closed, waiting for the price approval ("V"), or refused with its text.
enum class Resultado { Cerrado, Autorizacion, Rechazo };
Resultado LeerCierre(const QString& error);

// The held orders of a series, the lines of one, and its take-over under a new lock code.
db::Statement PedidosAbiertos(const QString& serie);
db::Statement LineasPedido(const QString& serie, int numero);
db::Statement TomarPedido(const QString& lockCode, const QString& serie, int numero);

// What the counter takes from the take-over; error set when it was refused.
struct Tomado {
    QString error;
    QString lockCode, idVendedor, tCliente, nombre, direccion, nit, telefono, email, postalCode, municipio;
    QString idActividad, actividad, idTipoDocumento, tipoDocumento, numeroDocumento, idTipoPago;
};
Tomado LeerToma(db::RecordSet& rs);

}  // namespace frmMov_POSRetailCierre
