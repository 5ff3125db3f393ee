/*
 * Checks the shared report window and its helper functions against one three-row statement, so the
 * expected figures below can be worked out from that query alone. A small subclass builds the
 * window's controls and leaves its pickers as replaceable callbacks. The window tests each create
 * a window, install the callbacks, save dialog or opener they need, trigger an action, and then
 * read the outcome from the widgets, the recorded messages or the workbook read back from disk.
 * The save dialog and the opener are set outside the window, so they outlive it and are reset
 * after each test.
 */
#include "base/globales.h"
#include "platform/abrir.h"
#include "platform/xlsx.h"
#include "print/report/excel.h"
#include "reports/reportecomun.h"
#include "reports/ventanareporte.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"
#include "ui/consulta.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace reports;

namespace {

// Three invoices: a code with leading zeros, a date, an amount (numeric) and a credit flag.
db::Statement facturas()
{
    // With n running from 1 to 3, Fecha goes from 2 to 4 March 2024, Total is 10.25, 20.50 and
    // 30.75 (61.50 together), and CREDITO is 1, 0, 1. The quoted aliases keep their mixed case in
    // PostgreSQL; the workbook headings checked below depend on it.
    return db::Statement::sql(QStringLiteral(
        "SELECT 'A'::text AS \"Serie\", n AS \"Numero\", DATE '2024-03-01' + n AS \"Fecha\", lpad(n::text, 5, '0') AS \"TNIT\", "
        "(n * 10.25)::numeric(12,2) AS \"Total\", (n % 2) AS \"CREDITO\" FROM generate_series(1, $1) AS n"))
        .bind(db::Value::integer(3));
}

// Both pickers are looked up through the captured window when they are called, not when they are
// registered, so a test may assign buscador or selectorSeries after construction. Left unassigned,
// they answer nullptr and open nothing.
class Ventana : public VentanaReporte {
public:
    Ventana()
    {
        vInicial = new QLineEdit(this);
        vInicial->setObjectName(QStringLiteral("vInicial"));
        vInicialN = new QLabel(this);
        vInicialN->setObjectName(QStringLiteral("vInicialN"));
        // The look-ups stand in for the real pickers; each test says what they do.
        const ui::MostrarConsulta abrir = [this](ui::ProtocoloConsulta p) { return buscador ? buscador(std::move(p)) : nullptr; };
        // The 5 is the query type that reaches the picker as p.tipo. The last argument is the
        // check run when the box is left: it receives the code box and its name label, and returns
        // whether the code was accepted.
        registrarCodigo(vInicial, vInicialN, ui::Busqueda{abrir, 5}, [](QWidget* codigo, QWidget* nombre) {
            auto* c = static_cast<QLineEdit*>(codigo);
            auto* n = static_cast<QLabel*>(nombre);
            // Only 015 is a known code here. Anything else empties both the code and the name, so
            // a rejected entry can't leave the previous name beside it.
            if (c->text() == QStringLiteral("015")) {
                n->setText(QStringLiteral("JUAN PEREZ"));
                return true;
            }
            c->clear();
            n->clear();
            return false;
        });
        // Tests reach this box by its object name, both through findChild and through fecha(), so
        // the two spellings must stay equal.
        crearFecha(QStringLiteral("fInicial"), QDate(2024, 3, 1));
        crearSeries(QStringLiteral("Sleccionar Series"), [this](ui::ProtocoloConsulta p) { return selectorSeries ? selectorSeries(std::move(p)) : nullptr; });
        crearTipos({QStringLiteral("01 - DETALLADO"), QStringLiteral("02 - RESUMIDO POR VENDEDOR")});
        crearGrilla();
        crearAvance();
    }
    QLineEdit* vInicial;
    QLabel* vInicialN;
    ui::MostrarConsulta buscador, selectorSeries;
};

}  // namespace

class tst_VentanaReporte : public QObject {
    Q_OBJECT

    QTemporaryDir tmp;

private slots:
    // The statement reads generate_series and no table, so one fresh database serves the whole run
    // and no test depends on rows left by another.
    void initTestCase() { testsupport::freshDatabase(); }

    void cleanup()
    {
        // Qt Test calls cleanup after each test function, even a failed one. The installed
        // callbacks capture locals of the test by reference, so leaving them in place would let a
        // later call reach variables that no longer exist.
        print::report::setSaveDialog({});
        platform::FijarAbridor({});
    }

