/*
 * Runs certificate and purchase order printing from the database row to the print job, with real
 * HTTP downloads in between. The database and the simulator process are set up once; before each
 * test init() empties the download folder, writes the served PDFs again and restores the changed
 * row, so a test is free to damage any of them. Tests then call the printing function and check
 * three results together: the captured jobs, the files left in the download folder and the message
 * boxes shown. The address and local name functions are checked separately, without network or
 * printing.
 */
#include "base/rutas.h"
#include "base/globales.h"
#include "print/capture.h"
#include "printing/documentos.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"
#include "fixturasimpresion.h"

#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QtTest>

using namespace DocumentosFactura;

// The certificates and purchase orders of an order, fetched from the document store simulator
// (tools/docsim, started here on a free loopback port) and printed into a capture.
class tst_Documentos : public QObject {
    Q_OBJECT

    QTemporaryDir servido;   // what the simulator serves
    // Declared after servido and so destroyed before it: the process ends before the folder it
    // serves is removed.
    QProcess docsim;
    testsupport::MessageRecorder mensajes;
    // Read once from the fixture data; init() needs it to name the purchase order file.
    QString idOrdenCompra;

    QString servida(const QString& ruta) { return servido.filePath(ruta); }

    void pdf(const QString& ruta, int paginas)
    {
        // init() removes the whole served tree, so the folders have to be made again for each
        // file.
        QDir().mkpath(QFileInfo(servida(ruta)).absolutePath());
        QPdfWriter w(servida(ruta));
        // Declared after the writer, so it is destroyed first and ends the painting while the
        // writer still exists; the PDF is complete when the function returns.
        QPainter p(&w);
        for (int i = 1; i <= paginas; ++i) {
            // The writer starts with its first page open. A newPage() before page 1 would leave a
            // blank page and upset the page counts.
            if (i > 1)
                w.newPage();
            p.drawText(QPointF(500, 500), QStringLiteral("%1 pagina %2").arg(ruta).arg(i));
        }
    }

    // Files only, sorted by name as QDir does by default, so the result can be compared with a
    // literal list. A folder that does not exist also gives an empty list.
    static QStringList descargados()
    {
        return QDir(CarpetaDescargas()).entryList(QDir::Files);
    }

private slots:
    void initTestCase()
    {
        testsupport::freshDatabase();
        fixturasimpresion::cargar();
        const QString puerto = servido.filePath(QStringLiteral("puerto"));
        docsim.start(QStringLiteral(MV_BINARY_DIR "/bin/docsim"),
                     {QStringLiteral("--raiz"), servido.path(), QStringLiteral("--archivo-puerto"), puerto});
        QVERIFY(docsim.waitForStarted());
        // A started process is not yet listening. The port file having content is the sign to go
        // on, and a new QFileInfo on each try reads its present size.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(puerto).size() > 0, 10000);
        QFile f(puerto);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // As SYSDATA.XHTTP keeps it, scheme included.
        Sesion::gXHttp = QStringLiteral("http://127.0.0.1:") + QString::fromLatin1(f.readAll());
        // This is the country part of the purchase order path, so it must match the "gt" folder
        // that init() fills.
        Sesion::gIdAgencia = QStringLiteral("gt");
        idOrdenCompra = testsupport::sql(QStringLiteral("SELECT idtabla FROM pedidos_documentos WHERE serie = 'PA' AND numero = 345"));
    }

    void cleanupTestCase()
    {
        docsim.kill();
        docsim.waitForFinished();
    }

    void init()
    {
        QDir(CarpetaDescargas()).removeRecursively();
        // Clears damaged PDFs and .cortar files left by an earlier row. The folder comes back
        // under the same path, which the running simulator was given at its start.
        QDir(servido.path()).removeRecursively();
        QDir().mkpath(servido.path());
        // Two pages here and one in the next file let the tests tell from the page count which
        // certificate was printed.
        pdf(QStringLiteral("certis/1/CERT-L1001-A.pdf"), 2);
        pdf(QStringLiteral("certis/4/CERT-L2001-A.pdf"), 1);
        pdf(QStringLiteral("ftpPedidos/gt/PA-345/%1.pdf").arg(idOrdenCompra), 1);
        // Undoes the file name set by aFileNameNeverLeavesTheDownloadFolder.
        testsupport::sql(QStringLiteral("UPDATE lotes_documentos SET nombrearchivo = 'CERT-L2001-A.pdf' WHERE idlote = 4"));
        mensajes.clear();
    }

    void theCertificatesOfAnOrderPrintAndAreDeleted()
    {
        print::JobCapture captura;
        ImprimirCertificados(QStringLiteral("PA"), 345);
        QCOMPARE(captura.count(), 2);
        QCOMPARE(captura.jobs()[0].recorder->pageCount(), 2);
        QCOMPARE(captura.jobs()[1].recorder->pageCount(), 1);
        for (const auto& job : captura.jobs()) {
            QVERIFY(job.recorder->finished());
            // The pages of the PDF reach the printer as images, so there is no text to look for in
            // these jobs.
            QCOMPARE(job.recorder->items().first().kind, print::Recorder::Kind::Image);
        }
        // Checked apart because the empty list below would also result from a missing folder.
        QVERIFY(QDir(CarpetaDescargas()).exists());
        QCOMPARE(descargados(), QStringList{});
        QCOMPARE(mensajes.boxes.size(), 0);
    }

    void aFileThatDoesNotArriveIsReportedAndTheNextStillPrints_data()
    {
        QTest::addColumn<QString>("falla");   // what happens to the first certificate
        QTest::newRow("404") << "404";
        QTest::newRow("cut body") << "cortado";
        QTest::newRow("not a PDF") << "texto";
    }

