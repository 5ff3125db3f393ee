/*
 * Reads and writes a presentation's cost without touching a widget. LeerCosto turns a price line
 * id into a presentation id, a currency and a formatted cost; GrabarCosto takes that presentation
 * id back, with the cost still as text, and parses it just before sending.
 */
#include "catalog/frmcat_listaspreciocos_logica.h"

#include "base/texto.h"
#include "print/format.h"
#include "shell/llamadas.h"

namespace frmCat_ListasPreciosCosLogica {

QString Mostrar(const QString& tecleado)
{
    return print::format(Funciones::ADecimal(tecleado), QStringLiteral("##,##0.00000"));
}

// A result without rows counts as a failed read, so a returned Costo has a presentation id that
// came from a row.
std::optional<Costo> LeerCosto(shell::Llamadas& db, qint64 idTabla)
{
    db::RecordSet rs;
    if (!db.consultar(db::Statement::procedure(QStringLiteral("xopGetArticulos"), QStringLiteral("OPCION"), QStringLiteral("U"))
                          .integer(QStringLiteral("IDTABLA"), idTabla),
                      rs)
        || rs.eof())
        return std::nullopt;
    return Costo{rs.field(QStringLiteral("IDPRESENTACION")).toInt(), rs.text(QStringLiteral("MONEDA")),
                 print::format(rs.field(QStringLiteral("COSTO")).toDecimal(), QStringLiteral("##,##0.00000"))};
}

bool GrabarCosto(shell::Llamadas& db, qint64 idPresentacion, const QString& costo, const QString& usuario)
{
    return db.grabar(db::Statement::procedure(QStringLiteral("xopSetArticulos"), QStringLiteral("OPCION"), QStringLiteral("T"))
                         .integer(QStringLiteral("IDPRESENTACION"), idPresentacion)
                         .text(QStringLiteral("USUARIO_MODIFICA"), usuario)
                         .decimal(QStringLiteral("COSTO"), Funciones::ADecimal(costo)));
}

}  // namespace frmCat_ListasPreciosCosLogica
