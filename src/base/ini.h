#pragma once
#include <QString>

namespace Funciones {

// Windows private-profile files: sections and keys in any letter case, values taken as written
// (no quotes removed), at most 254 characters read; a write keeps every other line of the file.
QString LeerIni(const QString& archivo, const QString& seccion, const QString& clave, const QString& porDefecto);
// Creates the file, section or key as needed; line breaks in the value are written as blanks.
// Answers false when the file could not be written (the old file is then left as it was).
bool EscribirIni(const QString& archivo, const QString& seccion, const QString& clave, const QString& valor);
// Removes a whole section (the connection editor rewrites its rows).
bool BorrarSeccionIni(const QString& archivo, const QString& seccion);

}  // namespace Funciones
