#pragma once
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

// JSON Schema (draft-07) for the keywords the El Salvador authority's schemas use: type, const, enum,
// properties, required, additionalProperties, items, minItems, maxItems, uniqueItems, minLength,
// maxLength, pattern, format (date and email are checked, as the authority checks them), minimum,
// maximum, exclusiveMinimum, exclusiveMaximum and multipleOf. Any other keyword is passed over.
namespace esquemas {

using Json = nlohmann::ordered_json;

struct ErrorJson {
    std::string ruta;      // "receptor.correo", "cuerpoDocumento[0].cantidad"; "" for the document itself
    std::string mensaje;   // in the authority's manner, in capitals
    std::string texto() const { return "[" + ruta + "] " + mensaje; }
};

class EsquemaJson {
public:
    explicit EsquemaJson(Json esquema) : esquema_(std::move(esquema)) {}

    // Every place the document breaks the schema, in document order; empty when it validates.
    std::vector<ErrorJson> validar(const Json& documento) const;

    // The keywords checked (the others are passed over).
    static const std::vector<std::string>& Palabras();

private:
    Json esquema_;
};

// Equal as JSON Schema reads it: numbers by value (1 and 1.0 alike), objects whatever their order.
bool Iguales(const Json& a, const Json& b);

}  // namespace esquemas
