/*
 * Exercises the customer portfolio windows with real widgets and a database: filtering,
 * re-assigning a seller, exporting and keeping additional sellers. Most tests begin with filtrada,
 * which opens the list, fills in the filter window and hands back the loaded list. The database is
 * shared and the order of the tests matters: the re-assignment moves 00541 and 00542 to seller 001
 * and deletes 00543, and the export test expects exactly that state. Exported workbooks are read
 * back from the path that a replaced file opener stores in libro.
 */
#include "customers/frmcat_carteras.h"
#include "customers/frmcat_carteras_logica.h"
#include "customers/registro.h"
#include "customers/fuerzaventas.h"
#include "platform/abrir.h"
#include "platform/xlsx.h"
#include "support/messagerecorder.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace consultatest;
using namespace fuerzaventas;

// Portfolios: the filter, ticking and re-assigning, the export and the additional sellers.
class tst_frmCat_Carteras : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder messages;
    // Made anew in init and deleted in cleanup; every list in these tests is opened from it.
    HostVentana* menu = nullptr;
    // Path of the last exported workbook, written by the opener callback and read by exportar.
    QString libro;

    static QTableView* grilla(QWidget* w) { return hijo<QTableView>(w, "vsData"); }
    static Qt::CheckState marca(QWidget* w, int fila) { return testsupport::marcada(grilla(w), fila, 0) ? Qt::Checked : Qt::Unchecked; }
    static void clic(QWidget* w, const char* boton)
    {
        // A button may close its own window, so the closing is processed before the caller looks
        // at its pointers.
        hijo<QPushButton>(w, boton)->click();
        procesarCierre();
    }
    static void marcar(QWidget* w, int fila)
    {
        testsupport::marcar(grilla(w), fila, 0, true);
    }
    // The list filtered through its filter window.
    QPointer<frmCat_CarterasCon> filtrada(const QString& cliente, const QString& vendedor = QString(), const QString& nit = QString())
    {
        // An empty argument leaves that box empty, which puts no condition on the list. The texts
        // are set without leaving the fields, so a seller code is checked only when cmdFiltrar is
        // clicked.
        QPointer<QWidget> c = opcion("VC15", menu);
        pulsar(c, "F");
        QWidget* f = ventana("frmCat_CarterasFiltro");
        hijo<QLineEdit>(f, "Cliente")->setText(cliente);
        hijo<QLineEdit>(f, "IdVendedor")->setText(vendedor);
        hijo<QLineEdit>(f, "Nit")->setText(nit);
        clic(f, "cmdFiltrar");
        return qobject_cast<frmCat_CarterasCon*>(c.data());
    }
    QVector<QStringList> exportar(QWidget* c)
    {
        // Emptied first, so an export that opens nothing cannot pass by reading the previous
        // workbook. Pressing X reaches the replaced opener, which fills in the path before the
        // file is read. Row 0 of the result holds the titles.
        libro.clear();
        pulsar(c, "X");
        return platform::readXlsx(libro);
    }

