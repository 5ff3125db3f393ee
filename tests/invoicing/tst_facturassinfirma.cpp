// The unsigned-invoice list: what it lists under each scheme, a retry that certifies against the
// certifier simulator and prints, a refused or contended one that leaves the invoice listed, and the
// developers' range certification.
#include "base/globales.h"
#include "certificadores.h"
#include "edocs/fixturasfel.h"
#include "edocs/simuladorfel.h"
#include "invoicing/certificacionrango.h"
#include "invoicing/frmmov_facturassinfirma.h"
#include "platform/clientehttp.h"
#include "print/capture.h"
#include "printing/registro.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"

#include <QDir>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using namespace frmMov_FacturasSinFirmaLogica;

namespace {

// init hands the first to the simulator as llave and the second as llave_firma, so their order
// matters.
const char* kSecretos[] = {"prueba-llave-certificador-0001", "prueba-llave-firma-0002"};

QString sql(const QString& s)
{
    return testsupport::sql(s);
}

// Counts the requests since init last reset the simulator, so each test starts from zero.
int certificaciones()
{
    return int(simuladorfel::peticiones(QStringLiteral("certificacion")).size());
}

// The invoices a grid lists, "S-N" each.
QStringList listadas(QTableView* v)
{
    // Reads the model behind the grid, column 0 for the series and 1 for the number. The position
    // in the list is the grid's row, which is why callers use indexOf as the row to click.
    QStringList r;
    for (int i = 0; i < v->model()->rowCount(); ++i)
        r << v->model()->index(i, 0).data().toString() + QLatin1Char('-') + v->model()->index(i, 1).data().toString();
    return r;
}

// What the grid reports for a double-click on a data cell.
void dobleClic(QTableView* v, int fila)
{
    // An invoice that is not listed arrives as -1 and stops here. The failure is recorded, but
    // only this helper returns; the calling test goes on.
    QVERIFY(fila >= 0);
    const QModelIndex celda = v->model()->index(fila, 1);
    // Makes the cell current and then emits the signal directly, so the outcome does not depend on
    // scrolling, column widths or the mouse position.
    v->setCurrentIndex(celda);
    emit v->doubleClicked(celda);
}

}  // namespace

// The tests share one database and run in the order they are declared. They stay apart by using
// different invoices: FEL-2 is certified, FEL-3 refused, FEL-4 held by another session, and FEL-7
// to 9 are only copied.
class tst_FacturasSinFirma : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder mensajes;
    QTemporaryDir dir;
    // Holds the invoices passed to the replaced reimprimir, as "S-N". It stays empty when a retry
    // stops before printing.
    QStringList impresas;
    Servicios original;

    // Each test gets a new window, which picks up the settings and the signed-in user of that
    // moment. The caller owns it, and it is destroyed when the test ends.
    std::unique_ptr<frmMov_FacturasSinFirma> abrir()
    {
        auto w = std::make_unique<frmMov_FacturasSinFirma>();
        w->show();
        return w;
    }

