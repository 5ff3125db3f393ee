/*
 * Reads one member of a JSON object as text, with no exception for a missing member or an
 * unexpected type, so callers need no checks of their own.
 */
#include "edocs/miembrojson.h"

namespace edocs {

QString TextoMiembro(const nlohmann::ordered_json& o, const char* miembro)
{
    if (!o.is_object()) return {};
    const auto it = o.find(miembro);
    if (it == o.end()) return {};
    if (it->is_string()) return QString::fromStdString(it->get<std::string>());
    if (it->is_number() || it->is_boolean()) return QString::fromStdString(it->dump());
    return {};
}

}  // namespace edocs