    void readsTypeAndCurrencyFromTheirRows()
    {
        QCOMPARE(codigoTipo(QStringLiteral("01 - DETALLADO")), QStringLiteral("01"));
        // A row with two separators still yields the part before the first one.
        QCOMPARE(codigoTipo(QStringLiteral("13 - HONDURAS - DETALLADO")), QStringLiteral("13"));
        // A code shorter than five characters: trimmed for the invoicing report, sent padded elsewhere.
        QCOMPARE(codigoMoneda(QStringLiteral("GTQ   - QUETZALES"), true), QStringLiteral("GTQ"));
        // Without trimming, the code is the first five characters: GTQ and two of the three blanks
        // that precede the dash.
        QCOMPARE(codigoMoneda(QStringLiteral("GTQ   - QUETZALES"), false), QStringLiteral("GTQ  "));
    }

    void fillsTheCommonHeader()
    {
        Sesion::gNomCorp = QStringLiteral("Distribuidora de Prueba, S.A.");
        Sesion::gIdUsuario = QStringLiteral("jlopez");
        print::report::Report r(QStringLiteral("arRep_Prueba"));
        // The captions all start as the same placeholder, so a control that was filled can be told
        // from one that was left alone.
        for (const char* n : {"NomCorp", "lRangos", "lTipo", "lReporte", "lUsuario"}) {
            print::report::Control c;
            c.name = QString::fromLatin1(n);
            c.caption = QStringLiteral("placeholder");
            r.reportHeader().add(c);
        }
        print::report::Control logo;
        logo.name = QStringLiteral("LogCorp");
        logo.kind = print::report::ControlKind::Image;
        r.reportHeader().add(logo);
        // The second member is left empty, and the lReporte check below expects its placeholder to
        // survive because of that. The range checks skip the month text and look only at the day,
        // the year and the blanks around them.
        llenarEncabezado(r, Encabezado{QStringLiteral("015 - JUAN PEREZ"), {}, QDate(2024, 3, 1), QDate(2024, 3, 31)});
        QCOMPARE(r.control(QStringLiteral("NomCorp")).caption, Sesion::gNomCorp);
        // Two blanks after "DE:", two before "A:" and two after it.
        QVERIFY(r.control(QStringLiteral("lRangos")).caption.startsWith(QStringLiteral("DE:  01-")));
        QVERIFY(r.control(QStringLiteral("lRangos")).caption.contains(QStringLiteral("-2024  A:  31-")));
        QVERIFY(r.control(QStringLiteral("lRangos")).caption.endsWith(QStringLiteral("-2024")));
        QCOMPARE(r.control(QStringLiteral("lTipo")).caption, QStringLiteral("015 - JUAN PEREZ"));
        QCOMPARE(r.control(QStringLiteral("lReporte")).caption, QStringLiteral("placeholder"));  // kept unless retitled
        QCOMPARE(r.control(QStringLiteral("lUsuario")).caption, QStringLiteral("jlopez"));
        QVERIFY(!r.control(QStringLiteral("LogCorp")).picture.isNull());
    }

    void statementFeedsALayout()
    {
        auto r = std::make_shared<print::report::Report>(QStringLiteral("arRep_Prueba"));
        r->setSource(fuente(facturas()));
        // The detail and the footer are given a height of their own, since the total is looked for
        // among the printed items and not just in the control.
        r->detail().height = 200;
        print::report::Control total;
        total.name = QStringLiteral("fTotal");
        total.kind = print::report::ControlKind::Summary;
        total.scope = print::report::Scope::Report;
        total.dataField = QStringLiteral("TOTAL");  // read without regard to case
        total.outputFormat = QStringLiteral("#,##0.00");
        r->reportFooter().height = 200;
        r->reportFooter().add(total);
        QVERIFY(r->run());
        QCOMPARE(r->columns().size(), 6);
        bool found = false;
        // Only the first page is searched, which is enough for three short rows. The found flag
        // matters: without it the test would pass when the footer was not printed at all, because
        // the comparison inside the loop would never run.
        for (const auto& s : r->pages().pages[0].sections)
            for (const auto& it : s.items)
                if (it.name == QStringLiteral("fTotal")) {
                    QCOMPARE(it.text, QStringLiteral("61.50"));
                    found = true;
                }
        QVERIFY(found);
    }

