// The print-after-sale dispatcher's table over recording layouts, and the FEL letter invoice as the
// invoicing window prints it (three sets) and as the dispatcher shows it (one set in a preview that only
// a user holding AD05 can print).
#include "base/ini.h"
#include "base/globales.h"
#include "platform/printercontrol.h"
#include "print/capture.h"
#include "print/format.h"
#include "print/recorder.h"
#include "print/report/preview.h"
#include "print/report/report.h"
#include "printing/certificacion.h"
#include "printing/facturasfel.h"
#include "printing/fixturafel.h"
#include "printing/formatosfacturas.h"
#include "shell/servidor.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"

#include <QAction>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using Impresion::Familia;
using Impresion::Llamada;

namespace {

QString sql(const QString& s)
{
    return testsupport::sql(s);
}

// What the recording layouts and the recording certification saw, in order.
struct Registro {
    // One text for each call, certifications and layouts together, so that their relative order
    // can be compared as well.
    QStringList pasos;
    // -1 means success; the tests use 0 to make both of them refuse.
    short respuesta = -1;   // what the certification and the signing answer
};
// Global because the registered lambdas outlive the test method that installs them.
Registro registro;

// The after-sale layouts by code: the El Salvador documents and the tickets and previews.
Impresion::Diseno disenoDe(int codigo)
{
    // 43 and 44 are not in the Dte range: they are tickets, even though they are signed like 40 to
    // 42.
    return {codigo >= 40 && codigo <= 42 ? Familia::Dte : Familia::PostVenta, codigo};
}

// Puts a layout in the table that only writes down its call. Label, copy, collected amount and
// value are added only when they are set, so a step also shows what was not passed: "41 F249-2
// cobrado 60" has no label, copy or value. The registration stays until another one replaces it.
void grabarLayout(int codigo)
{
    // The code is captured by value because the table keeps the lambda after this function has
    // returned.
    Impresion::RegistrarFormato(disenoDe(codigo), [codigo](const Llamada& l) {
        QString paso = QStringLiteral("%1 %2-%3").arg(codigo).arg(l.serie).arg(l.numero);
        if (!l.rotulo.isEmpty()) paso += QStringLiteral(" ") + l.rotulo;
        if (l.copia) paso += QStringLiteral(" copia %1").arg(l.copia);
        if (!l.cobrado.esCero()) paso += QStringLiteral(" cobrado ") + l.cobrado.texto();
        if (!l.valor.esCero()) paso += QStringLiteral(" valor ") + l.valor.texto();
        registro.pasos << paso;
    });
}

// The whole text of an item known only by its beginning. No match gives an empty string, which
// then fails the caller's comparison.
QString textoDe(const print::Recorder& r, const QString& inicio)
{
    const auto t = r.findTextStartingWith(inicio);
    return t ? t->text : QString();
}

// Answers the report of the first visible preview, or an empty pointer when there is none. With
// two previews open it could answer either one, so a test closes the first before it opens the
// second.
std::shared_ptr<print::report::Report> vistaAbierta()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<print::report::PreviewWindow*>(w); p && p->isVisible()) return p->report();
    return {};
}

void cerrarVistas()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<print::report::PreviewWindow*>(w)) p->close();
    // Deletions queued with deleteLater wait for an event loop, which is not running between these
    // steps; delivering them here removes the closed windows at once.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

// The tests share one database, one session and the global table of layouts and certifiers. What a
// test registers is still there for the next ones, and Qt Test runs the slots in the order they
// are declared, so that order matters.
class tst_FormatosFacturas : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder mensajes;
    // Lives as long as the test object, because the session's ini path points into it from
    // initTestCase() on.
    QTemporaryDir dir;

    // Folder for the images meant to be looked at. Unlike dir it is kept after the run, and mkpath
    // does no harm when it already exists.
    QString carpeta() const
    {
        const QString c = qEnvironmentVariable("MV_SCREENSHOT_DIR", QStringLiteral(MV_BINARY_DIR "/muestras"));
        QDir().mkpath(c);
        return c;
    }

