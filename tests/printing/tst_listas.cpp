/*
 * Prints and previews the real pick list of invoice FEL-1 and the check list of order PA-345 over
 * fixture data. The pick list is read from a captured print job or opened in a preview window. The
 * check list goes to a preview whose design depends on the installation number in the session, and
 * is examined through that design's shared Instance once the window is open.
 */
#include "base/globales.h"
#include "layouts/armov_checklist.h"
#include "print/capture.h"
#include "print/report/preview.h"
#include "print/report/report.h"
#include "printing/documentos.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"
#include "fixturasimpresion.h"

#include <QtTest>

using namespace print::report;

// The pick list of an invoice and the check lists of an order, as the invoicing window prints and
// previews them.
class tst_Listas : public QObject {
    Q_OBJECT

    testsupport::MessageRecorder mensajes;

    // Accepts a null window and does nothing unless MV_SCREENSHOT_DIR is set, so it never decides
    // a result.
    static void guardar(QWidget* w, const QString& nombre)
    {
        const QString carpeta = qEnvironmentVariable("MV_SCREENSHOT_DIR");
        if (carpeta.isEmpty() || !w)
            return;
        QDir().mkpath(carpeta);
        w->resize(1000, 800);
        w->grab().save(QDir(carpeta).filePath(nombre + QStringLiteral(".png")));
    }

    // Gathers the background of each detail section across the pages, in printing order; headers
    // and footers are left out.
    static QList<QColor> fondosDeLineas(const Report& r)
    {
        QList<QColor> fondos;
        for (const Page& p : r.pages().pages)
            for (const RenderedSection& s : p.sections)
                if (s.kind == SectionKind::Detail)
                    fondos << s.back;
        return fondos;
    }

private slots:
    void initTestCase()
    {
        testsupport::freshDatabase();
        fixturasimpresion::cargar();
    }

    void init()
    {
        mensajes.clear();
    }

    void thePickListPrintsWithoutADialog()
    {
        print::JobCapture captura;
        DocumentosFactura::ImprimirPickList(QStringLiteral("FEL"), 1);
        QCOMPARE(captura.count(), 1);
        const print::Recorder& r = captura.last();
        QVERIFY(r.finished());
        QVERIFY(r.findText(QStringLiteral("CHECK LIST")));
        QVERIFY(r.findText(QStringLiteral("L1001-A")));
        QVERIFY(r.findText(QStringLiteral("TOTAL BULTOS")));
        QCOMPARE(mensajes.boxes.size(), 0);
    }

    void theMenusPreviewShowsThePickList()
    {
        PreviewWindow* w = DocumentosFactura::VerPickList(QStringLiteral("FEL"), 1);
        QVERIFY(w);
        guardar(w, QStringLiteral("picklist"));
        w->close();
    }

    void checkListByInstallation_data()
    {
        QTest::addColumn<int>("instalacion");
        QTest::addColumn<QString>("diseno");
        QTest::addColumn<bool>("horizontal");
        // The names run against expectation: installation 23 gets the design without a number, in
        // portrait, and the others get arMov_CheckList23, in landscape.
        QTest::newRow("installation 23") << 23 << "arMov_CheckList" << false;
        QTest::newRow("any other") << 1 << "arMov_CheckList23" << true;
    }

    void checkListByInstallation()
    {
        QFETCH(int, instalacion);
        QFETCH(QString, diseno);
        QFETCH(bool, horizontal);
        Sesion::gIdInstalacion = instalacion;
        // Clears the mark left by the previous row; otherwise the checks below could pass on the
        // earlier row's user and date.
        testsupport::sql(QStringLiteral("UPDATE pedidos_enc SET checklist = NULL, idusuariochecklist = NULL WHERE serie = 'PA' AND numero = 345"));
        PreviewWindow* w = DocumentosFactura::ImprimirCheckList(QStringLiteral("PA"), 345);
        QVERIFY(w);
        guardar(w, diseno);
        QVERIFY(w->isVisible());
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT idusuariochecklist FROM pedidos_enc WHERE serie = 'PA' AND numero = 345")),
                 QStringLiteral("admin"));
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT checklist IS NOT NULL FROM pedidos_enc WHERE serie = 'PA' AND numero = 345")),
                 QStringLiteral("1"));
        const Report* r = diseno == QLatin1String("arMov_CheckList") ? static_cast<Report*>(Instance<layouts::arMov_CheckList>().get())
                                                                   : static_cast<Report*>(Instance<layouts::arMov_CheckList23>().get());
        QCOMPARE(r->name(), diseno);
        QCOMPARE(r->page.landscape, horizontal);
        // One colour per detail line: the order has two lines, the first on white and the second
        // on grey.
        QCOMPARE(fondosDeLineas(*r), (QList<QColor>{Qt::white, QColor(0xC0, 0xC0, 0xC0)}));
        // Only the landscape design has the lot number control, so its presence must match the
        // orientation.
        QCOMPARE(horizontal, bool(const_cast<Report*>(r)->findControl(QStringLiteral("NUMERO_LOTE"))));
        w->close();
    }
};

QTEST_MAIN(tst_Listas)
#include "tst_listas.moc"
