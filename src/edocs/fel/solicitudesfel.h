#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

// The certifier's JSON exchanges: the requests with their members in the certifier's order, and what the
// system reads of the answers. No window, no database, no network.
namespace fel {

inline const QString kOculto = QStringLiteral("********");

// Signing: llave, archivo, codigo, alias, es_anulacion ("S" for a void, "N" otherwise).
QByteArray SolicitudFirma(const QString& llave, const QString& archivoBase64, const QString& codigo, const QString& alias,
                          bool anulacion);
// Certification and void: nit_emisor, correo_copia, xml_dte.
QByteArray SolicitudCertificacion(const QString& nitEmisor, const QString& correoCopia, const QString& xmlDte);
// NIT query: emisor_codigo, emisor_clave, nit_consulta.
QByteArray SolicitudReceptor(const QString& usuario, const QString& clave, const QString& nit);

// The values of members named like keys, passwords or tokens replaced by "********"; anything that is
// not a JSON object comes back unchanged.
QByteArray OcultarMiembros(const QByteArray& json);
// The same, indented two blanks a level for reading (the debug window); members keep their order.
QByteArray OcultarMiembrosLegible(const QByteArray& json);

// What the system reads of an answer. A member that is missing reads "", a number or boolean as its text.
struct RespuestaFel {
    bool json = false;          // the body was a JSON object
    bool conResultado = false;  // ... with a member resultado: an answer of the certifier's own
    QString resultado;          // "true" when done
    QString descripcion;
    QString archivo;            // signing: the signed document, Base64
    QString serie, numero, uuid, xmlCertificado;
    QStringList errores;        // each mensaje_error of descripcion_errores, in order
    QString token;              // log-in
    QString nombre;             // NIT query
    bool cierto() const { return resultado == QLatin1String("true"); }
};
RespuestaFel LeerRespuesta(const QByteArray& cuerpo);

}  // namespace fel
