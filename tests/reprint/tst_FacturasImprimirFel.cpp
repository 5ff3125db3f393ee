// The reprint chooser's FEL invoices: the legend asked of holders of VX03, the certification by the run's
// certifier simulator before anything prints, the copy caption and the cancelled stamp of the previews.
#include "base/globales.h"
#include "certificadores.h"
#include "edocs/simuladorfel.h"
#include "edocs/fixturasfel.h"
#include "layouts/arfacturafel_compania.h"
#include "platform/clientehttp.h"
#include "print/report/output.h"
#include "print/report/preview.h"
#include "reprint/frmcon_facturasimprimir.h"
#include "reprint/registro.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// Runs one statement and gives back its result as text. It serves both for changing rows and for
// reading a single value.
QString q(const QString& s)
{
    return testsupport::sql(s);
}

// Collects the printed texts by control name. It is a multimap because a control can print more
// than once, and a control that printed nothing has no entry, so an empty list of values means the
// text is absent from the pages.
QMultiMap<QString, QString> textos(const print::report::Report& r)
{
    QMultiMap<QString, QString> t;
    for (const auto& p : r.pages().pages)
        for (const auto& s : p.sections)
            for (const auto& i : s.items)
                if (i.kind == print::report::Item::Kind::Text) t.insert(i.name, i.text);
    return t;
}

void guardar(const print::report::Report& r, const QString& nombre)
{
    // Files are written only when the environment names a folder, so an ordinary run leaves none
    // behind.
    const QString carpeta = qEnvironmentVariable("MV_SCREENSHOT_DIR");
    if (carpeta.isEmpty()) return;
    QDir().mkpath(carpeta);
    print::report::exportPdf(r.pages(), QDir(carpeta).filePath(nombre + QStringLiteral(".pdf")));
}

template <class T>
std::shared_ptr<T> previa()
{
    // The instance is shared by report type, so it exists whether or not anything was shown. Only
    // a visible preview counts as a result; otherwise the caller gets a null pointer.
    auto r = print::report::Instance<T>();
    return r->preview() && r->preview()->isVisible() ? r : nullptr;
}

template <class T>
void cerrarPrevia()
{
    // Closing the shared instance keeps a preview left by one test from being taken for the
    // outcome of the next.
    print::report::Instance<T>()->close();
}

}  // namespace

class tst_FacturasImprimirFel : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    testsupport::MessageRecorder mensajes;

    void formato(int f)
    {
        // The series row decides which design ImprimirFactura uses, so each test sets the format
        // before it prints.
        q(QStringLiteral("UPDATE series_facturas SET formato = %1 WHERE serie = 'FEL'").arg(f));
    }

    bool certificada(int numero)
    {
        // Only the state 1 counts as certified. An invoice not yet certified and one moved to
        // state 2 both give false.
        return q(QStringLiteral("SELECT estadofel FROM facturas_enc WHERE serie = 'FEL' AND numero = %1").arg(numero)) == QLatin1String("1");
    }

    QList<testsupport::MessageRecorder::Box> preguntas() const
    {
        QList<testsupport::MessageRecorder::Box> p;
        // Separates the prompts from the plain messages, so a test can require that nothing was
        // asked without also requiring that nothing was said.
        for (const auto& b : mensajes.boxes)
            if (b.isInput) p << b;
        return p;
    }

