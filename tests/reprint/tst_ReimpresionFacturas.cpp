// The invoice reprint dispatch: which layout, which preparation and which legend each invoice gets
// from its format, date, installation and settings, and what the user is asked and told on the way.
#include "base/globales.h"
#include "printing/certificacion.h"
#include "reprint/registro.h"
#include "reprint/reimpresionfacturas.h"
#include "shell/registro.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"
#include "ui/ventana.h"

#include <QFile>
#include <QtTest>

using namespace ReimpresionFacturas;
using Impresion::Llamada;

namespace {

// Sends the text to the test database exactly as written, so callers put quotes and values into
// the SQL themselves.
QString q(const QString& s)
{
    return testsupport::sql(s);
}

// One layout call as a recorder saw it: codigo says which registered layout was reached, and
// llamada keeps the legend and former format it was handed.
struct Impreso {
    int codigo;
    Llamada llamada;
};

}  // namespace

// Drives the dispatch with recorders in place of printers, certifier and GFACE client. Each test
// calls it, then compares the recorded lists and message boxes. Qt Test runs the private slots in
// declaration order against one database that is not reset between them, so a stored format
// changed by one test stays changed for the next.
class tst_ReimpresionFacturas : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder messages;
    QList<Impreso> impresos;
    // Document keys in the order the fakes were called. An empty list proves that the service was
    // never reached, which the printed result alone would not show.
    QList<QString> certificadas, registradas;
    // The fake certifier succeeds only on -1 and the fake registration only on 3. Any other value
    // makes that step fail.
    short respuestaCertificador = -1;
    int respuestaRegistro = 3;

    // Puts a recorder behind eight layouts. Format 54 is left out on purpose for the tests:
    // aKnownFormatWithoutItsLayoutSaysSo relies on it having no layout.
    void registrarImpresoras()
    {
        using Impresion::Familia;
        // The lambda receives only the call, so the code it records is the one in llamada.diseno,
        // that is, the layout finally chosen and not the format stored in the invoice.
        for (const Impresion::Diseno d : {Impresion::Diseno{Familia::Consulta, 50}, Impresion::Diseno{Familia::Consulta, 39},
                                          Impresion::Diseno{Familia::Consulta, 70}, Impresion::Diseno{Familia::Consulta, 80},
                                          Impresion::kSelector, Impresion::Diseno{Familia::Consulta, 256},
                                          Impresion::Diseno{Familia::Consulta, 259}, Impresion::Diseno{Familia::Consulta, 247}})
            Impresion::RegistrarFormato(d, [this](const Llamada& l) { impresos << Impreso{l.diseno.codigo, l}; });
    }

    // Kept apart from initTestCase because withoutTheGfaceClientNothingIsRegisteredOrPrinted takes
    // this client away and has to put it back.
    void registrarGface()
    {
        // The lambda reads respuestaRegistro when it is called, so a test can change the outcome
        // without registering the client again.
        Impresion::FijarCertificador(Impresion::Preparacion::Gface, [this](const Impresion::Solicitud& s) {
            registradas << QStringLiteral("%1-%2").arg(s.serie).arg(s.numero);
            return Impresion::Desenlace{respuestaRegistro == 3, {}};
        });
    }

    void reimprimir(const QString& serie, const QString& numero, QWidget* ventana = nullptr)
    {
        Reimprimir(serie, numero, ventana);
    }

