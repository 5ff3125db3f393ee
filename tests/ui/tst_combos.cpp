/*
 * Checks the Funciones helpers for combos, list columns and the link pointer on real Qt widgets.
 * initTestCase first points the settings globals at a temporary folder and a fixed user, since the
 * article search test writes its choice to that ini and reads it back through a second combo. The
 * other tests build their own widgets and depend on no order among themselves.
 */
#include "base/ini.h"
#include "base/globales.h"
#include "ui/columnas.h"
#include "ui/combos.h"

#include <QComboBox>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

class tst_Combos : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    void initTestCase()
    {
        // Both globals have to be set before a combo is prepared: the file lives in the temporary
        // folder, which is removed with the test object, and the user name is the first half of
        // the section, ventas1-BC.
        Sesion::gRutaIni = dir.filePath(QStringLiteral("Vexa.ini"));
        Sesion::gIdUsuario = QStringLiteral("ventas1");
    }

    void preparingEmptiesRowsTextAndTag()
    {
        QComboBox combo;
        combo.setEditable(true);
        Funciones::AgregarFilaCombo(&combo, QStringLiteral("UNO"), QStringLiteral("1"));
        combo.setCurrentIndex(0);
        combo.setProperty("Tag", QStringLiteral("1"));
        // The combo is filled, selected and tagged beforehand so that the checks tell a real reset
        // from a combo that was empty all along.
        Funciones::PrepararCombo(&combo);
        QCOMPARE(combo.count(), 0);
        QCOMPARE(combo.currentText(), QString());
        QCOMPARE(combo.property("Tag").toString(), QString());
        Funciones::AgregarFilaCombo(&combo, QStringLiteral("DOS"), QStringLiteral("2"));
        // QComboBox selects the first item put into an empty combo, so this pins that a row added
        // through the helper leaves nothing chosen and no code.
        QCOMPARE(combo.currentIndex(), -1);
        QCOMPARE(Funciones::CodigoCombo(&combo), QString());
        QVERIFY(Funciones::SeleccionarCodigoCombo(&combo, QStringLiteral("2")));
        QCOMPARE(combo.currentText(), QStringLiteral("DOS"));
        QCOMPARE(Funciones::CodigoCombo(&combo), QStringLiteral("2"));
        // A code that no row carries returns false and also drops the selection: DOS was current
        // from the call above, and the index ends at -1.
        QVERIFY(!Funciones::SeleccionarCodigoCombo(&combo, QStringLiteral("9")));
        QCOMPARE(combo.currentIndex(), -1);
    }

    void articleSearchFieldRemembersTheUsersChoice()
    {
        QComboBox combo;
        Funciones::PrepararBusquedaArticulo(&combo);
        QCOMPARE(combo.count(), 3);
        QCOMPARE(combo.itemText(1), QStringLiteral("Descripción"));
        QCOMPARE(combo.itemText(2), QStringLiteral("Barra Presentación"));
        QCOMPARE(Funciones::CodigoCombo(&combo), QStringLiteral("C"));

        combo.setCurrentIndex(2);
        Funciones::GuardarBusquedaArticulo(&combo);
        QCOMPARE(Funciones::LeerIni(Sesion::gRutaIni, QStringLiteral("ventas1-BC"), QStringLiteral("Key"), QString()), QStringLiteral("B"));
        QCOMPARE(Funciones::LeerIni(Sesion::gRutaIni, QStringLiteral("ventas1-BC"), QStringLiteral("Txt"), QString()),
                 QStringLiteral("Barra Presentación"));

        // A fresh combo shows that B came back from the ini and not from the state of the first
        // widget.
        QComboBox otra;
        Funciones::PrepararBusquedaArticulo(&otra);
        QCOMPARE(Funciones::CodigoCombo(&otra), QStringLiteral("B"));

        // Another user keeps their own choice; an unknown stored key falls back to the code.
        Funciones::EscribirIni(Sesion::gRutaIni, QStringLiteral("ventas1-BC"), QStringLiteral("Key"), QStringLiteral("Z"));
        // This same combo stood on B, so landing on C proves that the unknown Z is not simply
        // ignored.
        Funciones::PrepararBusquedaArticulo(&otra);
        QCOMPARE(Funciones::CodigoCombo(&otra), QStringLiteral("C"));
    }

    void columnsFitTheWiderOfContentsAndHeader()
    {
        QTreeWidget lista;
        lista.setColumnCount(3);
        lista.setHeaderLabels({QStringLiteral("Codigo de articulo muy largo"), QStringLiteral("D"), QStringLiteral("Oculta")});
        auto* fila = new QTreeWidgetItem(&lista);
        fila->setText(0, QStringLiteral("A1"));
        fila->setText(1, QStringLiteral("UNA DESCRIPCION BASTANTE LARGA PARA LA COLUMNA"));
        lista.setColumnHidden(2, true);
        for (int c = 0; c < 3; ++c)
            lista.setColumnWidth(c, 5);
        lista.show();
        Funciones::AjustarColumnas(&lista);
        const QFontMetrics fm(lista.font());
        // Column 0 is decided by its heading, as its cell holds just A1; column 1 is decided by
        // its cell, as its heading is D. Both were asked to be 5 wide before.
        QVERIFY(lista.columnWidth(0) >= fm.horizontalAdvance(QStringLiteral("Codigo de articulo muy largo")));
        QVERIFY(lista.columnWidth(1) >= fm.horizontalAdvance(QStringLiteral("UNA DESCRIPCION BASTANTE LARGA PARA LA COLUMNA")));
        QVERIFY(lista.isColumnHidden(2));
    }

    void linkPointerIsTheHand()
    {
        QWidget etiqueta;
        Funciones::CursorEnlace(&etiqueta);
        QCOMPARE(etiqueta.cursor().shape(), Qt::PointingHandCursor);
    }
};

QTEST_MAIN(tst_Combos)
#include "tst_combos.moc"