private slots:
    void initTestCase()
    {
        testsupport::freshDatabase();
        fixturasfel::cargarEmpresa();
        // The signing, certifying, receiver and service addresses all lead to the simulator, so no
        // request of these tests goes to a real certifier.
        q(QStringLiteral("UPDATE parametros SET valor = '%1' WHERE parametro IN ('FelFirmador', 'FelCertificador', 'FelReceptores', 'FelServicios')")
              .arg(simuladorfel::base()));
        q(QStringLiteral("INSERT INTO parametros (parametro, valor) VALUES ('GFACE', 'JW01'), "
                         "('FelReporte', 'https://reportes.certificador.test/documento?uuid=')"));
        // The ini path and the configuration folder point into the temporary directory, which
        // keeps the run away from the settings of the machine.
        Sesion::gRutaIni = dir.filePath(QStringLiteral("Vexa.ini"));
        qputenv("MV_CONFIG_DIR", dir.path().toUtf8());
        // Limits the HTTP waits, so that the case where the simulator doesn't answer in time ends
        // quickly.
        www::setTiemposHttp({2000, 3000});
        reprint::Registrar();
        ConectarCertificadores();
    }

    void init()
    {
        // Runs before each test and each data row, so the simulator's counts start again every
        // time. The database is not restored: once invoice 2 is certified it stays so, which is
        // why the failure cases and the stamp test use invoices of their own.
        simuladorfel::reiniciar();
        simuladorfel::credenciales({{QStringLiteral("usuario"), QStringLiteral("EMISOR_PRUEBA")},
                                    {QStringLiteral("llave"), QStringLiteral("prueba-llave-certificador-0001")},
                                    {QStringLiteral("alias"), QStringLiteral("EMISOR_PRUEBA_FIRMA")},
                                    {QStringLiteral("llave_firma"), QStringLiteral("prueba-llave-firma-0002")}});
        // Signs in again as admin, who is asked for the legend, because one of the tests changes
        // to another user.
        testsupport::entrar(QStringLiteral("admin"));
        cerrarPrevia<layouts::arFacturaJWFel>();
        cerrarPrevia<layouts::arFacturaOstrelCA>();
        mensajes.clear();
        // An answer queued but not used would otherwise be given to the first prompt of a later
        // test.
        mensajes.inputs.clear();
    }

    // 115: the prompt, the certification, then the preview with the chosen copy.
    void format115AsksTheLegendThenCertifies()
    {
        formato(115);
        // The answer is queued first because the prompt is raised and answered inside the call
        // that follows.
        mensajes.answerInput(QStringLiteral("3"));
        frmCon_FacturasImprimir::ImprimirFactura(QStringLiteral("FEL"), 2);
        QCOMPARE(preguntas().size(), 1);
        QCOMPARE(preguntas()[0].title, QStringLiteral("Leyenda"));
        QCOMPARE(preguntas()[0].prompt, QStringLiteral("Leyenda 1-Reimpresion, 2-Original, 3-Copia 1, 4-Copia 2"));
        QVERIFY(certificada(2));
        QCOMPARE(simuladorfel::certificados(), 1);
        auto r = previa<layouts::arFacturaJWFel>();
        QVERIFY(r);
        const auto t = textos(*r);
        // Comparing the whole list also proves that the caption is printed exactly once. Answer 3
        // gives COPIA 1.
        QCOMPARE(t.values(QStringLiteral("lblOriginal")), QStringList{QStringLiteral("COPIA 1")});
        QVERIFY(t.values().contains(QStringLiteral("FERRETERIA EL SOL")));
        QVERIFY(r->pages().watermark.isNull());
        guardar(*r, QStringLiteral("selector-formato115"));

        // Cancel reprints the already certified invoice without certifying it again.
        mensajes.answerInput(std::nullopt);
        frmCon_FacturasImprimir::ImprimirFactura(QStringLiteral("FEL"), 2);
        r = previa<layouts::arFacturaJWFel>();
        QVERIFY(r);
        QCOMPARE(textos(*r).values(QStringLiteral("lblOriginal")), QStringList{QStringLiteral("RE IMPRESION")});
        // The simulator was not reset between the two prints, so a count of one covers both of
        // them.
        QCOMPARE(simuladorfel::peticiones(QStringLiteral("certificacion")).size(), 1);
    }

    void format115Captions_data()
    {
        QTest::addColumn<QString>("respuesta");
        QTest::addColumn<QString>("leyenda");
        // 0, 5 and abc are not among the choices offered, and each ends in the same caption as
        // answer 1. Answer 3 is covered by the test above.
        QTest::newRow("0 default") << "0" << "RE IMPRESION";
        QTest::newRow("1") << "1" << "RE IMPRESION";
        QTest::newRow("2") << "2" << "ORIGINAL";
        QTest::newRow("4") << "4" << "COPIA 2";
        QTest::newRow("5 outside") << "5" << "RE IMPRESION";
        QTest::newRow("not a number") << "abc" << "RE IMPRESION";
    }

    void format115Captions()
    {
        QFETCH(QString, respuesta);
        QFETCH(QString, leyenda);
        formato(115);
        mensajes.answerInput(respuesta);
        frmCon_FacturasImprimir::ImprimirFactura(QStringLiteral("FEL"), 2);
        auto r = previa<layouts::arFacturaJWFel>();
        QVERIFY2(r, qPrintable(mensajes.lastText()));
        QCOMPARE(textos(*r).values(QStringLiteral("lblOriginal")), QStringList{leyenda});
    }

    // Without VX03 there is no prompt: legend 1.
    void withoutVX03TheLegendIsOne()
    {
        formato(115);
        // This user doesn't hold VX03. No answer is queued, and the check below requires that no
        // prompt was raised.
        testsupport::entrar(QStringLiteral("ventas1"));
        frmCon_FacturasImprimir::ImprimirFactura(QStringLiteral("FEL"), 2);
        QVERIFY(preguntas().isEmpty());
        auto r = previa<layouts::arFacturaJWFel>();
        QVERIFY2(r, qPrintable(mensajes.lastText()));
        QCOMPARE(textos(*r).values(QStringLiteral("lblOriginal")), QStringList{QStringLiteral("RE IMPRESION")});
    }

    // 125: certified and previewed with no prompt; its legend caption stays the design's.
    void format125CertifiesWithoutAsking()
    {
        formato(125);
        // Read from a newly built layout and not from the shared instance, so the expected caption
        // can't have been changed by an earlier run.
        const QString diseno = layouts::arFacturaOstrelCA().control(QStringLiteral("lblOriginal")).caption;
        frmCon_FacturasImprimir::ImprimirFactura(QStringLiteral("FEL"), 3);
        QVERIFY(preguntas().isEmpty());
        QVERIFY2(mensajes.boxes.isEmpty(), qPrintable(mensajes.lastText()));
        QVERIFY(certificada(3));
        auto r = previa<layouts::arFacturaOstrelCA>();
        QVERIFY(r);
        QCOMPARE(r->control(QStringLiteral("lblOriginal")).caption, diseno);
        // The caption is unchanged in the control, yet it doesn't appear among the printed texts:
        // this design keeps the legend but doesn't show it.
        QVERIFY(textos(*r).values(QStringLiteral("lblOriginal")).isEmpty());
        // The authorization is read back after the print, so finding it on the page shows that
        // certification came before the layout was filled.
        QVERIFY(textos(*r).values().contains(q(QStringLiteral("SELECT cae FROM facturas_enc WHERE serie = 'FEL' AND numero = 3"))));
        guardar(*r, QStringLiteral("selector-formato125"));
        // Any legend handed to it changes nothing.
        r = frmCon_FacturasImprimir::ImprimirFormato125(QStringLiteral("FEL"), 3, 3);
        QCOMPARE(r->control(QStringLiteral("lblOriginal")).caption, diseno);
        QVERIFY(textos(*r).values(QStringLiteral("lblOriginal")).isEmpty());
    }

    // The certifier failing: nothing shown, only the certifier's own messages (one per error it
    // answered), one request.
    void aFailedCertificationPrintsNothing_data()
    {
        QTest::addColumn<QString>("modo");
        QTest::addColumn<int>("numero");
        QTest::addColumn<int>("cajas");
        // Each row needs an invoice that is still uncertified, hence 4 and 5. The refusal brings
        // two errors and so two boxes, the timeout one.
        QTest::newRow("refused with two errors") << "rechazo" << 4 << 2;
        QTest::newRow("timed out") << "espera" << 5 << 1;
    }

    void aFailedCertificationPrintsNothing()
    {
        QFETCH(QString, modo);
        QFETCH(int, numero);
        QFETCH(int, cajas);
        formato(125);
        // The failure has to be set before the print, since certification is requested within that
        // call.
        simuladorfel::fallo(QStringLiteral("certificacion"), modo);
        frmCon_FacturasImprimir::ImprimirFactura(QStringLiteral("FEL"), numero);
        QVERIFY(!previa<layouts::arFacturaOstrelCA>());
        QVERIFY(!certificada(numero));
        QCOMPARE(mensajes.boxes.size(), cajas);
        // No box may be a prompt or the general printing error: that would tell the user twice
        // about the same failure.
        for (const auto& b : mensajes.boxes)
            QVERIFY2(!b.isInput && !b.text.startsWith(QLatin1String("No se logro imprimir")), qPrintable(b.text));
        // One request means the failed certification isn't tried again on its own, not even after
        // a timeout.
        QCOMPARE(simuladorfel::peticiones(QStringLiteral("certificacion")).size(), 1);
    }

    // A cancelled invoice carries the stamp in both designs; a valid one none.
    void aCancelledInvoiceShowsTheStamp()
    {
        formato(115);
        mensajes.answerInput(QStringLiteral("2"));
        frmCon_FacturasImprimir::ImprimirFactura(QStringLiteral("FEL"), 6);
        QVERIFY(certificada(6));
        // The stamp is checked first on the valid invoice, so the later checks show that it comes
        // from the cancellation and not from the design.
        QVERIFY(previa<layouts::arFacturaJWFel>()->pages().watermark.isNull());
        q(QStringLiteral("UPDATE facturas_enc SET estadofel = 2 WHERE serie = 'FEL' AND numero = 6"));
        q(QStringLiteral("UPDATE facturas_enc SET estado = 'A', fechaanulacion = '2026-12-15 10:00', idusuarioanula = 'admin' "
                         "WHERE serie = 'FEL' AND numero = 6"));
        // Calling the format functions directly passes the legend as an argument, so neither print
        // goes through the prompt.
        auto jw = frmCon_FacturasImprimir::ImprimirFormato115(QStringLiteral("FEL"), 6, 2);
        QVERIFY(!jw->pages().watermark.isNull());
        guardar(*jw, QStringLiteral("selector-formato115-anulada"));
        auto ostrel = frmCon_FacturasImprimir::ImprimirFormato125(QStringLiteral("FEL"), 6, 0);
        QVERIFY(!ostrel->pages().watermark.isNull());
    }
};

// The class above carries Q_OBJECT in a source file, so the moc include after this line is needed
// for the program to link.
QTEST_MAIN(tst_FacturasImprimirFel)
#include "tst_FacturasImprimirFel.moc"
