/*
 * Runs the special-list windows against a real test database, pressing keys and triggering actions
 * as a user would, then checks the grid, the messages and the stored rows. The lines window opens
 * a child form for a price, a picker for a new article or a consumption window, and is disabled
 * while one of them is open. Pure calculations of gain, margin and factor are tested directly. The
 * database is created once and its changes carry over between tests, so their order matters: one
 * test adds presentation 2002 and a later one removes 5001.
 */
#include "base/globales.h"
#include "catalog/frmcat_listaspreciosesp.h"
#include "catalog/frmcat_listaspreciosesp_logica.h"
#include "catalog/registro.h"
#include "platform/xlsx.h"
#include "print/report/excel.h"
#include "shell/conexion.h"
#include "shell/consultahost.h"
#include "support/decimaltest.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"
#include "ui/grilla.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

using namespace consultatest;
using namespace frmCat_ListasPreciosEspLogica;
using testsupport::dec;

namespace {

// The lines window, the picker and the consumption window use the same object name for their grid,
// so one lookup serves them.
ui::Grilla* grilla(QWidget* w) { return w->findChild<ui::Grilla*>(QStringLiteral("vsData")); }

void pulsar(QWidget* w, const char* clave) { w->findChild<QAction*>(QLatin1String(clave))->trigger(); }

QString etiqueta(QWidget* w, const char* nombre) { return w->findChild<QLabel*>(QLatin1String(nombre))->text(); }

// Data rows count from 1, which leaves 0 free to mean not found. The column can be changed for
// grids that do not hold the presentation number in kColSku.
int filaDe(QWidget* w, const QString& sku, int col = kColSku)
{
    for (int f = 1; f <= grilla(w)->filasDatos(); ++f)
        if (grilla(w)->texto(f, col) == sku) return f;
    return 0;
}

// Finds a window by object name among the visible top-level ones. A null result is how the tests
// recognise that a form has closed or was not opened.
QWidget* abierta(const QString& nombre)
{
    for (QWidget* v : QApplication::topLevelWidgets())
        if (v->objectName() == nombre && v->isVisible()) return v;
    return nullptr;
}

// Saves a picture only when MV_SCREENSHOT_DIR is set, so an ordinary run writes no images.
void foto(QWidget* w, const QString& nombre)
{
    const QString carpeta = qEnvironmentVariable("MV_SCREENSHOT_DIR");
    if (carpeta.isEmpty()) return;
    QDir().mkpath(carpeta);
    w->grab().save(carpeta + u'/' + nombre + QStringLiteral(".png"));
}

// Reads a stored line as price/discount/state in zone 0, for example "90.000000/10.0000/P". A
// missing line gives an empty string, which the removal test uses as proof of deletion.
QString linea(const char* lista, const char* sku)
{
    return testsupport::sql(QStringLiteral("SELECT concat(precio, '/', descuento, '/', estado) FROM listas_precios_det"
                                           " WHERE idlistaprecios = %1 AND idpresentacion = %2 AND idzona = 0")
                                .arg(QLatin1String(lista), QLatin1String(sku)));
}

}  // namespace

