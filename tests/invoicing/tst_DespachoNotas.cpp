// What follows the issue or the reprint of a note, by the note profile: the step before the print, the
// printer, whether the form is cleared, and what a profile whose printer is not in this build tells.
#include "invoicing/despachonotas.h"
#include "printing/certificacion.h"
#include "printing/impresionnotas.h"
#include "support/messagerecorder.h"

#include <QtTest>

using namespace DespachoNotas;

// Rows of profile, origin and FEL flag go through Planear, and the plan's first step, printer name
// and clear flag are compared with what the row expects. The second test hands such plans to
// Ejecutar, which looks printers up by name and reports through message boxes that the recorder
// captures. Printers and certifiers are held outside the test object, so the test sets them and
// later puts empty ones back. The metatype declaration lets Paso travel through the QTest data
// columns.
Q_DECLARE_METATYPE(DespachoNotas::Paso)

class tst_DespachoNotas : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder messages;

private slots:
    // Among these rows the form is cleared only on an issue: each reprint row expects false, even
    // for a profile such as JW01 whose issue clears it.
    void theProfilesTable_data()
    {
        QTest::addColumn<QString>("gface");
        QTest::addColumn<bool>("reimpresion");
        QTest::addColumn<bool>("fel");
        QTest::addColumn<Paso>("primero");
        QTest::addColumn<QString>("impresion");
        QTest::addColumn<bool>("limpiar");
        const Paso fel = Paso::CertificarFel;
        QTest::newRow("JW01") << "JW01" << false << true << fel << "FelNCNDJW" << true;
        QTest::newRow("YK01") << "YK01" << false << true << fel << "FelNCNDYK" << true;
        QTest::newRow("GZ01") << "GZ01" << false << true << fel << "FelNCNDGZ" << true;
        QTest::newRow("OSKL") << "OSKL" << false << true << fel << "FelNCNDOstrel" << true;
        QTest::newRow("XOP01") << "XOP01" << false << true << fel << "NcNdXOP" << true;
        // The FEL flag is off here and the step is still CertificarFel, so the flag does not
        // decide an INFILE issue; it does decide the INFILE reprint, whose two rows below differ
        // in both step and printer.
        QTest::newRow("INFILE") << "INFILE" << false << false << fel << "eNCNDFEL" << true;
        QTest::newRow("MEGAPRINT registers itself") << "MEGAPRINT" << false << true << Paso::Ninguno << "GfaceNCND" << true;
        QTest::newRow("ESV01 stays on the form") << "ESV01" << false << false << Paso::FirmarDte << "SVDteNCR" << false;
        QTest::newRow("none") << "" << false << true << Paso::Ninguno << "" << false;
        // Differs from the JW01 row only in letter case and gets the plan of an unknown profile,
        // so folding the case in the lookup would break this row.
        QTest::newRow("compared exactly") << "jw01" << false << true << Paso::Ninguno << "" << false;
        QTest::newRow("reprint JW01") << "JW01" << true << true << fel << "FelNCNDJW" << false;
        QTest::newRow("reprint INFILE under FEL") << "INFILE" << true << true << fel << "eNCNDFEL" << false;
        QTest::newRow("reprint INFILE before FEL") << "INFILE" << true << false << Paso::RegistrarGface << "eNCND" << false;
        // The issue of this profile names GfaceNCND, so the empty name here comes from the origin
        // and not from the profile.
        QTest::newRow("reprint MEGAPRINT prints nothing") << "MEGAPRINT" << true << true << Paso::Ninguno << "" << false;
        QTest::newRow("reprint ESV01") << "ESV01" << true << false << Paso::FirmarDte << "SVDteNCR" << false;
    }

    void theProfilesTable()
    {
        QFETCH(QString, gface);
        QFETCH(bool, reimpresion);
        QFETCH(bool, fel);
        QFETCH(Paso, primero);
        QFETCH(QString, impresion);
        QFETCH(bool, limpiar);
        const Plan p = Planear(gface, reimpresion ? Origen::Reimpresion : Origen::Emision, fel);
        QCOMPARE(p.primero, primero);
        QCOMPARE(p.impresion, impresion);
        QCOMPARE(p.limpiar, limpiar);
    }

    // A printer the build lacks is told before anything is sent; one that exists prints the note.
    void printersComeFromTheRegistry()
    {
        int impresa = 0;
        const Plan megaprint = Planear(QStringLiteral("MEGAPRINT"), Origen::Emision, true);
        // Relies on GfaceNCND having no printer yet, so it has to run before the registration
        // below.
        QVERIFY(!Ejecutar(megaprint, QStringLiteral("MEGAPRINT"), QStringLiteral("NCR"), 7));
        QCOMPARE(messages.lastText(), QStringLiteral("La impresion de notas del perfil MEGAPRINT no esta disponible en esta version"));
        ImpresionNotas::RegistrarImpresionNota(QStringLiteral("GfaceNCND"), [&](int id) {
            impresa = id;
            return true;
        });
        // The refusal above left a box in the recorder; without this the isEmpty check after the
        // successful run would fail.
        messages.clear();
        QVERIFY(Ejecutar(megaprint, QStringLiteral("MEGAPRINT"), QStringLiteral("NCR"), 7));
        QCOMPARE(impresa, 7);
        QVERIFY(messages.boxes.isEmpty());
        // The stored printer refers to the local impresa, so it is replaced by an empty one while
        // that variable still exists.
        ImpresionNotas::RegistrarImpresionNota(QStringLiteral("GfaceNCND"), {});

        // Before FEL the reprint needs the older registration too.
        ImpresionNotas::RegistrarImpresionNota(QStringLiteral("eNCND"), [](int) { return true; });
        // The printer is registered and the refusal is still the same text: a plan that starts
        // with RegistrarGface also needs a certifier for that step.
        QVERIFY(!Ejecutar(Planear(QStringLiteral("INFILE"), Origen::Reimpresion, false), QStringLiteral("INFILE"), QString(), 7));
        QCOMPARE(messages.lastText(), QStringLiteral("La impresion de notas del perfil INFILE no esta disponible en esta version"));
        Impresion::FijarCertificador(Impresion::Preparacion::Gface, [](const Impresion::Solicitud&) { return Impresion::Desenlace{}; });
        messages.clear();
        // The printer would return true, so this false comes from the certifier's default outcome;
        // the missing box shows it is not taken for a missing printer.
        QVERIFY(!Ejecutar(Planear(QStringLiteral("INFILE"), Origen::Reimpresion, false), QStringLiteral("INFILE"), QString(), 7));
        QVERIFY(messages.boxes.isEmpty());
        Impresion::FijarCertificador(Impresion::Preparacion::Gface, {});
        ImpresionNotas::RegistrarImpresionNota(QStringLiteral("eNCND"), {});

        // Nothing to print tells nothing.
        QVERIFY(!Ejecutar(Planear(QString(), Origen::Emision, true), QString(), QString(), 7));
        QVERIFY(messages.boxes.isEmpty());
    }
};

QTEST_MAIN(tst_DespachoNotas)
#include "tst_DespachoNotas.moc"
