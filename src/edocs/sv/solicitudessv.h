#pragma once
#include "edocs/sv/jsonsv.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

// The El Salvador services' exchanges: the requests with their members in order, the invalidation
// event, what the system reads of the answers, and the masking of secrets for logs and windows.
namespace sv {

inline const QString kOculto = QStringLiteral("********");

// Signing: nit, activo true, passwordPri, dteJson (the document or the invalidation event).
QByteArray SolicitudFirma(const QString& nit, const QString& passwordPri, const Json& documento);

// Reception: ambiente, idEnvio (the document's date as yyyyMMddHHmmss), version (3 for "03", "04",
// "05"; 1 for "01", "07", "11", "14"; absent otherwise), tipoDte, documento (the signed token),
// codigoGeneracion.
QByteArray SolicitudRecepcion(const QString& ambiente, const QDateTime& fecha, const QString& tipo, const QString& tipoDte,
                              const QString& firmado, const QString& codigoGeneracion);
// Consult of a document by its generation code: nitEmisor, tdte, codigoGeneracion.
QByteArray SolicitudConsulta(const QString& nitEmisor, const QString& tipoDte, const QString& codigoGeneracion);
// Invalidation: ambiente, idEnvio, version 2, documento (the signed event).
QByteArray SolicitudAnulacion(const QString& ambiente, const QDateTime& fecha, const QString& firmado);

// What the invalidation event is built from (one row of the database, the setting and the user's identity).
struct DatosAnulacion {
    QString ambiente;
    QString idAnulacion;
    QDateTime fechaAnulacion;
    QString emNit, emNombre, tipoEstablecimiento, emNombreEstablecimiento, emTelefono, emCorreo;
    QString tipoDte, idDocumento, recibido, control;
    QDateTime fecha;
    Decimal iva;
    QString reTipoDocumento, reNumeroDocumento, reNombre, reTelefono, reCorreo;
    QString usNombre, usTipo, usNumero;
};
// The event, version 2: identificacion, emisor, documento, motivo.
Json EventoAnulacion(const DatosAnulacion& d);

// What the system reads of an answer. Missing members read "".
struct RespuestaSV {
    bool json = false;          // the body was a JSON object
    QString status;             // signing and authentication: "OK" when done
    QString firmado;            // signing: body, the signed document
    QString mensaje;            // signing or authentication refusal: what the service said
    QString token;              // authentication: body.token, exactly as given
    QString estado;             // reception, consult, invalidation: "PROCESADO" when accepted
    QString selloRecibido;
    QString selloInvalidacion;  // consult of an invalidated document
    QString codigoMsg, descripcionMsg;
    bool firmaValida() const { return status == QLatin1String("OK") && !firmado.isEmpty(); }
    bool autenticado() const { return status == QLatin1String("OK") && !token.isEmpty(); }
    bool procesado() const { return estado == QLatin1String("PROCESADO") && !selloRecibido.isEmpty(); }
    // The reception refused the document because its generation code was accepted before.
    bool duplicado() const { return estado == QLatin1String("RECHAZADO") && codigoMsg == QLatin1String("004"); }
};
RespuestaSV LeerRespuesta(const QByteArray& cuerpo);

// The text with the values of members named like passwords, keys or tokens replaced by "********"
// (nested objects too); anything that is not a JSON object comes back unchanged.
QByteArray OcultarMiembros(const QByteArray& json);
// The same, indented for reading.
QByteArray OcultarMiembrosLegible(const QByteArray& json);
// An address whose query or user part carries credentials: only its scheme, host and path are kept.
QString OcultarCredenciales(const QString& url);

}  // namespace sv