private slots:
    void initTestCase()
    {
        testsupport::freshDatabase();
        cargarFixture();
        customers::Registrar();
        // Replaces the program that would open the workbook: the path is kept and true reports
        // success, so no spreadsheet application starts during the run.
        platform::FijarAbridor([this](const QString& archivo) {
            libro = archivo;
            return true;
        });
    }
    // The callback captures this object, so it is taken out before the object goes away.
    void cleanupTestCase() { platform::FijarAbridor({}); }
    void init()
    {
        messages.clear();
        menu = new HostVentana(QStringLiteral("frmMenu"));
    }
    void cleanup()
    {
        // The windows are closed first, while the host they were opened from still exists.
        cerrarTodo();
        delete menu;
    }

    void theFilterListsCustomersWithTheirSeller()
    {
        QPointer<QWidget> c = opcion("VC15", menu);
        QCOMPARE(c->windowTitle(), QStringLiteral("Administracion de Carteras"));
        // The list opens empty; rows come only after a filter has been applied.
        QCOMPARE(testsupport::filas(grilla(c)), 0);
        QCOMPARE(testsupport::encabezado(grilla(c), 0), QStringLiteral("*"));
        QCOMPARE(testsupport::encabezado(grilla(c), 15), QStringLiteral("Fax/Registro"));
        // All three boxes empty: every customer.
        pulsar(c, "F");
        QPointer<QWidget> f = ventana("frmCat_CarterasFiltro");
        // The filter window leaves the list enabled, unlike the re-assignment and additional
        // sellers windows, which disable it.
        QVERIFY(f && c->isEnabled());
        foto(f, QStringLiteral("frmCat_CarterasFiltro"));
        clic(f, "cmdFiltrar");
        QVERIFY(!f);
        // The expected number is asked of the database, so the check holds whatever number of
        // customers was loaded.
        QCOMPARE(testsupport::filas(grilla(c)), q("SELECT count(*) FROM clientes").toInt());
        c->close();
        procesarCierre();

        QPointer<frmCat_CarterasCon> l = filtrada(QString(), QStringLiteral("0042"));
        QCOMPARE(columna(grilla(l), 1), (QStringList{"00541", "00542", "00543"}));
        QCOMPARE(columna(grilla(l), 4), (QStringList{"0042", "0042", "0042"}));
        QCOMPARE(columna(grilla(l), 5).first(), QStringLiteral("VENDEDOR CON CEROS"));
        l->close();
        procesarCierre();
        // A lower-case part of the name and a tax number are given together, and one customer
        // remains.
        l = filtrada(QStringLiteral("estrella"), QString(), QStringLiteral("1234567"));
        QCOMPARE(columna(grilla(l), 1), QStringList{"00001"});
        QCOMPARE(testsupport::celda(grilla(l), 0, 14), QStringLiteral("10,000.00"));
        l->resize(1100, 600);
        foto(l, QStringLiteral("frmCat_CarterasCon"));
    }

    void aSellerCodeMustBeTypedWithItsZeros()
    {
        QPointer<QWidget> c = opcion("VC15", menu);
        pulsar(c, "F");
        QPointer<QWidget> f = ventana("frmCat_CarterasFiltro");
        // Focus and the Tab key only behave as for a user in an active window, and the code is
        // checked when the focus leaves its box.
        QVERIFY(QTest::qWaitForWindowActive(f));
        auto* codigo = hijo<QLineEdit>(f, "IdVendedor");
        codigo->setFocus();
        QTest::keyClicks(codigo, QStringLiteral("42"));
        QTest::keyClick(codigo, Qt::Key_Tab);
        QCOMPARE(messages.lastText(), QStringLiteral("Codigo de vendedor invalido, debe ingresarlo con todo y ceros"));
        // The focus is expected back in the code box once pending events have run, hence the short
        // wait before looking.
        QTest::qWait(10);
        QCOMPARE(f->focusWidget(), codigo);
        codigo->setText(QStringLiteral("0042"));
        QTest::keyClick(codigo, Qt::Key_Tab);
        QCOMPARE(hijo<QLineEdit>(f, "Vendedor")->text(), QStringLiteral("VENDEDOR CON CEROS"));
        // "Filltrar" with a wrong code filters nothing.
        codigo->setText(QStringLiteral("42"));
        messages.clear();
        clic(f, "cmdFiltrar");
        QCOMPARE(messages.lastText(), QStringLiteral("Codigo de vendedor invalido, debe ingresarlo con todo y ceros"));
        // The refused filter keeps its window open and the list stays as empty as it was opened.
        QVERIFY(f);
        QCOMPARE(testsupport::filas(grilla(c)), 0);
    }

    void reassigningNeedsATickAndGoesInGridOrder()
    {
        QPointer<frmCat_CarterasCon> l = filtrada(QString(), QStringLiteral("0042"));
        pulsar(l, "R");
        QCOMPARE(messages.lastText(), QStringLiteral("Debe marcar al menos un cliente para reasignar cartera"));
        // With nothing ticked the message takes the place of the window.
        QVERIFY(!ventana("frmCat_CarterasReAsignar"));
        pulsar(l, "M");
        // M ticks every row and D clears every row; the three rows are all the customers of seller
        // 0042.
        for (int f = 0; f < 3; ++f) QCOMPARE(marca(l, f), Qt::Checked);
        pulsar(l, "D");
        for (int f = 0; f < 3; ++f) QCOMPARE(marca(l, f), Qt::Unchecked);
        pulsar(l, "M");
        pulsar(l, "R");
        QPointer<QWidget> r = ventana("frmCat_CarterasReAsignar");
        QVERIFY(r && !l->isEnabled());
        // An empty code is refused too.
        clic(r, "cmdAsignar");
        QCOMPARE(messages.lastText(), QStringLiteral("Codigo de vendedor invalido, debe ingresarlo con todo y ceros"));
        QVERIFY(r);
        hijo<QLineEdit>(r, "IdVendedor")->setText(QStringLiteral("001"));
        foto(r, QStringLiteral("frmCat_CarterasReAsignar"));
        // The third customer is gone when its turn comes: it keeps its seller and is told at the end.
        q("DELETE FROM clientes WHERE idcliente = '00543'");
        messages.clear();
        clic(r, "cmdAsignar");
        QVERIFY(!r);
        QVERIFY(l->isEnabled());
        // Only rows the server accepted change in the grid: the first two show 001, the deleted
        // third keeps 0042 and its name.
        QCOMPARE(columna(grilla(l), 4), (QStringList{"001", "001", "0042"}));
        QCOMPARE(columna(grilla(l), 5), (QStringList{"VENDEDOR UNO", "VENDEDOR UNO", "VENDEDOR CON CEROS"}));
        // Refusals are gathered into one box at the end, not shown one by one.
        QCOMPARE(messages.boxes.size(), 1);
        QCOMPARE(messages.lastText(), QStringLiteral("No se reasignaron los clientes:\n00543 - DEPOSITO CEROS: EL CLIENTE NO EXISTE"));
        for (int f = 0; f < 3; ++f) QCOMPARE(marca(l, f), Qt::Checked);
        // One statement per ticked row, top to bottom.
        QCOMPARE(q("SELECT string_agg(idcliente || ':' || idvendedor, ',' ORDER BY fechamodifica) FROM clientes "
                   "WHERE idcliente IN ('00541', '00542')"),
                 QStringLiteral("00541:001,00542:001"));
        // Sorting alone could give the right text with two equal times. The strict comparison
        // fails on a tie, so it also proves that the rows were not stamped together.
        QCOMPARE(q("SELECT fechamodifica < (SELECT fechamodifica FROM clientes WHERE idcliente = '00542') FROM clientes "
                   "WHERE idcliente = '00541'"),
                 QStringLiteral("1"));
    }

    void theExportKeepsCodesAsText()
    {
        QPointer<frmCat_CarterasCon> l = filtrada(QStringLiteral("NADIE SE LLAMA ASI"));
        QCOMPARE(testsupport::filas(grilla(l)), 0);
        const QVector<QStringList> vacio = exportar(l);
        // An empty list still exports its title row.
        QCOMPARE(vacio.size(), 1);
        QCOMPARE(vacio.at(0), frmCat_CarterasLogica::Titulos());
        l->close();
        procesarCierre();

        l = filtrada(QStringLiteral("CER"));
        const QVector<QStringList> hoja = exportar(l);
        // "CER" finds 00541 and 00542, since 00543 was deleted by the re-assignment test: one
        // title row and two customers make 3. Seller 001 in the next check comes from that test
        // too.
        QCOMPARE(hoja.size(), 3);
        QCOMPARE(hoja.at(1).mid(0, 5), (QStringList{"00541", "ABARROTERIA EL CERO", "111111-1", "001", "VENDEDOR UNO"}));
        // readXlsx gives plain strings, so the kind of each cell is read from the sheet itself. A
        // code stored as a number would lose its zeros, 00541 becoming 541. The tick column is not
        // exported, so each sheet column is one less than in the grid: customer 1 to 0, seller 4
        // to 3, the amount 14 to 13.
        const auto s = platform::readXlsxSheet(libro);
        QVERIFY(s);
        QCOMPARE(s->cell(1, 0).kind, platform::XlsxCell::Kind::Text);
        QCOMPARE(s->cell(1, 3).kind, platform::XlsxCell::Kind::Text);
        QCOMPARE(s->cell(1, 13).kind, platform::XlsxCell::Kind::Number);
    }

    void additionalSellersAreAddedThroughTheLookupAndRemovedAfterAsking()
    {
        QPointer<frmCat_CarterasCon> l = filtrada(QStringLiteral("LA CERITA"));
        // VA works on the current row, so the single customer found, 00542, is made current first.
        testsupport::irAFila(grilla(l), 0, 1);
        pulsar(l, "VA");
        QPointer<QWidget> va = ventana("frmCat_CarterasVA");
        QVERIFY(va && !l->isEnabled());
        QCOMPARE(va->windowTitle(), QStringLiteral("Vendedores Adicionales del Cliente:  00542-TIENDA LA CERITA"));
        QCOMPARE(testsupport::filas(grilla(va)), 0);
        pulsar(va, "N");
        QPointer<QWidget> z = ventana("zConsultas");
        QVERIFY(z);
        buscar(z, QStringLiteral("CEROS"));
        QTest::keyClick(z->findChild<QTreeView*>(QStringLiteral("lvData")), Qt::Key_Return);
        procesarCierre();
        QVERIFY(!z);
        volverA(qobject_cast<ui::Ventana*>(va.data()));
        QCOMPARE(columna(grilla(va), 0), QStringList{"0042"});
        foto(va, QStringLiteral("frmCat_CarterasVA"));
        testsupport::irAFila(grilla(va), 0);
        // "No" leaves the row and its selection in place, so the second press of E asks about the
        // same seller.
        messages.answer(ui::Answer::No);
        pulsar(va, "E");
        QCOMPARE(messages.lastText(), QStringLiteral("Desea eliminar el vendedor: 0042 - VENDEDOR CON CEROS del Cliente Seleccionado?"));
        QCOMPARE(messages.lastTitle(), QStringLiteral("Eliminar?"));
        QCOMPARE(testsupport::filas(grilla(va)), 1);
        messages.answer(ui::Answer::Yes);
        pulsar(va, "E");
        QCOMPARE(testsupport::filas(grilla(va)), 0);
        QCOMPARE(q("SELECT count(*) FROM clientes_vendedores_adicionales WHERE idcliente = '00542'"), QStringLiteral("0"));
        // S closes the window, and the list behind it can be used again.
        pulsar(va, "S");
        QVERIFY(!va);
        QVERIFY(l->isEnabled());
    }
};

QTEST_MAIN(tst_frmCat_Carteras)
#include "tst_frmCat_Carteras.moc"
