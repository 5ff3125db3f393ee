#pragma once
#include <QString>
#include <nlohmann/json.hpp>

namespace edocs {

// A member of a certifier's JSON answer as text: a string as it is, a number or a boolean as written;
// "" for any other value, a missing member, or a value that is no object.
QString TextoMiembro(const nlohmann::ordered_json& o, const char* miembro);

}  // namespace edocs
