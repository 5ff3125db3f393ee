/*
 * Checks how ImprimirFactura turns a series' format code into calls: which layout runs and with
 * what argument, whether the certifier is asked first, whether the pick list follows and which
 * message the user gets. The format and pick list flag are read from the series DX, which serie()
 * rewrites for each case. The registered fakes append one line per call to a shared log, and
 * comparing the whole log checks the order as well as the calls. init() empties the log and
 * registers the fakes again before each test, so a test may replace or remove a routine without
 * affecting the next one.
 */
#include "base/globales.h"
#include "printing/certificacion.h"
#include "printing/impresionfacturas.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"

#include <QtTest>

using namespace ImpresionFacturas;
using Impresion::Familia;
using Impresion::Llamada;
using Impresion::RegistrarFormato;

// The invoicing window's print over a recording registry: every layout, the certifier, the print-after-sale
// print and the pick list write what they were called with, so each row of the format table shows
// which one ran with which arguments.
class tst_ImpresionFacturas : public QObject {
    Q_OBJECT

    QStringList llamadas;
    // The value -1 makes the fake certifier accept, and any other value makes it refuse. It is
    // read when the certifier is called, so a test can change it after init() has registered
    // everything.
    short respuestaCertificador = -1;
    testsupport::MessageRecorder mensajes;

    // A checklist of 'S' makes the pick list follow the invoice; the default 'N' keeps it out of
    // the log.
    void serie(int formato, const QString& checklist = QStringLiteral("N"))
    {
        testsupport::sql(QStringLiteral("UPDATE series_facturas SET formato = %1, checklist = '%2' WHERE serie = 'DX'").arg(formato).arg(checklist));
    }

    // Builds a fake layout that logs the code it was registered under next to the format the
    // series asked for. The two differ when a format borrows a layout: series format 38 logs
    // "layout 19 DX-7 arg 11 formato 38". The second parameter is what the fake reports back about
    // its lines; left empty, it reports nothing special.
    Impresion::Rutina registrando(int codigo, Impresion::Impresa impresion = {})
    {
        return [this, codigo, impresion](const Llamada& l) {
            llamadas << QStringLiteral("layout %1 %2-%3 arg %4 formato %5").arg(codigo).arg(l.serie).arg(l.numero).arg(l.argumento).arg(l.formato);
            return impresion;
        };
    }

    void registrarTodos()
    {
        // Only codes with a layout of their own are registered. Borrowers such as 38, 55, 57, 111,
        // 258 to 260 and 10000 are left out on purpose, so they can print only if the dispatcher
        // maps them to another code.
        for (int codigo : {2, 3, 6, 16, 19, 25, 26, 28, 32, 35, 36, 98, 99, 100, 110, 112})
            RegistrarFormato({Familia::Directa, codigo}, registrando(codigo));
        for (int codigo : {109, 113, 125, 150})
            RegistrarFormato({Familia::Fel, codigo}, registrando(codigo));
        for (int codigo : {53, 54, 70, 80, 90, 91, 92, 247, 248, 249, 255, 256, 257, 302})
            RegistrarFormato({Familia::Facturacion, codigo}, registrando(codigo));
        // The last figure logged is the forzar flag, which the table expects to be 0: an ordinary
        // print does not force a certification.
        Impresion::FijarCertificador(Impresion::Preparacion::Fel, [this](const Impresion::Solicitud& s) {
            llamadas << QStringLiteral("certificar %1 %2-%3 %4").arg(s.tipo, s.serie).arg(s.numero).arg(s.forzar);
            return Impresion::Desenlace{respuestaCertificador == -1, {}};
        });
        RegistrarFormato(Impresion::kPostVenta, [this](const Llamada& l) {
            llamadas << QStringLiteral("postventa %1-%2 %3 %4 %5").arg(l.serie).arg(l.numero).arg(l.valor.texto(), l.cobrado.texto(), l.cambio.texto());
        });
        RegistrarFormato(Impresion::kPickList, [this](const Llamada& l) { llamadas << QStringLiteral("picklist %1-%2").arg(l.serie).arg(l.numero); });
    }

private slots:
    void initTestCase()
    {
        testsupport::freshDatabase();
        // The largo of 11 is the "arg 11" the direct layouts are expected to receive. The format 2
        // given here is just a starting value, since serie() overwrites it.
        testsupport::sql(QStringLiteral(
            "INSERT INTO series_facturas (serie, descripcion, correlativo, cxc_transaccion, idmoneda, formato, largo, tipo, idusuariocrea)"
            " VALUES ('DX', 'SERIE DE DESPACHO', 8, 'FAC', 'Q', 2, 11, 'T', 'admin')"));
    }

