/*
 * Builds the JSON bodies for the certifier, masks secrets in JSON that is to be logged or shown,
 * and turns an answer's body into a RespuestaFel. The builders fill an ordered object, so members
 * leave in the order they are assigned. Masking and answer reading parse without exceptions: a
 * body that is no JSON object comes back unchanged from the first and as a default RespuestaFel
 * from the second.
 */
#include "edocs/fel/solicitudesfel.h"

#include "edocs/miembrojson.h"

#include <QRegularExpression>
#include <nlohmann/json.hpp>

namespace fel {

namespace {

using Json = nlohmann::ordered_json;

std::string u8(const QString& t)
{
    return t.toStdString();
}

QByteArray volcar(const Json& j)
{
    return QByteArray::fromStdString(j.dump());
}

bool secreto(const std::string& nombre)
{
    // Matches anywhere in the name, in any letter case: "emisor_clave" is caught by "clave". A new
    // request member with a secret value is masked only if its name contains one of these words.
    static const QRegularExpression patron(QStringLiteral("llave|clave|password|passwd|secret|token|key|authorization"),
                                           QRegularExpression::CaseInsensitiveOption);
    return patron.match(QString::fromStdString(nombre)).hasMatch();
}

void ocultar(Json& j)
{
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            // A number, boolean or null under such a name becomes the mask text too; objects and
            // arrays are entered to reach the members inside.
            if (secreto(it.key()) && !it.value().is_object() && !it.value().is_array())
                it.value() = u8(kOculto);
            else
                ocultar(it.value());
        }
    } else if (j.is_array()) {
        for (Json& e : j)
            ocultar(e);
    }
}

}  // namespace

QByteArray SolicitudFirma(const QString& llave, const QString& archivoBase64, const QString& codigo, const QString& alias,
                          bool anulacion)
{
    Json j = Json::object();
    j["llave"] = u8(llave);
    j["archivo"] = u8(archivoBase64);
    j["codigo"] = u8(codigo);
    j["alias"] = u8(alias);
    j["es_anulacion"] = anulacion ? "S" : "N";
    return volcar(j);
}

QByteArray SolicitudCertificacion(const QString& nitEmisor, const QString& correoCopia, const QString& xmlDte)
{
    Json j = Json::object();
    j["nit_emisor"] = u8(nitEmisor);
    j["correo_copia"] = u8(correoCopia);
    j["xml_dte"] = u8(xmlDte);
    return volcar(j);
}

QByteArray SolicitudReceptor(const QString& usuario, const QString& clave, const QString& nit)
{
    Json j = Json::object();
    j["emisor_codigo"] = u8(usuario);
    j["emisor_clave"] = u8(clave);
    j["nit_consulta"] = u8(nit);
    return volcar(j);
}

namespace {

QByteArray ocultarMiembros(const QByteArray& json, int sangria)
{
    Json j = Json::parse(json.constData(), json.constData() + json.size(), nullptr, false);
    // A discarded value is how the parser, told not to throw, reports a text that is not JSON.
    if (j.is_discarded() || !j.is_object())
        return json;
    ocultar(j);
    return QByteArray::fromStdString(j.dump(sangria));
}

}  // namespace

QByteArray OcultarMiembros(const QByteArray& json)
{
    // With -1 dump writes everything on one line.
    return ocultarMiembros(json, -1);
}

QByteArray OcultarMiembrosLegible(const QByteArray& json)
{
    return ocultarMiembros(json, 2);
}

RespuestaFel LeerRespuesta(const QByteArray& cuerpo)
{
    RespuestaFel r;
    const Json j = Json::parse(cuerpo.constData(), cuerpo.constData() + cuerpo.size(), nullptr, false);
    if (j.is_discarded() || !j.is_object())
        return r;
    r.json = true;
    r.conResultado = j.contains("resultado");
    // Trimmed and lower-cased because cierto() compares with "true": the boolean true, "True" and
    // " TRUE " all pass.
    r.resultado = edocs::TextoMiembro(j, "resultado").trimmed().toLower();
    r.descripcion = edocs::TextoMiembro(j, "descripcion");
    r.archivo = edocs::TextoMiembro(j, "archivo");
    r.serie = edocs::TextoMiembro(j, "serie");
    r.numero = edocs::TextoMiembro(j, "numero");
    r.uuid = edocs::TextoMiembro(j, "uuid");
    r.xmlCertificado = edocs::TextoMiembro(j, "xml_certificado");
    r.token = edocs::TextoMiembro(j, "token");
    r.nombre = edocs::TextoMiembro(j, "nombre");
    if (j.contains("descripcion_errores") && j.at("descripcion_errores").is_array())
        for (const Json& e : j.at("descripcion_errores"))
            r.errores << edocs::TextoMiembro(e, "mensaje_error");
    return r;
}

}  // namespace fel
