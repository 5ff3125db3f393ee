// The invoice query window, the invoice view and the legacy exchange-invoice reprint: searches and their
// refusals, the mail mark, the tools shown by FESv, a double-click that reprints, what the layout prints
// for a branch, a legend and a cancelled invoice, and the view's load and reload.
#include "base/globales.h"
#include "layouts/arfacturanorvesta.h"
#include "print/report/output.h"
#include "print/report/pages.h"
#include "print/report/preview.h"
#include "reprint/frmcon_facturas.h"
#include "reprint/frmcon_facturasdata.h"
#include "reprint/registro.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"
#include "ui/consulta.h"

#include <QAction>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>
#include <QFile>
#include <QtTest>

using layouts::arFacturaNorvesta;

namespace {

QString q(const QString& s)
{
    return testsupport::sql(s);
}

// An empty result means that no samples are wanted. Both writers below return at once in that
// case, so tests may call them unconditionally.
QString carpetaMuestras()
{
    return qEnvironmentVariable("MV_SCREENSHOT_DIR");
}

void guardarPantalla(QWidget* w, const QString& nombre)
{
    const QString carpeta = carpetaMuestras();
    if (carpeta.isEmpty()) return;
    QDir().mkpath(carpeta);
    // Lets pending layout and paint events run first. A window shown a moment ago could otherwise
    // be grabbed half drawn.
    QCoreApplication::processEvents();
    w->grab().save(carpeta + QLatin1Char('/') + nombre + QStringLiteral(".png"));
}

// Writes the pages already laid out and doesn't run the report again, so the PDF holds the run
// that the test checked.
void guardarReporte(const print::report::Report& r, const QString& nombre)
{
    const QString carpeta = carpetaMuestras();
    if (carpeta.isEmpty()) return;
    QDir().mkpath(carpeta);
    print::report::exportPdf(r.pages(), carpeta + QLatin1Char('/') + nombre + QStringLiteral(".pdf"));
}

// Every text the run laid out, by control name.
QMultiMap<QString, QString> textos(const print::report::Report& r)
{
    // Keeps every occurrence from all pages. For a repeated name value() returns the text inserted
    // last, so on a control of the invoice lines it gives the last line. Use values() when any of
    // the lines will do.
    QMultiMap<QString, QString> t;
    for (const auto& p : r.pages().pages)
        for (const auto& s : p.sections)
            for (const auto& i : s.items)
                if (i.kind == print::report::Item::Kind::Text) t.insert(i.name, i.text);
    return t;
}

// The grid returns a null item for a cell that was never filled, which reads here as an empty
// text.
QString celda(QTableWidget* g, int fila, int col)
{
    const QTableWidgetItem* it = g->item(fila, col);
    return it ? it->text() : QString();
}

}  // namespace

// The database is built once for all tests, so a test that adds a setting removes it again. The
// message recorder collects the boxes and supplies the input the reprint asks for, so nothing
// waits for a user.
class tst_frmCon_Facturas : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder messages;

    // Prepares a query window as if the user had picked a series and the year 2018. The tag is
    // what the search takes as the chosen series, so the text alone isn't enough; both are set to
    // keep them in step. The caller owns the window, which isn't shown.
    std::unique_ptr<frmCon_Facturas> consulta(const QString& serie)
    {
        auto w = std::make_unique<frmCon_Facturas>();
        auto* s = w->findChild<QLineEdit*>(QStringLiteral("Serie"));
        ui::setTag(s, serie);
        s->setText(serie);
        w->findChild<QDateEdit*>(QStringLiteral("fInicial"))->setDate(QDate(2018, 1, 1));
        w->findChild<QDateEdit*>(QStringLiteral("fFinal"))->setDate(QDate(2018, 12, 31));
        return w;
    }

    // Goes through the Return key, as a user would, so the key handling is tested together with
    // the search.
    void buscar(frmCon_Facturas* w, const QString& texto)
    {
        auto* c = w->findChild<QLineEdit*>(QStringLiteral("Consulta"));
        c->setText(texto);
        QTest::keyClick(c, Qt::Key_Return);
    }

