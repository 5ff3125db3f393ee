// The multi-branch invoice reprints: each routine's legend range, authorization, issuer block, trail,
// clause, stamp and print right, the free-zone legends of format 248, and one preview per layout that a
// second reprint refills from the layout's own design.
#include "base/globales.h"
#include "layouts/armultilocal.h"
#include "layouts/arnorvestamultilocalfel.h"
#include "print/format.h"
#include "print/report/output.h"
#include "printing/tablaformatos.h"
#include "reprint/frmcon_facturas.h"
#include "reprint/registro.h"
#include "reprint/reimpresion_multilocal.h"
#include "reprint/reimpresionfacturas.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QtTest>

using namespace print::report;

namespace {

using Rutina = std::shared_ptr<Report> (*)(const QString&, int, short);

// One row per reprint routine. All of them share the signature (series, number, legend), so a test
// can pick one by name and call it through the pointer. The series and number must name an invoice
// that the fixture loads. The digits after the "M" matter too: the header checks build the
// expected branch name, tax number and resolution from them.
struct Caso {
    // Lookup key for caso(), text of the failure messages and part of the picture's file name, so
    // it has to stay unique and usable in a path.
    const char* nombre;
    Rutina rutina;
    const char* serie;
    int numero;
};

// One invoice per routine.
const Caso kCasos[] = {
    {"247FEL", &frmCon_Facturas::ImprimirFormato247FEL, "M247", 1},
    {"247GFACE", &frmCon_Facturas::ImprimirFormato247GFACE, "M247", 2},
    {"248FEL", &frmCon_Facturas::ImprimirFormato248FEL, "M248", 1},
    {"248GFACE", &frmCon_Facturas::ImprimirFormato248GFACE, "M248", 2},
    {"249", &frmCon_Facturas::ImprimirFormato249, "M249", 1},
    {"250FEL", &frmCon_Facturas::ImprimirFormato250FEL, "M250", 1},
    {"250GFACE", &frmCon_Facturas::ImprimirFormato250GFACE, "M250", 2},
    {"255", &frmCon_Facturas::ImprimirFormato255, "M255", 1},
    {"256", &frmCon_Facturas::ImprimirFormato256, "M256", 1},
    {"257", &frmCon_Facturas::ImprimirFormato257, "M257", 1},
    {"258", &frmCon_Facturas::ImprimirFormato258, "M258", 1},
    {"259", &frmCon_Facturas::ImprimirFormato259, "M259", 1},
    {"260", &frmCon_Facturas::ImprimirFormato260, "M260", 1},
    {"302", &frmCon_Facturas::ImprimirFormato302, "M302", 1},
};

// Returns a reference into the static table, so it stays valid for the whole run.
const Caso& caso(const QString& nombre)
{
    for (const auto& c : kCasos)
        if (nombre == QLatin1String(c.nombre)) return c;
    // A misspelt name in a data row ends the program here. There is no row to return, and carrying
    // on would report a missing routine as a wrong print.
    qFatal("no routine %s", qPrintable(nombre));
}

// Serves both for statements that change the data and for queries whose single value is compared
// as text.
QString q(const QString& s)
{
    return testsupport::sql(s);
}

// What each control shows on the first page (visible ones only), by name.
QMap<QString, QString> textos(const Report& r)
{
    // The first text laid out under a name wins, so a control repeated on each invoice line yields
    // the first line's text. A name that isn't there reads as an empty string through value(), the
    // same as a control that printed nothing. Tests that must tell hidden from empty therefore ask
    // contains().
    QMap<QString, QString> t;
    // Without this, front() on an empty page list would be undefined behaviour.
    if (r.pageCount() == 0) return t;
    for (const auto& s : r.pages().pages.front().sections)
        for (const auto& it : s.items)
            if (it.kind == Item::Kind::Text && !t.contains(it.name)) t[it.name] = itemText(it, 1, r.pageCount());
    return t;
}

// Legend 2 is the default because it falls inside every routine's range and prints "ORIGINAL".
// Tests that aren't about the legend can leave it out.
std::shared_ptr<Report> reimprimir(const QString& nombre, short leyenda = 2)
{
    const Caso& c = caso(nombre);
    return c.rutina(QLatin1String(c.serie), c.numero, leyenda);
}

// The layouts are shared instances, and a reprint on a layout whose preview is still open refills
// that window instead of opening one. Closing all eight gives the next test a fresh start. A
// routine on a further layout needs its own line here.
void cerrarVistas()
{
    Instance<layouts::arNorvestaMultiLocalFEL>()->close();
    Instance<layouts::arNorvestaMultiLocal>()->close();
    Instance<layouts::arNorvestaDolaresExportFEL>()->close();
    Instance<layouts::arNorvestaDolaresExport>()->close();
    Instance<layouts::arVelcorinMultiLocalFEL>()->close();
    Instance<layouts::arVelcorinMultiLocal>()->close();
    Instance<layouts::arVelcorinExportFEL>()->close();
    Instance<layouts::arVelcorinExport>()->close();
}

}  // namespace

