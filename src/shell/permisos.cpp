#include "shell/permisos.h"

#include "db/respuesta.h"
#include "shell/conexion.h"
#include "ui/messages.h"

namespace Funciones {

QString TextoSinPermiso(const QString& idMenu)
{
    return QStringLiteral("NO POSEE ACCESO A ESTA OPCION [") + idMenu
           + QStringLiteral("], CONSULTE CON EL ADMINISTRADOR DEL SISTEMA");
}

bool TienePermiso(const QString& idMenu, const QString& usuario, bool silencioso, const QString& especial)
{
    // Never cached: a right revoked a moment ago is refused on the next use.
    db::RecordSet rs;
    const bool ok = Consultar(db::Statement::procedure(QStringLiteral("xopPermisos"))
                                  .text(QStringLiteral("USUARIO"), usuario)
                                  .text(QStringLiteral("IDMENU"), idMenu)
                                  .text(QStringLiteral("Especial"), especial.isNull() ? QStringLiteral("") : especial),
                              rs);
    // The failed call has shown its own message; it refuses without a second one.
    if (!ok) return false;
    const db::Respuesta r = db::leerRespuesta(rs);
    if (r.presente && r.codigo != 0) return true;
    if (!silencioso) Mensaje(TextoSinPermiso(idMenu), QStringLiteral("ERROR"), ui::Icon::Information);
    return false;
}

}  // namespace Funciones
