#pragma once
#include "base/decimal.h"
#include "db/recordset.h"
#include "db/statement.h"
#include "ui/ventanadatos.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace shell {
class Llamadas;
}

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

// ---- the windows' actions ----

// A definition as the list shows it.
struct PuntoVenta {
    qint64 idPos = 0;
    QString descripcion, tipo, estado;
};
// Nothing when the read failed (its message has been shown).
std::optional<std::vector<PuntoVenta>> ListarDefiniciones(shell::Llamadas& db);
// Delete: asked first; true when the server took it (a refusal has been shown).
bool QuitarDefinicion(shell::Llamadas& db, qint64 idPos, const QString& usuario);

// One definition as the data window shows it; its audit dates written as the catalogs write them.
struct DefinicionLeida {
    QString descripcion;
    QString tipo;        // the stored letter
    base::Decimal aumento;
    bool activo = false;
    bool negativos = false;
    ui::DatosAuditoria auditoria;
};
std::optional<DefinicionLeida> LeerDefinicion(shell::Llamadas& db, qint64 idPos);
// "Grabar": the window's own check (shown), then the write; true when the server took it.
bool GuardarDefinicion(shell::Llamadas& db, bool nuevo, qint64 idPos, const QString& descripcion, const QString& tipo, bool negativos,
                       const QString& aumento, bool activo, const QString& usuario);

// A terminal of a definition as its list shows it.
struct Terminal {
    QString idEquipo, caja, estado;
};
std::optional<std::vector<Terminal>> ListarEquipos(shell::Llamadas& db, qint64 idPos);
// Delete: asked first; false when the user said no. The answer is not read: the list shows what the
// server kept.
bool QuitarEquipo(shell::Llamadas& db, const QString& idEquipo, const QString& usuario);

struct TerminalLeida {
    QString idCaja, caja;
    bool activo = false;
    ui::DatosAuditoria auditoria;
};
std::optional<TerminalLeida> LeerEquipo(shell::Llamadas& db, const QString& idEquipo);
bool GuardarEquipo(shell::Llamadas& db, bool nuevo, const QString& idEquipo, const QString& idCaja, qint64 idPos, bool activo,
                   const QString& usuario);

// Who made and changed a record, the dates as "dd-MMM-yyyy HH:MM:SS AMPM" ("" for Null).
ui::DatosAuditoria Auditoria(const db::RecordSet& rs);

}  // namespace frmCat_POSLogica
