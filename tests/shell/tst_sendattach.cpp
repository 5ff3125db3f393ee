/*
 * Checks how SendAttach::EnviarCorreoAdjunto passes a document to the mail program and how it
 * reports failures. A fake launcher replaces the real one: one function says whether a mail
 * program is present, the other records the arguments and returns a chosen exit code. Tests
 * install it through usar before sending, and cleanup removes it after each one.
 */
#include "platform/correo.h"
#include "shell/sendattach.h"
#include "support/messagerecorder.h"

#include <QtTest>

class tst_SendAttach : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder messages;
    QStringList argumentos;

    void usar(bool disponible, int salida)
    {
        // The launcher is a member because setLanzadorCorreo receives its address, which must stay
        // valid until cleanup resets it. The two settings are captured by value, as they are gone
        // once usar returns, while the arguments are written through this.
        lanzador = platform::LanzadorCorreo{[=] { return disponible; }, [=, this](const QString&, const QStringList& a) {
                                                argumentos = a;
                                                return salida;
                                            }};
        platform::setLanzadorCorreo(&lanzador);
    }
    platform::LanzadorCorreo lanzador;

private slots:
    void init()
    {
        messages.clear();
        argumentos.clear();
    }
    void cleanup() { platform::setLanzadorCorreo(nullptr); }

    void quotationIsHandedOverTrimmed()
    {
        usar(true, 0);
        SendAttach::EnviarCorreoAdjunto(QString(), QStringLiteral("  Cotizacion "), QStringLiteral(" /tmp/Cotizacion #12.PDF "),
                                        QStringLiteral(" Cotizacion  "), QStringLiteral("Cotizacion #12.PDF"));
        QVERIFY(messages.boxes.isEmpty());
        // The value follows its option in the list. If the option were absent, indexOf would give
        // -1 and the first argument would be compared instead, which fails the check.
        QCOMPARE(argumentos.value(argumentos.indexOf(QStringLiteral("--subject")) + 1), QStringLiteral("Cotizacion"));
        QCOMPARE(argumentos.value(argumentos.indexOf(QStringLiteral("--attach")) + 1), QStringLiteral("/tmp/Cotizacion #12.PDF"));
        // The body is the trimmed text followed by one space, two line breaks and eight spaces, so
        // the trimming applies to the caller's text and not to the finished body.
        QCOMPARE(argumentos.value(argumentos.indexOf(QStringLiteral("--body")) + 1), QStringLiteral("Cotizacion \r\n\r\n        "));
    }

    void recipientIsNotHandedOver()
    {
        usar(true, 0);
        SendAttach::EnviarCorreoAdjunto(QStringLiteral("alguien@prueba.test"), QStringLiteral("s"), QStringLiteral("/x"), QStringLiteral("t"));
        // Searches the joined list for the name alone, so the address is noticed in whatever
        // argument or form it might appear.
        QVERIFY(!argumentos.join(QLatin1Char(' ')).contains(QStringLiteral("alguien")));
    }

    // The code shown is not the launcher's exit code: 2 is told as (11) and 4 as (2). Without a
    // mail program two boxes are expected, the logon's (3) and then the sending's (2).
    void failuresAreToldWithTheirCode_data()
    {
        QTest::addColumn<bool>("disponible");
        QTest::addColumn<int>("salida");
        QTest::addColumn<QStringList>("textos");
        QTest::newRow("no mail program: logon, then sending")
            << false << -1
            << QStringList{QStringLiteral("Error logging into messaging software. (3)"), QStringLiteral("Error sending message. (2)")};
        QTest::newRow("attachment missing") << true << 2 << QStringList{QStringLiteral("Error sending message. (11)")};
        QTest::newRow("hand-off failed") << true << 4 << QStringList{QStringLiteral("Error sending message. (2)")};
    }

    void failuresAreToldWithTheirCode()
    {
        QFETCH(bool, disponible);
        QFETCH(int, salida);
        QFETCH(QStringList, textos);
        usar(disponible, salida);
        SendAttach::EnviarCorreoAdjunto(QString(), QStringLiteral("Cotizacion"), QStringLiteral("/tmp/c.PDF"), QStringLiteral("Cotizacion"));
        QStringList vistos;
        for (const auto& b : messages.boxes) {
            vistos << b.text;
            QCOMPARE(b.title, QStringLiteral("Moravel Ventas"));
            QCOMPARE(b.buttons, ui::Buttons::Ok);
        }
        // Comparing whole lists checks the number of boxes and their order along with the texts.
        QCOMPARE(vistos, textos);
    }
};

QTEST_MAIN(tst_SendAttach)
#include "tst_sendattach.moc"
