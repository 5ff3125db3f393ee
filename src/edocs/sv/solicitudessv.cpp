/*
 * Builds the bodies sent to the signing, reception, consult and invalidation services, reads their
 * answers into one common structure and masks secrets in whatever will be displayed. Requests are
 * ordered JSON objects, so the sequence of assignments is the sequence of members in the text. An
 * invalidation takes two steps: EventoAnulacion makes the event, SolicitudFirma wraps it for
 * signing, and the signed text then goes into SolicitudAnulacion. The answers share one reader
 * because a member that a service does not send is simply left empty.
 */
#include "edocs/sv/solicitudessv.h"

#include "edocs/miembrojson.h"

#include <QRegularExpression>
#include <QUrl>

namespace sv {

namespace {

std::string u8(const QString& t)
{
    return t.toStdString();
}

// The 14 digits of a date and time as a number member.
Json idEnvio(const QDateTime& fecha)
{
    // 31 January 2024 at 12:00:00 becomes 20240131120000. Its 14 digits fit a double exactly, so
    // Numero accepts it, and as a floating-point number it is written "20240131120000.0".
    return Numero(*Decimal::leer(fecha.toString(QStringLiteral("yyyyMMddHHmmss"))));
}

bool secreto(const std::string& nombre)
{
    // The pattern matches anywhere in the name and in either case, so "passwordPri" and
    // "accessToken" are both caught.
    static const QRegularExpression patron(QStringLiteral("password|passwd|pwd|clave|llave|secret|token|authorization"),
                                           QRegularExpression::CaseInsensitiveOption);
    return patron.match(QString::fromStdString(nombre)).hasMatch();
}

void ocultar(Json& j)
{
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            // A secret member is replaced whole, even when its value is an object or a list. A
            // null stays null, which shows in a log that no value was there.
            if (secreto(it.key()) && !it.value().is_null())
                it.value() = u8(kOculto);
            else
                ocultar(it.value());
        }
    } else if (j.is_array()) {
        // A list's elements have no names, so only objects inside them can hold something to mask.
        for (Json& e : j) ocultar(e);
    }
}

QByteArray ocultarMiembros(const QByteArray& json, bool legible)
{
    Json j = LeerJson(json);
    // A body that does not parse, or whose top level is a list or a plain value, is returned as it
    // came.
    if (j.is_discarded() || !j.is_object()) return json;
    ocultar(j);
    return legible ? TextoJsonLegible(j) : TextoJson(j);
}

// A refusal's words: a text, a list of texts, or an object with "mensaje" or "descripcionMsg".
QString mensajeDe(const Json& v)
{
    if (v.is_string()) return QString::fromStdString(v.get<std::string>());
    if (v.is_array()) {
        QStringList partes;
        // Each element may itself be a text, a list or an object. ["a", "", {"mensaje": "b"}]
        // gives "a; b", the empty one being dropped.
        for (const Json& e : v) {
            const QString t = mensajeDe(e);
            if (!t.isEmpty()) partes << t;
        }
        return partes.join(QStringLiteral("; "));
    }
    if (v.is_object()) {
        // The order is a priority: the first member present decides, even if its own text turns
        // out to be empty.
        for (const char* m : {"mensaje", "descripcionMsg", "message", "error"})
            if (v.contains(m)) return mensajeDe(v.at(m));
    }
    return {};
}

}  // namespace

QByteArray SolicitudFirma(const QString& nit, const QString& passwordPri, const Json& documento)
{
    Json j = Json::object();
    j["nit"] = u8(nit);
    j["activo"] = true;
    j["passwordPri"] = u8(passwordPri);
    // The document is nested as JSON, not as quoted text, and TextoJson writes its numbers as
    // plain decimals too.
    j["dteJson"] = documento;
    return TextoJson(j);
}

QByteArray SolicitudRecepcion(const QString& ambiente, const QDateTime& fecha, const QString& tipo, const QString& tipoDte,
                              const QString& firmado, const QString& codigoGeneracion)
{
    Json j = Json::object();
    j["ambiente"] = u8(ambiente);
    j["idEnvio"] = idEnvio(fecha);
    // The version depends on tipo, while tipoDte is only passed on. The literals 3 and 1 are
    // integers and print without ".0"; a type in neither list sends no version member.
    static const QStringList tres{QStringLiteral("03"), QStringLiteral("05"), QStringLiteral("04")};
    static const QStringList uno{QStringLiteral("01"), QStringLiteral("07"), QStringLiteral("14"), QStringLiteral("11")};
    if (tres.contains(tipo))
        j["version"] = 3;
    else if (uno.contains(tipo))
        j["version"] = 1;
    j["tipoDte"] = u8(tipoDte);
    j["documento"] = u8(firmado);
    j["codigoGeneracion"] = u8(codigoGeneracion);
    return TextoJson(j);
}

QByteArray SolicitudConsulta(const QString& nitEmisor, const QString& tipoDte, const QString& codigoGeneracion)
{
    Json j = Json::object();
    j["nitEmisor"] = u8(nitEmisor);
    j["tdte"] = u8(tipoDte);
    j["codigoGeneracion"] = u8(codigoGeneracion);
    return TextoJson(j);
}

QByteArray SolicitudAnulacion(const QString& ambiente, const QDateTime& fecha, const QString& firmado)
{
    Json j = Json::object();
    j["ambiente"] = u8(ambiente);
    // Uses the same date format as the reception; the date is whichever one the caller passes.
    j["idEnvio"] = idEnvio(fecha);
    j["version"] = 2;
    j["documento"] = u8(firmado);
    return TextoJson(j);
}

