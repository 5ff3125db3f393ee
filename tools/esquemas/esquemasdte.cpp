#include "esquemasdte.h"

#include <QDir>
#include <QFile>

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
        const Json j = Json::parse(texto.constData(), texto.constData() + texto.size(), nullptr, false);
        if (j.is_discarded()) {
            error_ = QStringLiteral("El esquema %1 no es JSON").arg(f.fileName());
            continue;
        }
        esquemas_[tipo] = std::make_unique<EsquemaJson>(LeerEsquemaPublicado(j));
    }
}

const EsquemaJson* EsquemasDte::esquema(const std::string& tipo) const
{
    const auto it = esquemas_.find(tipo);
    return it == esquemas_.end() ? nullptr : it->second.get();
}

}  // namespace esquemas