    void init()
    {
        llamadas.clear();
        mensajes.clear();
        respuestaCertificador = -1;
        // Registering again replaces whatever the previous test emptied or swapped, such as a
        // removed certifier or a layout that throws.
        registrarTodos();
    }

    void everyCodeRunsWhatTheTableSays_data()
    {
        QTest::addColumn<int>("formato");
        QTest::addColumn<QStringList>("esperado");
        QTest::addColumn<QString>("aviso");
        const QString sin;
        // Writes the line a fake layout would log for DX-7: l(255, "0", 258) gives "layout 255
        // DX-7 arg 0 formato 258".
        auto l = [](int codigo, const QString& arg, int formato) {
            return QStringLiteral("layout %1 DX-7 arg %2 formato %3").arg(codigo).arg(arg).arg(formato);
        };
        const QString cert = QStringLiteral("certificar FAC DX-7 0");
        const QString anuncio = QStringLiteral("Se imprimira la factura No. \nDX-7");
        QTest::newRow("direct 2 with LARGO") << 2 << QStringList{l(2, "11", 2)} << sin;
        QTest::newRow("direct 36 with LARGO") << 36 << QStringList{l(36, "11", 36)} << sin;
        QTest::newRow("38 prints 19") << 38 << QStringList{l(19, "11", 38)} << sin;
        // These three are direct layouts too, but they are announced in a message box and receive
        // 0 in place of the series' length.
        QTest::newRow("98 announced, length 0") << 98 << QStringList{l(98, "0", 98)} << anuncio;
        QTest::newRow("110 announced, length 0") << 110 << QStringList{l(110, "0", 110)} << anuncio;
        QTest::newRow("112 announced, length 0") << 112 << QStringList{l(112, "0", 112)} << anuncio;
        // The list is compared in order, so the certification has to come before the layout and
        // not merely happen.
        QTest::newRow("247 certified first") << 247 << QStringList{cert, l(247, "0", 247)} << sin;
        QTest::newRow("302 certified first") << 302 << QStringList{cert, l(302, "0", 302)} << sin;
        QTest::newRow("258 prints 255") << 258 << QStringList{cert, l(255, "0", 258)} << sin;
        QTest::newRow("259 prints 256") << 259 << QStringList{cert, l(256, "0", 259)} << sin;
        QTest::newRow("260 prints 257") << 260 << QStringList{cert, l(257, "0", 260)} << sin;
        // It uses 249's layout but skips the certifier, although format 249 itself is certified,
        // as the refused row of the pick list test shows.
        QTest::newRow("10000 prints 249 uncertified") << 10000 << QStringList{l(249, "0", 10000)} << sin;
        // 53, 57 and 111 share one layout, and the argument carries the series' own code so that
        // the layout can tell them apart. 54 gets its code as well, while 70 and 90 get 0.
        QTest::newRow("53 with its code") << 53 << QStringList{l(53, "53", 53)} << sin;
        QTest::newRow("57 on 53's layout") << 57 << QStringList{l(53, "57", 57)} << sin;
        QTest::newRow("111 on 53's layout") << 111 << QStringList{l(53, "111", 111)} << sin;
        QTest::newRow("54 with its code") << 54 << QStringList{l(54, "54", 54)} << sin;
        QTest::newRow("70 with 0") << 70 << QStringList{l(70, "0", 70)} << sin;
        QTest::newRow("90 with 0") << 90 << QStringList{l(90, "0", 90)} << sin;
        QTest::newRow("91") << 91 << QStringList{l(91, "0", 91)} << sin;
        QTest::newRow("92") << 92 << QStringList{l(92, "0", 92)} << sin;
        QTest::newRow("80 Panama") << 80 << QStringList{l(80, "0", 80)} << sin;
        // These formats go to the print-after-sale routine instead of a numbered layout. The three
        // figures are valor, cobrado and cambio: 40 and 42 pass 1 as the second, 39 and 311 pass
        // 0.
        QTest::newRow("40 signed and printed without preview") << 40 << QStringList{QStringLiteral("postventa DX-7 0 1 0")} << sin;
        QTest::newRow("42") << 42 << QStringList{QStringLiteral("postventa DX-7 0 1 0")} << sin;
        QTest::newRow("39") << 39 << QStringList{QStringLiteral("postventa DX-7 0 0 0")} << sin;
        QTest::newRow("311") << 311 << QStringList{QStringLiteral("postventa DX-7 0 0 0")} << sin;
        QTest::newRow("9999 prints nothing") << 9999 << QStringList{} << QStringLiteral("Se gener\u00f3 el documento: \nDX-7");
        // Codes 1 and 24 run nothing, yet the user is told that the invoice was saved, so the lack
        // of paper is not mistaken for a lost invoice.
        QTest::newRow("1 prints nothing, and says so") << 1 << QStringList{}
                                                       << QStringLiteral("La factura DX-7 quedo grabada; el formato 1 no imprime documento");
        QTest::newRow("24 prints nothing, and says so") << 24 << QStringList{}
                                                        << QStringLiteral("La factura DX-7 quedo grabada; el formato 24 no imprime documento");
    }