    void codeBoxesOpenThePickerAndValidateOnLeaving()
    {
        Ventana w;
        w.show();
        QList<int> modos;
        QList<QWidget*> origenes;
        // Stands for a picker that answers at once: it writes the code and the name into the two
        // destination widgets carried by the request and returns no window. The type and the
        // origin of each request are kept for the checks below.
        w.buscador = [&](ui::ProtocoloConsulta p) -> QWidget* {
            origenes << p.origen.data();
            modos << p.tipo;
            ui::ponerTexto(p.txtDestino, QStringLiteral("015"));
            ui::ponerTexto(p.objDestino, QStringLiteral("JUAN PEREZ"));
            return nullptr;
        };
        // Releasing F1 and double-clicking are two ways to the same picker, so two requests of
        // type 5 are expected, both naming the window, not the code box, as their origin.
        QTest::keyRelease(w.vInicial, Qt::Key_F1);
        QTest::mouseDClick(w.vInicial, Qt::LeftButton);
        QCOMPARE(modos, (QList<int>{5, 5}));
        QCOMPARE(origenes, (QList<QWidget*>{&w, &w}));
        QCOMPARE(w.vInicialN->text(), QStringLiteral("JUAN PEREZ"));

        w.vInicial->setFocus();
        w.vInicial->setText(QStringLiteral("999"));
        // QLineEdit doesn't emit editingFinished when its text is set from code, so the signal is
        // raised by hand to run the check that leaving the box would run.
        emit w.vInicial->editingFinished();
        QCOMPARE(w.vInicial->text(), QString());
        QCOMPARE(w.vInicialN->text(), QString());
        w.vInicial->setText(QStringLiteral("015"));
        emit w.vInicial->editingFinished();
        QCOMPARE(w.vInicialN->text(), QStringLiteral("JUAN PEREZ"));
    }

    void seriesButtonKeepsTheChosenList()
    {
        Ventana w;
        QCOMPARE(w.series(), QString());  // every series
        // The picker hands its choice back as a tag on the series button, and series() returns
        // that text once the click has finished. Before any choice it returns an empty string.
        w.selectorSeries = [](ui::ProtocoloConsulta p) -> QWidget* {
            ui::setTag(p.botonSeleccion, QStringLiteral("A,FACE1"));
            return nullptr;
        };
        w.findChild<QPushButton*>(QStringLiteral("cmdSeries"))->click();
        QCOMPARE(w.series(), QStringLiteral("A,FACE1"));
        // The type list starts on its first row, 01 - DETALLADO, so tipo() gives 01 with no
        // selection made.
        QCOMPARE(w.tipo(), QStringLiteral("01"));
        QCOMPARE(w.fecha(QStringLiteral("fInicial")), std::optional<QDate>(QDate(2024, 3, 1)));
        // 31 February has the right shape but is no real date, so fecha() must give an empty
        // optional and not a neighbouring day.
        w.findChild<QLineEdit*>(QStringLiteral("fInicial"))->setText(QStringLiteral("31-02-2024"));
        QVERIFY(!w.fecha(QStringLiteral("fInicial")));
    }

    void gridCopyOpensTheChosenColumns()
    {
        Ventana w;
        QString abierto;
        // Takes the place of opening the workbook in another program: it keeps the path and
        // reports success.
        platform::FijarAbridor([&](const QString& p) {
            abierto = p;
            return true;
        });
        // From grid column 2 (the first result column left out), column C of the sheet as text.
        QVERIFY(w.CopiarGrillaExcel(facturas(), 2, -1, {QStringLiteral("C")}));
        QCOMPARE(abierto, w.ultimoLibro());
        QCOMPARE(w.grilla()->rowCount(), 3);
        const auto rows = platform::readXlsx(abierto);
        // One heading row and three data rows, so rows[3] is the row for n = 3, with 3 * 10.25 =
        // 30.75.
        QCOMPARE(rows.size(), 4);
        QCOMPARE(rows[0], (QStringList{"Numero", "Fecha", "TNIT", "Total", "CREDITO"}));
        QCOMPARE(rows[1][2], QStringLiteral("00001"));
        QCOMPARE(rows[3][3], QStringLiteral("30.75"));

        // Type 02's form: from column 1 to the column before the last.
        QVERIFY(w.CopiarGrillaExcel(facturas(), 1, 5, {QStringLiteral("A")}));
        QCOMPARE(platform::readXlsx(abierto = w.ultimoLibro()).value(0), (QStringList{"Serie", "Numero", "Fecha", "TNIT", "Total"}));
        QFile::remove(abierto);
    }

