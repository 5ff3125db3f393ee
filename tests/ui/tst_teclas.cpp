/*
 * Types into QLineEdit boxes fitted with the key filters of ui and compares the text that remains.
 * A table drives the four filters through teclear, which sends one key at a time, and the separate
 * tests cover editing keys, selections, the maximum length and selecting the text on entry.
 */
#include "ui/teclas.h"

#include <QLineEdit>
#include <QtTest>

namespace {
// QTest::keyClicks takes ASCII only; "ñ" and "Ñ" are sent with their text as a keyboard would.
void teclear(QWidget* w, const QString& texto)
{
    // Upper case gives the key code and the original character travels as the text: for "ñ" the
    // key is that of "Ñ", U+00D1, while the box receives "ñ".
    for (QChar c : texto) {
        if (c.unicode() < 128)
            QTest::keyClick(w, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
    }
}
}  // namespace

class tst_Teclas : public QObject {
    Q_OBJECT

private slots:
    void filtersShapeWhatIsTyped_data()
    {
        QTest::addColumn<QString>("filtro");
        QTest::addColumn<QString>("tecleado");
        QTest::addColumn<QString>("resultado");
        QTest::newRow("digits drop the rest") << "digitos" << "1a2.3-4 " << "1234";
        // The second point, the x and the comma are dropped and the rest goes through: 12.5, then
        // 0, then 7 give 12.507.
        QTest::newRow("number keeps one point") << "numero" << "12.5.0x,7" << "12.507";
        QTest::newRow("number refuses a sign") << "numero" << "-3" << "3";
        QTest::newRow("capitals") << "mayusculas" << QString::fromUtf8("año 2a!") << QString::fromUtf8("AÑO 2A!");
        // Ñ is lowered but the accented Ú is expected to stay as typed.
        QTest::newRow("small letters") << "minusculas" << QString::fromUtf8("ÑANDÚ Xy") << QString::fromUtf8("ñandÚ xy");
    }
    void filtersShapeWhatIsTyped()
    {
        QFETCH(QString, filtro);
        QFETCH(QString, tecleado);
        QFETCH(QString, resultado);
        QLineEdit caja;
        // A name that matches none of the first three ends in the small letters filter, so a new
        // row in the table needs its own branch here.
        if (filtro == "digitos") ui::FiltrarSoloDigitos(&caja);
        else if (filtro == "numero") ui::FiltrarNumero(&caja);
        else if (filtro == "mayusculas") ui::FiltrarMayusculas(&caja);
        else ui::FiltrarMinusculas(&caja);
        teclear(&caja, tecleado);
        QCOMPARE(caja.text(), resultado);
    }

    void backspaceAndNavigationStillWork()
    {
        QLineEdit caja;
        ui::FiltrarSoloDigitos(&caja);
        QTest::keyClicks(&caja, "123");
        // Backspace leaves 12 and Home moves to the front, so the 9 typed next gives 912; a filter
        // that swallowed keys without text would break either step.
        QTest::keyClick(&caja, Qt::Key_Backspace);
        QTest::keyClick(&caja, Qt::Key_Home);
        QTest::keyClicks(&caja, "9");
        QCOMPARE(caja.text(), QStringLiteral("912"));
    }

    void aPointMayReplaceTheSelectedPoint()
    {
        QLineEdit caja;
        ui::FiltrarNumero(&caja);
        QTest::keyClicks(&caja, "1.5");
        // With the point itself selected, typing another one replaces it and the number still has
        // one. At the end of the text, with nothing selected, the same key is refused.
        caja.setSelection(1, 1);
        QTest::keyClicks(&caja, ".");
        QCOMPARE(caja.text(), QStringLiteral("1.5"));
        caja.end(false);
        QTest::keyClicks(&caja, ".");
        QCOMPARE(caja.text(), QStringLiteral("1.5"));
    }

    void capitalsRespectTheMaximumLength()
    {
        QLineEdit caja;
        caja.setMaxLength(3);
        ui::FiltrarMayusculas(&caja);
        QTest::keyClicks(&caja, "abcd");
        QCOMPARE(caja.text(), QStringLiteral("ABC"));
    }

    void seleccionarTextoSelectsTheFocusedBox()
    {
        QWidget w;
        auto* a = new QLineEdit(QStringLiteral("hola"), &w);
        auto* b = new QLineEdit(QStringLiteral("mundo"), &w);
        // Just `b` selects on entry; `a` is left plain so that its selection can come from nowhere
        // but SeleccionarTexto, which works on the focused box.
        ui::SeleccionarAlEntrar(b);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        a->setFocus();
        a->deselect();
        Funciones::SeleccionarTexto();
        QCOMPARE(a->selectedText(), QStringLiteral("hola"));
        QCOMPARE(a->cursorPosition(), 4);

        b->deselect();
        b->setFocus(Qt::TabFocusReason);
        // Retried while events run, so the selection may arrive after the focus change itself.
        QTRY_COMPARE(b->selectedText(), QStringLiteral("mundo"));
    }
};

QTEST_MAIN(tst_Teclas)
#include "tst_teclas.moc"
