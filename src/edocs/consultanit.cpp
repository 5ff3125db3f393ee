/*
 * Asks a SOAP service whether a NIT exists and reduces the reply to one of three codes.
 * ConsultarNit drives the steps: normalise the number, read the service's parameters, build the
 * request, post it, and read the name out of the answer. The failures on that path go through
 * sinRespuesta, so a caller gets the same code and message for a missing address, a failed request
 * or an unusable answer.
 */
#include "edocs/consultanit.h"

#include "base/globales.h"
#include "platform/clientehttp.h"
#include "shell/conexion.h"
#include "shell/sesion.h"
#include "shell/zjson.h"
#include "ui/messages.h"

#include <QLoggingCategory>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace eFactura {

namespace {

Q_LOGGING_CATEGORY(lcNit, "moravel.nit")

constexpr int kEsperaMs = 3000;
const QString kSoapenv = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");

// The reason goes to the log alone; the user sees the fixed text whatever went wrong. Returning
// the code lets a caller write "return sinRespuesta(...)" as its exit.
int sinRespuesta(const QString& por)
{
    qCWarning(lcNit) << "taxpayer look-up without an answer:" << por;
    Funciones::MostrarError(kSinConexionTexto);
    return kSinRespuesta;
}

}  // namespace

namespace ConsultaNit {

QString Normalizar(const QString& nit)
{
    QString n = nit;
    // Dashes go before the comparison, so "c-f" and "cf" both end as "C/F", while "1234567-k"
    // becomes "1234567K".
    n.remove(QLatin1Char('-'));
    n = n.toUpper();
    return n == QLatin1String("CF") ? QStringLiteral("C/F") : n;
}

QByteArray Solicitud(const QString& espacio, const QString& usuario, const QString& clave, const QString& nit)
{
    QByteArray xml;
    QXmlStreamWriter w(&xml);
    // Both prefixes are declared before the first element, so they are written on Envelope and
    // hold for what is nested in it. The writer escapes the values, so an "&" in one of them does
    // not break the XML.
    w.writeStartDocument(QStringLiteral("1.0"));
    w.writeNamespace(kSoapenv, QStringLiteral("soapenv"));
    w.writeNamespace(espacio, QStringLiteral("ser"));
    w.writeStartElement(kSoapenv, QStringLiteral("Envelope"));
    w.writeEmptyElement(kSoapenv, QStringLiteral("Header"));
    w.writeStartElement(kSoapenv, QStringLiteral("Body"));
    w.writeStartElement(espacio, QStringLiteral("nitContribuyentes"));
    w.writeTextElement(QStringLiteral("usuario"), usuario);
    w.writeTextElement(QStringLiteral("clave"), clave);
    w.writeTextElement(QStringLiteral("nit"), nit);
    // Closes nitContribuyentes, Body and Envelope, which are still open here; Header was written
    // as an empty element.
    w.writeEndDocument();
    return xml;
}

std::optional<QString> Nombre(const QByteArray& respuesta)
{
    QXmlStreamReader r(respuesta);
    std::optional<QString> nombre;
    while (!r.atEnd()) {
        r.readNext();
        // The local name is compared, so a namespace prefix on the element makes no difference.
        // The first match is kept and later ones are ignored.
        if (r.isStartElement() && !nombre && r.name().compare(QLatin1String("nombre"), Qt::CaseInsensitive) == 0)
            nombre = r.readElementText(QXmlStreamReader::IncludeChildElements);
    }
    // A cut or broken answer says nothing, whatever it held before the break.
    if (r.hasError()) return std::nullopt;
    return nombre;
}

int Resultado(const QByteArray& respuesta)
{
    const std::optional<QString> nombre = Nombre(respuesta);
    if (!nombre) return kSinRespuesta;
    return nombre->trimmed().toUpper() == QLatin1String("NIT NO VALIDO") ? kNitInvalido : kNitValido;
}

}  // namespace ConsultaNit

int ConsultarNit(const QString& nitTecleado)
{
    const QString nit = ConsultaNit::Normalizar(nitTecleado);
    const QString servicio = Funciones::LeerParametro(QStringLiteral("NitServicio")).trimmed();
    // Checked before the request is built, so an unset address is reported at once instead of
    // through a failed post.
    if (servicio.isEmpty()) return sinRespuesta(QStringLiteral("the service's address (NitServicio) is not set"));
    const QByteArray solicitud =
        ConsultaNit::Solicitud(Funciones::LeerParametro(QStringLiteral("NitNamespace")).trimmed(),
                               Funciones::LeerParametro(QStringLiteral("NitUsuario")).trimmed(),
                               Funciones::LeerParametro(QStringLiteral("NitClave")).trimmed(), nit);

    www::ClienteHttp cliente({kEsperaMs, kEsperaMs});
    cliente.agregarCabecera(QStringLiteral("SOAPAction"), servicio);
    const www::RespuestaHttp r = cliente.post(servicio, solicitud, "text/xml; charset=utf-8");
    // A failure without an error text is logged by its HTTP status instead, for example "status
    // 500".
    if (!r.ok()) return sinRespuesta(r.error.isEmpty() ? QStringLiteral("status %1").arg(r.estado) : r.error);

    const int resultado = ConsultaNit::Resultado(r.cuerpo);
    if (resultado == kSinRespuesta) return sinRespuesta(QStringLiteral("an answer without a name"));
    if (resultado == kNitInvalido) {
        qCInfo(lcNit) << "NIT" << nit << "refused by the taxpayer look-up";
        Funciones::MostrarError(kNitInvalidoTexto);
        // The developers see the exchange, the account masked.
        if (Sesion::EsDesarrollador())
            zJSON::instancia()->mostrarDocumento(QStringLiteral("NIT ") + nit, QString::fromUtf8(solicitud), QString(),
                                                 QString::fromUtf8(r.cuerpo));
    }
    return resultado;
}

}  // namespace eFactura
