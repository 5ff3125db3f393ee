#pragma once
#include <QString>
#include <functional>

namespace platform {

// Opens a file with the program the desktop associates with it (a workbook in the spreadsheet program).
// Answers false when nothing could open it.
bool AbrirArchivo(const QString& path);

// Replaces the desktop (tests); an empty function restores it.
void FijarAbridor(std::function<bool(const QString& path)> abridor);

}  // namespace platform