private slots:
    void initTestCase()
    {
        // The database must exist before the fixture script runs, and the script before the
        // parametros rows below, since each step goes through the same connection helper.
        testsupport::freshDatabase();
        QFile f(QStringLiteral(MV_FIXTURES_DIR "/reprint/450_reimpresion.sql"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        q(QString::fromUtf8(f.readAll()));
        // The agency switches on the Guatemalan date rules. With another one, such as sv in the
        // table below, an old DT invoice keeps its own format.
        Sesion::gIdAgencia = QStringLiteral("gt");
        registrarImpresoras();
        // Records type, series, number and the forzar flag as one text, for example "FAC G6-1 0",
        // so one comparison also proves that certification was not forced.
        Impresion::FijarCertificador(Impresion::Preparacion::Fel, [this](const Impresion::Solicitud& s) {
            certificadas << QStringLiteral("%1 %2-%3 %4").arg(s.tipo, s.serie).arg(s.numero).arg(s.forzar);
            return Impresion::Desenlace{respuestaCertificador == -1, {}};
        });
        registrarGface();
        // These settings serve the tests that go through Reimprimir. The table test passes its own
        // FEL values in a Contexto and does not depend on them.
        q(QStringLiteral("INSERT INTO parametros (parametro, valor) VALUES ('FEL', 'S'), ('FelEntrada', '2019-03-01')"));
    }

    // Runs before every test and every data row. It restores the recorders, the successful
    // outcomes, installation 1 and the admin user, but not the database.
    void init()
    {
        messages.clear();
        // An answer queued by one test and never asked for would otherwise be taken by the next
        // test's prompt.
        messages.inputs.clear();
        impresos.clear();
        certificadas.clear();
        registradas.clear();
        respuestaCertificador = -1;
        respuestaRegistro = 3;
        Sesion::gIdInstalacion = 1;
        testsupport::entrar(QStringLiteral("admin"));
    }

    // Each row is one invoice and its settings with the decision expected. Boundary rows come in
    // pairs, one minute or one day apart, to pin down which side of a date a rule includes.
    void decidesLayoutPreparationAndFormerFormat_data()
    {
        QTest::addColumn<int>("instalacion");
        QTest::addColumn<QString>("agencia");
        QTest::addColumn<QString>("fel");
        QTest::addColumn<QString>("felEntrada");
        QTest::addColumn<QString>("serie");
        QTest::addColumn<int>("formato");
        QTest::addColumn<QString>("fecha");
        QTest::addColumn<QString>("resultado");  // "codigo/anterior/preparacion/fel", "error:..." or "nada"

        auto fila = [](const char* nombre, int inst, const char* ag, const char* fel, const char* entrada, const char* serie, int formato,
                       const char* fecha, const char* resultado) {
            QTest::newRow(nombre) << inst << ag << fel << entrada << serie << formato << fecha << resultado;
        };
        // Before 2018-02-01 the stored format is ignored: this 247 invoice prints on layout 50,
        // and the series supplies the former format, 55 for NVA, 50 for DT and 56 for MT.
        fila("NVA last minute before the change", 1, "gt", "N", "", "NVA", 247, "2018-01-31 23:59", "50/55/Ninguna/0");
        fila("DT before the change, any format", 1, "GT", "N", "", "DT", 80, "2018-01-15 09:30", "50/50/Ninguna/0");
        fila("MT before the change", 1, "gt", "N", "", "MT", 80, "2018-01-20 11:00", "50/56/Ninguna/0");
        // Midnight of 2018-02-01 already belongs to the new regime, so the stored format 4 is kept
        // and the former format is 0.
        fila("first minute after the change", 1, "gt", "N", "", "NVA", 4, "2018-02-01 00:00", "4/0/Ninguna/0");
        fila("series without a former format", 1, "gt", "N", "", "XX", 50, "2018-01-10 08:00",
             "error:Debe definir el formato que se tenia antes del cambio de GFACE");
        fila("series is compared exactly", 1, "gt", "N", "", "dt", 50, "2018-01-10 08:00",
             "error:Debe definir el formato que se tenia antes del cambio de GFACE");
        // The same DT invoice that would go to layout 50 elsewhere keeps 247 here and falls
        // through to the FEL rule, with the flag at 0 because FEL is N.
        fila("installation 3 skips the rule", 3, "gt", "N", "", "DT", 247, "2018-01-15 09:30", "247/0/ReglaFel/0");
        fila("installation 23 skips the rule", 23, "gt", "N", "", "DT", 247, "2018-01-15 09:30", "247/0/ReglaFel/0");
        fila("outside Guatemala", 1, "sv", "N", "", "DT", 51, "2018-01-15 09:30", "51/0/Ninguna/0");
        fila("format 80", 1, "gt", "N", "", "MT", 80, "2019-05-01 10:00", "80/0/Ninguna/0");
        // Installation 2 prints on 70 until the end of May 2018. The next two rows show that
        // format 80 is tested before this rule and that June 1 is already outside it.
        fila("installation 2 before June", 2, "gt", "N", "", "A", 247, "2018-05-31 23:00", "70/0/Ninguna/0");
        fila("installation 2, format 80 first", 2, "gt", "N", "", "A", 80, "2018-03-01 10:00", "80/0/Ninguna/0");
        fila("installation 2 in June", 2, "gt", "N", "", "A", 66, "2018-06-01 00:00", "66/0/Ninguna/0");
        // From FelEntrada on, installation 6 certifies and moves to the layout three codes higher,
        // 256 to 259 and 257 to 260. A minute earlier the invoice keeps 256 and is registered
        // instead.
        fila("installation 6 on FelEntrada", 6, "gt", "S", "2019-03-01", "G6", 256, "2019-03-01 00:00", "259/0/Certificar/0");
        fila("installation 6 the day before", 6, "gt", "S", "2019-03-01", "G6", 256, "2019-02-28 23:59", "256/0/Registrar/0");
        fila("installation 6, 255 and 257 too", 6, "gt", "S", "01-03-2019", "G6", 257, "2019-04-01 00:00", "260/0/Certificar/0");
        fila("installation 6 without FelEntrada", 6, "gt", "S", "", "G6", 256, "2019-03-01 00:00",
             "error:El parametro FelEntrada no tiene una fecha valida");
        // The last field becomes 1 only when FEL is S and the invoice is dated on FelEntrada or
        // later. The setting is also accepted with the month spelled out.
        fila("FEL rule: on FelEntrada", 1, "gt", "S", "01-MAR-2019", "FEL", 247, "2019-03-01 08:00", "247/0/ReglaFel/1");
        fila("FEL rule: before FelEntrada", 1, "gt", "S", "2019-03-01", "FEL", 248, "2019-02-28 08:00", "248/0/ReglaFel/0");
        // With FEL set to N an unreadable FelEntrada does no harm, because the date is not needed.
        // The next row has the same kind of text with FEL at S and ends in an error.
        fila("FEL rule: FEL not S", 1, "gt", "N", "garbage", "FEL", 250, "2026-12-01 08:00", "250/0/ReglaFel/0");
        fila("FEL rule: FelEntrada garbage", 1, "gt", "S", "pronto", "FEL", 251, "2026-12-01 08:00",
             "error:El parametro FelEntrada no tiene una fecha valida");
        fila("chooser", 1, "gt", "N", "", "FEL", 112, "2026-12-01 08:00", "112/0/Ninguna/0");
        fila("unknown code", 1, "gt", "N", "", "FEL", 999, "2026-12-01 08:00", "nada");
        // Format 0 with an empty date stands for an invoice that was not found. The 7 in the
        // message is the number the test gives every Factura.
        fila("no invoice", 1, "gt", "N", "", "FEL", 0, "", "error:No se encontro la factura FEL-7");
    }

    void decidesLayoutPreparationAndFormerFormat()
    {
        QFETCH(int, instalacion);
        QFETCH(QString, agencia);
        QFETCH(QString, fel);
        QFETCH(QString, felEntrada);
        QFETCH(QString, serie);
        QFETCH(int, formato);
        QFETCH(QString, fecha);
        QFETCH(QString, resultado);

        // Decidir gets everything as arguments, so the rows need neither stored invoices nor
        // session values. An empty fecha parses to an invalid QDateTime.
        const Plan p = Decidir(Factura{serie, 7, formato, QDateTime::fromString(fecha, QStringLiteral("yyyy-MM-dd HH:mm"))},
                               Contexto{instalacion, agencia, fel, felEntrada});
        QString visto;
        if (p.tipo == Plan::Tipo::Nada) {
            visto = QStringLiteral("nada");
        } else if (p.tipo == Plan::Tipo::Error) {
            visto = QStringLiteral("error:") + p.mensaje;
        } else {
            // Indexed by the numeric value of the preparation, so the names must follow the
            // enumerators' order, and a new enumerator needs its name here or the read runs past
            // the array.
            static const char* const preparaciones[] = {"Ninguna", "Certificar", "Registrar", "ReglaFel"};
            visto = QStringLiteral("%1/%2/%3/%4")
                        .arg(p.codigo)
                        .arg(p.formatoAnterior)
                        .arg(QLatin1String(preparaciones[int(p.entrada.preparacion)]))
                        .arg(p.fel ? 1 : 0);
        }
        // Comparing one joined text shows layout, former format, preparation and FEL flag together
        // when a row fails.
        QCOMPARE(visto, resultado);
    }

    void readsTheLegendAnswer_data()
    {
        QTest::addColumn<bool>("cancelado");
        QTest::addColumn<QString>("respuesta");
        QTest::addColumn<int>("leyenda");
        QTest::newRow("three") << false << "3" << 3;
        // Only the number at the start counts: blanks before it are skipped and the text after it
        // is dropped, so this gives 4. In the next row 2.9 is cut to 2, not rounded to 3.
        QTest::newRow("leading blanks and trailing text") << false << "  4 copias" << 4;
        QTest::newRow("decimal") << false << "2.9" << 2;
        QTest::newRow("not a number") << false << "abc" << 0;
        QTest::newRow("empty") << false << "" << 0;
        // 70000 does not fit in a 16-bit legend and must give 0, not the wrapped value 70000 -
        // 65536 = 4464.
        QTest::newRow("beyond 16 bits") << false << "70000" << 0;
        QTest::newRow("cancel") << true << "" << 0;
    }

    void readsTheLegendAnswer()
    {
        QFETCH(bool, cancelado);
        QFETCH(QString, respuesta);
        QFETCH(int, leyenda);
        // A cancelled prompt arrives as nullopt, which is distinct from an empty answer, yet both
        // end as legend 0.
        QCOMPARE(int(LeerLeyenda(cancelado ? std::nullopt : std::optional<QString>(respuesta))), leyenda);
    }

    void preChangeInvoiceAsksTheLegendOfHoldersOfVX03()
    {
        // Answers are queued before the call, since the prompt opens and is answered inside
        // Reimprimir.
        messages.answerInput(QStringLiteral("3"));
        reimprimir(QStringLiteral("NVA"), QStringLiteral("1"));
        QCOMPARE(impresos.size(), 1);
        QCOMPARE(impresos[0].codigo, 50);
        QCOMPARE(int(impresos[0].llamada.formatoAnterior), 55);
        QCOMPARE(int(impresos[0].llamada.leyenda), 3);
        QCOMPARE(messages.boxes.size(), 1);
        QCOMPARE(messages.boxes[0].title, QStringLiteral("Leyenda"));
        QCOMPARE(messages.boxes[0].text, QStringLiteral("0"));
        QCOMPARE(messages.boxes[0].prompt, QStringLiteral("Leyenda 1-Reimpresion, 2-Original, 3-Copia 1, 4-Copia 2, 5-Copia 3"));
    }

    // A user without VX03 still gets the pre-change invoice, with legend 1 chosen for them. Format
    // 39 is stricter and prints nothing for such a user.
    void withoutVX03ThereIsNoPromptAndTheLegendIsOne()
    {
        testsupport::entrar(QStringLiteral("ventas1"), QStringLiteral("clave1"));
        reimprimir(QStringLiteral("DT"), QStringLiteral("1"));
        QCOMPARE(impresos.size(), 1);
        QCOMPARE(int(impresos[0].llamada.formatoAnterior), 50);
        QCOMPARE(int(impresos[0].llamada.leyenda), 1);
        QVERIFY(messages.boxes.isEmpty());
    }

    void cancelOrNonsenseAtThePromptGivesLegendZero()
    {
        // The two answers are taken in order, the cancel by the first reprint and abc by the
        // second. Cancelling does not stop the printing; it only leaves the legend at 0.
        messages.answerInput(std::nullopt);
        messages.answerInput(QStringLiteral("abc"));
        reimprimir(QStringLiteral("NVA"), QStringLiteral("1"));
        reimprimir(QStringLiteral("NVA"), QStringLiteral("1"));
        QCOMPARE(impresos.size(), 2);
        QCOMPARE(int(impresos[0].llamada.leyenda), 0);
        QCOMPARE(int(impresos[1].llamada.leyenda), 0);
    }

    // The refusal comes before the legend question: admin would be asked, yet the error is the
    // only box.
    void seriesWithoutFormerFormatIsRefusedWithoutPrompt()
    {
        reimprimir(QStringLiteral("XX"), QStringLiteral("1"));
        QVERIFY(impresos.isEmpty());
        QCOMPARE(messages.boxes.size(), 1);
        QCOMPARE(messages.lastTitle(), QStringLiteral("Error"));
        QCOMPARE(messages.lastText(), QStringLiteral("Debe definir el formato que se tenia antes del cambio de GFACE"));
    }

    // Follows both sides of FelEntrada through the whole dispatch. G6-1 goes to the certifier and
    // prints on 259; G6-2 goes to the GFACE registration and keeps 256.
    void installationSixCertifiesOnFelEntradaAndRegistersBefore()
    {
        Sesion::gIdInstalacion = 6;
        messages.answerInput(QStringLiteral("2"));
        reimprimir(QStringLiteral("G6"), QStringLiteral("1"));
        QCOMPARE(certificadas, QList<QString>{QStringLiteral("FAC G6-1 0")});
        QVERIFY(registradas.isEmpty());
        QCOMPARE(impresos.size(), 1);
        QCOMPARE(impresos[0].codigo, 259);
        QCOMPARE(int(impresos[0].llamada.leyenda), 2);

        messages.answerInput(QStringLiteral("1"));
        reimprimir(QStringLiteral("G6"), QStringLiteral("2"));
        QCOMPARE(registradas, QList<QString>{QStringLiteral("G6-2")});
        QCOMPARE(impresos.size(), 2);
        QCOMPARE(impresos[1].codigo, 256);
    }

    void aFailedCertificationOrRegistrationPrintsNothingAndAsksNothing()
    {
        Sesion::gIdInstalacion = 6;
        // 0 and 1 are failures here because the fakes accept only -1 and 3.
        respuestaCertificador = 0;
        respuestaRegistro = 1;
        reimprimir(QStringLiteral("G6"), QStringLiteral("1"));
        reimprimir(QStringLiteral("G6"), QStringLiteral("2"));
        QCOMPARE(certificadas.size(), 1);
        QCOMPARE(registradas.size(), 1);
        QVERIFY(impresos.isEmpty());
        // The certifier and the registration tell their own failures; the dispatch adds nothing, not even the prompt.
        QVERIFY(messages.boxes.isEmpty());
    }

    void withoutTheGfaceClientNothingIsRegisteredOrPrinted()
    {
        Sesion::gIdInstalacion = 6;
        // An empty function withdraws the client. The dispatch must then report the missing
        // service itself, as no client is there to do it.
        Impresion::FijarCertificador(Impresion::Preparacion::Gface, {});
        reimprimir(QStringLiteral("G6"), QStringLiteral("2"));
        // Put back before the checks, because a failed QVERIFY or QCOMPARE returns at once and
        // would leave the later tests without the client.
        registrarGface();
        QVERIFY(impresos.isEmpty());
        QCOMPARE(messages.boxes.size(), 1);
        QCOMPARE(messages.lastText(), QStringLiteral("El registro GFACE no esta disponible en esta version"));
    }

    void format39NeedsVX03AndAsksTheShortLegend()
    {
        // DT-2 is not caught by the pre-change rule that DT-1 falls under, so its stored format
        // decides the layout. Later tests reuse it and set their own format first.
        q(QStringLiteral("UPDATE facturas_enc SET formato = 39 WHERE serie = 'DT' AND numero = 2"));
        testsupport::entrar(QStringLiteral("ventas1"), QStringLiteral("clave1"));
        reimprimir(QStringLiteral("DT"), QStringLiteral("2"));
        QVERIFY(impresos.isEmpty());
        QVERIFY(messages.boxes.isEmpty());

        testsupport::entrar(QStringLiteral("admin"));
        messages.answerInput(QStringLiteral("4"));
        reimprimir(QStringLiteral("DT"), QStringLiteral("2"));
        QCOMPARE(impresos.size(), 1);
        QCOMPARE(impresos[0].codigo, 39);
        QCOMPARE(int(impresos[0].llamada.leyenda), 4);
        // This prompt offers four legends, one fewer than the pre-change one, which goes up to
        // 5-Copia 3.
        QCOMPARE(messages.boxes.last().prompt, QStringLiteral("Leyenda 1-Reimpresion, 2-Original, 3-Copia 1, 4-Copia 2"));
    }

    // A format the dispatch knows but finds no layout for is reported to the user, unlike an
    // unknown code such as 999, which is ignored in silence.
    void aKnownFormatWithoutItsLayoutSaysSo()
    {
        q(QStringLiteral("UPDATE facturas_enc SET formato = 54 WHERE serie = 'DT' AND numero = 2"));
        reimprimir(QStringLiteral("DT"), QStringLiteral("2"));
        QVERIFY(impresos.isEmpty());
        QCOMPARE(messages.lastText(), QStringLiteral("El formato de impresion 54 no esta disponible en esta version"));
    }

    void unknownFormatMissingInvoiceAndBadNumber()
    {
        q(QStringLiteral("UPDATE facturas_enc SET formato = 999 WHERE serie = 'DT' AND numero = 2"));
        reimprimir(QStringLiteral("DT"), QStringLiteral("2"));
        // Text that is not a number ends without a message. A valid number with no invoice, as 77
        // below, does get one.
        reimprimir(QStringLiteral("DT"), QStringLiteral("x"));
        QVERIFY(impresos.isEmpty());
        QVERIFY(messages.boxes.isEmpty());

        reimprimir(QStringLiteral("DT"), QStringLiteral("77"));
        QCOMPARE(messages.lastText(), QStringLiteral("No se encontro la factura DT-77"));
    }

    // This entry point asks nothing and passes legend 6 itself. An invoice that is missing or does
    // not qualify is skipped silently, where Reimprimir would report a missing one.
    void certifiedReprintFromTheViewUsesLegendSix()
    {
        // FEL-1 is a certified 247 invoice; the others do nothing.
        ReimprimirCertificada(QStringLiteral("FEL"), 1);
        ReimprimirCertificada(QStringLiteral("DT"), 1);
        ReimprimirCertificada(QStringLiteral("DT"), 999);
        QCOMPARE(certificadas, QList<QString>{QStringLiteral("FAC FEL-1 0")});
        QCOMPARE(impresos.size(), 1);
        QCOMPARE(impresos[0].codigo, 247);
        QCOMPARE(int(impresos[0].llamada.leyenda), 6);
        QVERIFY(messages.boxes.isEmpty());

        // With the certifier failing, the count stays at 1: the invoice is certified again before
        // each print, and a failure stops it.
        respuestaCertificador = 0;
        ReimprimirCertificada(QStringLiteral("FEL"), 1);
        QCOMPARE(impresos.size(), 1);
    }

    void chooserFormatsHandTheInvoiceOver()
    {
        // FEL-15, issued under the chooser's format 98 while its series prints 247.
        q(QStringLiteral("INSERT INTO facturas_enc (serie, numero, fecha, idcliente, tnombre, tnit, idvendedor, idmoneda, idtipopago, dias, "
                         "vence, pimpuesto, subtotal, iva, total, saldo, idusuario, estado, formato) "
                         "VALUES ('FEL', 15, '2026-12-10 09:00', '00001', 'COMERCIAL LA ESTRELLA, S.A.', '1234567-8', '001', 'Q', 2, 30, "
                         "'2027-01-09', 12, 107.14, 12.86, 120.00, 120.00, 'factura1', 'V', 98)"));
        // The subsystem's own hand-over (this is the last case: it also puts the real layouts back).
        reprint::Registrar();
        // The chooser's stand-in, over the real one: what it was opened with.
        QVariantMap abiertoCon;
        // QPointer turns null if the window is destroyed, so the check after the reprint proves
        // that the chooser was opened and still exists.
        QPointer<QWidget> selector;
        shell::RegistrarVentana(QStringLiteral("frmCon_FacturasImprimir"), [&](const shell::ArgumentosVentana& a) -> QWidget* {
            abiertoCon = a.valores;
            selector = new ui::Ventana;
            return selector;
        });
        ui::Ventana consulta;
        consulta.show();
        // The calling window is passed along so that the hand-over can disable it while the
        // chooser is open.
        reimprimir(QStringLiteral("FEL"), QStringLiteral("15"), &consulta);
        QVERIFY(selector);
        QCOMPARE(abiertoCon.value(QStringLiteral("Factura")).toString(), QStringLiteral("FEL-15"));
        QCOMPARE(abiertoCon.value(QStringLiteral("Serie")).toString(), QStringLiteral("FEL"));
        QCOMPARE(abiertoCon.value(QStringLiteral("Numero")).toString(), QStringLiteral("15"));
        QVERIFY(messages.boxes.isEmpty());
        QVERIFY(certificadas.isEmpty());
        QVERIFY(!consulta.isEnabled());
        selector->close();
        // Polls instead of checking once, since the caller may be enabled again only after the
        // event loop has run.
        QTRY_VERIFY(consulta.isEnabled());
        // The opener holds references to this function's locals, so it is withdrawn before they go
        // out of scope.
        shell::RegistrarVentana(QStringLiteral("frmCon_FacturasImprimir"), {});
    }
};

// Supplies main with the application object that the windows above need. The moc include after it
// is required because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(tst_ReimpresionFacturas)
#include "tst_ReimpresionFacturas.moc"