    void everyCodeRunsWhatTheTableSays()
    {
        QFETCH(int, formato);
        QFETCH(QStringList, esperado);
        QFETCH(QString, aviso);
        serie(formato);
        const Resultado r = ImprimirFactura(QStringLiteral("DX"), 7, {});
        QCOMPARE(llamadas, esperado);
        // The result keeps the format of the series, not of the layout that ran: for 258 it stays
        // 258 even though 255 printed.
        QCOMPARE(r.formato, formato);
        // Printed means that a numbered layout ran last. The print-after-sale rows and the empty
        // rows both expect false.
        QCOMPARE(r.impresa, !esperado.isEmpty() && esperado.last().startsWith(QLatin1String("layout")));
        if (aviso.isEmpty()) {
            // Rows without a notice must show no box at all, so an unexpected message fails them.
            QCOMPARE(mensajes.boxes.size(), 0);
        } else {
            QCOMPARE(mensajes.boxes.size(), 1);
            QCOMPARE(mensajes.lastText(), aviso);
            QCOMPARE(mensajes.lastTitle(), QStringLiteral("Facturacion"));
            QCOMPARE(mensajes.boxes.last().icon, ui::Icon::Information);
        }
    }

    void thePickListFollowsWhateverHappened_data()
    {
        QTest::addColumn<int>("formato");
        QTest::addColumn<short>("certificador");
        QTest::addColumn<QStringList>("esperado");
        // The layout is missing from the expected log: a refusal stops the invoice itself, but the
        // pick list is printed all the same.
        QTest::newRow("refused certification") << 249 << short(0)
                                               << QStringList{QStringLiteral("certificar FAC DX-7 0"), QStringLiteral("picklist DX-7")};
        QTest::newRow("9999") << 9999 << short(-1) << QStringList{QStringLiteral("picklist DX-7")};
        QTest::newRow("a code outside the table") << 18 << short(-1) << QStringList{QStringLiteral("picklist DX-7")};
        QTest::newRow("a printed layout") << 6 << short(-1)
                                          << QStringList{QStringLiteral("layout 6 DX-7 arg 11 formato 6"), QStringLiteral("picklist DX-7")};
    }

    void thePickListFollowsWhateverHappened()
    {
        QFETCH(int, formato);
        QFETCH(short, certificador);
        QFETCH(QStringList, esperado);
        // Has to be set here, after init() has put the accepting value back.
        respuestaCertificador = certificador;
        serie(formato, QStringLiteral("S"));
        ImprimirFactura(QStringLiteral("DX"), 7);
        QCOMPARE(llamadas, esperado);
    }

    void aLayoutNotBuiltYetPrintsNothingAndSaysSo()
    {
        // An empty routine stands for a layout that has not been built: the code is known but
        // there is nothing to call.
        RegistrarFormato({Familia::Directa, 3}, {});
        RegistrarFormato({Familia::Facturacion, 255}, {});
        serie(3, QStringLiteral("S"));
        QVERIFY(!ImprimirFactura(QStringLiteral("DX"), 7).impresa);
        QCOMPARE(mensajes.lastText(), QStringLiteral("El formato de impresion 3 no esta disponible en esta version"));
        QCOMPARE(llamadas, QStringList{QStringLiteral("picklist DX-7")});

        // Nothing is sent to the certifier for a layout that cannot print the invoice; named by the series' code.
        llamadas.clear();
        // Format 258 prints through 255, which was just emptied. The log stays empty because the
        // layout is looked up before the certifier is called, and the message names 258, the code
        // the user can see in the series.
        serie(258);
        ImprimirFactura(QStringLiteral("DX"), 7);
        QCOMPARE(llamadas, QStringList{});
        QCOMPARE(mensajes.lastText(), QStringLiteral("El formato de impresion 258 no esta disponible en esta version"));
    }

