#pragma once
// What the order window tests share: finding the program's windows, letting deferred closes run,
// the rows of a list, typing into a box and leaving it as a user does, and the screenshots.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPixmap>
#include <QtTest>

namespace pedidostest {

inline void procesar()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

inline QWidget* ventana(const QString& nombre)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == nombre && w->isVisible()) return w;
    return nullptr;
}

inline void cerrarTodo()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) w->close();
    procesar();
}

// "SERIE-NUMERO ESTADO" of every row of an order list.
inline QStringList pedidos(QAbstractItemView* lista)
{
    QStringList out;
    const QAbstractItemModel* m = lista->model();
    for (int i = 0; i < m->rowCount(); ++i)
        out << QStringLiteral("%1-%2 %3").arg(m->index(i, 0).data().toString(), m->index(i, 1).data().toString(),
                                              m->index(i, 5).data().toString());
    return out;
}

inline QStringList filasCombo(const QComboBox* c)
{
    QStringList out;
    for (int i = 0; i < c->count(); ++i) out << c->itemText(i);
    return out;
}

// Types into a box that has the focus and leaves it with Tab, as a user moves to the next field.
inline void teclearYSalir(QWidget* caja, const QString& texto)
{
    caja->setFocus(Qt::OtherFocusReason);
    if (auto* le = qobject_cast<QLineEdit*>(caja)) le->selectAll();
    if (!texto.isEmpty()) QTest::keyClicks(caja, texto);
    QTest::keyClick(caja, Qt::Key_Tab);
    procesar();
}

// Saves a picture of the window when MV_SCREENSHOT_DIR names a folder.
inline void foto(QWidget* w, const QString& nombre)
{
    const QString carpeta = qEnvironmentVariable("MV_SCREENSHOT_DIR");
    if (carpeta.isEmpty()) return;
    QDir().mkpath(carpeta);
    procesar();
    w->grab().save(carpeta + QLatin1Char('/') + nombre + QStringLiteral(".png"));
}

}  // namespace pedidostest