private slots:
    // The company's values have to be in the session before a layout is first filled, since a
    // reprint without a branch shows them in its own header.
    void initTestCase()
    {
        testsupport::freshDatabase();
        QFile f(QStringLiteral(MV_FIXTURES_DIR "/reprint/450_reimpresion.sql"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        q(QString::fromUtf8(f.readAll()));
        Sesion::gIdAgencia = QStringLiteral("gt");
        Sesion::gIdInstalacion = 1;
        // The company as the login loads it: the designer's own issuer block.
        Sesion::gNomCorp = QStringLiteral("EMPRESA DE PRUEBA, S.A.");
        Sesion::gDir1 = QStringLiteral("DIRECCION 1");
        Sesion::gDir2 = QStringLiteral("DIRECCION 2");
        Sesion::gTel = QStringLiteral("2222-0000");
        reprint::Registrar();
    }

    // Signs in as admin every time because some tests change to a user with fewer rights, and
    // clears the boxes so that isEmpty() speaks of the current test only.
    void init()
    {
        messages.clear();
        testsupport::entrar(QStringLiteral("admin"));
    }

    // The layout is one shared instance. Left open, it would be refilled by the next test instead
    // of starting with a window of its own.
    void cleanup()
    {
        print::report::Instance<arFacturaNorvesta>()->close();
    }

    // The two refusals treat the grid differently: a missing series leaves the rows alone, a text
    // that is too short empties them. The first search puts two rows there so that both effects
    // can be seen.
    void searchRefusesWithoutSeriesOrText()
    {
        auto w = consulta(QStringLiteral("NVA"));
        buscar(w.get(), QStringLiteral("martillo"));
        auto* g = w->findChild<QTableWidget*>(QStringLiteral("vsData"));
        QCOMPARE(g->rowCount(), 2);

        // Without a series the grid keeps what it had.
        ui::setTag(w->findChild<QLineEdit*>(QStringLiteral("Serie")), QString());
        buscar(w.get(), QStringLiteral("martillo"));
        QCOMPARE(messages.lastText(), QStringLiteral("Debe seleccionar una serie"));
        QCOMPARE(g->rowCount(), 2);

        ui::setTag(w->findChild<QLineEdit*>(QStringLiteral("Serie")), QStringLiteral("NVA"));
        // One letter between blanks, and blanks alone: both are three characters long, so the
        // outer blanks mustn't count. The first round is the one that shows the grid being
        // emptied, as the second already starts from zero rows.
        for (const QString& corto : {QStringLiteral(" m "), QStringLiteral("   ")}) {
            messages.clear();
            buscar(w.get(), corto);
            QCOMPARE(messages.lastTitle(), QStringLiteral("Error"));
            QCOMPARE(messages.lastText(), QStringLiteral("Ingrese un dato para consulta"));
            QCOMPARE(g->rowCount(), 0);
        }
    }

    // The quote must reach the database as part of the text and not end a string in the query. The
    // search is typed in small letters and the customer is stored in capitals, so it also proves
    // that case is ignored.
    void searchFindsByNameWithAQuoteInTheSeriesAndRange()
    {
        auto w = consulta(QStringLiteral("NVA"));
        buscar(w.get(), QStringLiteral("o'brien"));
        auto* g = w->findChild<QTableWidget*>(QStringLiteral("vsData"));
        QCOMPARE(g->rowCount(), 2);
        QCOMPARE(celda(g, 0, 1), QStringLiteral("NVA"));
        QCOMPARE(celda(g, 0, 2), QStringLiteral("1"));
        QCOMPARE(celda(g, 0, 3), QStringLiteral("NVA-1"));
        QCOMPARE(celda(g, 0, 5), QStringLiteral("FERRETERIA EL MARTILLO O'BRIEN"));
        QCOMPARE(celda(g, 0, 6), QStringLiteral("Q"));
        QCOMPARE(celda(g, 0, 7), QStringLiteral("60.00"));
        QCOMPARE(celda(g, 0, 8), QStringLiteral("V"));
        QVERIFY(messages.boxes.isEmpty());
        w->show();
        guardarPantalla(w.get(), QStringLiteral("frmCon_Facturas"));

        // A range given backwards is sent as it is and finds nothing; so does a series the user may not use.
        w->findChild<QDateEdit*>(QStringLiteral("fFinal"))->setDate(QDate(2017, 1, 1));
        buscar(w.get(), QStringLiteral("o'brien"));
        QCOMPARE(g->rowCount(), 0);
        // Signs in before building a second window, so the whole window works under the restricted
        // user. The same search that found two rows must now find none.
        testsupport::entrar(QStringLiteral("ventas2"));
        auto w2 = consulta(QStringLiteral("NVA"));
        buscar(w2.get(), QStringLiteral("o'brien"));
        QCOMPARE(w2->findChild<QTableWidget*>(QStringLiteral("vsData"))->rowCount(), 0);
    }

    // The mark is an empty enviada. Selecting the first row and triggering the action must clear
    // it on invoice 1 and leave invoice 2 as it was.
    void sendMarksOnlyTheSelectedInvoice()
    {
        auto w = consulta(QStringLiteral("NVA"));
        buscar(w.get(), QStringLiteral("martillo"));
        auto* g = w->findChild<QTableWidget*>(QStringLiteral("vsData"));
        g->setCurrentCell(0, 1);
        w->findChild<QAction*>(QStringLiteral("E"))->trigger();
        QCOMPARE(messages.lastText(), QStringLiteral("Factura marcada para re envio de correo"));
        // Both invoices of the series are read in one text ordered by number, so "1:true,2:false"
        // proves the change and its limit together.
        QCOMPARE(q(QStringLiteral("SELECT string_agg(numero || ':' || (enviada IS NULL), ',' ORDER BY numero) FROM facturas_enc WHERE serie = 'NVA'")),
                 QStringLiteral("1:true,2:false"));

        // With no row there is nothing to mark.
        messages.clear();
        buscar(w.get(), QStringLiteral("nadie asi"));
        w->findChild<QAction*>(QStringLiteral("E"))->trigger();
        QVERIFY(messages.boxes.isEmpty());
    }

    void sendAndExportAreShownOnlyWithFESv()
    {
        // Builds a new window on each call, so that the setting is read afresh. An action's
        // visibility is its own property and can be asked without showing the window.
        auto visibles = [] {
            frmCon_Facturas w;
            QStringList v;
            for (const char* k : {"E", "A", "S"})
                if (w.findChild<QAction*>(QLatin1String(k))->isVisible()) v << QLatin1String(k);
            return v.join(QLatin1Char(','));
        };
        QCOMPARE(visibles(), QStringLiteral("S"));
        q(QStringLiteral("INSERT INTO parametros (parametro, valor) VALUES ('FESv', 'S')"));
        QCOMPARE(visibles(), QStringLiteral("E,A,S"));
        // The other tests share this database and expect it without the setting.
        q(QStringLiteral("DELETE FROM parametros WHERE parametro = 'FESv'"));
    }

    void doubleClickReprintsAPreChangeInvoiceWithItsBranch()
    {
        auto w = consulta(QStringLiteral("NVA"));
        buscar(w.get(), QStringLiteral("martillo"));
        auto* g = w->findChild<QTableWidget*>(QStringLiteral("vsData"));
        g->setCurrentCell(0, 1);
        // The answer has to be waiting before the double-click, because the legend is asked for
        // and answered inside that call. "2" is the original, as the check on lblOriginal shows.
        messages.answerInput(QStringLiteral("2"));
        w->vsData_DblClick();
        // Fetches the shared instance that the reprint filled, since the handler itself returns
        // nothing to look at.
        auto r = print::report::Instance<arFacturaNorvesta>();
        QVERIFY(r->preview());
        const auto t = textos(*r);
        QCOMPARE(t.value(QStringLiteral("SucursalNombre")), QStringLiteral("SUCURSAL OCCIDENTE"));
        QCOMPARE(t.value(QStringLiteral("Patente")), QString());
        QCOMPARE(t.value(QStringLiteral("lblOriginal")), QStringLiteral("ORIGINAL"));
        QCOMPARE(t.value(QStringLiteral("fNumero")), QStringLiteral("1"));

        // A double-click on a grid that holds no invoice does nothing.
        messages.clear();
        // With no rows there is no invoice to read, so the handler must leave before asking for a
        // legend.
        g->setRowCount(0);
        w->vsData_DblClick();
        QVERIFY(messages.boxes.isEmpty());
    }

    // anterior picks the branch of the header: 56 prints "SUCURSAL ORIENTE", 50 "SUCURSAL CENTRAL"
    // and 0 none. The legend follows its own rule: 5 is copy 3, the legend less 2, while 0, 1 and
    // 6 fall outside the range and print the plain reprint text.
    void legacyLayoutPrintsBranchLegendStampAndClause_data()
    {
        QTest::addColumn<QString>("serie");
        QTest::addColumn<int>("numero");
        QTest::addColumn<int>("leyenda");
        QTest::addColumn<int>("anterior");
        QTest::addColumn<QString>("sucursal");
        QTest::addColumn<QString>("original");
        QTest::addColumn<bool>("anulada");
        QTest::newRow("MT cancelled, branch 56, copy 3") << "MT" << 1 << 5 << 56 << "SUCURSAL ORIENTE" << "COPIA #3" << true;
        QTest::newRow("DT current legacy, own header") << "DT" << 2 << 1 << 0 << "" << "RE IMPRESION" << false;
        QTest::newRow("legend 0 reprints") << "DT" << 1 << 0 << 50 << "SUCURSAL CENTRAL" << "RE IMPRESION" << false;
        QTest::newRow("legend 6 reprints") << "DT" << 1 << 6 << 50 << "SUCURSAL CENTRAL" << "RE IMPRESION" << false;
    }

    void legacyLayoutPrintsBranchLegendStampAndClause()
    {
        QFETCH(QString, serie);
        QFETCH(int, numero);
        QFETCH(int, leyenda);
        QFETCH(int, anterior);
        QFETCH(QString, sucursal);
        QFETCH(QString, original);
        QFETCH(bool, anulada);

        auto r = frmCon_Facturas::ImprimirFormato50(serie, numero, short(leyenda), short(anterior));
        QVERIFY(r);
        const auto t = textos(*r);
        QCOMPARE(t.value(QStringLiteral("SucursalNombre")), sucursal);
        QCOMPARE(t.value(QStringLiteral("lblOriginal")), original);
        QCOMPARE(!r->pages().watermark.isNull(), anulada);
        QVERIFY(t.value(QStringLiteral("lblTLetras")).endsWith(QStringLiteral("/100 QUETZALES")));
        QVERIFY(t.value(QStringLiteral("lblProtesto")).contains(QStringLiteral("A LA ORDEN DE DISTRIBUIDORA DE PRUEBA, S.A. EL VALOR TOTAL")));
        // Looks through all the lines, as the product may be on any of them. The line total below
        // uses value() and so speaks of the last line laid out.
        QVERIFY(t.values(QStringLiteral("fDescripcion")).contains(QStringLiteral("DETERGENTE EN POLVO")));
        QCOMPARE(t.value(QStringLiteral("fTlinea")), QStringLiteral("Q 120.00"));
        QVERIFY(messages.boxes.isEmpty());
        // The three arguments in the name keep the data rows from overwriting each other's PDF.
        guardarReporte(*r, QStringLiteral("arFacturaNorvesta-%1-%2-%3").arg(serie).arg(numero).arg(leyenda));
    }

    // One invoice shows both ways of writing a date: the issue date in mixed case after the city,
    // the due date in capitals. The clause repeats the due date word for word. The trail keeps the
    // first printing's user, factura1, apart from the one signed in now, admin.
    void legacyLayoutWritesTheDatesOut()
    {
        auto r = frmCon_Facturas::ImprimirFormato50(QStringLiteral("DT"), 2, 1, 0);
        const auto t = textos(*r);
        QCOMPARE(t.value(QStringLiteral("lblFecha")), QStringLiteral("Guatemala, Jueves 1 de Marzo del 2018"));
        QCOMPARE(t.value(QStringLiteral("lblVence")), QStringLiteral("SABADO 31 DE MARZO DEL 2018"));
        QVERIFY(t.value(QStringLiteral("lblProtesto")).startsWith(QStringLiteral("AL DIA SABADO 31 DE MARZO DEL 2018 SE SERVIRA(N)")));
        QVERIFY(t.value(QStringLiteral("lblOInicial")).startsWith(QStringLiteral("factura1  01-")));
        QVERIFY(t.value(QStringLiteral("lblOActual")).startsWith(QStringLiteral("admin  ")));
    }

    // The same invoice is printed twice on the same layout, so the only difference is the user.
    // The second run must switch the tool off again although the first left it enabled, and
    // without a message.
    void previewPrintsOnlyForHoldersOfAD05()
    {
        auto r = frmCon_Facturas::ImprimirFormato50(QStringLiteral("DT"), 1, 1, 50);
        QVERIFY(r->printToolEnabled());
        testsupport::entrar(QStringLiteral("ventas1"), QStringLiteral("clave1"));
        r = frmCon_Facturas::ImprimirFormato50(QStringLiteral("DT"), 1, 1, 50);
        QVERIFY(r->preview());
        QVERIFY(!r->printToolEnabled());
        QVERIFY(messages.boxes.isEmpty());
    }

    // The first reprint leaves a stamp and a branch header on the shared layout. The second has
    // neither a cancelled invoice nor a branch, so anything left over from the first would be
    // seen.
    void aNewReprintStartsFromTheDesignersOwnLayout()
    {
        auto r = frmCon_Facturas::ImprimirFormato50(QStringLiteral("MT"), 1, 5, 56);
        QVERIFY(!r->pages().watermark.isNull());
        r = frmCon_Facturas::ImprimirFormato50(QStringLiteral("DT"), 2, 1, 0);
        const auto t = textos(*r);
        QCOMPARE(t.value(QStringLiteral("NombreComercial")), QStringLiteral("EMPRESA DE PRUEBA, S.A."));
        QCOMPARE(t.value(QStringLiteral("SucursalNombre")), QString());
        QCOMPARE(t.value(QStringLiteral("Patente")), QString());
        QVERIFY(r->pages().watermark.isNull());
        QVERIFY(r->preview());
        if (!carpetaMuestras().isEmpty()) {
            // A fixed size keeps the picture the same whatever size the preview opened with.
            r->preview()->resize(900, 700);
            guardarPantalla(r->preview(), QStringLiteral("arFacturaNorvesta-vista"));
        }
    }

    // The null result tells the caller that there is nothing to show, and the message names the
    // invoice by series and number.
    void missingInvoiceIsToldAndNothingShows()
    {
        QVERIFY(!frmCon_Facturas::ImprimirFormato50(QStringLiteral("DT"), 999, 1, 0));
        QCOMPARE(messages.lastText(), QStringLiteral("No se encontro la factura DT-999"));
    }

    // Walks one view through four states: a full invoice, the same one after its order changed,
    // another with neither lines nor order, and one that doesn't exist. The steps build on each
    // other, so their order can't be changed.
    void viewShowsTheInvoiceAndReloadsOnReturn()
    {
        shell::ArgumentosVentana a;
        a.valores = {{QStringLiteral("Serie"), QStringLiteral("FEL")}, {QStringLiteral("Numero"), QStringLiteral("1")}};
        frmCon_FacturasData v(a);
        v.show();
        // Reads a box by its name. The name must exist in the view, because the result of the
        // search is used unchecked.
        auto caja = [&](const char* n) { return v.findChild<QLineEdit*>(QLatin1String(n))->text(); };
        auto* lv = v.findChild<QTreeWidget*>(QStringLiteral("lvData"));
        auto* total = v.findChild<QLabel*>(QStringLiteral("Total"));
        QCOMPARE(caja("tNombre"), QStringLiteral("COMERCIAL LA ESTRELLA, S.A."));
        QCOMPARE(caja("Pedido"), QStringLiteral("PA-3"));
        QCOMPARE(caja("Usuario"), QStringLiteral("ventas1"));
        QCOMPARE(caja("Impresion"), QStringLiteral("factura1"));
        QCOMPARE(caja("Vendedor").left(3), QStringLiteral("001"));
        // The order exists but nobody has approved its price or credit yet, which shows as "N/A"
        // and not as an empty box.
        for (const char* n : {"AutorizaPrecio", "FechaPrecio", "AutorizaCredito", "FechaCredito"}) QCOMPARE(caja(n), QStringLiteral("N/A"));
        QCOMPARE(lv->topLevelItemCount(), 2);
        QCOMPARE(lv->topLevelItem(0)->text(2), QStringLiteral("DETERGENTE EN POLVO"));
        QCOMPARE(lv->topLevelItem(0)->text(6), QStringLiteral("120.00"));
        QCOMPARE(total->text(), QStringLiteral("180.00"));
        guardarPantalla(&v, QStringLiteral("frmCon_FacturasData"));

        // The order's approvals show once they are there, on the next return to the view.
        q(QStringLiteral("UPDATE pedidos_enc SET idusuarioprecio = 'super1', fecha_precio = '2026-12-01 09:30' WHERE serie = 'PA' AND numero = 3"));
        QCoreApplication::processEvents();
        // Stands in for the user coming back to the window. The view reads the database again
        // here, so the approval written above shows without reopening it.
        v.reactivar();
        QCOMPARE(caja("AutorizaPrecio"), QStringLiteral("super1"));
        QVERIFY(caja("FechaPrecio").startsWith(QStringLiteral("01-")));
        // Only the price was approved, so the credit boxes must not change with it.
        QCOMPARE(caja("AutorizaCredito"), QStringLiteral("N/A"));

        // Another invoice (no lines, no order; its number written with separators): nothing of the first is left.
        v.findChild<QLineEdit*>(QStringLiteral("Serie"))->setText(QStringLiteral("XX"));
        // The separator and the leading zeros have to be dropped to reach invoice 2.
        v.findChild<QLineEdit*>(QStringLiteral("Numero"))->setText(QStringLiteral("0,002"));
        QCoreApplication::processEvents();
        v.reactivar();
        // Both invoices carry the same customer name, so this line alone wouldn't prove a reload.
        // The empty list, the zero total and the blank order do.
        QCOMPARE(caja("tNombre"), QStringLiteral("COMERCIAL LA ESTRELLA, S.A."));
        QCOMPARE(lv->topLevelItemCount(), 0);
        QCOMPARE(total->text(), QStringLiteral("0.00"));
        QCOMPARE(caja("Pedido"), QString());
        QCOMPARE(caja("AutorizaPrecio"), QStringLiteral("N/A"));

        // "Imprimir" on a format that is not FEL does nothing.
        v.findChild<QPushButton*>(QStringLiteral("cImprimir"))->click();
        QVERIFY(messages.boxes.isEmpty());

        // A failed load leaves an empty view rather than the last invoice.
        v.findChild<QLineEdit*>(QStringLiteral("Numero"))->setText(QStringLiteral("99"));
        QCoreApplication::processEvents();
        v.reactivar();
        QCOMPARE(caja("tNombre"), QString());
    }
};

QTEST_MAIN(tst_frmCon_Facturas)
#include "tst_frmCon_Facturas.moc"
