#include "base/ini.h"
#include "base/rutas.h"
#include "base/sesion.h"
#include "shell/conexion.h"
#include "shell/passwords.h"
#include "shell/sesion.h"
#include "ui/messages.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("moravel-ventas"));
    Sesion::gRutaIni = Funciones::CarpetaConfiguracion() + QStringLiteral("/Vexa.ini");
    const QString problem = Passwords::CargarClaveBD();
    if (!problem.isEmpty()) Funciones::MostrarError(problem);

    const QString server = Funciones::LeerIni(Sesion::gRutaIni, QStringLiteral("CONEXION1"), QStringLiteral("SERVER"), QString());
    Sesion::gCadenaConexion = db::ConnectionInfo::fromServer(server, QStringLiteral("MoravelOne")).toText();
    if (!Funciones::CargarSesion()) return 1;

    QWidget w;
    w.setWindowTitle(QStringLiteral("Moravel Ventas"));
    auto* layout = new QVBoxLayout(&w);
    auto* label = new QLabel(Sesion::gNomCorp, &w);
    label->setObjectName(QStringLiteral("lNomCorp"));
    layout->addWidget(label);
    w.resize(480, 120);
    w.show();
    return app.exec();
}
