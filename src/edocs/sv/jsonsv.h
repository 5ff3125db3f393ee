#pragma once
#include "base/decimal.h"

#include <QByteArray>
#include <QString>
#include <nlohmann/json.hpp>
#include <stdexcept>

// The El Salvador documents' JSON: member order kept, integers apart from numbers, numbers written as
// plain decimals. No window, no database, no network.
namespace sv {

using Json = nlohmann::ordered_json;
using base::Decimal;

// A document that cannot be made from what the database answered (a missing column, a Null, a value
// that is not a number): nothing is stored or sent after it.
class ErrorDTE : public std::runtime_error {
public:
    explicit ErrorDTE(const QString& mensaje) : std::runtime_error(mensaje.toStdString()), mensaje_(mensaje) {}
    const QString& mensaje() const { return mensaje_; }

private:
    QString mensaje_;
};

// A number member holding the exact decimal. Throws ErrorDTE when the JSON number could not carry it
// exactly (more than 15 significant digits).
Json Numero(const Decimal& valor);
Json Texto(const QString& valor);

// Compact text. Numbers are written as plain decimals, never with an exponent; a number that is whole
// keeps ".0" ("12.5", "0.0"), so 1 and 1.0 stay apart as the document's tables want them.
QByteArray TextoJson(const Json& j);
// The same, indented two blanks a level, for reading.
QByteArray TextoJsonLegible(const Json& j);

// The text parsed with its members in order; a discarded value when it is not JSON.
Json LeerJson(const QByteArray& texto);
// A string member as text ("" when missing or not a string).
QString TextoDe(const Json& o, const char* miembro);

}  // namespace sv
