#pragma once
#include <QDateTime>
#include <QString>

namespace Funciones {

// The database server's current date and time; callers use it instead of the workstation's clock.
// Invalid (after the connection pattern's message) when the server could not be asked.
QDateTime FechaServidor();

// The fiscal resolution text of the series whose number range holds `numero` (the last such row
// when several do); "" when none does or the read failed.
QString ResolucionDocumento(const QString& serie, qint64 numero);

}  // namespace Funciones