    void cellByCellWorkbook()
    {
        testsupport::MessageRecorder mensajes;
        Ventana w;
        LibroCeldas libro;
        libro.titulos = QStringList{"Serie", "Numero", "Fecha", "Nit", "Tipo", "Total"};
        // Writes one record into sheet row f. Values passed as variants keep their number or date
        // type, while TNIT goes in as text so that its leading zeros survive. The credit flag
        // becomes a word: 1 gives CREDITO, and 0 gives CONTADO.
        libro.fila = [](platform::Xlsx& x, int f, const db::RecordSet& rs) {
            x.set(f, 0, rs.text(QStringLiteral("Serie")));
            x.set(f, 1, rs.field(QStringLiteral("Numero")).toVariant());
            x.set(f, 2, rs.field(QStringLiteral("Fecha")).toVariant());
            x.set(f, 3, rs.text(QStringLiteral("TNIT")));
            x.set(f, 4, rs.field(QStringLiteral("CREDITO")).toInt() == 1 ? QStringLiteral("CREDITO") : QStringLiteral("CONTADO"));
            x.set(f, 5, rs.field(QStringLiteral("Total")).toVariant());
        };
        libro.formatos = {{QStringLiteral("C:C"), QStringLiteral("[$-409]d/mmm/yy;@")}, {QStringLiteral("F:F"), QStringLiteral("#,##0.00_);(#,##0.00)")}};

        // Cancelled: nothing runs and nothing is said.
        print::report::setSaveDialog([](const QString&, const QString&) { return std::nullopt; });
        QVERIFY(!w.ExportarCeldas(QStringLiteral("Descuentos Resumido por Factura"), facturas(), libro));
        QVERIFY(mensajes.boxes.isEmpty());
        // The progress label still shows its starting text, which proves that the cancelled export
        // never reached the rows.
        QCOMPARE(w.findChild<QLabel*>(QStringLiteral("lblExport"))->text(), QStringLiteral("x de xxxxx"));

        QString filtro, propuesto;
        // The path has no extension, yet the file is read back with .xlsx added: the export
        // completes the name the dialog returned.
        const QString base = tmp.filePath(QStringLiteral("Descuentos"));
        print::report::setSaveDialog([&](const QString& p, const QString& f) -> std::optional<QString> {
            propuesto = p;
            filtro = f;
            return base;
        });
        QVERIFY(w.ExportarCeldas(QStringLiteral("Descuentos Resumido por Factura"), facturas(), libro));
        QCOMPARE(propuesto, QStringLiteral("Descuentos Resumido por Factura"));
        QCOMPARE(filtro, QStringLiteral("Excel 2007 Workbook (*.xlsx)"));
        QCOMPARE(w.findChild<QLabel*>(QStringLiteral("lblExport"))->text(), QStringLiteral("3 de 3"));
        QCOMPARE(mensajes.lastTitle(), QStringLiteral("Info"));
        QCOMPARE(mensajes.lastText(), QStringLiteral("Archivo Generado"));
        const auto rows = platform::readXlsx(base + QStringLiteral(".xlsx"));
        QCOMPARE(rows.size(), 4);
        QCOMPARE(rows[0], libro.titulos);
        // The date reads back as its stored day number, since the column format changes only what
        // is displayed: 1 March 2024 is 45352, so the first row's 2 March is 45353.
        QCOMPARE(rows[1], (QStringList{"A", "1", "45353", "00001", "CREDITO", "10.25"}));
        QCOMPARE(rows[2][4], QStringLiteral("CONTADO"));
    }

    void gridFileShowsCancelAsAnError()
    {
        testsupport::MessageRecorder mensajes;
        Ventana w;
        print::report::setSaveDialog([](const QString&, const QString&) { return std::nullopt; });
        // Unlike the cell-by-cell export, this one answers a cancelled dialog with an Error
        // message. The grid stays empty as well, so the statement's rows were not loaded.
        QVERIFY(!w.GuardarGrilla(QStringLiteral("Reporte de Facturacion"), facturas()));
        QCOMPARE(mensajes.lastTitle(), QStringLiteral("Error"));
        QCOMPARE(w.grilla()->rowCount(), 0);

        // This time the name already ends in .xlsx and is read back unchanged, so the extension
        // must not be added twice.
        const QString base = tmp.filePath(QStringLiteral("Reporte de Facturacion.xlsx"));
        print::report::setSaveDialog([&](const QString&, const QString&) -> std::optional<QString> { return base; });
        // Grid column 3 is the date column, shown in its display format.
        QVERIFY(w.GuardarGrilla(QStringLiteral("Reporte de Facturacion"), facturas(), {{3, QStringLiteral("DD-MMM-YYYY HH:MM:SS")}, {5, QStringLiteral("##,##0.00")}}));
        QCOMPARE(mensajes.lastText(), QStringLiteral("Archivo Generado"));
        const auto rows = platform::readXlsx(base);
        QCOMPARE(rows.size(), 4);
        QCOMPARE(rows[0][0], QStringLiteral("Serie"));
        QVERIFY2(rows[1][2].endsWith(QStringLiteral("2024 00:00:00")), qPrintable(rows[1][2]));
        QCOMPARE(rows[1][4], QStringLiteral("10.25"));
    }
};

// The test class is declared in this source file, so its moc output has to be included after it,
// or its meta-object code would be missing at link time.
QTEST_MAIN(tst_VentanaReporte)
#include "tst_ventanareporte.moc"
