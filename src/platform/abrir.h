#pragma once
#include <QString>
#include <QUrl>
#include <functional>

namespace platform {

// Opens a file with the program the desktop associates with it (a workbook in the spreadsheet program).
// Answers false when nothing could open it.
bool AbrirArchivo(const QString& path);

// Opens a web address with the desktop's browser: only http and https, never a file or a program.
// Answers false for any other address or when nothing could open it.
bool AbrirDireccion(const QUrl& url);

// Replaces the desktop (tests); an empty function restores it. It receives paths and addresses alike.
void FijarAbridor(std::function<bool(const QString& path)> abridor);

}  // namespace platform
