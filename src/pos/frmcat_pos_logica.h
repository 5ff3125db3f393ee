#pragma once
#include "db/statement.h"

#include <QString>
#include <QStringList>
#include <optional>

// The POS definitions catalog and the terminals of each definition, apart from the windows.
namespace frmCat_POSLogica {

inline const QStringList kTipos = {QStringLiteral("E - Estandar"), QStringLiteral("A - Avanzado"),
                                   QStringLiteral("R - Retail")};

// Only a retail definition may sell into negative stock.
bool PermiteNegativos(const QString& tipo);
// The type's entry for a stored letter; "" for an unknown one.
QString EntradaTipo(const QString& letra);
// The window's own check before it asks the server.
std::optional<QString> RevisarDefinicion(const QString& descripcion);

db::Statement Definiciones();
db::Statement Definicion(qint64 idPos);
db::Statement GrabarDefinicion(bool nuevo, qint64 idPos, const QString& descripcion, const QString& tipo, bool negativos,
                               const QString& aumento, bool activo, const QString& usuario);
db::Statement BorrarDefinicion(qint64 idPos, const QString& usuario);

db::Statement Equipos(qint64 idPos);
db::Statement Equipo(const QString& idEquipo);
// @IdCaja is the number of the cash box's code; 0 when none was chosen.
db::Statement GrabarEquipo(bool nuevo, const QString& idEquipo, const QString& idCaja, qint64 idPos, bool activo,
                           const QString& usuario);
db::Statement BorrarEquipo(const QString& idEquipo, const QString& usuario);
db::Statement Cajas();

}  // namespace frmCat_POSLogica
