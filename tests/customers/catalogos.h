#pragma once
// What the catalog window tests of this folder share: finding windows and controls by name,
// pressing toolbar keys and buttons, and saving screenshots.
#include "shell/consultahost.h"
#include "shell/conexion.h"
#include "shell/registro.h"
#include "support/testdb.h"
#include "support/ventanas.h"

#include <QPushButton>
#include <QTableView>
#include <QToolBar>
#include <QTreeWidget>

namespace catalogos {

inline QWidget* ventana(const char* nombre)
{
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t->objectName() == QLatin1String(nombre) && t->isVisible()) return t;
    return nullptr;
}
inline QTableView* grilla(QWidget* w) { return w->findChild<QTableView*>(QStringLiteral("vsData")); }
inline QStringList columna(const QAbstractItemView* v, int col) { return testsupport::columna(v, col); }
inline QAction* accion(QWidget* w, const char* clave) { return w->findChild<QToolBar*>()->findChild<QAction*>(QLatin1String(clave)); }
inline void pulsar(QWidget* w, const char* clave)
{
    accion(w, clave)->trigger();
    consultatest::procesarCierre();
}
inline void boton(QWidget* w, const char* nombre)
{
    w->findChild<QPushButton*>(QLatin1String(nombre))->click();
    consultatest::procesarCierre();
}
inline QLineEdit* caja(QWidget* w, const char* nombre) { return w->findChild<QLineEdit*>(QLatin1String(nombre)); }
inline QString q(const QString& s) { return testsupport::sql(s); }
inline void foto(QWidget* w, const QString& nombre)
{
    if (!qEnvironmentVariableIsSet("MV_SCREENSHOT_DIR")) return;
    w->grab().save(qEnvironmentVariable("MV_SCREENSHOT_DIR") + QLatin1Char('/') + nombre + QStringLiteral(".png"));
}
// A menu option's window, as the menu opens it.
inline QPointer<QWidget> opcion(const char* codigo, QWidget* menu)
{
    const shell::EntradaRegistro* e = shell::ElegirVentana(QLatin1String(codigo));
    QWidget* w = shell::CrearVentana(*e, shell::ArgumentosVentana{menu});
    ui::abrirHija(menu, w, false);
    return w;
}

}  // namespace catalogos
