/*
 * Exercises the pickers from the caller's side: a host window with a given name and boxes fills a
 * request, the picker opens and disables the host, and a key or double click hands the row back.
 * The choice can land in boxes, in a Tag, in a database statement or in a callback. Closing is
 * deferred, so procesarCierre must run before checking that the picker is gone and the host
 * enabled again. The tests share one database and run in order, so rows they change matter to
 * later ones.
 */
#include "consultahost.h"
#include "shell/frmbusquedas.h"
#include "shell/frmcat_listaspreciosclinew.h"
#include "shell/frmconsultas.h"
#include "shell/zconsultas.h"
#include "shell/zconsultas2.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"

#include <QTreeWidget>

using namespace consultatest;

// The look-ups of fixed kinds that hand the choice back into the caller's boxes: the fixed-target
// look-up, the multi-purpose picker and the range picker.
class tst_frmConsultas : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder messages;

    // Every picker tested through this helper names its result list lvData, so one lookup by name
    // serves them all.
    static QTreeWidget* lista(QWidget* w) { return w->findChild<QTreeWidget*>(QStringLiteral("lvData")); }

private slots:
    void initTestCase() { testsupport::freshDatabase(); }
    void init() { messages.clear(); }
    // A failed check leaves its test at once with the picker still open, so closing is done here
    // and not at the end of each test.
    void cleanup() { cerrarTodo(); }

    void searchBoxesTakeCapitalsUpToTheirLengthAndSelectOnEntry_data()
    {
        QTest::addColumn<QString>("ventana");
        QTest::addColumn<QString>("caja");
        QTest::addColumn<QString>("escrito");
        QTest::addColumn<int>("maximo");
        QTest::newRow("general look-up") << "zConsultas" << "Consulta" << "O'HARA 7" << 100;
        // The same keys are typed in every row: three of the windows turn them into capitals and
        // this one keeps them as typed.
        QTest::newRow("grid look-up keeps small letters") << "zConsultas2" << "Consulta" << "o'hara 7" << 100;
        QTest::newRow("fixed-target look-up") << "frmConsultas" << "Consulta" << "O'HARA 7" << 50;
        QTest::newRow("multi-purpose picker") << "frmCat_ListasPreciosCliNew" << "cConsulta" << "O'HARA 7" << 50;
    }

    void searchBoxesTakeCapitalsUpToTheirLengthAndSelectOnEntry()
    {
        QFETCH(QString, ventana);
        QFETCH(QString, caja);
        QFETCH(QString, escrito);
        HostVentana host(QStringLiteral("frmHost"));
        auto p = host.protocolo(10, QStringLiteral("TXT"));
        // The four classes are unrelated pointer types to the conditional operator, so each is
        // converted to QWidget* to give it one common type.
        QWidget* w = ventana == "zConsultas" ? static_cast<QWidget*>(zConsultas::Mostrar(p))
                   : ventana == "zConsultas2" ? static_cast<QWidget*>(zConsultas2::Mostrar(p))
                   : ventana == "frmConsultas" ? static_cast<QWidget*>(frmConsultas::Mostrar(p))
                                               : static_cast<QWidget*>(frmCat_ListasPreciosCliNew::Mostrar(p));
        auto* c = w->findChild<QLineEdit*>(caja);
        QTest::keyClicks(c, QStringLiteral("o'hara 7"));
        QCOMPARE(c->text(), escrito);
        QTEST(c->maxLength(), "maximo");
        // Typing left the focus in the box. The selection is cleared and the focus moved to the
        // list, so that coming back is a real entry.
        c->deselect();
        w->findChild<QAbstractItemView*>()->setFocus();
        c->setFocus(Qt::MouseFocusReason);   // a click: the box itself selects nothing
        // Qt selects a line edit's text by itself on Tab but not on a mouse click, so a full
        // selection here comes from the window's own handling. The check waits because the
        // selection may follow the focus event.
        QTRY_COMPARE(c->selectedText(), escrito);
    }

    void fixedTargetsByKind_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("ventana");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("codigoEn");
        QTest::addColumn<QString>("nombreEn");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QString>("caption");
        // Both target names are the same box: the code LT goes to its Tag and the name LITRO to
        // its text.
        QTest::newRow("13 measure id in the Tag") << 13 << "frmRep_VenProd" << "LIT" << "IdMedida" << "IdMedida" << "LT" << "LITRO" << "Consulta de Medidas";
        QTest::newRow("24 family from") << 24 << "frmRep_CostoVenta" << "QUIM" << "FamIni" << "FamIniN" << "3" << "QUIMICOS" << "Consulta de Familias";
        QTest::newRow("27 customer to") << 27 << "frmRep_CostoVenta" << "O'HARA" << "CliFin" << "CliFinN" << "00004" << "FERRETERIA O'HARA" << "Clientes";
        // No name target is given, so only the code is handed back and the picker must cope with a
        // null second target.
        QTest::newRow("46 seller code only") << 46 << "frmRep_ClientesxVendedor" << "DOS" << "vFinal" << "" << "002" << "" << "Consulta de Venedores";
        QTest::newRow("48 quotation customer") << 48 << "frmTMKCotizacion" << "ESTRELLA" << "IdCliente" << "Cliente" << "00001" << "COMERCIAL LA ESTRELLA, S.A." << "Clientes";
    }

    void fixedTargetsByKind()
    {
        QFETCH(int, tipo);
        QFETCH(QString, ventana);
        QFETCH(QString, texto);
        QFETCH(QString, codigoEn);
        QFETCH(QString, nombreEn);
        QFETCH(QString, codigo);
        QFETCH(QString, nombre);
        HostVentana host(ventana);
        QLineEdit* c = host.caja(codigoEn);
        // The label is made only when the name has a target of its own; otherwise n stays null and
        // so does objDestino.
        QLabel* n = nombreEn.isEmpty() || nombreEn == codigoEn ? nullptr : host.etiqueta(nombreEn);
        auto p = host.protocolo(tipo, tipo == 13 ? QStringLiteral("TAG") : QString());
        p.txtDestino = c;
        p.objDestino = n;
        // The guarded pointer turns null when the picker is deleted, which is how the test sees
        // the close.
        QPointer<frmConsultas> w = frmConsultas::Mostrar(p);
        QTEST(w->windowTitle(), "caption");
        QVERIFY(!host.isEnabled());
        // Enter on a list without rows must neither close the picker nor write to the targets.
        tecla(lista(w), Qt::Key_Return);   // empty list: nothing
        QVERIFY(w && w->isVisible());
        buscar(w, texto);
        QCOMPARE(lista(w)->topLevelItemCount(), 1);
        // No row is selected by the test: after a search, Enter in the list takes the single row
        // found.
        tecla(lista(w), Qt::Key_Return);
        procesarCierre();
        QVERIFY(!w);
        QVERIFY(host.isEnabled());
        if (tipo == 13) {
            QCOMPARE(ui::tag(c), codigo);
            QCOMPARE(c->text(), nombre);
        } else {
            QCOMPARE(c->text(), codigo);
            if (n) QCOMPARE(n->text(), nombre);
        }
    }

    // The same gesture on two kinds: for family kind 24 a double click does nothing and the box
    // stays empty, while for kind 47 it writes the code and closes.
    void doubleClickChoosesOnlyForTheTelemarketingKinds()
    {
        HostVentana reporte(QStringLiteral("frmRep_CostoVenta"));
        QLineEdit* fam = reporte.caja(QStringLiteral("FamIni"));
        auto p = reporte.protocolo(24);
        p.txtDestino = fam;
        QPointer<frmConsultas> w = frmConsultas::Mostrar(p);
        buscar(w, QStringLiteral("LIMPIEZA"));
        // The signal is emitted directly, so the result does not depend on where the row is drawn.
        emit lista(w)->itemDoubleClicked(lista(w)->topLevelItem(0), 0);
        QVERIFY(w && w->isVisible());
        QCOMPARE(fam->text(), QString());
        // The first picker was not closed by the double click, so it is closed by hand before the
        // second host appears.
        w->close();
        procesarCierre();

        HostVentana llamada(QStringLiteral("frmMov_TeleLlamada"));
        QLineEdit* id = llamada.caja(QStringLiteral("IdCliente"));
        p = llamada.protocolo(47);
        p.txtDestino = id;
        QPointer<frmConsultas> t = frmConsultas::Mostrar(p);
        buscar(t, QStringLiteral("ESTRELLA"));
        emit lista(t)->itemDoubleClicked(lista(t)->topLevelItem(0), 0);
        procesarCierre();
        QVERIFY(!t);
        QCOMPARE(id->text(), QStringLiteral("00001"));
    }

    void pickerBindsACustomerToAListAndRefreshesOnReturn()
    {
        HostVentana lista0(QStringLiteral("frmCat_ListasPreciosCli"));
        auto p = lista0.protocolo(0);
        // Here the label is an input: its text, 1, is the price list the chosen customer will be
        // bound to.
        p.lblDestino = lista0.etiqueta(QStringLiteral("IDListaPrecios"), QStringLiteral("1"));
        QPointer<frmCat_ListasPreciosCliNew> w = frmCat_ListasPreciosCliNew::Mostrar(p);
        QCOMPARE(w->windowTitle(), QStringLiteral("CLIENTES"));
        QCOMPARE(lista(w)->topLevelItemCount(), 0);
        buscar(w, QStringLiteral("O'HARA"), QStringLiteral("cConsulta"));
        // The second search replaces the first one's rows and leaves three columns, not six.
        buscar(w, QStringLiteral("ESTRELLA"), QStringLiteral("cConsulta"));
        QCOMPARE(lista(w)->columnCount(), 3);
        QCOMPARE(lista(w)->headerItem()->text(2), QStringLiteral("NIT"));
        // Returning repeats the last search: a customer added meanwhile shows up.
        QCOMPARE(lista(w)->topLevelItemCount(), 1);
        // This customer stays in the database. The earlier lookups of ESTRELLA expect a single
        // match, so they must run before this test.
        testsupport::sql("INSERT INTO clientes (idcliente, nombre, nit, idvendedor) VALUES ('00009', 'ESTRELLA DEL NORTE', 'C/F', '001')");
        volverA(w);
        // The repeated search uses the last text, ESTRELLA, and now finds 00001 and 00009.
        QCOMPARE(lista(w)->topLevelItemCount(), 2);
        QCOMPARE(lista(w)->columnCount(), 3);
        // With two matches the row is chosen explicitly: the first is 00001, the customer checked
        // in the table below.
        lista(w)->setCurrentItem(lista(w)->topLevelItem(0));
        tecla(lista(w), Qt::Key_Return);
        procesarCierre();
        QVERIFY(!w);
        QVERIFY(lista0.isEnabled());
        // The caller is refreshed exactly once on the way back, so that it can show the new
        // binding.
        QCOMPARE(lista0.refrescos, 1);
        QCOMPARE(testsupport::sql("SELECT count(*) FROM listas_precios_clientes WHERE idlistaprecios = 1 AND idcliente = '00001'"),
                 QStringLiteral("1"));
        // O'HARA is bound already: refused, shown, the picker stays.
        QPointer<frmCat_ListasPreciosCliNew> otra = frmCat_ListasPreciosCliNew::Mostrar(p);
        buscar(otra, QStringLiteral("O'HARA"), QStringLiteral("cConsulta"));
        tecla(lista(otra), Qt::Key_Return);
        QCOMPARE(messages.lastText(), QStringLiteral("EL CLIENTE YA ESTA EN ESTA LISTA"));
        procesarCierre();
        // The refusal leaves the picker open even after pending deletions have run, so another
        // customer can be tried.
        QVERIFY(otra && otra->isVisible());
    }

    void pickerWritesIntoTheOrderAndFocusesItsCustomer()
    {
        HostVentana pedido(QStringLiteral("frmMov_PedidosData"));
        QLineEdit* cliente = pedido.caja(QStringLiteral("IDCliente"));
        // The focus starts on another box; otherwise the last check would hold even if the picker
        // never moved it.
        pedido.caja(QStringLiteral("Otro"))->setFocus();
        auto p = pedido.protocolo(2);
        p.txtDestino = cliente;
        // The box that receives the code and the one that gets the focus are separate fields of
        // the request, here set to the same box.
        p.foco = cliente;
        QPointer<frmCat_ListasPreciosCliNew> w = frmCat_ListasPreciosCliNew::Mostrar(p);
        buscar(w, QStringLiteral("BLOQUEADA"), QStringLiteral("cConsulta"));
        emit lista(w)->itemDoubleClicked(lista(w)->topLevelItem(0), 0);
        procesarCierre();
        QVERIFY(!w);
        QCOMPARE(cliente->text(), QStringLiteral("00003"));
        QCOMPARE(pedido.focusWidget(), cliente);
    }

    void pickerRepeatsItsSearchOnlyAfterOne()
    {
        HostVentana pos(QStringLiteral("frmMov_POS"));
        auto p = pos.protocolo(6);
        p.txtDestino = pos.caja(QStringLiteral("IdVendedor"));
        QPointer<frmCat_ListasPreciosCliNew> w = frmCat_ListasPreciosCliNew::Mostrar(p);
        volverA(w);
        // Coming back before any search must not run one with an empty text, which would fill the
        // list unasked.
        QCOMPARE(lista(w)->topLevelItemCount(), 0);
        buscar(w, QStringLiteral("VENDEDOR"), QStringLiteral("cConsulta"));
        QCOMPARE(lista(w)->topLevelItemCount(), 2);
        // Activating seller 003 between two visits makes the repeated search visible: two sellers
        // become three.
        testsupport::sql("UPDATE vendedores SET estado = 'A' WHERE idvendedor = '003'");
        volverA(w);
        QCOMPARE(lista(w)->topLevelItemCount(), 3);
        // Seller 003 goes back to inactive because the database is shared with the tests that
        // follow.
        testsupport::sql("UPDATE vendedores SET estado = 'I' WHERE idvendedor = '003'");
    }

    void aCallerWithoutTargetsGetsTheRowInItsHandBack()
    {
        HostVentana rep(QStringLiteral("frmHost"));
        ui::Fila elegida;
        auto p = rep.protocolo(7);
        // The callback captures the local row by reference, which is sound because the picker is
        // finished before the test ends. It answers true to accept the choice, and the picker then
        // closes.
        p.alElegir = [&](const ui::Fila& fila) {
            elegida = fila;
            return true;
        };
        QPointer<frmBusquedas> w = frmBusquedas::Mostrar(p);
        // This picker fills its list on opening, so Enter works without a search and takes the
        // first row.
        tecla(lista(w), Qt::Key_Return);
        procesarCierre();
        QVERIFY(!w);
        QCOMPARE(elegida, (ui::Fila{"001", "VENDEDOR UNO"}));
        QVERIFY(rep.isEnabled());
    }

    void rangePickerWritesOnEnterAndClosesOnAnyLetter()
    {
        HostVentana rep(QStringLiteral("frmRep_Facturacion"));
        QLineEdit* v = rep.caja(QStringLiteral("vInicial"), QStringLiteral("ANTES"));
        QLabel* n = rep.etiqueta(QStringLiteral("vInicialN"));
        auto p = rep.protocolo(5);
        p.txtDestino = v;
        p.objDestino = n;
        QPointer<frmBusquedas> w = frmBusquedas::Mostrar(p);
        QCOMPARE(w->windowTitle(), QStringLiteral("Consulta de Vendedores"));
        QCOMPARE(lista(w)->topLevelItemCount(), 4);
        QVERIFY(!rep.isEnabled());
        // One step down from the first row reaches 002, which shows that the current row is handed
        // back and not simply the first.
        tecla(lista(w), Qt::Key_Down);
        tecla(lista(w), Qt::Key_Return);
        procesarCierre();
        QVERIFY(!w);
        QCOMPARE(v->text(), QStringLiteral("002"));
        QCOMPARE(n->text(), QStringLiteral("VENDEDOR DOS"));

        HostVentana muestras(QStringLiteral("frmRep_Muestras"));
        QLineEdit* u = muestras.caja(QStringLiteral("UsuarioFinal"), QStringLiteral("ANTES"));
        p = muestras.protocolo(4);
        p.txtDestino = u;
        p.objDestino = muestras.etiqueta(QStringLiteral("UsuarioFinalN"));
        QPointer<frmBusquedas> usuarios = frmBusquedas::Mostrar(p);
        // The first column is hidden from the user for this kind.
        QVERIFY(lista(usuarios)->isColumnHidden(0));
        // A letter closes the picker without choosing: the caller is enabled again and its box
        // still holds ANTES.
        QTest::keyClicks(lista(usuarios), QStringLiteral("x"));
        procesarCierre();
        QVERIFY(!usuarios);
        QVERIFY(muestras.isEnabled());
        QCOMPARE(u->text(), QStringLiteral("ANTES"));
    }
};

QTEST_MAIN(tst_frmConsultas)
#include "tst_frmConsultas.moc"