    void aFileThatDoesNotArriveIsReportedAndTheNextStillPrints()
    {
        QFETCH(QString, falla);
        const QString primero = servida(QStringLiteral("certis/1/CERT-L1001-A.pdf"));
        if (falla == QLatin1String("404")) {
            QFile::remove(primero);
        } else if (falla == QLatin1String("cortado")) {
            // The PDF itself stays whole; the empty file beside it makes the simulator break off
            // the reply.
            QFile m(primero + QStringLiteral(".cortar"));
            QVERIFY(m.open(QIODevice::WriteOnly));
        } else {
            // This download arrives complete, so it has to be refused for its content, not for its
            // status or length.
            QFile t(primero);
            QVERIFY(t.open(QIODevice::WriteOnly | QIODevice::Truncate));
            t.write("<html>no encontrado</html>");
        }
        print::JobCapture captura;
        ImprimirCertificados(QStringLiteral("PA"), 345);
        QCOMPARE(mensajes.boxes.size(), 1);
        QCOMPARE(mensajes.lastText(), QStringLiteral("No se pudo descargar CERT-L1001-A.pdf"));
        // The single job has one page, so it is the second certificate: the first failure did not
        // end the run.
        QCOMPARE(captura.count(), 1);
        QCOMPARE(captura.last().pageCount(), 1);
        QCOMPARE(descargados(), QStringList{});
    }

    void aFileNameNeverLeavesTheDownloadFolder()
    {
        testsupport::sql(QStringLiteral("UPDATE lotes_documentos SET nombrearchivo = '../x.pdf' WHERE idlote = 4"));
        // The store keeps it under the name as sent, its slash encoded.
        pdf(QStringLiteral("certis/4/..%2Fx.pdf"), 1);
        // The place watched for a stray file. An old one is removed first, so that finding it
        // could only be the result of this run.
        const QString fuera = QDir(Funciones::CarpetaPrograma()).filePath(QStringLiteral("x.pdf"));
        QFile::remove(fuera);
        // Printing fails, so the downloaded files stay where they were written.
        print::setJobFactory([](const print::JobRequest&) { return std::unique_ptr<print::Surface>(); });
        ImprimirCertificados(QStringLiteral("PA"), 345);
        // Put back before the checks, because a failing check leaves the function at once and the
        // factory would stay for later tests.
        print::setJobFactory({});
        QVERIFY(!QFile::exists(fuera));
        QCOMPARE(descargados(), (QStringList{QStringLiteral("CERT-L1001-A.pdf"), QStringLiteral("x.pdf")}));
        QCOMPARE(mensajes.boxes.size(), 0);
    }

    void thePurchaseOrdersOfAnOrderPrint()
    {
        print::JobCapture captura;
        ImprimirOrdenCompra(QStringLiteral("PA"), 345);
        QCOMPARE(captura.count(), 1);
        QVERIFY(captura.last().finished());
        QCOMPARE(descargados(), QStringList{});
        QCOMPARE(mensajes.boxes.size(), 0);

        // An order without documents prints nothing and says nothing.
        ImprimirOrdenCompra(QStringLiteral("PA"), 999);
        ImprimirCertificados(QStringLiteral("PA"), 999);
        QCOMPARE(captura.count(), 1);
        QCOMPARE(mensajes.boxes.size(), 0);
    }

    void addressesAndLocalNames_data()
    {
        QTest::addColumn<QString>("calculada");
        QTest::addColumn<QString>("esperada");
        // An unencoded # would start the fragment of the address, and "1.pdf" would never reach
        // the server.
        QTest::newRow("certificate, parts encoded")
            << DireccionCertificado(QStringLiteral("http://h:81/docs"), QStringLiteral("4"), QStringLiteral("CERT A#1.pdf"))
            << "http://h:81/docs/certis/4/CERT%20A%231.pdf";
        // The slash at the end of the base is not doubled, and the one in the name becomes %2F, so
        // the name cannot climb to another folder.
        QTest::newRow("a slash stays inside its part")
            << DireccionCertificado(QStringLiteral("https://h/"), QStringLiteral("4"), QStringLiteral("../x.pdf"))
            << "https://h/certis/4/..%2Fx.pdf";
        QTest::newRow("a host without scheme")
            << DireccionCertificado(QStringLiteral("docs.empresa.test"), QStringLiteral("7"), QStringLiteral("a.pdf"))
            << "http://docs.empresa.test/certis/7/a.pdf";
        QTest::newRow("purchase order: country, series-number, id")
            << DireccionOrdenCompra(QStringLiteral("http://h"), QStringLiteral("gt"), QStringLiteral("PA"), 5, QStringLiteral("12"))
            << "http://h/ftpPedidos/gt/PA-5/12.pdf";
        QTest::newRow("local: base name only") << ArchivoLocal(QStringLiteral("/p"), QStringLiteral("../../etc/x.pdf")) << "/p/x.pdf";
        QTest::newRow("local: backslashes too") << ArchivoLocal(QStringLiteral("/p"), QStringLiteral("..\\..\\x.pdf")) << "/p/x.pdf";
        // A last part of ".." is no file name, so the result is empty instead of a path.
        QTest::newRow("local: no name") << ArchivoLocal(QStringLiteral("/p"), QStringLiteral("certis/..")) << "";
    }

    void addressesAndLocalNames()
    {
        QFETCH(QString, calculada);
        QFETCH(QString, esperada);
        QCOMPARE(calculada, esperada);
    }
};

QTEST_MAIN(tst_Documentos)
#include "tst_documentos.moc"