Json EventoAnulacion(const DatosAnulacion& d)
{
    // Dates go out as day only, and the time of the invalidation has its own member, horAnula.
    const auto fecha = [](const QDateTime& f) { return u8(f.toString(QStringLiteral("yyyy-MM-dd"))); };
    Json identificacion = Json::object();
    identificacion["version"] = 2;
    identificacion["ambiente"] = u8(d.ambiente);
    identificacion["codigoGeneracion"] = u8(d.idAnulacion);
    identificacion["fecAnula"] = fecha(d.fechaAnulacion);
    identificacion["horAnula"] = u8(d.fechaAnulacion.toString(QStringLiteral("HH:mm:ss")));

    Json emisor = Json::object();
    emisor["nit"] = u8(d.emNit);
    emisor["nombre"] = u8(d.emNombre);
    emisor["tipoEstablecimiento"] = u8(d.tipoEstablecimiento);
    emisor["nomEstablecimiento"] = u8(d.emNombreEstablecimiento);
    // These members are written with an explicit null, so they appear in the event instead of
    // being absent.
    for (const char* m : {"codEstableMH", "codEstable", "codPuntoVentaMH", "codPuntoVenta"}) emisor[m] = nullptr;
    emisor["telefono"] = u8(d.emTelefono);
    emisor["correo"] = u8(d.emCorreo);

    Json documento = Json::object();
    documento["tipoDte"] = u8(d.tipoDte);
    documento["codigoGeneracion"] = u8(d.idDocumento);
    documento["selloRecibido"] = u8(d.recibido);
    documento["numeroControl"] = u8(d.control);
    documento["fecEmi"] = fecha(d.fecha);
    // Numero throws ErrorDTE if the tax cannot be held exactly, and then no event is returned.
    documento["montoIva"] = Numero(d.iva);
    documento["tipoDocumento"] = u8(d.reTipoDocumento);
    documento["numDocumento"] = u8(d.reNumeroDocumento);
    documento["nombre"] = u8(d.reNombre);
    documento["telefono"] = u8(d.reTelefono);
    documento["correo"] = u8(d.reCorreo);
    documento["codigoGeneracionR"] = nullptr;

    // The responsible and the requesting person are one: the user who invalidates.
    Json motivo = Json::object();
    motivo["tipoAnulacion"] = 2;
    motivo["motivoAnulacion"] = nullptr;
    motivo["nombreResponsable"] = u8(d.usNombre);
    motivo["tipDocResponsable"] = u8(d.usTipo);
    motivo["numDocResponsable"] = u8(d.usNumero);
    motivo["nombreSolicita"] = u8(d.usNombre);
    motivo["tipDocSolicita"] = u8(d.usTipo);
    motivo["numDocSolicita"] = u8(d.usNumero);

    Json j = Json::object();
    j["identificacion"] = identificacion;
    j["emisor"] = emisor;
    j["documento"] = documento;
    j["motivo"] = motivo;
    return j;
}

RespuestaSV LeerRespuesta(const QByteArray& cuerpo)
{
    RespuestaSV r;
    const Json j = LeerJson(cuerpo);
    // The early return leaves json false and every text empty, so firmaValida, autenticado,
    // procesado and duplicado all answer false.
    if (j.is_discarded() || !j.is_object()) return r;
    r.json = true;
    // Status and state are trimmed and upper-cased because the tests compare them with upper-case
    // words: " ok" counts as "OK".
    r.status = edocs::TextoMiembro(j, "status").trimmed().toUpper();
    r.estado = edocs::TextoMiembro(j, "estado").trimmed().toUpper();
    r.selloRecibido = edocs::TextoMiembro(j, "selloRecibido");
    r.selloInvalidacion = edocs::TextoMiembro(j, "selloInvalidacion");
    r.codigoMsg = edocs::TextoMiembro(j, "codigoMsg");
    r.descripcionMsg = edocs::TextoMiembro(j, "descripcionMsg");
    if (j.contains("body")) {
        const Json& b = j.at("body");
        // The same member has two meanings by its type: a string is taken as the signed document,
        // an object as the holder of the token.
        if (b.is_string()) r.firmado = QString::fromStdString(b.get<std::string>());
        if (b.is_object()) r.token = edocs::TextoMiembro(b, "token");
        // Without an "OK" the body is read as the explanation. A refusal whose body is a string
        // therefore fills firmado as well, which is why firmaValida also tests the status.
        if (r.status != QLatin1String("OK")) r.mensaje = mensajeDe(b);
    }
    // The observations are a fallback, read only when the body gave no message.
    if (r.mensaje.isEmpty() && j.contains("observaciones")) r.mensaje = mensajeDe(j.at("observaciones"));
    return r;
}

QByteArray OcultarMiembros(const QByteArray& json)
{
    return ocultarMiembros(json, false);
}

QByteArray OcultarMiembrosLegible(const QByteArray& json)
{
    return ocultarMiembros(json, true);
}

QString OcultarCredenciales(const QString& url)
{
    const QUrl u(url.trimmed());
    // With no host to recognise, any part of the text might be a credential, so all of it is
    // hidden.
    if (!u.isValid() || u.host().isEmpty()) return kOculto;
    QString t = u.scheme() + QStringLiteral("://") + u.host();
    // QUrl answers -1 when the address names no port, and then none is written.
    if (u.port() > 0) t += QLatin1Char(':') + QString::number(u.port());
    t += u.path();
    // The masked mark tells the reader that a query or a user part was there, without telling
    // which.
    if (u.hasQuery() || !u.userInfo().isEmpty()) t += QStringLiteral("?") + kOculto;
    return t;
}

}  // namespace sv
