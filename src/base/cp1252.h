#pragma once
#include <QByteArray>
#include <QString>

namespace Funciones {

// The text in the Windows-1252 code page the workstations' files use; a character it cannot hold
// becomes "?".
QByteArray ATexto1252(const QString& texto);
QString DeTexto1252(const QByteArray& bytes);

}  // namespace Funciones
