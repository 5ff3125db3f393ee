#pragma once
// What the counter's window tests share: the workstation bound to a terminal, the counter opened as
// the menu opens it, the rows of its list and the sale it holds.
#include "orders/apoyo.h"
#include "platform/equipo.h"
#include "pos/frmmov_posretail.h"
#include "shell/registro.h"
#include "support/testdb.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QLineEdit>

namespace postest {

using namespace pedidostest;

template <typename T = QLineEdit>
T* control(QWidget* w, const char* nombre)
{
    T* c = w->findChild<T*>(QLatin1String(nombre));
    if (!c) qFatal("no control %s", nombre);
    return c;
}

// This workstation is terminal 1 (series POS, warehouse 01), as the demo binds it.
inline void enlazarEquipo()
{
    testsupport::sql(QStringLiteral("UPDATE ventas_pos SET idequipo = '%1' WHERE idpos = 1").arg(Funciones::NombreEquipo()));
}

inline QPointer<frmMov_POSRetail> abrirMostrador()
{
    auto* w = qobject_cast<frmMov_POSRetail*>(shell::CrearVentana(QStringLiteral("frmMov_POSRetail"), shell::ArgumentosVentana{}));
    w->show();
    w->activateWindow();
    (void)QTest::qWaitForWindowActive(w, 1000);
    procesar();
    return w;
}

// "CODIGO|CANTIDAD|PRECIO|SUB TOTAL" of every line.
inline QStringList lineas(QWidget* mostrador)
{
    const QAbstractItemModel* m = control<QAbstractItemView>(mostrador, "lvData")->model();
    QStringList out;
    for (int i = 0; i < m->rowCount(); ++i) {
        const auto t = [m, i](int c) { return m->index(i, c).data().toString(); };
        out << QStringList{t(1), t(4), t(5), t(6)}.join(QLatin1Char('|'));
    }
    return out;
}

inline QString totales(QWidget* mostrador)
{
    return QStringList{control<QLabel>(mostrador, "Lineas")->text(), control<QLabel>(mostrador, "Items")->text(),
                       control<QLabel>(mostrador, "Total")->text()}
        .join(QLatin1Char('/'));
}

inline void escanear(QWidget* mostrador, const QString& codigo)
{
    auto* barra = control(mostrador, "Barra");
    barra->setFocus();
    barra->setText(codigo);
    QTest::keyClick(barra, Qt::Key_Return);
    procesar();
}

inline QString pedido(frmMov_POSRetail* m, const QString& columnas)
{
    return testsupport::sql(QStringLiteral("SELECT %1 FROM pedidos_enc WHERE serie = '%2' AND numero = %3").arg(columnas, m->serie()).arg(m->numero()));
}

}  // namespace postest
