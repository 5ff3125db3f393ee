#include "shell/menuprincipal.h"

#include "base/ini.h"
#include "base/globales.h"
#include "shell/frmmenu.h"
#include "shell/sesion.h"

#include <QApplication>

namespace shell {

void CargarDesarrolladores()
{
    // No login is a developer unless the company names it; a missing or empty key means nobody.
    QStringList lista;
    for (const QString& s : Funciones::LeerParametro(QStringLiteral("Desarrolladores")).split(QLatin1Char(',')))
        if (!s.trimmed().isEmpty()) lista << s.trimmed();
    Sesion::gDesarrolladores = lista;
}

void MostrarMenuPrincipal()
{
    // The menu comes and goes while windows open and close; only closing it ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    CargarDesarrolladores();
    frmMenu* menu = MenuPrincipal();
    if (!menu) {
        menu = new frmMenu;
        menu->setAttribute(Qt::WA_DeleteOnClose);
    }
    menu->setPanel(1, Sesion::gUsuario);
    // The login keeps the chosen connection's name; the list gives it when the login did not.
    QString conexion = Sesion::gNombreConexion;
    if (conexion.isEmpty() && Sesion::gIdConexion > 0)
        conexion = Funciones::LeerIni(Sesion::gRutaIni, QStringLiteral("CONEXION%1").arg(Sesion::gIdConexion),
                                      QStringLiteral("NOMBRE"), QString());
    menu->setPanel(2, conexion);
    menu->setPanel(3, Sesion::gVersion);
    menu->show();
    menu->activateWindow();
}

}  // namespace shell
