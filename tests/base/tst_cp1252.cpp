/*
 * Checks text against its Windows-1252 bytes in both directions, with a question mark for what the
 * code page lacks.
 */
#include "base/cp1252.h"

#include <QtTest>

class tst_Cp1252 : public QObject {
    Q_OBJECT

private slots:
    void encodesTheWorkstationCodePage_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("ASCII") << "FAC-1" << QByteArray("FAC-1");
        // The literal is split after \xf1 because the following "a" would be read as a further
        // hexadecimal digit.
        QTest::newRow("Latin-1 letters") << QString::fromUtf8("Peña Ñ á") << QByteArray("Pe\xf1" "a \xd1 \xe1");
        QTest::newRow("euro and quotes") << QString::fromUtf8("€ “x” –") << QByteArray("\x80 \x93x\x94 \x96");
        QTest::newRow("outside the code page") << QString::fromUtf8("漢 ✓") << QByteArray("? ?");
        QTest::newRow("C1 control is not kept") << QString(QChar(0x81)) << QByteArray("?");
    }

    void encodesTheWorkstationCodePage()
    {
        QFETCH(QString, texto);
        QFETCH(QByteArray, bytes);
        QCOMPARE(Funciones::ATexto1252(texto), bytes);
        // A question mark stands for a lost character, so those rows cannot be read back.
        if (!bytes.contains('?'))
            QCOMPARE(Funciones::DeTexto1252(bytes), texto);
    }
};

QTEST_APPLESS_MAIN(tst_Cp1252)
#include "tst_cp1252.moc"