// The database is built once and shared by all tests. Before each test or data row the session and
// the setting that tests change are put back, and after it the previews are closed. A test that
// changes anything else in the database must undo it itself, or later tests will see it.
class tst_ReimpresionMultiLocal : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder mensajes;

private slots:
    // Order matters: the schema has to be there before the fixture's rows go in, and the session's
    // company values before the first layout is filled.
    void initTestCase()
    {
        testsupport::freshDatabase();
        QFile f(QStringLiteral(MV_FIXTURES_DIR "/reprint/460_multilocal.sql"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        q(QString::fromUtf8(f.readAll()));
        // The mixed case is deliberate input for the checks: 247 FEL is expected to print this
        // name as it is, while the payee of 248 GFACE is expected in capitals. A name already in
        // capitals could not show the difference.
        Sesion::gNomCorp = QStringLiteral("Empresa de Prueba, S.A.");
        Sesion::gWeb = QStringLiteral("www.prueba.test");
        Sesion::gTel = QStringLiteral("2222-0000");
        Sesion::gMailEmpresa = QStringLiteral("facturas@prueba.test");
    }

    // Qt Test calls this before every data row, not just once per function, so a row can change
    // the installation, the user or NoRetenedor without spoiling the next one.
    void init()
    {
        mensajes.clear();
        Sesion::gIdInstalacion = 1;
        // Administrator by default, because this user holds AD05 and the print tool is then
        // enabled. The permission test signs in again as another user after this has run.
        testsupport::entrar(QStringLiteral("admin"));
        q(QStringLiteral("UPDATE parametros SET valor = 'N' WHERE parametro = 'NoRetenedor'"));
    }

    // Runs even when a check has failed and left the test early, so a failure doesn't pass its
    // open preview on to the next row.
    void cleanup()
    {
        cerrarVistas();
    }

    // Inside the range, 2 is the original and a higher legend is a copy whose number is the legend
    // less 2: 3 gives "COPIA #1", 5 gives "COPIA #3". Where the range ends depends on the routine,
    // and outside it the text falls back to "RE IMPRESION". The rows sit on both sides of each
    // limit.
    void legendFollowsEachRoutinesRange_data()
    {
        QTest::addColumn<QString>("rutina");
        QTest::addColumn<int>("leyenda");
        QTest::addColumn<QString>("texto");
        // These three routines have a text of their own for 6. The next group takes the same 6 as
        // out of range.
        for (const char* ri : {"247FEL", "248FEL", "249"}) QTest::addRow("%s 6", ri) << ri << 6 << "RI";
        for (const char* otro : {"247GFACE", "248GFACE", "250FEL", "250GFACE", "255", "257", "258", "302"})
            QTest::addRow("%s 6", otro) << otro << 6 << "RE IMPRESION";
        // The short range ends at 4, so 5 is already a plain reprint here, while the routines of
        // the next line still print it as the third copy.
        for (const char* corto : {"258", "259", "260", "302"}) QTest::addRow("%s 5", corto) << corto << 5 << "RE IMPRESION";
        for (const char* largo : {"247FEL", "249", "250GFACE", "256"}) QTest::addRow("%s 5", largo) << largo << 5 << "COPIA #3";
        // The last legend the short range accepts: 4 less 2 is copy 2.
        QTest::newRow("260 4") << "260" << 4 << "COPIA #2";
        QTest::newRow("257 3") << "257" << 3 << "COPIA #1";
        QTest::newRow("302 2") << "302" << 2 << "ORIGINAL";
        // Below the range, 1 and 0 both fall back to the plain reprint text, and so does 7 above
        // it.
        QTest::newRow("249 1") << "249" << 1 << "RE IMPRESION";
        QTest::newRow("248FEL 0") << "248FEL" << 0 << "RE IMPRESION";
        QTest::newRow("255 7") << "255" << 7 << "RE IMPRESION";
    }

    // A hidden legend control would read as an empty string and fail the comparison, so this also
    // proves that the control is printed.
    void legendFollowsEachRoutinesRange()
    {
        QFETCH(QString, rutina);
        QFETCH(int, leyenda);
        QFETCH(QString, texto);
        auto r = reimprimir(rutina, short(leyenda));
        QVERIFY(r);
        QCOMPARE(textos(*r).value(QStringLiteral("lblOriginal")), texto);
    }

    // Issuer block and authorization of each scheme, the customer's foreign tax number, the clause's payee,
    // and the trail: the first print is the invoice's, the current one the server's time now.
    void headerAuthorizationTrailAndPayee_data()
    {
        // An empty txSerie means that the expected value is read from the invoice's own idseriesat
        // instead of being written in the row. The FEL rows use this, and the earlier scheme
        // expects "FACE-63-" followed by the series. usuarioActual isn't simply the signed-in
        // user: admin is signed in for every row, yet 247 FEL, 248 GFACE, 257 and 260 are expected
        // to print factura1.
        QTest::addColumn<QString>("rutina");
        QTest::addColumn<QString>("txSerie");
        QTest::addColumn<QString>("txNumero");
        QTest::addColumn<QString>("usuarioActual");
        QTest::addColumn<QString>("beneficiario");
        QTest::newRow("247 FEL") << "247FEL" << "" << "10001004" << "factura1" << "Empresa de Prueba, S.A.";
        QTest::newRow("247 GFACE") << "247GFACE" << "FACE-63-M247" << "1002" << "admin" << "NORVESTA DE GUATEMALA, S.A.";
        QTest::newRow("248 GFACE") << "248GFACE" << "FACE-63-M248" << "1002" << "factura1" << "EMPRESA DE PRUEBA, S.A.";
        QTest::newRow("255") << "255" << "FACE-63-M255" << "1001" << "admin" << "VELCORIN DE CENTROAMERICA, S.A.";
        QTest::newRow("257") << "257" << "FACE-63-M257" << "1001" << "factura1" << "VELCORIN DE CENTROAMERICA, S.A.";
        QTest::newRow("258") << "258" << "" << "10001004" << "admin" << "VELCORIN DE CENTROAMERICA, S.A.";
        QTest::newRow("260") << "260" << "" << "10001004" << "factura1" << "VELCORIN DE CENTROAMERICA, S.A.";
    }

    // Calls the routine through its table row rather than through reimprimir(), because the series
    // and number are needed again for the queries that supply the expected values.
    void headerAuthorizationTrailAndPayee()
    {
        QFETCH(QString, rutina);
        QFETCH(QString, txSerie);
        QFETCH(QString, txNumero);
        QFETCH(QString, usuarioActual);
        QFETCH(QString, beneficiario);
        const Caso& c = caso(rutina);
        auto r = c.rutina(QLatin1String(c.serie), c.numero, 2);
        QVERIFY(r);
        const auto t = textos(*r);
        const QString serie = QLatin1String(c.serie);
        // Reads the value from the same invoice the routine printed, so the FEL rows hold whatever
        // identifier the fixture carries.
        const QString esperadoSerie = txSerie.isEmpty()
                                          ? q(QStringLiteral("SELECT idseriesat FROM facturas_enc WHERE serie = '%1' AND numero = %2").arg(serie).arg(c.numero))
                                          : txSerie;
        QCOMPARE(t.value(QStringLiteral("txSerie")), esperadoSerie);
        QCOMPARE(t.value(QStringLiteral("txNumero")), txNumero);
        // Expected texts are derived from the series: "M258" without its first letter gives
        // "SUCURSAL 258" here and "NIT: 2580000-1" below. An issuer block taken from another
        // branch would therefore fail.
        QCOMPARE(t.value(QStringLiteral("NombreComercial")), QStringLiteral("SUCURSAL ") + serie.mid(1));
        QCOMPARE(t.value(QStringLiteral("Direccion2")), QStringLiteral("COBAN, ALTA VERAPAZ"));
        QCOMPARE(t.value(QStringLiteral("tNit")), QStringLiteral("NIT: ") + serie.mid(1) + QStringLiteral("0000-1"));
        QCOMPARE(t.value(QStringLiteral("lblOtros")), QStringLiteral("NIT / NIF"));
        QCOMPARE(t.value(QStringLiteral("fOtros")), QStringLiteral("ES-B12345678"));
        // The resolution text is checked on the earlier scheme only. 255 and 257 belong to it
        // although their names don't say so, hence the two extra conditions.
        if (rutina.contains(QLatin1String("GFACE")) || rutina == QLatin1String("255") || rutina == QLatin1String("257"))
            QCOMPARE(t.value(QStringLiteral("eRes")), QStringLiteral("RESOLUCION 2016-5-%1 DEL 1 AL 50000").arg(serie.mid(1)));
        // The one row that also checks the certification data: the authorization must be the
        // invoice's stored cae, and the certification date must print down to the second.
        if (rutina == QLatin1String("258")) {
            QCOMPARE(t.value(QStringLiteral("txtAutorizacion")),
                     q(QStringLiteral("SELECT cae FROM facturas_enc WHERE serie = 'M258' AND numero = 1")));
            QCOMPARE(t.value(QStringLiteral("txtFCert")), QStringLiteral("FECHA CERTIFICACION: 20-nov-2026 10:00:35 AM"));
        }

        // The date travels as text in a fixed pattern and is parsed back on the next line, so the
        // expected trail goes through print::format with its own mask instead of relying on the
        // database's date style. Seconds are kept because the trail prints them.
        const QString fecha = q(QStringLiteral("SELECT to_char(fecha, 'YYYY-MM-DD HH24:MI:SS') FROM facturas_enc WHERE serie = '%1' AND numero = %2")
                                    .arg(serie)
                                    .arg(c.numero));
        const QDateTime emitida = QDateTime::fromString(fecha, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        // User and time are separated by two blanks, in this line of the trail and in the current
        // one.
        QCOMPARE(t.value(QStringLiteral("lblOInicial")),
                 QStringLiteral("factura1  ") + print::format(emitida, QStringLiteral("dd-MMM-yyyy HH:MM:SS AMPM")));
        // Only the day is compared, since the clock moves on between the reprint and this check.
        const QString hoy = print::format(QDateTime::currentDateTime(), QStringLiteral("dd-MMM-yyyy"));
        QVERIFY2(t.value(QStringLiteral("lblOActual")).startsWith(usuarioActual + QStringLiteral("  ") + hoy),
                 qPrintable(t.value(QStringLiteral("lblOActual"))));
        // The payee is matched together with the words on both sides of it, so a longer name or
        // one cut short doesn't pass.
        QVERIFY2(t.value(QStringLiteral("lblProtesto")).contains(QStringLiteral("A LA ORDEN DE ") + beneficiario + QStringLiteral(" EL VALOR")),
                 qPrintable(t.value(QStringLiteral("lblProtesto"))));
    }

    // Prices with four decimals and totals with two, after the invoice's own currency sign.
    void amountsCarryTheInvoicesSign_data()
    {
        // The sign and the currency's name in words are separate expectations: "Q" goes with
        // "QUETZALES" and "USD" with "DOLARES", so a routine that changes one and forgets the
        // other fails.
        QTest::addColumn<QString>("rutina");
        QTest::addColumn<QString>("signo");
        QTest::addColumn<QString>("moneda");
        QTest::newRow("quetzales") << "249" << "Q" << "QUETZALES";
        QTest::newRow("dollars, FEL export") << "248FEL" << "USD" << "DOLARES";
        QTest::newRow("dollars, second company") << "256" << "USD" << "DOLARES";
    }

    // The figures show why prices need four decimals: a third of 1,134.50 is 378.1667, which two
    // decimals would print as 378.17, and three times that is 1,134.51.
    void amountsCarryTheInvoicesSign()
    {
        QFETCH(QString, rutina);
        QFETCH(QString, signo);
        QFETCH(QString, moneda);
        auto r = reimprimir(rutina);
        QVERIFY(r);
        // Collects every text under its name in page order, because the invoice lines repeat their
        // controls and textos() would keep the first line only.
        QMap<QString, QStringList> t;
        for (const auto& s : r->pages().pages.front().sections)
            for (const auto& it : s.items)
                if (it.kind == Item::Kind::Text) t[it.name] << itemText(it, 1, 1);
        QCOMPARE(t.value(QStringLiteral("fPrecio")), (QStringList{signo + QStringLiteral(" 15.0000"), signo + QStringLiteral(" 378.1667")}));
        // value(1) is the second invoice line. With fewer lines it yields an empty string, so the
        // comparison fails instead of reading past the list.
        QCOMPARE(t.value(QStringLiteral("fTlinea")).value(1), signo + QStringLiteral(" 1,134.50"));
        QCOMPARE(t.value(QStringLiteral("fTotal")).value(0), signo + QStringLiteral(" 1,254.50"));
        // The whole part is spelled out, with "UN" before "MIL", and the cents stay as a fraction:
        // 1,254.50 ends in "CON 50/100" before the currency.
        QCOMPARE(t.value(QStringLiteral("lblTLetras")).value(0), QStringLiteral("UN MIL DOSCIENTOS CINCUENTA Y CUATRO CON 50/100 ") + moneda);
    }

    // The cancelled stamp only where the issue layout shows it and on 250 FEL; never on the earlier scheme.
    void cancelledStampOnlyWhereTheRoutineSetsIt_data()
    {
        // Three of the four invoices are cancelled. The 247 GFACE row proves that a cancelled
        // invoice alone isn't enough for a stamp, and the 247 FEL row that a valid one gets none.
        QTest::addColumn<QString>("rutina");
        QTest::addColumn<bool>("sello");
        QTest::newRow("250 FEL, cancelled") << "250FEL" << true;
        QTest::newRow("249, cancelled") << "249" << true;
        QTest::newRow("247 GFACE, cancelled") << "247GFACE" << false;
        QTest::newRow("247 FEL, valid") << "247FEL" << false;
    }

    void cancelledStampOnlyWhereTheRoutineSetsIt()
    {
        QFETCH(QString, rutina);
        QFETCH(bool, sello);
        auto r = reimprimir(rutina);
        QVERIFY(r);
        // The stamp is the watermark of the page set and not a control, so textos() can't show it
        // and it has to be asked for here.
        QCOMPARE(!r->pages().watermark.isNull(), sello);
    }

    // 250 is not an exchange invoice: no "CAMBIARIA" (FEL) or "PURA" (GFACE), no clause; the GFACE
    // withholding legend only on installation 1.
    void ticket250HidesTheClauseAndMarksItsKind_data()
    {
        // The installation changes only the withholding legend: both GFACE rows expect "PURA", but
        // the legend is there on 1 and gone on 2.
        QTest::addColumn<QString>("rutina");
        QTest::addColumn<int>("instalacion");
        QTest::addColumn<QString>("codigoSat");
        QTest::addColumn<bool>("sat2");
        QTest::newRow("FEL") << "250FEL" << 1 << "" << false;
        QTest::newRow("GFACE installation 1") << "250GFACE" << 1 << "PURA" << true;
        QTest::newRow("GFACE installation 2") << "250GFACE" << 2 << "PURA" << false;
    }

    void ticket250HidesTheClauseAndMarksItsKind()
    {
        QFETCH(QString, rutina);
        QFETCH(int, instalacion);
        QFETCH(QString, codigoSat);
        QFETCH(bool, sat2);
        // Has to be set before the reprint, since the legend depends on it while the page is laid
        // out. init() puts it back to 1.
        Sesion::gIdInstalacion = instalacion;
        auto r = reimprimir(rutina);
        QVERIFY(r);
        const auto t = textos(*r);
        QCOMPARE(t.value(QStringLiteral("CodigoSat")), codigoSat);
        // Asks whether the control is on the page at all. Comparing its text with an empty string
        // would also pass for a clause printed blank.
        QVERIFY(!t.contains(QStringLiteral("lblProtesto")));
        QCOMPARE(t.contains(QStringLiteral("lblSAT2")), sat2);
        QCOMPARE(t.value(QStringLiteral("txRecargo")), QStringLiteral("** SE HARA UN RECARGO DE Q. 250.00 POR CHEQUE RECHAZADO **"));
    }

    // Format 248 under GFACE: NoRetenedor "S" and installations other than 1 hide the withholding legend;
    // installation 2 prints the free-zone legend, and from 2019 on the definitive-withholding one even so.
    void exportLegendsByInstallationYearAndSetting_data()
    {
        // Each row differs from a neighbour in little, so a failure points to one condition: the
        // year decides between the first two, the setting between the third and fourth, the
        // installation between the third and fifth. Invoice 2 is the 2019 one and invoice 3 the
        // 2018 one.
        QTest::addColumn<QString>("rutina");
        QTest::addColumn<int>("numero");
        QTest::addColumn<int>("instalacion");
        QTest::addColumn<QString>("noRetenedor");
        QTest::addColumn<QString>("sat1");
        // Hidden needs a mark of its own, because an empty string here would mean a legend that is
        // visible but blank.
        QTest::addColumn<QString>("sat2");  // "-" hidden
        const QString zona = QStringLiteral("** USUARIO COMERCIAL ZONA FRANCA **");
        const QString retencion = QStringLiteral("** SUJETO A RETENCION DEFINITIVA **");
        const QString trimestral = QStringLiteral("** SUJETO A PAGOS TRIMESTRALES **");
        const QString agente = QStringLiteral("** AGENTE RETENEDOR DE IVA, NO EFECTUAR RETENCION **");
        QTest::newRow("2019, installation 2, NoRetenedor S") << "248GFACE" << 2 << 2 << "S" << zona << retencion;
        QTest::newRow("2018, installation 2: hidden, and empty") << "248GFACE" << 3 << 2 << "N" << zona << "-";
        QTest::newRow("installation 1") << "248GFACE" << 2 << 1 << "N" << trimestral << agente;
        QTest::newRow("installation 1, NoRetenedor S") << "248GFACE" << 2 << 1 << "S" << trimestral << "-";
        QTest::newRow("installation 3") << "248GFACE" << 2 << 3 << "N" << trimestral << "-";
        QTest::newRow("FEL, 2019, installation 2") << "248FEL" << 1 << 2 << "S" << zona << retencion;
    }

    void exportLegendsByInstallationYearAndSetting()
    {
        QFETCH(QString, rutina);
        QFETCH(int, numero);
        QFETCH(int, instalacion);
        QFETCH(QString, noRetenedor);
        QFETCH(QString, sat1);
        QFETCH(QString, sat2);
        Sesion::gIdInstalacion = instalacion;
        // Written before the reprint so that the routine meets the new value. init() returns it to
        // "N" for the next row.
        q(QStringLiteral("UPDATE parametros SET valor = '%1' WHERE parametro = 'NoRetenedor'").arg(noRetenedor));
        // Takes only the routine from the table and passes the row's own number, because the 2018
        // invoice, number 3, isn't in kCasos.
        auto r = caso(rutina).rutina(QStringLiteral("M248"), numero, 2);
        QVERIFY(r);
        const auto t = textos(*r);
        QCOMPARE(t.value(QStringLiteral("lblSat1")), sat1);
        QCOMPARE(t.contains(QStringLiteral("lblSat2")), sat2 != QLatin1String("-"));
        if (sat2 != QLatin1String("-")) QCOMPARE(t.value(QStringLiteral("lblSat2")), sat2);
        // A hidden control leaves nothing on the page, so its caption is read from the layout
        // itself. For the 2018 invoice it must be empty as well as hidden.
        if (instalacion == 2 && numero == 3) QCOMPARE(r->control(QStringLiteral("lblSat2")).caption, QString());
        // The layout names the document's issuer after "PRODUCTO COMPRADO EN", and hides web and e-mail outside installation 1.
        QCOMPARE(t.value(QStringLiteral("lblPieCorp")), QStringLiteral("NORVESTA DE GUATEMALA, S.A."));
        QCOMPARE(t.contains(QStringLiteral("lblwww")), instalacion == 1);
        // Ten characters are the eight of the user name and the two blanks after it. Including the
        // blanks rules out a longer name that merely begins the same way.
        QCOMPARE(t.value(QStringLiteral("lblOActual")).left(10), QStringLiteral("factura1  "));
    }

    // A user without AD05 sees the reprint but cannot print it; 247 GFACE leaves printing to everyone.
    void printToolNeedsAD05WhereTheRoutineAsks_data()
    {
        // The same user gets both answers, disabled on 249 and 259 and enabled on 247 GFACE, which
        // shows that the routine and not only the user decides. The admin row shows that 249 isn't
        // simply disabled for everybody.
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("rutina");
        QTest::addColumn<bool>("imprime");
        QTest::newRow("without AD05, 249") << "factura1" << "249" << false;
        QTest::newRow("without AD05, 259") << "factura1" << "259" << false;
        QTest::newRow("without AD05, 247 GFACE") << "factura1" << "247GFACE" << true;
        QTest::newRow("with AD05, 249") << "admin" << "249" << true;
    }

    void printToolNeedsAD05WhereTheRoutineAsks()
    {
        QFETCH(QString, usuario);
        QFETCH(QString, rutina);
        QFETCH(bool, imprime);
        // Replaces the admin session from init() and must come before the reprint, which sets the
        // tool for whoever is signed in at that moment.
        testsupport::entrar(usuario);
        auto r = reimprimir(rutina);
        QVERIFY(r && r->preview());
        auto* tool = r->preview()->findChild<QAction*>(QStringLiteral("tImprimir"));
        QVERIFY(tool);
        QCOMPARE(tool->isEnabled(), imprime);
        // The refusal is silent: the tool is greyed out and no message box tells the user why.
        QVERIFY(mensajes.boxes.isEmpty());
    }

    // The second reprint on a layout whose preview is open shows the new invoice in the same window, from
    // the layout's own design: no stamp, clause and "CAMBIARIA" back, its own header and lines.
    void secondReprintRefillsTheOpenPreview()
    {
        // 250 FEL goes first because it changes the most on the shared layout: it adds the stamp,
        // hides the clause and clears "CAMBIARIA". If the second run began from that state and not
        // from the design, each of these would show up in the 247 print.
        auto primero = reimprimir(QStringLiteral("250FEL"));
        QVERIFY(primero && primero->preview());
        // A guarded pointer turns null by itself when the window is destroyed, which is what the
        // check after close() waits for. A plain pointer would be left dangling.
        QPointer<PreviewWindow> ventana = primero->preview();
        QVERIFY(!primero->pages().watermark.isNull());
        QVERIFY(!textos(*primero).contains(QStringLiteral("lblProtesto")));

        auto segundo = reimprimir(QStringLiteral("247FEL"));
        QVERIFY(segundo);
        // The same report object and the same window, not merely an equal one.
        QCOMPARE(segundo.get(), primero.get());
        QCOMPARE(segundo->preview(), ventana.data());
        QVERIFY(ventana && ventana->isVisible());
        QVERIFY(segundo->pages().watermark.isNull());
        const auto t = textos(*segundo);
        QCOMPARE(t.value(QStringLiteral("CodigoSat")), QStringLiteral("CAMBIARIA"));
        QVERIFY(t.contains(QStringLiteral("lblProtesto")));
        QCOMPARE(t.value(QStringLiteral("NombreComercial")), QStringLiteral("SUCURSAL 247"));
        QCOMPARE(t.value(QStringLiteral("Field12")), QStringLiteral("DETERGENTE EN POLVO M247-1"));
        // The surcharge text tells the two routines apart: the 250 prints Q. 250.00 in this
        // control and the 247 prints US.$.50.00.
        QCOMPARE(t.value(QStringLiteral("txRecargo")), QStringLiteral("** SE HARA UN RECARGO DE US.$.50.00 POR CHEQUE RECHAZADO **"));
        QCOMPARE(t.value(QStringLiteral("lPieFirma")), QStringLiteral("Empresa de Prueba, S.A."));

        // Closed, the next reprint opens a window of its own.
        segundo->close();
        // The window isn't expected to be gone as soon as close() returns, so this keeps the event
        // loop turning until it is or the time runs out.
        QTRY_VERIFY(!ventana);
        auto tercero = reimprimir(QStringLiteral("249"));
        QVERIFY(tercero && tercero->preview());
        // The old report is still held by segundo, so its address can't have been reused and a
        // different pointer really means a new object.
        QVERIFY(tercero.get() != segundo.get());
    }

    // Number 99 has no document in the series, so the routine must return null, name the invoice
    // in the message and leave the layout without a preview. It is called directly because kCasos
    // lists only invoices that exist.
    void missingElectronicDocumentOpensNothing()
    {
        auto r = frmCon_Facturas::ImprimirFormato259(QStringLiteral("M259"), 99, 2);
        QVERIFY(!r);
        QCOMPARE(mensajes.lastText(), QStringLiteral("No se encontro el documento electronico de la factura M259-99"));
        QVERIFY(!Instance<layouts::arVelcorinMultiLocalFEL>()->preview());
    }

    // The dispatch table: codes with two schemes follow the call's scheme.
    void dispatchTableOpensEachCodesLayout_data()
    {
        // 247 appears once per scheme and must lead to two layouts. 251 has no series of its own
        // in these tests and borrows the 250 invoice.
        QTest::addColumn<int>("codigo");
        QTest::addColumn<bool>("fel");
        QTest::addColumn<QString>("serie");
        QTest::addColumn<int>("numero");
        QTest::addColumn<QString>("diseno");
        QTest::newRow("247 FEL") << 247 << true << "M247" << 1 << "arNorvestaMultiLocalFEL";
        QTest::newRow("247 GFACE") << 247 << false << "M247" << 2 << "arNorvestaMultiLocal";
        QTest::newRow("248 GFACE") << 248 << false << "M248" << 2 << "arNorvestaDolaresExport";
        QTest::newRow("251 FEL") << 251 << true << "M250" << 1 << "arNorvestaMultiLocalFEL";
        QTest::newRow("257") << 257 << false << "M257" << 1 << "arVelcorinExport";
        QTest::newRow("260") << 260 << true << "M260" << 1 << "arVelcorinExportFEL";
        QTest::newRow("302") << 302 << true << "M302" << 1 << "arNorvestaMultiLocalFEL";
    }

    void dispatchTableOpensEachCodesLayout()
    {
        QFETCH(int, codigo);
        QFETCH(bool, fel);
        QFETCH(QString, serie);
        QFETCH(int, numero);
        QFETCH(QString, diseno);
        // Called ahead of the lookups so that the reprint routines are there to be found. It runs
        // once per data row, so repeating it has to be harmless.
        reprint::Registrar();
        const Impresion::Paso* paso = Impresion::PasoDe(codigo, Impresion::Situacion::Reimpresion);
        QVERIFY(paso);
        // The last argument asks for the earlier scheme's layout. It is true only when the step's
        // rule isn't Fija and the call isn't FEL: 247 with fel false leads to
        // arNorvestaMultiLocal, while a step with a fixed rule keeps its layout whatever the
        // scheme.
        const Impresion::Diseno clave = Impresion::DisenoDe(*paso, codigo, paso->regla != Impresion::Regla::Fija && !fel);
        const auto impresion = Impresion::RutinaDe(clave);
        QVERIFY(impresion);
        Impresion::Llamada l;
        l.diseno = clave;
        l.serie = serie;
        l.numero = numero;
        l.leyenda = 3;
        l.formato = codigo;
        l.fel = fel;
        impresion(l);
        // No report is taken from the call, so the proof is looked for on the screen: a visible
        // preview whose report bears the expected layout's name. Previews of earlier rows were
        // closed in cleanup() and can't be mistaken for it.
        QWidget* vista = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<PreviewWindow*>(w); p && p->isVisible() && p->report()->name() == diseno) vista = p;
        QVERIFY(vista);
    }

    // Every routine's page as a picture beside the recorded items (MV_SCREENSHOT_DIR), and each runs to one
    // page with its legend and total.
    void everyRoutinePrintsOnePage()
    {
        // Without the variable the folder is empty and the test only checks, writing no files.
        const QString carpeta = qEnvironmentVariable("MV_SCREENSHOT_DIR");
        // Previews aren't closed between rounds, so routines that share a layout, such as 247 FEL
        // and 302, also run one after another on the same open report.
        for (const Caso& c : kCasos) {
            // Legend 3 lies inside the short range as well as the long one, so every routine must
            // print "COPIA #1".
            auto r = c.rutina(QLatin1String(c.serie), c.numero, 3);
            QVERIFY2(r, c.nombre);
            QCOMPARE(r->pageCount(), 1);
            const auto t = textos(*r);
            QVERIFY2(t.value(QStringLiteral("lblOriginal")) == QLatin1String("COPIA #1"), c.nombre);
            // Leaves the currency sign out, since the routines differ in it. The leading blank
            // keeps a larger amount such as 11,254.50 from passing.
            QVERIFY2(t.value(QStringLiteral("fTotal")).endsWith(QLatin1String(" 1,254.50")), c.nombre);
            if (!carpeta.isEmpty()) {
                QDir().mkpath(carpeta);
                const QString base = QDir(carpeta).filePath(QStringLiteral("reimpresion_%1").arg(QLatin1String(c.nombre)));
                QVERIFY(exportPdf(r->pages(), base + QStringLiteral(".pdf")));
                // The first image is the whole invoice, because the page count was checked to be 1
                // above.
                renderImages(r->pages(), 110).front().save(base + QStringLiteral(".png"));
            }
        }
    }
};

QTEST_MAIN(tst_ReimpresionMultiLocal)
#include "tst_ReimpresionMultiLocal.moc"
