#pragma once
#include <QByteArray>
#include <QString>

// Files exchanged with outside programs (the fiscal printer's folder, downloaded documents).
namespace FileFolder {

// Writes texto to ruta as UTF-8, no byte-order mark, no added line end. An empty texto removes the file
// and leaves none. The bytes go to a temporary file beside ruta that is renamed into place, so a failed
// write leaves the old file as it was. Answers "" on success, else the error text the caller shows:
// "WriteUTF8FileEx <n>: <description>".
QString WriteUTF8FileEx(const QString& ruta, const QString& texto);
// The UTF-8 bytes of texto; empty for "".
QByteArray ConvertToUTF8(const QString& texto);
bool ArrayHasData(const QByteArray& bytes);

}  // namespace FileFolder

namespace Crypt {

// True when ruta names a file (not a folder); false for anything else, errors included.
bool ExisteArchivo(const QString& ruta);

}  // namespace Crypt
