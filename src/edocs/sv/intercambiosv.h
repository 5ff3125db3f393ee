#pragma once
#include "db/statement.h"
#include "edocs/sv/solicitudessv.h"
#include "platform/clientehttp.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

// The exchanges FelSV's signing, sending and invalidation share: the settings, the statements of
// xopGetFESalvador and xopSetFESalvador, the signing, authentication and consult requests and the
// exchange log. Each tells the user about its own failure.
namespace FelSV::intercambio {

inline const QString kProcesado = QStringLiteral("PROCESADO");

// A document by series, number and DTE type.
struct Clave {
    QString serie;
    int numero = 0;
    QString tipo;
};

// The settings, read anew at every call.
struct Ajustes {
    QString firmador, ambiente, usuario, password, token, recepcion, anulacion, consulta;
};
Ajustes ajustes();

// A named point of the road, where a test may stop the call (gPuntoDeControl).
void punto(const char* nombre);

db::Statement leer(int selector);
db::Statement guardar(int selector, const Clave& k);
// Runs a store for the session's user; the database's refusal, if any, is shown.
bool ejecutar(db::Statement s);
// An exchange that stores nothing of the document, in the exchange log (texts already masked).
void bitacora(const Clave& k, const QString& paso, const QString& resultado, const QString& descripcion, const QString& solicitud,
              const QString& respuesta, bool liberar);
// An answer's body for a log, its secrets masked.
QString visible(const QByteArray& cuerpo);
// The text for the user of an exchange that brought no answer of the service's own.
QString detalle(const www::RespuestaHttp& r, const sv::RespuestaSV& leida);

// The signing of a document or an event: the signed text and the signer's whole answer, or after the
// message (logged) what the user was told.
struct Firma {
    QString firmado;
    QString respuesta;
    QString falla;
};
Firma firmar(const Clave& k, const Ajustes& a, const sv::Json& documento, const QString& paso);

// The authority's token, or "" after the message (logged; the session's claim ends).
QString autenticar(const Clave& k, const Ajustes& a);

// A POST with the token as given and the program's User-Agent; the request as shown in logs.
www::RespuestaHttp enviar(const QString& url, const QByteArray& cuerpo, const QString& token, QString* solicitud = nullptr);

// The signed document of a key (selector 8).
struct Firmado {
    bool leido = false;
    QString firmado, tipo, idDocumento;
    QDateTime fecha;
};
Firmado documentoFirmado(const Clave& k);

// What the authority says of a document it may have received; a failure has been told and logged.
enum class Consulta { Aceptado, Desconocido, Invalidado, Falla };
Consulta consultar(const Clave& k, const Ajustes& a, const QString& token, const Firmado& f, QByteArray* cuerpo, sv::RespuestaSV* leida);

// The debug window on the received answer (its third tab).
void depurar(const QString& referencia, const QByteArray& enviado, const QByteArray& recibido);

}  // namespace FelSV::intercambio