// The lines of a special list: the figures computed per line, who sees costs, the special-price
// form for new and existing lines, removal, and the consumption window with its export.
class tst_frmCat_ListasPreciosEsp : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder messages;
    QTemporaryDir tmp;
    // Path handed back by the replaced save dialog. Empty stands for a cancelled dialog.
    QString guardarEn;

    // Opens special list 1 through the same window factory and named arguments the program uses.
    // The QPointer turns null if the window is destroyed, so no dangling pointer is left behind.
    QPointer<frmCat_ListasPreciosEsp> abrir()
    {
        shell::ArgumentosVentana a;
        a.valores = {{QStringLiteral("IDListaPrecios"), QStringLiteral("1")},
                     {QStringLiteral("Descripcion"), QStringLiteral("LISTA ESPECIAL FERRETERIAS")},
                     {QStringLiteral("IdMoneda"), QStringLiteral("Q")}};
        QPointer<frmCat_ListasPreciosEsp> w = qobject_cast<frmCat_ListasPreciosEsp*>(shell::CrearVentana(QStringLiteral("frmCat_ListasPreciosEsp"), a));
        w->show();
        return w;
    }

    // Opens the price form of a line by selecting its row and pressing Enter in the grid. The
    // result is null if no form appeared.
    QWidget* editar(QWidget* w, const char* sku)
    {
        grilla(w)->seleccionar(filaDe(w, QLatin1String(sku)));
        QTest::keyClick(grilla(w), Qt::Key_Return);
        return abierta(QStringLiteral("frmCat_ListasPreciosEspData"));
    }

    // Types a price, confirms it with Enter and lets a pending close finish. After a successful
    // save the form is gone, so callers must look it up again and not reuse the data pointer.
    void escribir(QWidget* data, const QString& precio)
    {
        auto* e = data->findChild<QLineEdit*>(QStringLiteral("Especial"));
        e->setText(precio);
        QTest::keyClick(e, Qt::Key_Return);
        procesarCierre();
    }

