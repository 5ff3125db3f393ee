#pragma once
#include <QString>

namespace Funciones {

// Windows private-profile files: sections and keys in any letter case, values taken as written
// (no quotes removed), at most 254 characters read; a write keeps every other line of the file.
// A file is read as UTF-8 when its bytes are valid UTF-8 and as Windows-1252 (the earlier program's
// files) otherwise, and is written back in the encoding it was read in.
QString LeerIni(const QString& archivo, const QString& seccion, const QString& clave, const QString& porDefecto);
// Creates the file, section or key as needed; line breaks in the value are written as blanks.
// Answers false, with the reason in `motivo`, when the file was not changed: an existing file that
// cannot be read is never replaced, and a failed write (full disk, no permission) leaves the old
// file whole.
bool EscribirIni(const QString& archivo, const QString& seccion, const QString& clave, const QString& valor,
                 QString* motivo = nullptr);
// Removes a whole section (the connection editor rewrites its rows); the same rules as EscribirIni.
bool BorrarSeccionIni(const QString& archivo, const QString& seccion, QString* motivo = nullptr);

}  // namespace Funciones
