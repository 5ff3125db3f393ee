#pragma once
// What the order window tests share beyond tests/support/ventanas.h: the rows of an order list, a
// combo's rows, and typing into a box and leaving it as a user does.
#include "support/ventanas.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QtTest>

namespace pedidostest {

using testsupport::cerrarTodo;
using testsupport::foto;
using testsupport::procesar;
using testsupport::ventana;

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

}  // namespace pedidostest