private slots:
    void initTestCase()
    {
        testsupport::freshDatabase();
        fixturafel::cargar();
        testsupport::entrar(QStringLiteral("factura1"));
        Sesion::gRutaIni = dir.filePath(QStringLiteral("Vexa.ini"));
        Sesion::gNomCorp = QStringLiteral("EMPRESA DE PRUEBA, S.A.");
        // The ini section is the series, so only F247 is given a printer of its own; the current
        // one stays Oficina, which makes the two easy to tell apart.
        Funciones::EscribirIni(Sesion::gRutaIni, QStringLiteral("F247"), QStringLiteral("PRNFACTURAS"), QStringLiteral("LASER-FEL"));
        PrinterControl::FijarFuenteImpresoras([] { return QStringList{QStringLiteral("Oficina"), QStringLiteral("LASER-FEL")}; });
        PrinterControl::FijarImpresoraActual(QStringLiteral("Oficina"));
    }

    void init()
    {
        mensajes.clear();
        // Also puts respuesta back to -1, so a test that made the certification refuse does not
        // affect the next.
        registro = {};
    }

    // Runs after failed tests too, so a preview left open cannot be taken by vistaAbierta() for
    // that of the next test.
    void cleanup()
    {
        cerrarVistas();
    }

    // The table, over recording layouts: the step before printing, and the layouts called in order.
    void eachFormatCallsItsLayouts_data()
    {
        // The amounts are texts that the test turns into decimals. carpetaPDF is only a mark: "x"
        // stands for the temporary folder and empty for no folder.
        QTest::addColumn<int>("formato");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("cobrado");
        QTest::addColumn<QString>("carpetaPDF");
        QTest::addColumn<QStringList>("pasos");
        // In the rows below, # is replaced by this series and number.
        const QString n = QStringLiteral("F249-2");
        auto pasos = [&n](std::initializer_list<const char*> l) {
            QStringList r;
            for (const char* p : l) r << QString::fromUtf8(p).replace(QLatin1String("#"), n);
            return r;
        };
        QTest::newRow("1") << 1 << "0" << "0" << "" << pasos({"1 #"});
        // 32 gets no recording layout of its own, and neither does 301 further down, so these rows
        // pass only through the layouts of 1 and 300.
        QTest::newRow("32 on the same ticket") << 32 << "0" << "0" << "" << pasos({"1 #"});
        QTest::newRow("29 twice") << 29 << "0" << "0" << "" << pasos({"29 # ORIGINAL - CLIENTE", "29 # COPIA - ARCHIVO"});
        QTest::newRow("40 signed as 03, collected at once") << 40 << "0" << "1" << "" << pasos({"firma # 03", "40 # cobrado 1"});
        // The value of 50 does not reach the layout: the expected step carries only the collected
        // 60.
        QTest::newRow("41 signed as 01, a cash-desk amount") << 41 << "50" << "60" << "" << pasos({"firma # 01", "41 # cobrado 60"});
        QTest::newRow("42 signed as 11") << 42 << "0" << "0" << "" << pasos({"firma # 11", "42 #"});
        // The export folder decides here: with one, 43 goes to layout 40; without one, to its own
        // ticket, as two rows below.
        QTest::newRow("43 exported is the full-page 40") << 43 << "0" << "0" << "x" << pasos({"firma # 03", "40 #"});
        // For 44, 300 and 310 a value other than zero means a reprint: one call labelled RE in
        // place of the issue labels. For 311 the same argument is passed on as an amount.
        QTest::newRow("44 ticket, reprinted") << 44 << "1" << "0" << "" << pasos({"firma # 01", "44 # RE"});
        QTest::newRow("43 ticket at issue") << 43 << "0" << "0" << "" << pasos({"firma # 03", "43 # ORIGINAL - CLIENTE"});
        // Copy code 2 is the one whose legend is ORIGINAL. 250 is called without a copy code.
        QTest::newRow("247 certified, ORIGINAL") << 247 << "0" << "0" << "" << pasos({"certifica # FAC 0", "247 # copia 2"});
        QTest::newRow("249") << 249 << "0" << "0" << "" << pasos({"certifica # FAC 0", "249 # copia 2"});
        QTest::newRow("248") << 248 << "0" << "0" << "" << pasos({"certifica # FAC 0", "248 # copia 2"});
        QTest::newRow("250") << 250 << "0" << "0" << "" << pasos({"certifica # FAC 0", "250 #"});
        QTest::newRow("251 twice") << 251 << "0" << "0" << "" << pasos({"certifica # FAC 0", "251 # ORIGINAL - CLIENTE", "251 # COPIA - ARCHIVO"});
        QTest::newRow("301 on 300's ticket") << 301 << "0" << "0" << "" << pasos({"certifica # FAC 0", "300 # ORIGINAL - CLIENTE"});
        QTest::newRow("300 reprinted") << 300 << "1" << "0" << "" << pasos({"certifica # FAC 0", "300 # RE"});
        QTest::newRow("304 twice") << 304 << "0" << "0" << "" << pasos({"certifica # FAC 0", "304 # ORIGINAL - CLIENTE", "304 # COPIA - ARCHIVO"});
        // No certification step is expected for 310, neither at issue nor on a reprint.
        QTest::newRow("310 at issue, twice") << 310 << "0" << "0" << "" << pasos({"310 # *** ORIGINAL ***", "310 # *** COPIA ***"});
        QTest::newRow("310 reprinted, once") << 310 << "1" << "0" << "" << pasos({"310 # RE"});
        QTest::newRow("311 with its amount") << 311 << "2" << "0" << "" << pasos({"311 # valor 2"});
    }

    void eachFormatCallsItsLayouts()
    {
        QFETCH(int, formato);
        QFETCH(QString, valor);
        QFETCH(QString, cobrado);
        QFETCH(QString, carpetaPDF);
        QFETCH(QStringList, pasos);
        // Registered again for each row, which replaces whatever was in the table for these codes.
        for (int c : {1, 29, 40, 41, 42, 43, 44, 247, 248, 249, 250, 251, 300, 304, 310, 311}) grabarLayout(c);
        // The call is recorded before the answer is given, so a refused certification still leaves
        // its step in the list.
        Impresion::FijarCertificador(Impresion::Preparacion::Fel, [](const Impresion::Solicitud& s) {
            registro.pasos << QStringLiteral("certifica %1-%2 %3 %4").arg(s.serie).arg(s.numero).arg(s.tipo).arg(s.forzar);
            return Impresion::Desenlace{registro.respuesta == -1, {}};
        });
        // Same pattern for the signing, but it records the document type 03, 01 or 11 that the
        // dispatcher chose for the format.
        Impresion::FijarCertificador(Impresion::Preparacion::FirmaSV, [](const Impresion::Solicitud& s) {
            registro.pasos << QStringLiteral("firma %1-%2 %3").arg(s.serie).arg(s.numero).arg(s.tipoDte);
            return Impresion::Desenlace{registro.respuesta == -1, {}};
        });
        // The dispatcher takes the format from the series, so each row changes the series and
        // prints the same invoice.
        sql(QStringLiteral("UPDATE series_facturas SET formato = %1 WHERE serie = 'F249'").arg(formato));
        // leer() gives an optional that is dereferenced unchecked, so the texts in the rows must
        // be valid numbers. The 3 is the change, looked for again in Ultima() below.
        FormatosFacturas::ImprimirFactura(QStringLiteral("F249"), 2, *base::Decimal::leer(valor), *base::Decimal::leer(cobrado), 3,
                                          carpetaPDF == QLatin1String("x") ? dir.path() : QString());
        QCOMPARE(registro.pasos, pasos);
        QVERIFY2(mensajes.boxes.isEmpty(), qPrintable(mensajes.lastText()));
        // Ultima() keeps the format of the series, not the layout used: 32 stays 32 although
        // layout 1 printed it.
        QCOMPARE(FormatosFacturas::Ultima().formato, formato);
        QCOMPARE(FormatosFacturas::Ultima().cambio, base::Decimal(3));
    }

    // Refusals: a failed certification is the certification's to tell; a failed signing is told here.
    void refusalsPrintNothing_data()
    {
        QTest::addColumn<int>("formato");
        QTest::addColumn<QStringList>("pasos");
        QTest::addColumn<QString>("mensaje");
        // An empty message means that no box at all may appear; the recording certifier shows
        // none, so any box would come from the dispatcher.
        QTest::newRow("certification of 249 refused") << 249 << QStringList{"certifica F249-2 FAC 0"} << "";
        QTest::newRow("signing of 40 failed") << 40 << QStringList{"firma F249-2 03"}
                                              << "No se logro firmar documento, no se puede imprimir";
        QTest::newRow("39 prints nothing at issue") << 39 << QStringList{}
                                                    << "La factura F249-2 quedo grabada; el formato 39 no imprime documento";
        QTest::newRow("an unknown code") << 77 << QStringList{} << "La factura F249-2 quedo grabada; el formato 77 no imprime documento";
        // Not built yet: nothing is certified for a layout that cannot print it.
        QTest::newRow("a layout not built") << 248 << QStringList{} << "El formato de impresion 248 no esta disponible en esta version";
    }

    // Sets no certifiers itself: those installed by eachFormatCallsItsLayouts() are still in place
    // and read registro.respuesta.
    void refusalsPrintNothing()
    {
        QFETCH(int, formato);
        QFETCH(QStringList, pasos);
        QFETCH(QString, mensaje);
        for (int c : {40, 249}) grabarLayout(c);
        // An empty function marks 248 as known but not built, which gives a different message from
        // an unknown code such as 77.
        Impresion::RegistrarFormato(disenoDe(248), {});
        // Anything but -1 is a refusal. In the 248 row no step may appear even so, which shows
        // that the layout is looked up before the certification is asked.
        registro.respuesta = 0;
        sql(QStringLiteral("UPDATE series_facturas SET formato = %1 WHERE serie = 'F249'").arg(formato));
        FormatosFacturas::ImprimirFactura(QStringLiteral("F249"), 2, 0, 1, 0);
        QCOMPARE(registro.pasos, pasos);
        if (mensaje.isEmpty())
            QVERIFY2(mensajes.boxes.isEmpty(), qPrintable(mensajes.lastText()));
        else
            QCOMPARE(mensajes.lastText(), mensaje);
    }

    void seriesWithoutFormatAndFailingLayoutAreTold()
    {
        FormatosFacturas::ImprimirFactura(QStringLiteral("NOEX"), 1, 0, 0, 0);
        QCOMPARE(mensajes.lastText(), QStringLiteral("La serie NOEX no tiene formato de impresion"));

        // A layout that fails: its copy is dropped, the next is not tried, and the invoice is named.
        sql(QStringLiteral("UPDATE series_facturas SET formato = 29 WHERE serie = 'F249'"));
        // Replaces the recording layout of 29. That format makes two calls when all goes well, so
        // a single step in registro proves that the second copy was not tried.
        Impresion::RegistrarFormato(disenoDe(29), [](const Llamada&) {
            registro.pasos << QStringLiteral("29");
            // The text of the exception becomes part of the message shown to the user.
            throw std::runtime_error("sin papel");
        });
        FormatosFacturas::ImprimirFactura(QStringLiteral("F249"), 3, 0, 0, 0);
        QCOMPARE(registro.pasos, QStringList{"29"});
        QCOMPARE(mensajes.lastText(),
                 QStringLiteral("La factura F249-3 quedo grabada pero no se imprimio: sin papel. Reimprimala desde Consulta de Facturas"));
    }

    // The invoicing window's print: three sets on the series' printer, no dialog, each laid out anew.
    void invoicingPrintsThreeSetsOnTheSeriesPrinter()
    {
        print::JobCapture capture;
        FacturacionFEL::ImprimirFormato247(QStringLiteral("F247"), 1);
        QCOMPARE(capture.count(), 3);
        QStringList leyendas;
        for (const auto& j : capture.jobs()) {
            QCOMPARE(j.request.printer, QStringLiteral("LASER-FEL"));
            // ORIGINAL is looked for as a whole text and the copies by their beginning, as their
            // number varies. A set with neither adds an empty legend and fails the comparison
            // below.
            leyendas << (j.recorder->findText(QStringLiteral("ORIGINAL")) ? QStringLiteral("ORIGINAL") : textoDe(*j.recorder, QStringLiteral("COPIA #")));
            QVERIFY(j.recorder->findText(QStringLiteral("DETERGENTE EN POLVO (BONIFICACION)")));
        }
        QCOMPARE(leyendas, (QStringList{"ORIGINAL", "COPIA #1", "COPIA #2"}));
        // The comparison above has established that the first job is the original.
        const print::Recorder& original = *capture.jobs().front().recorder;
        QVERIFY(original.findText(QStringLiteral("Guatemala, Lunes 4 de Marzo del 2024")));
        QVERIFY(original.findText(QStringLiteral("CERO CON 00/100 QUETZALES")));
        QVERIFY(original.findText(QStringLiteral("** SE HARA UN RECARGO DE US.$.50.00 POR CHEQUE RECHAZADO **")));
        // Only the start of this text is fixed; the company name further on is the one set in
        // initTestCase().
        QVERIFY(textoDe(original, QStringLiteral("AL DIA LUNES 4 DE MARZO DEL 2024 ")).contains(QLatin1String("EMPRESA DE PRUEBA, S.A.")));
        QVERIFY(mensajes.boxes.isEmpty());

        // An invoice that is not there prints nothing and says so through the dispatcher.
        QVERIFY_THROWS_EXCEPTION(std::exception, FacturacionFEL::ImprimirFormato249(QStringLiteral("F249"), 999));
        QCOMPARE(capture.count(), 3);
    }

    // Where there is no printer the three sets are three PDF files, looked at as their pages.
    void threeSetsAsPdfFiles()
    {
        QTemporaryDir pdfs;
        // With this variable set the sets are written to the folder as files, so no capture is
        // used here.
        qputenv("MV_PRINT_PDF_DIR", pdfs.path().toUtf8());
        FacturacionFEL::ImprimirFormato249(QStringLiteral("F249"), 1);
        // Unset before the checks, because a failed one leaves the method and later prints would
        // still be sent to this folder.
        qunsetenv("MV_PRINT_PDF_DIR");
        QVERIFY2(mensajes.boxes.isEmpty(), qPrintable(mensajes.lastText()));
        const QStringList archivos = QDir(pdfs.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
        QCOMPARE(archivos.size(), 3);
        for (const QString& a : archivos) {
            QVERIFY(QFileInfo(pdfs.filePath(a)).size() > 1000);
            // Turns up to three pages of each file into images for viewing. The result is not
            // checked, so a machine without pdftoppm still passes.
            QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-png"), QStringLiteral("-f"),
                                                          QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("3"), pdfs.filePath(a),
                                                          carpeta() + QStringLiteral("/fel_249_") + QFileInfo(a).completeBaseName()});
        }
    }

    // FELFactura "1" hides four lines on 247 and 249; 302 ignores it and prints the related company's texts.
    void relatedCompanyTextsOnlyOn302()
    {
        // Written so that it works whether or not the parameter already exists.
        sql(QStringLiteral("INSERT INTO parametros (parametro, valor) VALUES ('FELFactura', '1') "
                           "ON CONFLICT (parametro) DO UPDATE SET valor = excluded.valor"));
        // Both need a value: with empty ones, their absence from the page would not show that the
        // parameter hides them.
        Sesion::gWeb = QStringLiteral("www.prueba.test");
        Sesion::gMailEmpresa = QStringLiteral("facturas@prueba.test");
        print::JobCapture capture;
        FacturacionFEL::ImprimirFormato249(QStringLiteral("F249"), 2);
        FacturacionFEL::ImprimirFormato302(QStringLiteral("F302"), 1);
        // Three sets for each of the two layouts: jobs 0 to 2 are F249 and 3 to 5 are F302, hence
        // the index 3 below.
        QCOMPARE(capture.count(), 6);
        const print::Recorder& f249 = *capture.jobs().front().recorder;
        for (const char* oculto : {"www.prueba.test", "facturas@prueba.test", "** AGENTE RETENEDOR DE IVA, NO EFECTUAR RETENCION **"})
            QVERIFY2(!f249.findText(QLatin1String(oculto)), oculto);
        QVERIFY(f249.findText(QStringLiteral("** SE HARA UN RECARGO DE Q.250.00 POR CHEQUE RECHAZADO **")));
        const print::Recorder& f302 = *capture.jobs()[3].recorder;
        for (const char* visto : {"www.relacionada.test", "ventas@relacionada.test", "RELACIONADA, S.A.",
                                  "** AGENTE RETENEDOR DE IVA, NO EFECTUAR RETENCION **"})
            QVERIFY2(f302.findText(QLatin1String(visto)), visto);
        // The database is shared, so the parameter is removed again for the tests that follow.
        sql(QStringLiteral("DELETE FROM parametros WHERE parametro = 'FELFactura'"));
    }

    void previewLegendFollowsTheCopyCode_data()
    {
        QTest::addColumn<int>("copia");
        QTest::addColumn<QString>("leyenda");
        QTest::newRow("2") << 2 << "ORIGINAL";
        // From 3 to 5 the number shown is the code less 2, so 3 gives COPIA #1 and 5 gives COPIA
        // #3.
        QTest::newRow("3") << 3 << "COPIA #1";
        QTest::newRow("4") << 4 << "COPIA #2";
        QTest::newRow("5") << 5 << "COPIA #3";
        QTest::newRow("6") << 6 << "RI";
        // 0 and 7 have no legend of their own and fall back to the reprint text.
        QTest::newRow("0") << 0 << "RE IMPRESION";
        QTest::newRow("7") << 7 << "RE IMPRESION";
    }

    void previewLegendFollowsTheCopyCode()
    {
        QFETCH(int, copia);
        QFETCH(QString, leyenda);
        QCOMPARE(FormatosFacturas::LeyendaCopia(copia), leyenda);
    }

    // After sale: one set in the preview, nothing on a printer; this print's line has the server's time.
    void previewShowsOneSetWithTheServersTime()
    {
        // Nothing should be printed here; the capture is present so that a job sent by mistake
        // would be counted.
        print::JobCapture capture;
        FormatosFacturas::ImprimirFormato249(QStringLiteral("F249"), 2, 2);
        QCOMPARE(capture.count(), 0);
        auto r = vistaAbierta();
        QVERIFY(r);
        QCOMPARE(r->control(QStringLiteral("lblOriginal")).caption, QStringLiteral("ORIGINAL"));
        QCOMPARE(r->control(QStringLiteral("txRecargo")).caption, QStringLiteral("** SE HARA UN RECARGO DE Q.250.00 POR CHEQUE RECHAZADO **"));
        // The first print has a fixed date and hour in the test data, with the last digit of the
        // minute left open. The line for this print is compared by user and day only, as its time
        // keeps moving.
        QVERIFY(r->control(QStringLiteral("lblOInicial")).caption.startsWith(QLatin1String("factura1  10-dic-2026 08:0")));
        const QString actual = r->control(QStringLiteral("lblOActual")).caption;
        const QString hoy = QStringLiteral("factura1  ") + print::format(Funciones::FechaServidor(), QStringLiteral("dd-MMM-yyyy "));
        QVERIFY2(actual.startsWith(hoy), qPrintable(actual + QStringLiteral(" / ") + hoy));
        // vistaAbierta() takes the first visible preview, so this one must go before the next is
        // opened.
        cerrarVistas();
        FormatosFacturas::ImprimirFormato247(QStringLiteral("F247"), 1, 6);
        auto r247 = vistaAbierta();
        QCOMPARE(r247->control(QStringLiteral("txRecargo")).caption, QStringLiteral("** SE HARA UN RECARGO DE US.$.50.00 POR CHEQUE RECHAZADO **"));
        // Only for looking at; whether the image was saved is not checked.
        r247->preview()->grab().save(carpeta() + QStringLiteral("/fel_vista_247.png"));
    }

    // AD05: without it the preview cannot print, neither by its tool nor by its shortcut; with it, it prints.
    void printingFromThePreviewNeedsAD05_data()
    {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<bool>("imprime");
        QTest::newRow("factura1 without AD05") << "factura1" << false;
        QTest::newRow("admin with AD05") << "admin" << true;
    }

    void printingFromThePreviewNeedsAD05()
    {
        QFETCH(QString, usuario);
        QFETCH(bool, imprime);
        // The user has to be in session before the preview opens, because the state of its print
        // tool depends on that user's rights.
        testsupport::entrar(usuario);
        int impresiones = 0;
        // Counts prints instead of making them. The handler holds a reference to a local variable,
        // so it has to be removed before the method ends.
        print::report::setPrintHandler([&impresiones](print::report::Report&) { ++impresiones; });
        FormatosFacturas::ImprimirFormato249(QStringLiteral("F249"), 2, 2);
        auto r = vistaAbierta();
        QVERIFY(r && r->preview());
        auto* tool = r->preview()->findChild<QAction*>(QStringLiteral("tImprimir"));
        QVERIFY(tool);
        QCOMPARE(tool->isEnabled(), imprime);
        QCOMPARE(r->printToolEnabled(), imprime);
        tool->trigger();
        // The shortcut and any other path go through the same action, which asks again.
        r->setPrintToolEnabled(true);
        // Forcing the tool on takes away the first barrier, so the second trigger reaches the
        // check made at the moment of printing.
        tool->setEnabled(true);
        tool->trigger();
        // One print for each of the two triggers with the right, and none without it, even with
        // the tool forced on.
        QCOMPARE(impresiones, imprime ? 2 : 0);
        print::report::setPrintHandler({});
        // Later tests expect the user that initTestCase() put in session.
        testsupport::entrar(QStringLiteral("factura1"));
    }
};

// The class is declared in a .cpp, so its moc output has to be included after it for the slots to
// be found.
QTEST_MAIN(tst_FormatosFacturas)
#include "tst_formatosfacturas.moc"