private slots:
    void initTestCase()
    {
        testsupport::freshDatabase();
        catalog::Registrar();
        // Replaces the file dialog, which would otherwise block the run waiting for a user. It
        // reads guardarEn at call time, so a test can switch between cancelling and saving.
        print::report::setSaveDialog([this](const QString&, const QString&) -> std::optional<QString> {
            if (guardarEn.isEmpty()) return std::nullopt;
            return guardarEn;
        });
        // A line whose general price is 0, and a presentation without cost.
        testsupport::sql(QStringLiteral("INSERT INTO listas_precios_det (idlistaprecios, idpresentacion, precio, estado) VALUES (1, 5001, 18, 'P')"));
        testsupport::sql(QStringLiteral("UPDATE presentaciones SET costo = 0 WHERE idpresentacion = 2001"));
    }
    void init()
    {
        messages.clear();
        // Signing in again each time undoes the switch to ventas1 made by the test on cost rights.
        testsupport::entrar(QStringLiteral("admin"));
    }
    // Closes what a test left open, so that abierta() cannot find a window belonging to an earlier
    // test.
    void cleanup() { cerrarTodo(); }

    void gainAndMarginNeedACost_data()
    {
        QTest::addColumn<QString>("costo");
        QTest::addColumn<QString>("ganancia");
        QTest::addColumn<QString>("margen");
        // The price is 12.5 throughout and the margin is taken over the cost, not over the price:
        // 2.5 / 10 is 25 %, and with a cost of 15 it is -2.5 / 15, or -16.6667 %.
        QTest::newRow("cost 10") << "10" << "2.5000" << "25.0000 %";
        QTest::newRow("above the price") << "15" << "-2.5000" << "-16.6667 %";
        QTest::newRow("cost 0") << "0" << "ERROR EN COSTO" << "ERROR EN COSTO";
        QTest::newRow("no cost") << "" << "ERROR EN COSTO" << "ERROR EN COSTO";
    }
    void gainAndMarginNeedACost()
    {
        QFETCH(QString, costo);
        QFETCH(QString, ganancia);
        QFETCH(QString, margen);
        // An empty cell stands for an absent cost, a separate case from a cost of 0 although both
        // give the same text.
        const auto c = costo.isEmpty() ? std::nullopt : std::optional<base::Decimal>(dec(qPrintable(costo)));
        QCOMPARE(Ganancia(dec("12.5"), c), ganancia);
        QCOMPARE(Margen(dec("12.5"), c), margen);
    }

    void theFactorIsSpecialOverGeneral()
    {
        QCOMPARE(Factor(dec("90"), dec("100")), std::optional<base::Decimal>(dec("0.9")));
        QCOMPARE(Factor(dec("100"), dec("100")), std::optional<base::Decimal>(dec("1")));
        // Division by a general price of 0 is reported as no value, which callers must test before
        // using the factor.
        QVERIFY(!Factor(dec("5"), dec("0")));
        // The discount is what the factor leaves of 1: (1 - 0.9) x 100 gives 10 %.
        QCOMPARE(TextoDescuento(dec("0.9")), QStringLiteral("10.0000 %"));
        const QString enviado = Guardar(QStringLiteral("1"), QStringLiteral("A001"), 1001, dec("0.9"), QStringLiteral("admin"), dec("90"),
                                        QStringLiteral("Q"))
                                    .display();
        QVERIFY2(enviado.contains(QStringLiteral("0.9")), qPrintable(enviado));
    }

    void theLinesShowTheirFigures()
    {
        auto w = abrir();
        // Counts the line for 5001 added in initTestCase. It holds because this test runs before
        // those that add or remove lines.
        QCOMPARE(grilla(w)->filasDatos(), 4);
        const int f = filaDe(w, QStringLiteral("1001"));
        QStringList fila;
        for (int c = kColSku; c <= 12; ++c) fila << grilla(w)->texto(f, c);
        // From cost 10.5, general 15 and special 13.75 follow the difference 1.25, the gain 3.25,
        // the margin 3.25 / 10.5 = 30.9524 % and the factor 13.75 / 15 = 0.91667.
        QCOMPARE(fila, (QStringList{"1001", "A001", "DETERGENTE EN POLVO", "QUIMICA NACIONAL", "10.5000", "15.0000", "13.7500", "1.2500",
                                    "3.2500", "30.9524 %", "0.91667"}));
        QCOMPARE(grilla(w)->texto(f, 13), QStringLiteral("01-ene-2026"));
        const int sinCosto = filaDe(w, QStringLiteral("2001"));
        QCOMPARE(grilla(w)->texto(sinCosto, kColGanancia), QStringLiteral("ERROR EN COSTO"));
        QCOMPARE(grilla(w)->texto(sinCosto, kColMargen), QStringLiteral("ERROR EN COSTO"));
        QVERIFY(grilla(w)->columnaOculta(kColIdTabla));
        QVERIFY(!grilla(w)->columnaOculta(kColCosto));
        foto(w, QStringLiteral("frmCat_ListasPreciosEsp"));
    }

    void withoutTheCostRightNoCostIsShown()
    {
        testsupport::entrar(QStringLiteral("ventas1"));
        auto w = abrir();
        for (int c : {kColCosto, kColGanancia, kColMargen}) {
            QVERIFY(grilla(w)->columnaOculta(c));
            // Hiding the column is not enough: its cells must be empty too, so the cost is not
            // held in the grid at all.
            QCOMPARE(grilla(w)->texto(1, c), QString());
        }
        QWidget* data = editar(w, "1001");
        QVERIFY(data);
        // isVisibleTo asks whether the label itself was hidden, whatever the state of the form
        // around it.
        QVERIFY(!data->findChild<QLabel*>(QStringLiteral("Costo"))->isVisibleTo(data));
        QCOMPARE(etiqueta(data, "General"), QStringLiteral("15.0000"));
    }

    // An existing line: Enter saves special ÷ general and shows the discount; the changed price waits
    // for authorization again, and the lines window shows it when it comes back.
    void anExistingLineSavesItsNewPrice()
    {
        // List 0 holds the general price. Setting it to 100 makes the expected discount easy to
        // follow: 90 / 100 is a factor of 0.9, so 10 %.
        testsupport::sql(QStringLiteral("UPDATE listas_precios_det SET precio = 100, preciominimo = 90 WHERE idlistaprecios = 0 AND idpresentacion = 1002 AND idzona = 0"));
        auto w = abrir();
        QWidget* data = editar(w, "1002");
        QVERIFY(data);
        // The lines window stays disabled while its form is open, so a second form cannot be
        // started from it.
        QVERIFY(!w->isEnabled());
        QCOMPARE(etiqueta(data, "IdArticulo"), QStringLiteral("A001"));
        QCOMPARE(etiqueta(data, "Presentacion"), QStringLiteral("CAJA 12 X 1 KG"));
        QCOMPARE(etiqueta(data, "Costo"), QStringLiteral("120.0000"));
        QCOMPARE(etiqueta(data, "General"), QStringLiteral("100.0000"));
        QCOMPARE(data->findChild<QLineEdit*>(QStringLiteral("Especial"))->text(), QStringLiteral("150.0000"));
        QPointer<QLabel> descuento = data->findChild<QLabel*>(QStringLiteral("lblDescuento"));
        QCOMPARE(descuento->text(), QStringLiteral("0.0000"));
        foto(data, QStringLiteral("frmCat_ListasPreciosEspData"));
        auto* e = data->findChild<QLineEdit*>(QStringLiteral("Especial"));
        e->setText(QStringLiteral("90"));
        QTest::keyClick(e, Qt::Key_Return);
        // Has to be read before procesarCierre(), since the form and its label go away once the
        // close is processed.
        QCOMPARE(descuento->text(), QStringLiteral("10.0000 %"));
        procesarCierre();
        QVERIFY(!abierta(QStringLiteral("frmCat_ListasPreciosEspData")));
        QVERIFY(w->isEnabled());
        QCOMPARE(linea("1", "1002"), QStringLiteral("90.000000/10.0000/P"));
        // Column 8 is the special price. Seeing 90 here shows that the grid was read again after
        // the form closed.
        QCOMPARE(grilla(w)->texto(filaDe(w, QStringLiteral("1002")), 8), QStringLiteral("90.0000"));
        // The save must also leave a history row with the old price, the new price and the
        // signed-in user.
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT concat(precio_anterior, '>', precio_nuevo, ' ', idusuario) FROM listas_precios_historial"
                                                 " WHERE origen = 'O' ORDER BY idhistorial DESC LIMIT 1")),
                 QStringLiteral("150.000000>90.000000 admin"));

        // The same price as the general one is a factor of 1.
        escribir(editar(w, "1002"), QStringLiteral("100"));
        QCOMPARE(linea("1", "1002"), QStringLiteral("100.000000/0.0000/P"));
    }

    // Over a general price of 0 no factor exists: the form refuses and stays as it was.
    void aGeneralPriceOfZeroRefusesTheSave()
    {
        auto w = abrir();
        QWidget* data = editar(w, "5001");
        QVERIFY(data);
        escribir(data, QStringLiteral("12"));
        QCOMPARE(messages.lastText(), SinGeneral());
        QVERIFY(abierta(QStringLiteral("frmCat_ListasPreciosEspData")));
        // The line still has its initial price of 18, so the refused 12 was not stored.
        QCOMPARE(linea("1", "5001"), QStringLiteral("18.000000/0.0000/P"));
        // The server refuses it as well, whatever factor it is sent.
        messages.clear();
        // Sends the statement without the form, with a factor of 1 that the form could not have
        // calculated, to reach the server's own check.
        QVERIFY(!Funciones::Grabar(Guardar(QStringLiteral("1"), QStringLiteral("A005"), 5001, dec("1"), QStringLiteral("admin"), dec("12"), QStringLiteral("Q"))));
        QCOMPARE(messages.lastText(), SinGeneral());
    }

    // A new line: the picker offers only what the list lacks, in green what is in stock; the pick
    // opens the form, whose Enter files the line pending.
    void aPickedArticleBecomesAPendingLine()
    {
        auto w = abrir();
        pulsar(w, "A");
        QWidget* picker = abierta(QStringLiteral("frmCat_ListasPreciosEspAdd"));
        QVERIFY(picker);
        QVERIFY(!w->isEnabled());
        auto* consulta = picker->findChild<QLineEdit*>(QStringLiteral("Consulta"));
        QTest::keyClicks(consulta, QStringLiteral("aceite"));
        // The search box turns what is typed into capitals.
        QCOMPARE(consulta->text(), QStringLiteral("ACEITE"));
        tecla(consulta, Qt::Key_Return);
        // 2001 is in the list already.
        QCOMPARE(grilla(picker)->filasDatos(), 1);
        QCOMPARE(grilla(picker)->texto(1, 1), QStringLiteral("2002"));
        // Column 2 of the found row is green, while column 5 of the same row has no colour of its
        // own, so the mark applies to single cells.
        QCOMPARE(grilla(picker)->colorTexto(1, 2), QColor(0, 128, 0));
        QVERIFY(!grilla(picker)->colorTexto(1, 5).isValid());
        foto(picker, QStringLiteral("frmCat_ListasPreciosEspAdd"));
        grilla(picker)->seleccionar(1, 2);
        QTest::keyClick(grilla(picker), Qt::Key_Return);
        procesarCierre();
        QVERIFY(!abierta(QStringLiteral("frmCat_ListasPreciosEspAdd")));
        QWidget* data = abierta(QStringLiteral("frmCat_ListasPreciosEspData"));
        QVERIFY(data);
        // The picker has closed but the price form has taken its place, so the lines window must
        // not have been enabled in between.
        QVERIFY(!w->isEnabled());
        QCOMPARE(etiqueta(data, "DescripcionArt"), QStringLiteral("ACEITE VEGETAL"));
        QCOMPARE(etiqueta(data, "General"), QStringLiteral("70.0000"));
        QCOMPARE(etiqueta(data, "Costo"), QStringLiteral("50.0000"));
        QCOMPARE(data->findChild<QLineEdit*>(QStringLiteral("Especial"))->text(), QStringLiteral("0.0000"));
        escribir(data, QStringLiteral("63"));
        // 63 over the general price of 70 is 0.9, stored as a discount of 10, and the new line is
        // left in state P.
        QCOMPARE(linea("1", "2002"), QStringLiteral("63.000000/10.0000/P"));
        QVERIFY(w->isEnabled());
        QVERIFY(filaDe(w, QStringLiteral("2002")) > 0);
    }

    // A presentation the server refuses: its reason, and the form closes without a save.
    void aRefusedNewLineShowsTheReasonAndCloses()
    {
        // Creates the form directly, because the picker would not offer 1001, which is already in
        // list 1.
        shell::ArgumentosVentana a;
        a.nuevo = true;
        a.valores = {{QStringLiteral("IDListaPrecios"), QStringLiteral("1")}, {QStringLiteral("IdMoneda"), QStringLiteral("Q")},
                     {QStringLiteral("IdArticulo"), QStringLiteral("A001")}, {QStringLiteral("IdPresentacion"), 1001}};
        QWidget* data = shell::CrearVentana(QStringLiteral("frmCat_ListasPreciosEspData"), a);
        data->show();
        procesarCierre();
        QCOMPARE(messages.lastTitle(), QStringLiteral("ERROR"));
        QCOMPARE(messages.lastText(), QStringLiteral("EL ARTICULO YA EXISTE EN ESTE LISTADO"));
        QCOMPARE(messages.boxes.last().icon, ui::Icon::Critical);
        QVERIFY(!abierta(QStringLiteral("frmCat_ListasPreciosEspData")));
    }

    void removingALineAsksFirst()
    {
        auto w = abrir();
        // Counted at run time, since an earlier test may have added a line to the list.
        const int antes = grilla(w)->filasDatos();
        // Nothing current: nothing asked.
        grilla(w)->setCurrentCell(-1, -1);
        // Without a current row the action must return before the question, or it would ask about
        // a line that does not exist.
        pulsar(w, "E");
        QVERIFY(messages.boxes.isEmpty());
        grilla(w)->seleccionar(filaDe(w, QStringLiteral("5001")));
        messages.answer(ui::Answer::No);
        pulsar(w, "E");
        QCOMPARE(messages.lastTitle(), QStringLiteral("Eliminar?"));
        QCOMPARE(messages.lastText(), QStringLiteral("Desea eliminar el precio seleccionado?"));
        QCOMPARE(grilla(w)->filasDatos(), antes);
        messages.answer(ui::Answer::Yes);
        pulsar(w, "E");
        QCOMPARE(grilla(w)->filasDatos(), antes - 1);
        // The empty result confirms that the row has left the table and not just the grid.
        QCOMPARE(linea("1", "5001"), QString());
    }

    // Agreed kilograms against those invoiced to the list's customers; the export is an .xlsx named once.
    void consumptionIsMeasuredAndExported()
    {
        // These agreed amounts appear in columns 5 and 6 of the consumption grid, as 100.00 and
        // 2,400.00.
        testsupport::sql(QStringLiteral("UPDATE listas_precios_det SET kgmensual = 100, kgtotal = 2400 WHERE idlistaprecios = 1 AND idpresentacion = 1001"));
        // The valid invoices of 00001 in the line's range count once the customer is bound.
        testsupport::sql(QStringLiteral("UPDATE presentaciones SET peso = 1.5 WHERE idpresentacion = 1001"));
        testsupport::sql(QStringLiteral("INSERT INTO listas_precios_clientes (idlistaprecios, idcliente) VALUES (1, '00001')"));
        auto w = abrir();
        pulsar(w, "C");
        QWidget* c = abierta(QStringLiteral("frmCat_ListasPreciosConsumos"));
        QVERIFY(c);
        QVERIFY(!w->isEnabled());
        const int f = filaDe(c, QStringLiteral("DETERGENTE EN POLVO"), 2);
        QVERIFY(f > 0);
        QCOMPARE(grilla(c)->texto(f, 5), QStringLiteral("100.00"));
        QCOMPARE(grilla(c)->texto(f, 6), QStringLiteral("2,400.00"));
        // Works out the expected kilograms independently of the window: invoiced quantity times
        // the weight of 1.5, for invoices in state V from 2026-01-01, the date this line shows in
        // the lines window.
        const QString vendidos = testsupport::sql(QStringLiteral(
            "SELECT to_char(sum(d.cantidad) * 1.5, 'FM999990.00') FROM facturas_det d JOIN facturas_enc e USING (serie, numero)"
            " WHERE e.idcliente = '00001' AND e.estado = 'V' AND d.idpresentacion = 1001 AND e.fecha >= '2026-01-01'"));
        // Guards against an empty comparison, where no invoices on either side would agree and
        // prove nothing.
        QVERIFY(vendidos.toDouble() > 0);
        QCOMPARE(grilla(c)->texto(f, 8), vendidos);
        foto(c, QStringLiteral("frmCat_ListasPreciosConsumos"));

        // First the cancelled dialog: with no path the export must end silently, without
        // announcing a file.
        guardarEn.clear();
        auto* descargar = c->findChild<QPushButton*>(QStringLiteral("cDescargar"));
        descargar->click();
        QVERIFY(messages.boxes.isEmpty());
        guardarEn = tmp.filePath(QStringLiteral("consumos.xlsx"));
        descargar->click();
        QCOMPARE(messages.lastText(), QStringLiteral("Archivo Generado"));
        QVERIFY(QFile::exists(guardarEn));
        // The chosen path already ends in .xlsx, so the export must not append the extension a
        // second time.
        QVERIFY(!QFile::exists(guardarEn + QStringLiteral(".xlsx")));
        QString error;
        // Reading the first sheet back shows that the file is a readable workbook, which its mere
        // existence would not.
        const auto hoja = platform::readXlsxSheet(guardarEn, 0, &error);
        QVERIFY2(hoja, qPrintable(error));
        c->close();
        procesarCierre();
        QVERIFY(w->isEnabled());
    }
};

QTEST_MAIN(tst_frmCat_ListasPreciosEsp)
#include "tst_frmCat_ListasPreciosEsp.moc"
