/*
 * Drives the price-list catalog through its toolbar, follows it into the windows it opens, and
 * checks the special-list report and its preview, against a test database built once for the run.
 * A test usually selects a row by list id, triggers an action by its key, and then looks for a
 * visible window, a recorded message or a changed table row. Rows are not restored between tests,
 * so their order matters: list 7 is added at the start, read by the first test and deleted by a
 * later one. The toolbar rules alone are tested without a window, by calling Decidir directly.
 */
#include "base/globales.h"
#include "catalog/frmcat_listaspreciocon.h"
#include "catalog/frmcat_listaspreciocon_logica.h"
#include "catalog/frmcat_listaspreciosdata.h"
#include "catalog/registro.h"
#include "layouts/arrep_listasprecios.h"
#include "print/report/output.h"
#include "print/report/preview.h"
#include "shell/consultahost.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"
#include "ui/grilla.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

using namespace consultatest;

namespace {

// The window must own a grid named vsData; the callers use the result without a null check.
ui::Grilla* grilla(QWidget* w) { return w->findChild<ui::Grilla*>(QStringLiteral("vsData")); }

// The visible columns of a data row: description, currency, user, state, online.
QString fila(QWidget* w, int f)
{
    QStringList t;
    // Columns 1 and 2 are hidden and left out. The joined text lets one comparison cover the whole
    // row, for example Lista General|Q|N/A|A|NO.
    for (int c = 3; c <= 7; ++c) t << grilla(w)->texto(f, c);
    return t.join(u'|');
}

int filaDe(QWidget* w, const QString& id)
{
    // Column 1 holds the list id as text and can be read although it is hidden. Rows start at 1,
    // so 0 means that the list is not in the grid, which the deletion test relies on.
    for (int f = 1; f <= grilla(w)->filasDatos(); ++f)
        if (grilla(w)->texto(f, 1) == id) return f;
    return 0;
}

void pulsar(QWidget* w, const char* clave)
{
    // Actions are found by object name, and the exact spelling counts. The connected slots have
    // run when trigger() returns, so an answer to a question must be queued before.
    w->findChild<QAction*>(QLatin1String(clave))->trigger();
}

QWidget* abierta(const QString& nombre)
{
    // Hidden windows are listed too; a form that closed but still awaits deletion must not be
    // taken for an open one.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == nombre && w->isVisible()) return w;
    return nullptr;
}

// The texts the report's pages show, in page order.
QStringList textos(const print::report::Pages& p)
{
    // Lines and other shapes are skipped. The page number, counted from 1, and the page total are
    // passed so that a text depending on them comes out as on that page. The result holds whole
    // items, so a later contains() for 1.25 is not satisfied by 11.25.
    QStringList out;
    const int n = int(p.pages.size());
    for (int i = 0; i < n; ++i)
        for (const auto& s : p.pages[size_t(i)].sections)
            for (const auto& it : s.items)
                if (it.kind == print::report::Item::Kind::Text) out << print::report::itemText(it, i + 1, n);
    return out;
}

void foto(QWidget* w, const QString& nombre)
{
    // Without MV_SCREENSHOT_DIR nothing is written.
    const QString carpeta = qEnvironmentVariable("MV_SCREENSHOT_DIR");
    if (carpeta.isEmpty()) return;
    QDir().mkpath(carpeta);
    w->grab().save(carpeta + u'/' + nombre + QStringLiteral(".png"));
}

}  // namespace

// The price-list catalog ("Listados de Precios"), its header form and the special-list report.
class tst_frmCat_ListasPreciosCon : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder messages;

    QPointer<frmCat_ListasPreciosCon> abrir()
    {
        // The window has no parent. The QPointer returned turns null if the window is destroyed,
        // instead of dangling.
        auto* w = new frmCat_ListasPreciosCon;
        w->show();
        return w;
    }

