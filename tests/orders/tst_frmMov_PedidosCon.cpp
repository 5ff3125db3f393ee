/*
 * Drives the order list window through its own widgets against a test database and compares the
 * rows, message boxes and tables with fixed expectations. The usual path is to open the list by
 * menu code, pick a row by series and number, click a button, let procesar() run and then look for
 * the window that should or should not be there. Answers to questions are queued in the message
 * recorder before the click that asks them. Login and recorder are reset before each test but the
 * database is created once, so a row that one test changes stays changed for those declared after
 * it.
 */
#include "apoyo.h"
#include "base/globales.h"
#include "layouts/armov_checklist.h"
#include "orders/frmmov_pedidoscon.h"
#include "orders/frmmov_pedidosdata.h"
#include "orders/registro.h"
#include "print/report/preview.h"
#include "shell/registro.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>
#include <QTreeWidget>

using namespace pedidostest;

// The order list and the series choice, as ventas1 uses them.
class tst_frmMov_PedidosCon : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder messages;

    // The series choice has a list named lvData as well, and its QTreeWidget is also a QTreeView,
    // so the window passed in decides which of the two is found.
    static QTreeView* lista(QWidget* w) { return w->findChild<QTreeView*>(QStringLiteral("lvData")); }
    // The name is the button's objectName. findChild() gives null when nothing matches and the
    // callers use the pointer at once, so the name has to exist in that window.
    static QPushButton* boton(QWidget* w, const char* nombre) { return w->findChild<QPushButton*>(QLatin1String(nombre)); }

    // The list as the menu opens it: its row's Tag and caption.
    static QPointer<frmMov_PedidosCon> abrir(const QString& codigo)
    {
        // The result of ElegirVentana is dereferenced unchecked, so codigo must be a menu code it
        // resolves, as VM0 and VM28 are here.
        QWidget* w = shell::CrearVentana(*shell::ElegirVentana(codigo), shell::ArgumentosVentana{});
        // With this attribute close() also destroys the window once the event loop runs, and a
        // QPointer held by a test then turns null.
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->show();
        procesar();
        // The cast gives null when the menu code leads to another window class, so a wrong code
        // shows up as a null QPointer.
        return qobject_cast<frmMov_PedidosCon*>(w);
    }

    // Makes the order the current row, which the buttons then act on. The position in the texts
    // from pedidos() is used directly as the model row, so both must keep the same order.
    static void elegir(QWidget* w, const QString& serieNumero)
    {
        const QStringList filas = pedidos(lista(w));
        // The space after the number is part of the match. Without it PA-4 would also fit PA-40
        // and PA-41, which other tests insert, and the first of them in the list would be taken.
        for (int i = 0; i < filas.size(); ++i)
            if (filas[i].startsWith(serieNumero + QLatin1Char(' '))) {
                lista(w)->setCurrentIndex(lista(w)->model()->index(i, 0));
                return;
            }
        // QFAIL marks the test as failed and returns from this helper, not from the test that
        // called it; the text lists the rows that were there instead.
        QFAIL(qPrintable(QStringLiteral("no row %1 in %2").arg(serieNumero, filas.join(QLatin1Char(',')))));
    }

