#pragma once
// What the sales-force window tests share: the fixture, the menu's way of opening an option and the
// look-ups of named controls.
#include "shell/consultahost.h"
#include "shell/registro.h"
#include "support/testdb.h"
#include "support/ventanas.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTableWidget>
#include <QToolBar>
#include <QTreeWidget>

namespace fuerzaventas {

// Runs the sales-force fixture, statement by statement.
inline void cargarFixture()
{
    QFile f(QStringLiteral(MV_FIXTURES_DIR "/vendedores/vendedores.sql"));
    if (!f.open(QIODevice::ReadOnly)) qFatal("fixture");
    QString texto = QString::fromUtf8(f.readAll());
    texto.remove(QRegularExpression(QStringLiteral("(^|\\n)\\s*--[^\\n]*")));
    for (const QString& s : texto.split(QRegularExpression(QStringLiteral(";\\s*(\\n|$)"))))
        if (!s.trimmed().isEmpty()) testsupport::sql(s);
}

inline QString q(const QString& s)
{
    return testsupport::sql(s);
}

// A menu option's window, as the menu opens it.
inline QPointer<QWidget> opcion(const char* codigo, QWidget* menu)
{
    const shell::EntradaRegistro* e = shell::ElegirVentana(QLatin1String(codigo));
    QWidget* w = shell::CrearVentana(*e, shell::ArgumentosVentana{menu});
    ui::abrirHija(menu, w, false);
    return w;
}

inline QWidget* ventana(const char* nombre)
{
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t->objectName() == QLatin1String(nombre) && t->isVisible()) return t;
    return nullptr;
}

template <typename W = QWidget>
W* hijo(QWidget* w, const char* nombre)
{
    return w->findChild<W*>(QLatin1String(nombre));
}

inline void pulsar(QWidget* w, const char* clave)
{
    w->findChild<QToolBar*>()->findChild<QAction*>(QLatin1String(clave))->trigger();
    consultatest::procesarCierre();
}

inline QStringList columna(const QTableWidget* g, int col)
{
    QStringList c;
    for (int i = 0; i < g->rowCount(); ++i) c << (g->item(i, col) ? g->item(i, col)->text() : QString());
    return c;
}

inline QStringList columna(const QTreeWidget* l, int col)
{
    QStringList c;
    for (int i = 0; i < l->topLevelItemCount(); ++i) c << l->topLevelItem(i)->text(col);
    return c;
}

inline QStringList columna(const QAbstractItemView* v, int col)
{
    return testsupport::columna(v, col);
}

inline void foto(QWidget* w, const QString& nombre)
{
    if (!qEnvironmentVariableIsSet("MV_SCREENSHOT_DIR")) return;
    w->grab().save(qEnvironmentVariable("MV_SCREENSHOT_DIR") + QLatin1Char('/') + nombre + QStringLiteral(".png"));
}

}  // namespace fuerzaventas
