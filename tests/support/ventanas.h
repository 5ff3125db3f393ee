#pragma once
// What window tests share: opening a menu option as the menu does, finding the window just opened and
// its controls by name, letting deferred closes run, reading the rows a list shows, pressing a toolbar
// key, and a picture of a window when MV_SCREENSHOT_DIR names a folder.
#include "shell/registro.h"
#include "ui/ventana.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QStringList>
#include <QTableWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <QtTest>

namespace testsupport {

// Runs what a close or a queued call left pending.
inline void procesar()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The visible top-level window named `nombre`; nullptr when there is none.
inline QWidget* ventana(const QString& nombre)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == nombre && w->isVisible()) return w;
    return nullptr;
}

// The same, of its class.
template <typename W>
W* ventana(const QString& nombre)
{
    return qobject_cast<W*>(ventana(nombre));
}

// Closes every window left open, so the next test starts clean.
inline void cerrarTodo()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) w->close();
    procesar();
}

// A control of a window by its name; nullptr when it has none.
template <typename W = QWidget>
W* hijo(const QWidget* w, const QString& nombre)
{
    return w ? w->findChild<W*>(nombre) : nullptr;
}

// A menu option's window, as the menu opens it (the menu stays enabled).
inline QPointer<QWidget> opcion(const QString& codigo, QWidget* menu)
{
    const shell::EntradaRegistro* e = shell::ElegirVentana(codigo);
    if (!e) return nullptr;
    QWidget* w = shell::CrearVentana(*e, shell::ArgumentosVentana{menu});
    ui::abrirHija(menu, w, false);
    return w;
}

// Triggers the toolbar action of a window by its key, then lets closes run.
inline void pulsar(QWidget* w, const QString& clave)
{
    for (QToolBar* t : w->findChildren<QToolBar*>())
        for (QAction* a : t->actions())
            if (a->objectName() == clave) {
                a->trigger();
                procesar();
                return;
            }
    QFAIL(qPrintable(QStringLiteral("no hay accion ") + clave));
}

// The texts a list shows in one column, row by row, whatever kind of list it is.
inline QStringList columna(const QAbstractItemView* v, int col)
{
    QStringList c;
    const QAbstractItemModel* m = v ? v->model() : nullptr;
    if (!m) return c;
    for (int i = 0; i < m->rowCount(); ++i) c << m->index(i, col).data().toString();
    return c;
}

// The texts of one row, column by column.
inline QStringList fila(const QAbstractItemView* v, int r)
{
    QStringList c;
    const QAbstractItemModel* m = v ? v->model() : nullptr;
    if (!m) return c;
    for (int i = 0; i < m->columnCount(); ++i) c << m->index(r, i).data().toString();
    return c;
}

inline int filas(const QAbstractItemView* v) { return v && v->model() ? v->model()->rowCount() : 0; }
inline QString celda(const QAbstractItemView* v, int r, int c) { return v->model()->index(r, c).data().toString(); }

// Makes current the first row whose column `col` shows `texto`; false when none does.
inline bool elegirFila(QAbstractItemView* v, int col, const QString& texto)
{
    const QAbstractItemModel* m = v->model();
    for (int i = 0; i < m->rowCount(); ++i)
        if (m->index(i, col).data().toString() == texto) {
            v->setCurrentIndex(m->index(i, col));
            return true;
        }
    return false;
}

// Saves a picture of the window when MV_SCREENSHOT_DIR names a folder.
inline void foto(QWidget* w, const QString& nombre)
{
    const QString carpeta = qEnvironmentVariable("MV_SCREENSHOT_DIR");
    if (carpeta.isEmpty() || !w) return;
    QDir().mkpath(carpeta);
    procesar();
    w->grab().save(carpeta + QLatin1Char('/') + nombre + QStringLiteral(".png"));
}

}  // namespace testsupport