private slots:
    void initTestCase()
    {
        testsupport::freshDatabase();
        catalog::Registrar();
        Sesion::gNomCorp = QStringLiteral("EMPRESA DE PRUEBA, S.A.");
        // A list without lines serves two tests: it must show green, and it is the one that gets
        // deleted.
        testsupport::sql(QStringLiteral("INSERT INTO listas_precios (idlistaprecios, descripcion, idmoneda, todos) VALUES (7, 'LISTA SIN LINEAS', 'Q', 'S')"));
        // A fixed user and an afternoon time make the user column and the 12-hour audit text
        // predictable.
        testsupport::sql(QStringLiteral("UPDATE listas_precios SET idusuariomodifica = 'super1', fechamodifica = '2026-12-01 15:04:05' WHERE idlistaprecios = 1"));
    }
    void init()
    {
        // Boxes and the signed-in user outlive a test, so both are reset; several tests finish as
        // ventas1.
        messages.clear();
        testsupport::entrar(QStringLiteral("admin"));
    }
    void cleanup() { cerrarTodo(); }

    void listsReadAsTheUserSeesThem()
    {
        auto w = abrir();
        // These are lists 0, 1, 2 and 3 plus list 7 added above.
        QCOMPARE(grilla(w)->filasDatos(), 5);
        QVERIFY(grilla(w)->columnaOculta(1) && grilla(w)->columnaOculta(2));
        // The grid shows capitalized words where the table stores LISTA GENERAL. The user column
        // names who last modified the list, with N/A when nobody has.
        QCOMPARE(fila(w, filaDe(w, "0")), QStringLiteral("Lista General|Q|N/A|A|NO"));
        QCOMPARE(fila(w, filaDe(w, "1")), QStringLiteral("Lista Especial Ferreterias|Q|super1|A|NO"));
        QCOMPARE(fila(w, filaDe(w, "3")), QStringLiteral("Lista Tienda En Linea|Q|N/A|A|SI"));
        // Green: every line authorized, none counts too; blue: some; a system list keeps the grid's own.
        QCOMPARE(grilla(w)->colorTexto(filaDe(w, "7"), 3), QColor(0, 128, 0));
        // Column 7 is checked here and column 3 above, since the colour belongs to the row and not
        // to the description alone.
        QCOMPARE(grilla(w)->colorTexto(filaDe(w, "2"), 7), QColor(0, 128, 0));
        QCOMPARE(grilla(w)->colorTexto(filaDe(w, "1"), 3), QColor(128, 128, 255));
        // An invalid colour means that none was set for the cell.
        QVERIFY(!grilla(w)->colorTexto(filaDe(w, "0"), 3).isValid());
        foto(w, QStringLiteral("frmCat_ListasPreciosCon"));

        buscar(w, QStringLiteral("dolares"));
        QCOMPARE(grilla(w)->filasDatos(), 1);
        QCOMPARE(grilla(w)->texto(1, 1), QStringLiteral("2"));
        // Nothing found: the row-bound buttons do nothing.
        buscar(w, QStringLiteral("no existe"));
        QCOMPARE(grilla(w)->filasDatos(), 0);
        // With no row there is no list to act on. No box and a window that is still enabled
        // together show that no key asked anything or opened a form.
        for (const char* k : {"M", "E", "I", "C", "A"}) pulsar(w, k);
        QVERIFY(messages.boxes.isEmpty());
        QVERIFY(w->isEnabled());
        QVERIFY(!w->findChild<QAction*>(QStringLiteral("Cum"))->isEnabled());
    }

    void toolbarKeysActOnTheSelectedList_data()
    {
        // An empty list text stands for no selection. The action is kept as an int so that the
        // test data needs no registered enum type.
        QTest::addColumn<QString>("lista");
        QTest::addColumn<QString>("clave");
        QTest::addColumn<int>("accion");
        using A = frmCat_ListasPreciosConLogica::Accion;
        QTest::newRow("system list: not changed") << "0" << "M" << int(A::Nada);
        QTest::newRow("system list: not deleted") << "0" << "E" << int(A::Nada);
        QTest::newRow("system list: not printed") << "0" << "I" << int(A::Nada);
        // The same key leads to different windows: a system list opens its articles, a special
        // list its lines.
        QTest::newRow("system list: its articles") << "0" << "A" << int(A::ArticulosSistema);
        // The lower-case key shows that letter case does not matter to Decidir.
        QTest::newRow("special list: its lines") << "1" << "a" << int(A::ArticulosEspecial);
        QTest::newRow("special list: customers") << "1" << "C" << int(A::Clientes);
        QTest::newRow("online list: no customers here") << "3" << "C" << int(A::Nada);
        // Even a system list yields Autorizar here, because the right is checked before the kind
        // of list; the explanation for system lists comes afterwards.
        QTest::newRow("authorization asks the right first") << "0" << "Au" << int(A::Autorizar);
        QTest::newRow("new needs no list") << "" << "N" << int(A::Nuevo);
        QTest::newRow("no list selected") << "" << "E" << int(A::Nada);
    }

    void toolbarKeysActOnTheSelectedList()
    {
        QFETCH(QString, lista);
        QFETCH(QString, clave);
        QFETCH(int, accion);
        frmCat_ListasPreciosConLogica::Lista l;
        // An empty text converts to 0, the id of a system list, which is why no selection is
        // passed below as a null pointer and not as this record.
        l.id = lista.toLongLong();
        l.sistema = lista == u"0";
        l.online = lista == u"3";
        QCOMPARE(int(frmCat_ListasPreciosConLogica::Decidir(clave, lista.isEmpty() ? nullptr : &l)), accion);
    }

    void authorizingASystemListIsExplained()
    {
        auto w = abrir();
        grilla(w)->seleccionar(filaDe(w, "0"));
        pulsar(w, "Au");
        QCOMPARE(messages.lastText(), QStringLiteral("Solo se autorizan listas que no son de sistema"));
        QCOMPARE(messages.lastTitle(), QStringLiteral("Error"));
        // Without the right the database's refusal comes first, whatever the list.
        testsupport::entrar(QStringLiteral("ventas1"));
        // The window was opened by admin and stays open: the right is checked when the key is
        // pressed, not when the catalog loads.
        grilla(w)->seleccionar(filaDe(w, "1"));
        pulsar(w, "Au");
        QCOMPARE(messages.lastText(), QStringLiteral("NO POSEE ACCESO A ESTA OPCION [VX02], CONSULTE CON EL ADMINISTRADOR DEL SISTEMA"));
        QVERIFY(!abierta(QStringLiteral("frmCat_ListasPreciosAut")));
        // The missing right blocks authorizing only; the same user may still open the special
        // list's lines.
        pulsar(w, "A");
        QVERIFY(abierta(QStringLiteral("frmCat_ListasPreciosEsp")));
        QVERIFY(!w->isEnabled());
    }

    void deletingAsksFirst()
    {
        auto w = abrir();
        grilla(w)->seleccionar(filaDe(w, "7"));
        messages.answer(ui::Answer::No);
        // The selection survives a No, so the second press below acts on list 7 without selecting
        // it again.
        pulsar(w, "E");
        QCOMPARE(messages.lastText(), QStringLiteral("Desea eliminar [LISTA SIN LINEAS]?"));
        QCOMPARE(messages.lastTitle(), QStringLiteral("Eliminar"));
        QCOMPARE(messages.boxes.last().icon, ui::Icon::Question);
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT count(*) FROM listas_precios WHERE idlistaprecios = 7")), QStringLiteral("1"));
        messages.answer(ui::Answer::Yes);
        pulsar(w, "E");
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT count(*) FROM listas_precios WHERE idlistaprecios = 7")), QStringLiteral("0"));
        // The catalog reloads by itself after the deletion. From here on the database is without
        // list 7, which a later count depends on.
        QCOMPARE(filaDe(w, "7"), 0);
    }

    void aSystemListsArticlesOpenWithTheListsValues()
    {
        auto w = abrir();
        grilla(w)->seleccionar(filaDe(w, "0"));
        pulsar(w, "A");
        QWidget* art = abierta(QStringLiteral("frmCat_ListasPreciosArt"));
        QVERIFY(art);
        QCOMPARE(art->findChild<QLabel*>(QStringLiteral("IDListaPrecios"))->text(), QStringLiteral("0"));
        // The form receives the stored description in capitals, not the capitalized words shown in
        // the grid.
        QCOMPARE(art->findChild<QLabel*>(QStringLiteral("Descripcion"))->text(), QStringLiteral("LISTA GENERAL"));
        QCOMPARE(art->findChild<QLabel*>(QStringLiteral("IdMoneda"))->text(), QStringLiteral("Q"));
        QVERIFY(!w->isEnabled());
        art->close();
        // Closing is completed by events, so they must run before the catalog can be expected to
        // be enabled again.
        procesarCierre();
        QVERIFY(w->isEnabled());
        testsupport::entrar(QStringLiteral("ventas1"));
        // The row of list 0 is still selected after the form closes, so the key acts on the same
        // list, now as ventas1.
        pulsar(w, "A");
        QCOMPARE(messages.lastText(), QStringLiteral("NO POSEE ACCESO A ESTA OPCION [AD02], CONSULTE CON EL ADMINISTRADOR DEL SISTEMA"));
        QVERIFY(!abierta(QStringLiteral("frmCat_ListasPreciosArt")));
    }

    void aNewListNeedsFourCharactersAndReloadsTheCatalog()
    {
        auto w = abrir();
        pulsar(w, "N");
        QPointer<QWidget> d = abierta(QStringLiteral("frmCat_ListasPreciosData"));
        QVERIFY(d);
        // A new list has no id yet; the text stands in its place until the list is saved.
        QCOMPARE(d->findChild<QLineEdit*>(QStringLiteral("IdListaPrecios"))->text(), QStringLiteral("Auto."));
        QVERIFY(d->findChild<QCheckBox*>(QStringLiteral("chkOnLine"))->isEnabled());
        QVERIFY(!d->findChild<QCheckBox*>(QStringLiteral("chkIVA"))->isVisible());
        auto* descripcion = d->findChild<QLineEdit*>(QStringLiteral("Descripcion"));
        auto* moneda = d->findChild<QComboBox*>(QStringLiteral("IdMoneda"));
        auto* grabar = d->findChild<QPushButton*>(QStringLiteral("cGrabar"));
        // Currency and description are both missing at this point, and the message shows that the
        // currency is checked first.
        grabar->click();
        QCOMPARE(messages.lastText(), QStringLiteral("Debe seleccionar una moneda"));
        moneda->setCurrentIndex(moneda->findText(QStringLiteral("DOLARES")));
        // Three characters are one too few; ABCD below, with four, is accepted.
        descripcion->setText(QStringLiteral("ABC"));
        grabar->click();
        QCOMPARE(messages.lastText(), QStringLiteral("La descripcion debe ser mayor a 3 caracteres"));
        // The four are lists 0, 1, 2 and 3: neither refused attempt wrote anything. The number
        // relies on deletingAsksFirst having removed list 7.
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT count(*) FROM listas_precios")), QStringLiteral("4"));
        // Marking it online clears "for every customer" and locks it.
        auto* todos = d->findChild<QCheckBox*>(QStringLiteral("chkTodos"));
        // It is ticked first so that the clearing can be seen. The online box is then clicked,
        // because setChecked() would not emit clicked as a user's click does.
        todos->setChecked(true);
        d->findChild<QCheckBox*>(QStringLiteral("chkOnLine"))->click();
        QVERIFY(!todos->isChecked() && !todos->isEnabled());
        foto(d, QStringLiteral("frmCat_ListasPreciosData"));
        descripcion->setText(QStringLiteral("ABCD"));
        grabar->click();
        procesarCierre();
        // The pointer is null because the form was destroyed after saving, not merely hidden.
        QVERIFY(!d);
        // USDN1A reads as currency USD, N for every customer, 1 for online and A for the state.
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT concat(idmoneda, todos, online, estado) FROM listas_precios WHERE descripcion = 'ABCD'")),
                 QStringLiteral("USDN1A"));
        QVERIFY(w->isEnabled());
        // The id is assigned on saving, so it is read back from the table before looking for its
        // row.
        QVERIFY(filaDe(w, testsupport::sql(QStringLiteral("SELECT idlistaprecios FROM listas_precios WHERE descripcion = 'ABCD'"))) > 0);
    }

    void anExistingListLoadsAndARefusalKeepsTheTypedValues()
    {
        auto w = abrir();
        grilla(w)->seleccionar(filaDe(w, "3"));
        pulsar(w, "M");
        QPointer<QWidget> d = abierta(QStringLiteral("frmCat_ListasPreciosData"));
        QVERIFY(d);
        QCOMPARE(d->findChild<QLineEdit*>(QStringLiteral("Descripcion"))->text(), QStringLiteral("LISTA TIENDA EN LINEA"));
        QVERIFY(d->findChild<QCheckBox*>(QStringLiteral("chkOnLine"))->isChecked());
        // Online can be chosen for a new list but not changed on this existing one; being online
        // also keeps the box for every customer locked.
        QVERIFY(!d->findChild<QCheckBox*>(QStringLiteral("chkOnLine"))->isEnabled());
        QVERIFY(!d->findChild<QCheckBox*>(QStringLiteral("chkTodos"))->isEnabled());
        QCOMPARE(d->findChild<QComboBox*>(QStringLiteral("IdMoneda"))->currentText(), QStringLiteral("QUETZALES"));
        // Only the user and the two spaces are compared, as the creation date that follows is not
        // fixed by the test.
        QVERIFY(d->findChild<QLabel*>(QStringLiteral("lGenerado"))->text().startsWith(QStringLiteral("admin  ")));
        // The user changes while the form is open, so the refusal has to come from saving and not
        // from opening.
        testsupport::entrar(QStringLiteral("ventas1"));
        d->findChild<QLineEdit*>(QStringLiteral("Descripcion"))->setText(QStringLiteral("TIENDA NUEVA"));
        d->findChild<QPushButton*>(QStringLiteral("cGrabar"))->click();
        QCOMPARE(messages.lastText(), QStringLiteral("NO POSEE ACCESO A ESTA OPCION [VC2], CONSULTE CON EL ADMINISTRADOR DEL SISTEMA"));
        // Pending events run first, so that a form about to close would be gone by the next check.
        procesarCierre();
        QVERIFY(d && d->isVisible());
        QCOMPARE(d->findChild<QLineEdit*>(QStringLiteral("Descripcion"))->text(), QStringLiteral("TIENDA NUEVA"));
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT descripcion FROM listas_precios WHERE idlistaprecios = 3")), QStringLiteral("LISTA TIENDA EN LINEA"));
    }

    void auditDatesReadAsTheWindowsShowThem()
    {
        auto w = abrir();
        grilla(w)->seleccionar(filaDe(w, "1"));
        pulsar(w, "M");
        QWidget* d = abierta(QStringLiteral("frmCat_ListasPreciosData"));
        // 15:04:05, stored in initTestCase, must appear as 03:04:05 PM, after the user and two
        // spaces.
        QCOMPARE(d->findChild<QLabel*>(QStringLiteral("lModificado"))->text(), QStringLiteral("super1  01-dic-2026 03:04:05 PM"));
    }

    // The special-list report: the lines with discount, gain and margin as the rows show them, and
    // the customers the list reaches; without the right to costs, no cost, gain or margin.
    void theSpecialListReport()
    {
        // Without a cost this line has no gain or margin, and the report prints N/A for it.
        testsupport::sql(QStringLiteral("UPDATE presentaciones SET costo = 0 WHERE idpresentacion = 2001"));
        auto r = layouts::arRep_ListasPrecios();
        layouts::LlenarListaPrecios(*r, {1, QStringLiteral("LISTA ESPECIAL FERRETERIAS"), QStringLiteral("Q"), true});
        QVERIFY2(r->run(), qPrintable(r->error()));
        const QStringList t = textos(r->pages());
        // The detergent line traces the sums: list price 15.00 less special price 13.75 is a
        // discount of 1.25; 13.75 less cost 10.50 is a gain of 3.25; and 3.25 over the cost of
        // 10.50 is 30.95%. The expiry has a two-digit year here, unlike in the authorization grid.
        for (const char* esperado : {"LISTADO DE PRECIOS ESPECIALES", "LISTA ESPECIAL FERRETERIAS", "MONEDA:  Q", "admin", "DETERGENTE EN POLVO",
                                     "10.50", "15.00", "1.25", "13.75", "3.25", "30.95%", "31-dic-27", "N/A", "Clientes afectos a este Listado de Precios",
                                     "00004 - FERRETERIA O'HARA"})
            QVERIFY2(t.contains(QLatin1String(esperado)), esperado);
        // The first row is shaded grey, the second white.
        const auto& detalles = r->pages().pages.front().sections;
        QStringList fondos;
        // Sections are matched by the detail's name so that headers and footers do not count as
        // rows.
        for (const auto& s : detalles)
            if (s.name == r->detail().name) fondos << s.back.name();
        QCOMPARE(fondos.mid(0, 2), (QStringList{"#c0c0c0", "#ffffff"}));
        const QString carpeta = qEnvironmentVariable("MV_SCREENSHOT_DIR");
        if (!carpeta.isEmpty()) {
            QVERIFY(print::report::exportPdf(r->pages(), carpeta + QStringLiteral("/arRep_ListasPrecios.pdf")));
            print::report::renderImages(r->pages(), 96).value(0).save(carpeta + QStringLiteral("/arRep_ListasPrecios.png"));
        }

        auto sinCostos = layouts::arRep_ListasPrecios();
        layouts::LlenarListaPrecios(*sinCostos, {1, QStringLiteral("LISTA ESPECIAL FERRETERIAS"), QStringLiteral("Q"), false});
        QVERIFY(sinCostos->run());
        const QStringList s = textos(sinCostos->pages());
        // The COSTO heading and the discount stay without the right to costs; just the figures
        // that would reveal the cost disappear, and the N/A marks with them.
        QVERIFY(s.contains(QStringLiteral("COSTO")) && s.contains(QStringLiteral("1.25")));
        QVERIFY(!s.contains(QStringLiteral("10.50")) && !s.contains(QStringLiteral("30.95%")) && !s.contains(QStringLiteral("N/A")));
    }

    void printingPreviewsTheSelectedSpecialList()
    {
        auto w = abrir();
        grilla(w)->seleccionar(filaDe(w, "1"));
        pulsar(w, "I");
        auto* vista = qobject_cast<print::report::PreviewWindow*>(abierta(QStringLiteral("PreviewWindow")));
        // The cast passes a null through, so a preview with another object name ends up here and
        // is searched for by its class instead.
        if (!vista)
            for (QWidget* x : QApplication::topLevelWidgets())
                if (auto* p = qobject_cast<print::report::PreviewWindow*>(x); p && p->isVisible()) vista = p;
        QVERIFY(vista);
        QCOMPARE(vista->pageCount(), 1);
        QVERIFY(messages.boxes.isEmpty());
    }
};

// QTEST_MAIN creates the QApplication that the windows need before a test runs.
QTEST_MAIN(tst_frmCat_ListasPreciosCon)
#include "tst_frmCat_ListasPreciosCon.moc"
