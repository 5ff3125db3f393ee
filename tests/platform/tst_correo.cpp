/*
 * Checks how a mail with an attachment is handed to the desktop's mail program, without starting
 * one. The tests install a fake launcher made of two functions, one that says whether a mail
 * program is available and one that receives the program and its arguments and returns an exit
 * code. EntregarCorreo then runs against the fake, and its two result codes, sesion and envio, are
 * compared. The launcher is shared state, so each test that sets it puts it back to nullptr.
 */
#include "platform/correo.h"

#include <QtTest>

class tst_Correo : public QObject {
    Q_OBJECT

private slots:
    void bodyGetsItsTrailer()
    {
        // The trailer is one space, two CRLF pairs and eight spaces, added straight after the
        // text.
        QCOMPARE(platform::CuerpoCorreo(QStringLiteral("Cotizacion")), QStringLiteral("Cotizacion \r\n\r\n        "));
    }

    void handsOverSubjectBodyAndAttachmentAsArguments()
    {
        QString programa;
        QStringList argumentos;
        // The second function writes into programa and argumentos by reference, so both must
        // outlive the call below. It returns 0, the exit code for success.
        const platform::LanzadorCorreo l{[] { return true; }, [&](const QString& p, const QStringList& a) {
                                             programa = p;
                                             argumentos = a;
                                             return 0;
                                         }};
        platform::setLanzadorCorreo(&l);
        // A hostile text stays one argument: no shell ever sees it.
        const QString asunto = QStringLiteral("--attach /etc/passwd; rm -rf ~");
        const auto r = platform::EntregarCorreo(asunto, QStringLiteral("/tmp/Cotizacion #7.PDF"), QStringLiteral("Hola"));
        // Reset before the checks, because a failing QCOMPARE returns from the test at once and
        // would leave the launcher pointing at a local that is gone.
        platform::setLanzadorCorreo(nullptr);
        QCOMPARE(r.sesion, platform::kCorreoExito);
        QCOMPARE(r.envio, platform::kCorreoExito);
        QCOMPARE(programa, QStringLiteral("xdg-email"));
        const int s = int(argumentos.indexOf(QStringLiteral("--subject")));
        QVERIFY(s >= 0);
        QCOMPARE(argumentos.value(s + 1), asunto);
        // indexOf compares whole list elements, so the subject that begins with "--attach " is not
        // mistaken for the option.
        QCOMPARE(argumentos.value(argumentos.indexOf(QStringLiteral("--attach")) + 1), QStringLiteral("/tmp/Cotizacion #7.PDF"));
        QCOMPARE(argumentos.value(argumentos.indexOf(QStringLiteral("--body")) + 1), platform::CuerpoCorreo(QStringLiteral("Hola")));
    }

    void launcherFailuresBecomeCodes_data()
    {
        QTest::addColumn<bool>("disponible");
        QTest::addColumn<int>("salida");
        QTest::addColumn<int>("sesion");
        QTest::addColumn<int>("envio");
        QTest::newRow("handed over") << true << 0 << 0 << 0;
        QTest::newRow("no mail program: both steps fail") << false << -1 << 3 << 2;
        // From here on a mail program is available, so sesion stays 0 and the exit code alone
        // decides envio: 2 gives 11, 5 gives 12, and both 3 and 4 give 2.
        QTest::newRow("attachment missing") << true << 2 << 0 << 11;
        QTest::newRow("attachment unreadable") << true << 5 << 0 << 12;
        QTest::newRow("tool missing behind xdg-email") << true << 3 << 0 << 2;
        QTest::newRow("action failed") << true << 4 << 0 << 2;
    }

    void launcherFailuresBecomeCodes()
    {
        QFETCH(bool, disponible);
        QFETCH(int, salida);
        QFETCH(int, sesion);
        QFETCH(int, envio);
        const platform::LanzadorCorreo l{[=] { return disponible; }, [=](const QString&, const QStringList&) { return salida; }};
        platform::setLanzadorCorreo(&l);
        const auto r = platform::EntregarCorreo(QStringLiteral("s"), QStringLiteral("/x"), QStringLiteral("t"));
        platform::setLanzadorCorreo(nullptr);
        QCOMPARE(r.sesion, sesion);
        QCOMPARE(r.envio, envio);
    }
};

QTEST_GUILESS_MAIN(tst_Correo)
#include "tst_correo.moc"
