#include "esquemasdte.h"

#include <QDir>
#include <QFile>
#include <string_view>

namespace esquemas {

Json LeerEsquemaPublicado(const Json& archivo)
{
    if (!archivo.is_object()) return archivo;
    static const char* const palabras[] = {"$schema", "$id", "type", "properties", "required", "items", "enum", "const",
                                           "additionalProperties", "allOf", "anyOf", "oneOf", "definitions", "title"};
    for (const char* p : palabras)
        if (archivo.contains(p)) return archivo;
    Json envuelto = Json::object();
    envuelto["type"] = "object";
    envuelto["properties"] = archivo;
    return envuelto;
}

namespace {

// The invalidation schema's control-number pattern, as published, splits on its unbracketed "|": no
// "DTE-13-", "DTE-14-" or "DTE-15-" number matches it, though the same schema's tipoDte takes those
// types. It is read with the alternation grouped and the type range of tipoDte ("0[0-9]|1[0-5]").
// The file stays as published; only this exact text is read otherwise.
const char* const kControlPublicado = "^DTE-0[0-9]|1[0-2]-[A-Z0-9]{8}-[0-9]{15}$";
const char* const kControlLeido = "^DTE-(0[0-9]|1[0-5])-[A-Z0-9]{8}-[0-9]{15}$";

void LeerControlDeAnulacion(Json& archivo)
{
    if (!archivo.is_object()) return;
    Json& documento = archivo.contains("properties") ? archivo["properties"]["documento"] : archivo["documento"];
    if (!documento.is_object() || !documento.contains("properties")) return;
    Json& control = documento["properties"]["numeroControl"];
    if (control.is_object() && control.value("pattern", std::string()) == kControlPublicado) control["pattern"] = kControlLeido;
}

}  // namespace

EsquemasDte::EsquemasDte(const QString& carpeta)
{
    static const std::pair<const char*, const char*> archivos[] = {
        {"01", "fe-fc-v1.json"},  {"03", "fe-ccf-v3.json"}, {"04", "fe-nr-v3.json"},  {"05", "fe-nc-v3.json"},
        {"07", "fe-cr-v1.json"},  {"11", "fe-fex-v1.json"}, {"14", "fe-fse-v1.json"}, {"anulacion", "anulacion-schema-v2.json"},
    };
    const QDir dir(carpeta);
    for (const auto& [tipo, nombre] : archivos) {
        QFile f(dir.filePath(QLatin1String(nombre)));
        if (!f.open(QIODevice::ReadOnly)) {
            error_ = QStringLiteral("No se pudo leer el esquema %1").arg(f.fileName());
            continue;
        }
        const QByteArray texto = f.readAll();
        Json j = Json::parse(texto.constData(), texto.constData() + texto.size(), nullptr, false);
        if (j.is_discarded()) {
            error_ = QStringLiteral("El esquema %1 no es JSON").arg(f.fileName());
            continue;
        }
        if (std::string_view(tipo) == "anulacion") LeerControlDeAnulacion(j);
        esquemas_[tipo] = std::make_unique<EsquemaJson>(LeerEsquemaPublicado(j));
    }
}

const EsquemaJson* EsquemasDte::esquema(const std::string& tipo) const
{
    const auto it = esquemas_.find(tipo);
    return it == esquemas_.end() ? nullptr : it->second.get();
}

}  // namespace esquemas
