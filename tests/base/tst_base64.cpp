/*
 * Checks that Base64 text conversion works on single bytes: a character up to 255 becomes one
 * byte, one beyond that becomes a question mark, and decoding gives one character per byte.
 * Table-driven tests cover padding and the two error messages, and a last test compares the
 * encoder with Qt's own.
 */
#include "base/base64.h"

#include <QtTest>

class tst_Base64 : public QObject {
    Q_OBJECT

private slots:
    // Qt runs this slot first and then the test of the same name once per row; the column names
    // and types must match its QFETCH lines.
    void encodesWithPadding_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("base64");
        QTest::newRow("empty") << "" << "";
        QTest::newRow("one byte, two pads") << "f" << "Zg==";
        QTest::newRow("two bytes, one pad") << "fo" << "Zm8=";
        QTest::newRow("three bytes, none") << "foo" << "Zm9v";
        QTest::newRow("RFC example") << "foobar" << "Zm9vYmFy";
        QTest::newRow("Latin-1 one byte each") << QString::fromUtf8("ñ") << "8Q==";
        QTest::newRow("beyond Latin-1 becomes ?") << QString::fromUtf8("€") << "Pw==";
        // The bytes FB FF BF split into the six-bit values 62, 63, 62, 63, the last two signs of
        // the alphabet.
        QTest::newRow("both alphabet ends") << QString::fromLatin1("\xfb\xff\xbf") << "+/+/";
    }

    void encodesWithPadding()
    {
        QFETCH(QString, texto);
        QFETCH(QString, base64);
        QCOMPARE(Base64::CodificarTexto(texto), base64);
        // The euro sign was encoded as a question mark and cannot come back, so its row is checked
        // one way.
        if (!texto.contains(QChar(0x20AC)))
            QCOMPARE(Base64::DecodificarTexto(base64), texto);
    }

    void countLimitsTheBytesEncoded()
    {
        QCOMPARE(Base64::Codificar("foobar", 0), QString());
        // Four bytes, "foob", fill one group and leave one byte over, hence two pads.
        QCOMPARE(Base64::Codificar("foobar", 4), QStringLiteral("Zm9vYg=="));
    }

    void decodesOneCharacterPerByte()
    {
        // A UTF-8 answer comes back as its single bytes, not as the UTF-8 text.
        QCOMPARE(Base64::DecodificarTexto(QStringLiteral("w7E=")), QString::fromLatin1("\xc3\xb1"));
        QCOMPARE(Base64::DecodificarTexto(QStringLiteral("====")), QString());
        QCOMPARE(Base64::DecodificarTexto(QString()), QString());
    }

    void malformedInputRaisesItsMessage_data()
    {
        QTest::addColumn<QString>("base64");
        QTest::addColumn<QString>("mensaje");
        const QString largo = QString::fromLatin1(Base64::kErrorLongitud);
        const QString ilegal = QString::fromLatin1(Base64::kErrorCaracter);
        // Lengths that are no multiple of four give the length message; the rows expecting the
        // other one have four characters.
        QTest::newRow("five characters") << "Zm9vY" << largo;
        QTest::newRow("one character") << "Z" << largo;
        QTest::newRow("pad then character") << "Zg=A" << ilegal;
        QTest::newRow("pad inside") << "Z=g=" << ilegal;
        QTest::newRow("blank") << "Zm9 " << ilegal;
        QTest::newRow("URL alphabet") << "Zm-_" << ilegal;
        QTest::newRow("above 127") << QString::fromLatin1("Zm9\xe9") << ilegal;
        QTest::newRow("beyond Latin-1") << QString::fromUtf8("Zm9€") << ilegal;
    }

    void malformedInputRaisesItsMessage()
    {
        QFETCH(QString, base64);
        QFETCH(QString, mensaje);
        try {
            Base64::DecodificarTexto(base64);
            QFAIL("no error raised");
        } catch (const Base64::Error& e) {
            QCOMPARE(QString::fromLatin1(e.what()), mensaje);
        }
    }

    void roundTripOfEveryByte()
    {
        QByteArray todos;
        for (int i = 0; i < 256; ++i)
            todos.append(char(i));
        // 37 leaves 1 when divided by 3, so the lengths 0, 37, 74 and on go through all three
        // padding cases.
        for (int n = 0; n <= 256; n += 37) {
            const QByteArray parte = todos.left(n);
            QCOMPARE(Base64::Decodificar(Base64::Codificar(parte, parte.size())), parte);
            QCOMPARE(Base64::Codificar(parte, parte.size()), QString::fromLatin1(parte.toBase64()));
        }
    }
};

QTEST_APPLESS_MAIN(tst_Base64)
#include "tst_base64.moc"
