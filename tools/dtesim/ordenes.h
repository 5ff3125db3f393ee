#pragma once
#include <nlohmann/json.hpp>
#include <string>

// The member order the reception service expects of each document type and of the invalidation event.
// "" when the document keeps it, else what is out of place.
std::string RevisarOrden(const nlohmann::ordered_json& documento, const std::string& tipoDte);
std::string RevisarOrdenAnulacion(const nlohmann::ordered_json& evento);