private slots:
    void initTestCase()
    {
        testsupport::freshDatabase();
        fixturasfel::cargarEmpresa();
        testsupport::entrar(QStringLiteral("factura1"));
        // The settings file is placed in the temporary directory, so a run leaves the user's own
        // file alone.
        Sesion::gRutaIni = dir.filePath(QStringLiteral("Vexa.ini"));
        Sesion::gIdAgencia = QStringLiteral("gt");
        www::setTiemposHttp({2000, 3000});
        // Points the four service addresses at the simulator, so the requests of these tests do
        // not go out to a real certifier.
        sql(QStringLiteral("UPDATE parametros SET valor = '%1' WHERE parametro IN ('FelFirmador', 'FelCertificador', 'FelReceptores', "
                           "'FelServicios')")
                .arg(simuladorfel::base()));
        printing::Registrar();
        ConectarCertificadores();
        // Copied once the certifiers are connected and before reimprimir is replaced below, so
        // this copy can put the real services back later.
        original = frmMov_FacturasSinFirma::servicios();
        // What the invoicing window's dispatcher prints is its own test's; here it is recorded.
        frmMov_FacturasSinFirma::servicios().reimprimir = [this](const QString& s, int n) { impresas << QStringLiteral("%1-%2").arg(s).arg(n); };
    }

    // Runs before each test and each data row. The simulator is reset first and then given its
    // credentials, and the recorded messages and prints are emptied.
    void init()
    {
        simuladorfel::reiniciar();
        simuladorfel::credenciales({{QStringLiteral("usuario"), QStringLiteral("EMISOR_PRUEBA")},
                                    {QStringLiteral("llave"), QLatin1String(kSecretos[0])},
                                    {QStringLiteral("alias"), QStringLiteral("EMISOR_PRUEBA_FIRMA")},
                                    {QStringLiteral("llave_firma"), QLatin1String(kSecretos[1])}});
        mensajes.clear();
        impresas.clear();
    }

    // FESV is looked at first and wins even when FEL is on as well. FEL and GFACE share selector
    // 05; El Salvador has its own, 10.
    void schemeAndListFollowTheSettings_data()
    {
        QTest::addColumn<QString>("fesv");
        QTest::addColumn<QString>("fel");
        QTest::addColumn<int>("esquema");
        QTest::addColumn<QString>("opcion");
        QTest::newRow("El Salvador first") << "S" << "S" << int(Esquema::ElSalvador) << "10";
        QTest::newRow("FEL") << "N" << "S" << int(Esquema::FEL) << "05";
        QTest::newRow("GFACE otherwise") << "" << "N" << int(Esquema::GFACE) << "05";
    }

    // The scheme travels as an int, which QTest can store and print without registering the enum.
    void schemeAndListFollowTheSettings()
    {
        QFETCH(QString, fesv);
        QFETCH(QString, fel);
        QFETCH(int, esquema);
        QFETCH(QString, opcion);
        QCOMPARE(int(EsquemaDe(fesv, fel)), esquema);
        QCOMPARE(Sentencia(Esquema(esquema), QStringLiteral("factura1")).selector(), opcion);
    }

    // Each scheme's retry: El Salvador prints at once (signing is the print's), GFACE is not available yet.
    void retryUnderEachScheme()
    {
        QStringList pasos;
        Servicios s;
        // Stands in for the certifier and always accepts: -1 means certified and 0 would mean
        // refused. It writes down its arguments, so the order of the steps and the document type
        // can be compared.
        s.certificar = [&pasos](const QString& t, const QString& serie, int n, short f) {
            pasos << QStringLiteral("certifica %1 %2-%3 %4").arg(t, serie).arg(n).arg(f);
            return short(-1);
        };
        s.reimprimir = [&pasos](const QString& serie, int n) { pasos << QStringLiteral("imprime %1-%2").arg(serie).arg(n); };
        QVERIFY(Reintentar(Esquema::ElSalvador, QStringLiteral("SVF"), 4, s));
        QVERIFY(Reintentar(Esquema::FEL, QStringLiteral("FEL"), 5, s));
        // El Salvador's invoice prints without a certification step. The FEL one is certified
        // first, as type FAC with the flag 0, and prints only afterwards.
        QCOMPARE(pasos, (QStringList{"imprime SVF-4", "certifica FAC FEL-5 0", "imprime FEL-5"}));
        QVERIFY(!Reintentar(Esquema::GFACE, QStringLiteral("G"), 1, s));
        QCOMPARE(mensajes.lastText(), QStringLiteral("El registro GFACE no esta disponible en esta version"));
        // Still three steps: the GFACE retry neither certified nor printed.
        QCOMPARE(pasos.size(), 3);
    }

    // A double-click certifies against the simulator, prints through the invoicing dispatcher (format 247:
    // three sets), and the reloaded list no longer holds it.
    void doubleClickCertifiesPrintsAndDropsTheInvoice()
    {
        // Keeps the recording version aside and puts the real services in for this test, so that
        // the click really prints. The capture below has to exist before the click in order to
        // catch the jobs.
        const Servicios grabadora = frmMov_FacturasSinFirma::servicios();
        frmMov_FacturasSinFirma::servicios() = original;
        print::JobCapture capture;
        auto w = abrir();
        auto* v = w->findChild<QTableView*>(QStringLiteral("vsData"));
        QVERIFY(v);
        const QStringList antes = listadas(v);
        // Works out the expected list with a query of its own: the user's valid invoices, not yet
        // certified, in electronic series. The grid must match it in order too, by date, series
        // and number.
        const QString esperadas = sql(QStringLiteral("SELECT string_agg(f.serie || '-' || f.numero, ',' ORDER BY f.fecha, f.serie, f.numero) "
                                                     "FROM facturas_enc f JOIN series_facturas s USING (serie) WHERE f.idusuario = 'factura1' "
                                                     "AND f.estado = 'V' AND f.estadofel = 0 AND s.face = 'S'"));
        QCOMPARE(antes.join(QLatin1Char(',')), esperadas);
        QVERIFY(antes.contains(QStringLiteral("FEL-2")));
        QCOMPARE(v->model()->headerData(5, Qt::Horizontal).toString(), QStringLiteral("Valor"));
        QCOMPARE(v->model()->index(antes.indexOf(QStringLiteral("FEL-2")), 5).data().toString(), QStringLiteral("180"));
        // With the variable set, a picture of the window is saved there. Nothing is checked on it,
        // and without the variable the step is skipped.
        const QString carpeta = qEnvironmentVariable("MV_SCREENSHOT_DIR");
        if (!carpeta.isEmpty()) {
            QDir().mkpath(carpeta);
            w->grab().save(QDir(carpeta).filePath(QStringLiteral("frmMov_FacturasSinFirma.png")));
        }

        // The row comes from the list read before the click; it still fits because nothing has
        // reloaded the grid since.
        dobleClic(v, antes.indexOf(QStringLiteral("FEL-2")));
        // The recorder goes back in right after the click, ahead of the checks below, which return
        // from the test when they fail.
        frmMov_FacturasSinFirma::servicios() = grabadora;
        QVERIFY2(mensajes.boxes.isEmpty(), qPrintable(mensajes.lastText()));
        QCOMPARE(certificaciones(), 1);
        // The three sets (the series' pick list follows them).
        QStringList leyendas;
        // Only jobs with the invoice's heading count, which passes over the pick list. Legends are
        // added in the order of the jobs, so a missing, repeated or misplaced set changes the
        // list.
        for (const auto& j : capture.jobs())
            if (j.recorder->findText(QStringLiteral("FACTURA ELECTRONICA")))
                for (const char* l : {"ORIGINAL", "COPIA #1", "COPIA #2"})
                    if (j.recorder->findText(QLatin1String(l))) leyendas << QLatin1String(l);
        QCOMPARE(leyendas, (QStringList{"ORIGINAL", "COPIA #1", "COPIA #2"}));
        QCOMPARE(sql(QStringLiteral("SELECT estadofel FROM facturas_enc WHERE serie = 'FEL' AND numero = 2")), QStringLiteral("1"));
        QVERIFY(!listadas(v).contains(QStringLiteral("FEL-2")));
        // Exactly one row is gone, so the reload did not drop other invoices along with FEL-2.
        QCOMPARE(listadas(v).size(), antes.size() - 1);
    }

    void refusedInvoiceStaysListed()
    {
        auto w = abrir();
        auto* v = w->findChild<QTableView*>(QStringLiteral("vsData"));
        const int fila = listadas(v).indexOf(QStringLiteral("FEL-3"));
        // Makes the simulator refuse the next certification request. It is set before the click,
        // since the request goes out while the click is being handled.
        simuladorfel::fallo(QStringLiteral("certificacion"), QStringLiteral("rechazo"));
        // The button brings no cell of its own, so the row must be current before it is pressed.
        v->setCurrentIndex(v->model()->index(fila, 0));
        w->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
        QVERIFY(!mensajes.boxes.isEmpty());   // the certifier's refusal, told by the certification
        QVERIFY(impresas.isEmpty());
        QVERIFY(listadas(v).contains(QStringLiteral("FEL-3")));
        // The state stays 0, so the invoice can be tried again later.
        QCOMPARE(sql(QStringLiteral("SELECT estadofel FROM facturas_enc WHERE serie = 'FEL' AND numero = 3")), QStringLiteral("0"));
    }

    void headerAndEmptyGridDoNothing()
    {
        auto w = abrir();
        auto* v = w->findChild<QTableView*>(QStringLiteral("vsData"));
        QHeaderView* h = v->horizontalHeader();
        // A real mouse event is sent here, unlike in dobleClic, because what counts is that the
        // grid does not take a double-click on its header for one on a row. The point lies five
        // pixels inside the second column.
        QTest::mouseDClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionPosition(1) + 5, h->height() / 2));
        // A user without unsigned invoices: an empty grid, and "Re Imprimir" does nothing.
        testsupport::entrar(QStringLiteral("caja1"));
        // Reloads the open window after the change of user, which shows that the list follows the
        // session and not the user who opened it.
        w->CargarFacturas();
        QCOMPARE(v->model()->rowCount(), 0);
        QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
        w->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
        // The user is global to the process, and the later tests need factura1's invoices in the
        // list.
        testsupport::entrar(QStringLiteral("factura1"));
        QCOMPARE(certificaciones(), 0);
        QVERIFY(impresas.isEmpty());
        QVERIFY(mensajes.boxes.isEmpty());
    }

    // An El Salvador installation lists the documents the authority has not accepted: none of FEL's.
    void elSalvadorListsItsOwnDocuments()
    {
        // The parameter may or may not exist already, so it is inserted or, failing that, updated.
        sql(QStringLiteral("INSERT INTO parametros (parametro, valor) VALUES ('FESV', 'S') ON CONFLICT (parametro) DO UPDATE SET valor = 'S'"));
        auto w = abrir();
        // Switched back as soon as the window has been opened and before any check can return;
        // otherwise the later tests would open under the El Salvador scheme.
        sql(QStringLiteral("UPDATE parametros SET valor = 'N' WHERE parametro = 'FESV'"));
        QVERIFY2(mensajes.boxes.isEmpty(), qPrintable(mensajes.lastText()));
        // Unsigned FEL invoices still exist at this point, so an empty grid shows that they are
        // kept out of this list.
        QCOMPARE(w->findChild<QTableView*>(QStringLiteral("vsData"))->model()->rowCount(), 0);
    }

    // Two sessions on one invoice: while another holds it this one is told so and sends nothing; once
    // the other has certified it, the next retry prints without a new request.
    void anotherSessionsRetryIsToldAndLaterPrints()
    {
        auto w = abrir();
        auto* v = w->findChild<QTableView*>(QStringLiteral("vsData"));
        // Plays the other session by writing its reservation on FEL-4, valid for one more minute
        // so that it is still in force at the click. If a row for the document exists already, it
        // is taken over.
        sql(QStringLiteral("INSERT INTO fel_reservas VALUES ('FAC', 'FEL', 4, 'otra', now() + interval '1 minute') "
                           "ON CONFLICT (tipodoc, serie, numero) DO UPDATE SET sesion = 'otra', hasta = EXCLUDED.hasta"));
        dobleClic(v, listadas(v).indexOf(QStringLiteral("FEL-4")));
        QCOMPARE(mensajes.lastText(), QStringLiteral("El documento se esta certificando en otra sesion, intente de nuevo"));
        QCOMPARE(certificaciones(), 0);
        QVERIFY(impresas.isEmpty());
        QVERIFY(listadas(v).contains(QStringLiteral("FEL-4")));

        // The other session's certification lands.
        sql(QStringLiteral("DELETE FROM fel_reservas WHERE serie = 'FEL' AND numero = 4"));
        // Writes what a finished certification leaves behind. The open window has not been
        // reloaded since, so FEL-4 is still in its grid and can be double-clicked again.
        sql(QStringLiteral("UPDATE facturas_enc SET estadofel = 1, cae = 'C0C0C0C0-0004-4E5F-8A9B-0C1D2E3F4A5B', idseriesat = 'C0C0C0C0', "
                           "idsat = '4', fechacertificacion = localtimestamp WHERE serie = 'FEL' AND numero = 4"));
        // Without this the notice from the first attempt would still be there and fail the next
        // check.
        mensajes.clear();
        dobleClic(v, listadas(v).indexOf(QStringLiteral("FEL-4")));
        QVERIFY2(mensajes.boxes.isEmpty(), qPrintable(mensajes.lastText()));
        // Still zero requests after both attempts: the first stopped at the reservation, and the
        // second found the invoice certified and went straight to printing.
        QCOMPARE(certificaciones(), 0);
        QCOMPARE(impresas, QStringList{"FEL-4"});
        QVERIFY(!listadas(v).contains(QStringLiteral("FEL-4")));
    }

    void rangeButtonOnlyForDevelopersAndCostaRica_data()
    {
        // Either condition is enough: being a developer, or the country "cr".
        QTest::addColumn<bool>("desarrollador");
        QTest::addColumn<QString>("pais");
        QTest::addColumn<bool>("visible");
        QTest::newRow("a clerk in Guatemala") << false << "gt" << false;
        QTest::newRow("a clerk in Costa Rica") << false << "cr" << true;
        QTest::newRow("a developer in Guatemala") << true << "gt" << true;
    }

    void rangeButtonOnlyForDevelopersAndCostaRica()
    {
        QFETCH(bool, desarrollador);
        QFETCH(QString, pais);
        QFETCH(bool, visible);
        QCOMPARE(CertificacionRango::Visible(desarrollador, pais), visible);
    }

    // RQNV 1 to 3 with 2 refused by the certifier: 1 and 3 print; No, an empty range, or last < first do nothing.
    void rangeCertifiesAndPrintsEachNumber_data()
    {
        // certificadas lists the numbers that reached the certifier, refused ones included;
        // impresas lists those that went on to print. An empty pregunta means that the
        // confirmation must not be asked. From 1 to 3 the question counts 3 - 1 + 1 = 3 invoices.
        QTest::addColumn<QStringList>("respuestas");
        QTest::addColumn<bool>("si");
        QTest::addColumn<QStringList>("certificadas");
        QTest::addColumn<QStringList>("impresas");
        QTest::addColumn<QString>("pregunta");
        const QString p3 = QStringLiteral("Se certificaran 3 facturas de la serie RQNV. Desea continuar?");
        QTest::newRow("1 to 3, 2 refused") << QStringList{"1", "3"} << true << QStringList{"1", "2", "3"} << QStringList{"1", "3"} << p3;
        QTest::newRow("No certifies nothing") << QStringList{"1", "3"} << false << QStringList{} << QStringList{} << p3;
        QTest::newRow("empty answers") << QStringList{"", ""} << true << QStringList{} << QStringList{} << "";
        QTest::newRow("last below first") << QStringList{"3", "1"} << true << QStringList{} << QStringList{} << "";
    }

    void rangeCertifiesAndPrintsEachNumber()
    {
        QFETCH(QStringList, respuestas);
        QFETCH(bool, si);
        QFETCH(QStringList, certificadas);
        // This local hides the class member of the same name; the prints of this test are
        // collected in hechas.
        QFETCH(QStringList, impresas);
        QFETCH(QString, pregunta);
        QStringList vistas, hechas;
        CertificacionRango::Servicios s;
        // A call with another type, series or flag is refused and not written down, so it shows up
        // as a missing number in the comparison.
        s.certificar = [&vistas](const QString& tipo, const QString& serie, int n, short f) {
            if (tipo != QLatin1String("FAC") || serie != QLatin1String("RQNV") || f != 0) return short(0);
            vistas << QString::number(n);
            // Refuses number 2 and accepts the others. Number 3 must still be tried, so one
            // refusal does not end the range.
            return short(n == 2 ? 0 : -1);
        };
        s.imprimir = [&hechas](const QString& serie, int n) {
            if (serie == QLatin1String("RQNV")) hechas << QString::number(n);
        };
        // The answers are queued in the order of the two input boxes, first number and then last.
        for (const QString& r : respuestas) mensajes.answerInput(r);
        mensajes.answer(si ? ui::Answer::Yes : ui::Answer::No);
        CertificacionRango::Certificar(s);
        QCOMPARE(vistas, certificadas);
        QCOMPARE(hechas, impresas);
        const bool preguntada = !pregunta.isEmpty();
        // The two input boxes count as boxes too: three in all when the confirmation is asked, two
        // when the range is empty or reversed.
        QCOMPARE(mensajes.boxes.size(), 2 + (preguntada ? 1 : 0));
        if (preguntada) QCOMPARE(mensajes.lastText(), pregunta);
        // In the rows that never ask, the Yes is left unused, and it must not answer a question of
        // the next run.
        mensajes.answers.clear();
    }

    // The program's own range routine against the simulator: RQNV-1 was certified before (printed without a
    // request), RQNV-2 is refused, RQNV-3 certified now; 1 and 3 print on the 249 layout, three sets each.
    void rangeAgainstTheCertifier()
    {
        // Copies of FEL-7..9 under the range's series, on the 249 layout.
        const auto copia = [](const char* tabla, const QString& cambios, const QString& donde) {
            // Copies a row through JSON: the columns named in cambios take the new values and the
            // others keep theirs. The three texts go into one arg call, which fills them in a
            // single pass, so a percent sign inside one is not taken for a placeholder.
            sql(QStringLiteral("INSERT INTO %1 SELECT (jsonb_populate_record(t, '%2'::jsonb)).* FROM %1 t WHERE %3")
                    .arg(QLatin1String(tabla), cambios, donde));
        };
        // The checklist is turned off so that no pick list joins the captured jobs; the count of
        // six further down depends on it.
        copia("series_facturas", QStringLiteral(R"({"serie": "RQNV", "eserie": "RQNV", "formato": 249, "checklist": "N"})"),
              QStringLiteral("serie = 'FEL'"));
        // The clerk may certify the new series as he may FEL.
        copia("series_facturas_usuarios", QStringLiteral(R"({"serie": "RQNV"})"), QStringLiteral("serie = 'FEL'"));
        // Number n is copied from FEL n + 6, so RQNV-1 comes from FEL-7 and RQNV-3 from FEL-9.
        // Each header goes in before its lines.
        for (int n = 1; n <= 3; ++n) {
            const QString cambios = QStringLiteral(R"({"serie": "RQNV", "numero": %1})").arg(n);
            const QString donde = QStringLiteral("serie = 'FEL' AND numero = %1").arg(n + 6);
            copia("facturas_enc", cambios, donde);
            // The lines are copied with their columns spelled out. idtabla is not among them, so
            // the copies do not repeat the ids of the original lines.
            sql(QStringLiteral("INSERT INTO facturas_det (serie, numero, linea, idpresentacion, idarticulo, descripcion, presentacion, idlote, "
                               "idbodega, cantidad, precio, subtotal, iva, total, costo) SELECT 'RQNV', %1, linea, idpresentacion, idarticulo, "
                               "descripcion, presentacion, idlote, idbodega, cantidad, precio, subtotal, iva, total, costo FROM facturas_det "
                               "WHERE %2")
                    .arg(n)
                    .arg(donde));
        }
        sql(QStringLiteral("UPDATE facturas_enc SET estadofel = 1, cae = 'D0D0D0D0-0001-4E5F-8A9B-0C1D2E3F4A5B', idseriesat = 'D0D0D0D0', "
                           "idsat = '1', fechacertificacion = localtimestamp WHERE serie = 'RQNV' AND numero = 1"));
        // The refusal falls on the first request sent. RQNV-1 is already certified and sends none,
        // so RQNV-2 gets it and RQNV-3 goes through.
        simuladorfel::fallo(QStringLiteral("certificacion"), QStringLiteral("rechazo"));
        mensajes.answerInput(QStringLiteral("1"));
        mensajes.answerInput(QStringLiteral("3"));
        mensajes.answer(ui::Answer::Yes);
        print::JobCapture capture;
        CertificacionRango::Certificar();
        QCOMPARE(certificaciones(), 2);
        // Two invoices printed with three sets each make six jobs; the refused RQNV-2 adds none.
        QCOMPARE(capture.count(), 6);
        QStringList impresasRango;
        // Looks only at the sets marked ORIGINAL, so each invoice is named once, in printing
        // order.
        for (const auto& j : capture.jobs())
            if (j.recorder->findText(QStringLiteral("ORIGINAL"))) impresasRango << j.recorder->findTextStartingWith(QStringLiteral("RQNV-"))->text;
        QCOMPARE(impresasRango, (QStringList{"RQNV-1", "RQNV-3"}));
        QCOMPARE(sql(QStringLiteral("SELECT string_agg(numero || ':' || estadofel, ',' ORDER BY numero) FROM facturas_enc WHERE serie = 'RQNV'")),
                 QStringLiteral("1:1,2:0,3:1"));
        mensajes.answers.clear();
    }

    void cleanupTestCase()
    {
        // The replaced service captures this object, so the real ones go back before it is
        // destroyed; servicios() is shared beyond it.
        frmMov_FacturasSinFirma::servicios() = original;
    }
};

// A full QApplication is needed here, because the tests open real windows and click in them.
QTEST_MAIN(tst_FacturasSinFirma)
#include "tst_facturassinfirma.moc"