private slots:
    // Qt Test calls this once, ahead of the first test. The tests share the resulting database, so
    // one that adds a parameter row also has to remove it.
    void initTestCase()
    {
        testsupport::freshDatabase();
        orders::Registrar();
    }

    // The login is repeated for each test because some switch to admin or factura1. Answers still
    // queued are dropped too, or the next question would take one meant for an earlier test.
    void init()
    {
        testsupport::entrar(QStringLiteral("ventas1"));
        messages.clear();
        messages.answers.clear();
    }

    // Qt Test also runs this after a failed check has ended a test early, so its windows are not
    // left for ventana() to find in the next one.
    void cleanup()
    {
        cerrarTodo();
    }

    // Needs the orders as they were created, so it has to stay ahead of the test that saves PA-4.
    // The rows are compared in sequence, and that sequence is not by number: PA-1 and PA-2 come
    // after PA-4 but before PA-3.
    void listsTheUsersOrdersAndSearches()
    {
        QPointer<frmMov_PedidosCon> w = abrir(QStringLiteral("VM0"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Listado de Pedidos"));
        QCOMPARE(w->findChild<QLabel*>(QStringLiteral("lCatalogos_1"))->text(), QString::fromUtf8("\u2022 Pedidos"));
        QStringList titulos;
        for (int c = 0; c < lista(w)->model()->columnCount(); ++c) titulos << lista(w)->model()->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(titulos, (QStringList{"SERIE", "NUMERO", "FECHA", "CLIENTE", "VENDEDOR", "ESTADO", "Reserva", "IVA"}));
        QCOMPARE(pedidos(lista(w)), (QStringList{"PA-5 R", "PA-4 E", "PA-1 P", "PA-2 A", "PA-3 F"}));
        const QAbstractItemModel* m = lista(w)->model();
        QStringList pa4;
        // Columns 0 and 1, series and number, are already covered by pedidos(), so this starts at
        // FECHA. Row 1 is PA-4, the second entry of the list above.
        for (int c = 2; c < 8; ++c) pa4 << m->index(1, c).data().toString();
        QCOMPARE(pa4, (QStringList{"04-dic-2026", "COMERCIAL LA ESTRELLA, S.A.", "VENDEDOR UNO", "E", "20-dic-2026", "3.21"}));
        // Row 0 is PA-5 and column 6 is Reserva: where PA-4 shows a date, this order shows N/A.
        QCOMPARE(m->index(0, 6).data().toString(), QStringLiteral("N/A"));
        // The next test inserts the CargaMasiva parameter and finds this same button visible.
        QVERIFY(!boton(w, "cCargaMasiva")->isVisible());

        // Typed in capitals; the server searches the customer's name.
        auto* consulta = w->findChild<QLineEdit*>(QStringLiteral("cConsulta"));
        consulta->setFocus();
        // The apostrophe is deliberate: it has to reach the server as part of the text and not end
        // an SQL string. One row found and no message box show that it does.
        QTest::keyClicks(consulta, QStringLiteral("o'hara"));
        QCOMPARE(consulta->text(), QStringLiteral("O'HARA"));
        QTest::keyClick(consulta, Qt::Key_Return);
        QCOMPARE(pedidos(lista(w)), QStringList{"PA-5 R"});
        foto(w, QStringLiteral("frmMov_PedidosCon"));
        QVERIFY(messages.boxes.isEmpty());
    }

    // The parameter row is still present when the back order list opens, so the hidden button
    // there comes from the kind of list and not from a missing parameter.
    void theBackOrderListHasItsOwnOrdersAndNoMassLoad()
    {
        testsupport::sql(QStringLiteral("INSERT INTO parametros (parametro, valor) VALUES ('CargaMasiva', '')"));
        QPointer<frmMov_PedidosCon> ordinaria = abrir(QStringLiteral("VM0"));
        QVERIFY(boton(ordinaria, "cCargaMasiva")->isVisible());
        // Its window is not built yet: the registry's plain window says so, over the disabled list.
        boton(ordinaria, "cCargaMasiva")->click();
        procesar();
        QWidget* carga = ventana(QStringLiteral("frmMov_CargaMasiva"));
        QVERIFY(carga);
        QVERIFY(carga->findChild<QLabel*>(QStringLiteral("lAviso")));
        QVERIFY(!ordinaria->isEnabled());
        // The list is disabled for as long as the child window is open, and closing that window
        // has to give it back.
        carga->close();
        procesar();
        QVERIFY(ordinaria->isEnabled());
        ordinaria->close();

        // The same window class serves both menu codes. VM28 brings its own caption and the Tag B,
        // and the rows shown are then those of the BO series.
        QPointer<frmMov_PedidosCon> back = abrir(QStringLiteral("VM28"));
        QCOMPARE(back->windowTitle(), QStringLiteral("Listado de Pedidos de Back Order"));
        QCOMPARE(back->tag(), QStringLiteral("B"));
        QCOMPARE(pedidos(lista(back)), QStringList{"BO-1 P"});
        QVERIFY(!boton(back, "cCargaMasiva")->isVisible());
        // Removed again because the database is shared: the first test's check of the hidden
        // button holds only without this row.
        testsupport::sql(QStringLiteral("DELETE FROM parametros WHERE parametro = 'CargaMasiva'"));
    }

    // With no row to act on, the buttons and the double click have to return before they ask,
    // report or open something. The search for NADIE is what empties the list.
    void buttonsOnAnEmptyListDoNothing()
    {
        QPointer<frmMov_PedidosCon> w = abrir(QStringLiteral("VM0"));
        auto* consulta = w->findChild<QLineEdit*>(QStringLiteral("cConsulta"));
        consulta->setText(QStringLiteral("NADIE"));
        QTest::keyClick(consulta, Qt::Key_Return);
        QCOMPARE(lista(w)->model()->rowCount(), 0);
        for (const char* b : {"cModificar", "cEliminar", "cCheckList", "cPreFac"}) boton(w, b)->click();
        // An invalid index stands for a double click that hits no row.
        emit lista(w)->doubleClicked(QModelIndex());
        procesar();
        QVERIFY(messages.boxes.isEmpty());
        QVERIFY(!ventana(QStringLiteral("frmMov_PedidosData")));
        QVERIFY(w->isEnabled());
    }

    // The question depends on the state of the row: PA-4 is in E and asks, PA-1 is in P and opens
    // straight away. Answering No must leave both the list and the order alone.
    void changingAnOrderPastEntryAsksFirst()
    {
        QPointer<frmMov_PedidosCon> w = abrir(QStringLiteral("VM0"));
        elegir(w, QStringLiteral("PA-4"));
        // The answer has to be queued first, since the question is put while click() is still
        // running.
        messages.answer(ui::Answer::No);
        boton(w, "cModificar")->click();
        procesar();
        QCOMPARE(messages.boxes.size(), 1);
        QCOMPARE(messages.lastTitle(), QStringLiteral("ERROR"));
        QCOMPARE(messages.lastText(),
                 QStringLiteral("TODA AUTORIZACION QUE TENGA ESTE PEDIDO SERA INVALIDA AL MOMENTO DE SU MODIFICACION, DESEA CONTINUAR"));
        QCOMPARE(messages.boxes.last().buttons, ui::Buttons::YesNo);
        QVERIFY(!ventana(QStringLiteral("frmMov_PedidosData")));
        QVERIFY(w->isEnabled());

        // An order in entry opens without the question; the list waits for it, disabled.
        messages.clear();
        elegir(w, QStringLiteral("PA-1"));
        // The double click is a second way into the form, beside cModificar, and goes through the
        // same state rule.
        emit lista(w)->doubleClicked(lista(w)->currentIndex());
        procesar();
        auto* data = qobject_cast<frmMov_PedidosData*>(ventana(QStringLiteral("frmMov_PedidosData")));
        QVERIFY(data);
        QVERIFY(messages.boxes.isEmpty());
        QVERIFY(!data->nuevo());
        QCOMPARE(data->serie() + QLatin1Char('-') + QString::number(data->numero()), QStringLiteral("PA-1"));
        QVERIFY(!w->isEnabled());
        data->close();
        procesar();
        QVERIFY(w->isEnabled());
    }

    // After the confirmation and a save, the order is back in entry without its approvals.
    void aSavedChangeVoidsTheApprovals()
    {
        QPointer<frmMov_PedidosCon> w = abrir(QStringLiteral("VM0"));
        elegir(w, QStringLiteral("PA-4"));
        messages.answer(ui::Answer::Yes);
        boton(w, "cModificar")->click();
        procesar();
        auto* data = qobject_cast<frmMov_PedidosData*>(ventana(QStringLiteral("frmMov_PedidosData")));
        QVERIFY(data);
        messages.clear();
        // Saved without touching a field: the save itself takes the order back to P, not the
        // change of some value.
        data->findChild<QPushButton*>(QStringLiteral("btActualizar"))->click();
        procesar();
        QVERIFY2(messages.boxes.isEmpty(), qPrintable(messages.lastText()));
        QVERIFY(!ventana(QStringLiteral("frmMov_PedidosData")));
        // concat_ws leaves nulls out, so coalesce puts a dash in their place. With autprecio and
        // idusuarioprecio cleared the result is P/-/-; without coalesce it would shrink to P and
        // not show which column was null.
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT concat_ws('/', estado, coalesce(autprecio, '-'), coalesce(idusuarioprecio, '-'))"
                                                 " FROM pedidos_enc WHERE serie = 'PA' AND numero = 4")),
                 QStringLiteral("P/-/-"));
        QVERIFY(w->isEnabled());
        // The list has read its rows again after the form closed: PA-4 was listed with E when the
        // test began.
        QVERIFY(pedidos(lista(w)).contains(QStringLiteral("PA-4 P")));
    }

    // Two refusals by the server: PA-3 is already invoiced, and PA-40 vanishes between the reading
    // of the list and the click.
    void aRefusalOfTheServerIsShownAndTheListRefilled()
    {
        QPointer<frmMov_PedidosCon> w = abrir(QStringLiteral("VM0"));
        elegir(w, QStringLiteral("PA-3"));
        boton(w, "cModificar")->click();
        procesar();
        // Exactly one box: PA-3 is past entry too, yet the refusal comes instead of the question
        // about lost authorizations.
        QCOMPARE(messages.boxes.size(), 1);
        QCOMPARE(messages.lastTitle(), QStringLiteral("Error"));
        QCOMPARE(messages.lastText(), QStringLiteral("EL PEDIDO YA FUE FACTURADO (FEL-1), NO PUEDE MODIFICARSE"));
        QVERIFY(!ventana(QStringLiteral("frmMov_PedidosData")));

        // Deleted by another session after the list was read: '11' says so and the row goes.
        testsupport::sql(QStringLiteral("INSERT INTO pedidos_enc (serie, numero, idcliente, tnombre, idtipopago, idusuario, idmoneda)"
                                        " VALUES ('PA', 40, '00001', 'COMERCIAL LA ESTRELLA, S.A.', 1, 'ventas1', 'Q')"));
        // The list was read before the insert, so it must be read again for elegir to find PA-40.
        // The delete that follows is not reloaded, which leaves the list showing an order that is
        // gone.
        w->CargarPedidos();
        elegir(w, QStringLiteral("PA-40"));
        testsupport::sql(QStringLiteral("DELETE FROM pedidos_enc WHERE serie = 'PA' AND numero = 40"));
        messages.clear();
        boton(w, "cEliminar")->click();
        procesar();
        QCOMPARE(messages.lastText(), QStringLiteral("EL PEDIDO NO EXISTE"));
        QVERIFY(!pedidos(lista(w)).contains(QStringLiteral("PA-40 P")));
    }

    // Takes one order through both answers: after No the row is still counted in the table, after
    // Yes it is not.
    void deletingAsksFirstAndNoSendsNothing()
    {
        testsupport::sql(QStringLiteral("INSERT INTO pedidos_enc (serie, numero, idcliente, tnombre, idtipopago, idusuario, idmoneda)"
                                        " VALUES ('PA', 41, '00001', 'COMERCIAL LA ESTRELLA, S.A.', 1, 'ventas1', 'Q')"));
        // Opened after the insert, so the first reading of the list already contains PA-41.
        QPointer<frmMov_PedidosCon> w = abrir(QStringLiteral("VM0"));
        elegir(w, QStringLiteral("PA-41"));
        messages.answer(ui::Answer::No);
        boton(w, "cEliminar")->click();
        procesar();
        QCOMPARE(messages.lastText(), QStringLiteral("DESEA ELIMINAR PEDIDO?"));
        QCOMPARE(messages.lastTitle(), QStringLiteral("ERROR"));
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT count(*) FROM pedidos_enc WHERE serie = 'PA' AND numero = 41")), QStringLiteral("1"));
        // The second click acts on the current row without another elegir, so it depends on row 0
        // being PA-41.
        QCOMPARE(lista(w)->currentIndex().row(), 0);

        messages.answer(ui::Answer::Yes);
        boton(w, "cEliminar")->click();
        procesar();
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT count(*) FROM pedidos_enc WHERE serie = 'PA' AND numero = 41")), QStringLiteral("0"));
        QVERIFY(!pedidos(lista(w)).contains(QStringLiteral("PA-41 P")));
    }

    // Shows both sides of the state check: PA-1 in P gets the message, PA-2 in A gets the report.
    void theCheckListIsForAuthorizedOrders()
    {
        QPointer<frmMov_PedidosCon> w = abrir(QStringLiteral("VM0"));
        elegir(w, QStringLiteral("PA-1"));
        boton(w, "cCheckList")->click();
        QCOMPARE(messages.lastText(), QStringLiteral("Esta funcion solo aplica para pedidos Autorizados"));
        QCOMPARE(messages.lastTitle(), QStringLiteral("Error"));

        // An authorized order: its check list is previewed, with the order's lines.
        elegir(w, QStringLiteral("PA-2"));
        messages.clear();
        boton(w, "cCheckList")->click();
        procesar();
        QVERIFY(messages.boxes.isEmpty());
        // The click returns no handle to the report, so it is fetched by its type afterwards. The
        // series and number in it show that it was filled from the chosen row.
        const auto r = print::report::Instance<layouts::arMov_CheckList>();
        QVERIFY2(r->error().isEmpty(), qPrintable(r->error()));
        QVERIFY(r->pageCount() >= 1);
        QCOMPARE(r->value(QStringLiteral("SERIE")).toString() + QLatin1Char('-') + r->value(QStringLiteral("NUMERO")).toString(),
                 QStringLiteral("PA-2"));
        QVERIFY(r->preview() && r->preview()->isVisible());
        r->close();
    }

    // "Agregar" opens the series choice beside the list; a series starts the order in it.
    void aNewOrderStartsInTheChosenSeries()
    {
        QPointer<frmMov_PedidosCon> w = abrir(QStringLiteral("VM0"));
        // Read before the click, because choosing the series takes this number; read afterwards it
        // could no longer be compared with the form's.
        const QString siguiente = testsupport::sql(QStringLiteral("SELECT correlativo FROM series_pedidos WHERE serie = 'PA'"));
        boton(w, "cNuevo")->click();
        procesar();
        QWidget* sel = ventana(QStringLiteral("frmMov_PedidosSel"));
        QVERIFY(sel);
        QCOMPARE(sel->windowTitle(), QStringLiteral("Seleccion de Serie"));
        // The series choice leaves the list enabled, unlike the order form, which disables it
        // until it closes.
        QVERIFY(w->isEnabled());
        auto* series = sel->findChild<QTreeWidget*>(QStringLiteral("lvData"));
        QCOMPARE(series->headerItem()->text(0), QStringLiteral("SERIE"));
        QCOMPARE(series->headerItem()->text(1), QStringLiteral("DESCRIPCION"));
        QStringList filas;
        for (int i = 0; i < series->topLevelItemCount(); ++i) filas << series->topLevelItem(i)->text(0);
        // Row 1 is chosen below by position, so this check also makes sure that it is PA.
        QCOMPARE(filas, (QStringList{"BO", "PA", "PE"}));
        foto(sel, QStringLiteral("frmMov_PedidosSel"));
        series->setCurrentItem(series->topLevelItem(1));
        QTest::keyClick(series, Qt::Key_Return);
        procesar();
        QVERIFY(!ventana(QStringLiteral("frmMov_PedidosSel")));
        auto* data = qobject_cast<frmMov_PedidosData*>(ventana(QStringLiteral("frmMov_PedidosData")));
        QVERIFY(data);
        QVERIFY(data->nuevo());
        QCOMPARE(data->serie(), QStringLiteral("PA"));
        QCOMPARE(QString::number(data->numero()), siguiente);
        QCOMPARE(data->param1(), QString());
        // The number is booked to the user in pedidos_numeros as soon as the form opens, before
        // the order itself has been saved.
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT idusuario FROM pedidos_numeros WHERE serie = 'PA' AND numero = %1").arg(siguiente)),
                 QStringLiteral("ventas1"));
        QVERIFY(!w->isEnabled());
        data->close();
        procesar();
        QVERIFY(w->isEnabled());
    }

    // The B that VM28 gives the list has to travel through the series choice and arrive in the
    // form as its param1.
    void aBackOrderCarriesItsKindToTheForm()
    {
        testsupport::entrar(QStringLiteral("admin"));
        QPointer<frmMov_PedidosCon> w = abrir(QStringLiteral("VM28"));
        boton(w, "cNuevo")->click();
        procesar();
        auto* series = ventana(QStringLiteral("frmMov_PedidosSel"))->findChild<QTreeWidget*>(QStringLiteral("lvData"));
        // Emits the double click signal directly; it is the other way to choose a series, next to
        // the Return key of the previous test.
        emit series->itemDoubleClicked(series->topLevelItem(0), 0);
        procesar();
        auto* data = qobject_cast<frmMov_PedidosData*>(ventana(QStringLiteral("frmMov_PedidosData")));
        QVERIFY(data);
        QCOMPARE(data->param1(), QStringLiteral("B"));
    }

    // factura1 is offered no series at all. Return then has no row to act on, and the choice has
    // to stay open without a message or an order form.
    void aSeriesChoiceWithoutRowsDoesNothing()
    {
        testsupport::entrar(QStringLiteral("factura1"));
        QPointer<frmMov_PedidosCon> w = abrir(QStringLiteral("VM0"));
        boton(w, "cNuevo")->click();
        procesar();
        QWidget* sel = ventana(QStringLiteral("frmMov_PedidosSel"));
        auto* series = sel->findChild<QTreeWidget*>(QStringLiteral("lvData"));
        QCOMPARE(series->topLevelItemCount(), 0);
        QTest::keyClick(series, Qt::Key_Return);
        procesar();
        QVERIFY(ventana(QStringLiteral("frmMov_PedidosSel")));
        QVERIFY(!ventana(QStringLiteral("frmMov_PedidosData")));
        QVERIFY(messages.boxes.isEmpty());
    }
};

// QTEST_MAIN creates the application object that widgets need. The .moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(tst_frmMov_PedidosCon)
#include "tst_frmMov_PedidosCon.moc"