    void withoutACertifierElectronicFormatsCertifyNothing()
    {
        // Format 247 still has its layout here but no certifier, and 40 has lost its
        // print-after-sale routine. Either gap is enough to stop the print with the same message.
        Impresion::FijarCertificador(Impresion::Preparacion::Fel, {});
        RegistrarFormato(Impresion::kPostVenta, {});
        for (int formato : {247, 40}) {
            llamadas.clear();
            mensajes.clear();
            serie(formato);
            QVERIFY(!ImprimirFactura(QStringLiteral("DX"), 7).impresa);
            QCOMPARE(llamadas, QStringList{});
            QCOMPARE(mensajes.lastText(), QStringLiteral("El formato de impresion %1 no esta disponible en esta version").arg(formato));
        }
    }

    void aSeriesWithoutPrintRecordPrintsNothing()
    {
        // No series ZZ is set up, so there is no format to look up and the call ends with a
        // message before anything runs.
        const Resultado r = ImprimirFactura(QStringLiteral("ZZ"), 1);
        QVERIFY(!r.impresa);
        QCOMPARE(llamadas, QStringList{});
        QCOMPARE(mensajes.lastText(), QStringLiteral("La serie ZZ no tiene formato de impresion"));
    }

    void aFailingLayoutIsReportedByInvoiceAndThePickListStillPrints()
    {
        // The layout fails by throwing. ImprimirFactura catches the exception, places its text in
        // the warning and carries on to the pick list, so the exception never reaches the caller.
        RegistrarFormato({Familia::Directa, 2}, [](const Llamada&) -> Impresion::Impresa { throw FalloImpresion(QStringLiteral("falta la columna Nit")); });
        serie(2, QStringLiteral("S"));
        const Resultado r = ImprimirFactura(QStringLiteral("DX"), 7);
        QVERIFY(!r.impresa);
        QCOMPARE(mensajes.lastText(), QStringLiteral("La factura DX-7 quedo grabada pero no se imprimio: falta la columna Nit. "
                                                     "Reimprimala desde Consulta de Facturas"));
        QCOMPARE(mensajes.boxes.last().icon, ui::Icon::Warning);
        QCOMPARE(llamadas, QStringList{QStringLiteral("picklist DX-7")});
    }

    void moreLinesThanTheFormHoldsAreHandedBack()
    {
        // The fake reports 40 lines on a form that holds 11. The excess comes back in the result
        // and is shown only when the caller passes that result to AvisarLineas.
        RegistrarFormato({Familia::Directa, 2}, registrando(2, {40, 11}));
        serie(2);
        const Resultado r = ImprimirFactura(QStringLiteral("DX"), 7);
        QVERIFY(r.excedida());
        QCOMPARE(r.avisoLineas(), QStringLiteral("La factura DX-7 tiene 40 lineas y la forma admite 11"));
        QCOMPARE(mensajes.boxes.size(), 0);   // nothing stops a run
        AvisarLineas(r);
        QCOMPARE(mensajes.lastText(), r.avisoLineas());

        mensajes.clear();
        // Exactly full is not an excess: 11 lines on a form for 11 give no notice.
        RegistrarFormato({Familia::Directa, 2}, registrando(2, {11, 11}));
        AvisarLineas(ImprimirFactura(QStringLiteral("DX"), 7));
        QCOMPARE(mensajes.boxes.size(), 0);
    }

    void issuingReachesTheGfaceLayoutsAndAReprintDoesNot()
    {
        bool visto = true;
        // The series is set to 55, which has no layout of its own, so this replacement for 53 is
        // the one that runs. The lambda refers to the local visto and stays registered until
        // init() runs again.
        RegistrarFormato({Familia::Facturacion, 53}, [&](const Llamada& l) {
            visto = l.enEmision;
            return Impresion::Impresa{};
        });
        serie(55);
        ImprimirFactura(QStringLiteral("DX"), 7, {true});
        QVERIFY(visto);
        // Without the third argument the call is a reprint, and the layout must see enEmision as
        // false.
        ImprimirFactura(QStringLiteral("DX"), 7);
        QVERIFY(!visto);
    }
};

QTEST_MAIN(tst_ImpresionFacturas)
#include "tst_impresionfacturas.moc"
