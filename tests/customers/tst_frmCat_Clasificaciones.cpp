/*
 * Walks through the business classifications with real widgets and a database: the list, the
 * record window, and the windows for the articles and the customers of one classification. Each
 * test opens the list from a host window, selects a row by its code, presses a button by name and
 * checks the lists, the messages and sometimes the tables. The database is created once for all
 * tests. The first test removes the record it adds, so classifications 1 and 2 remain, and the
 * other two tests work on classification 1.
 */
#include "base/globales.h"
#include "customers/catalogos.h"
#include "customers/registro.h"
#include "shell/frmcat_listaspreciosclinew.h"
#include "shell/registro.h"
#include "support/messagerecorder.h"

using namespace consultatest;
using namespace catalogos;

// Business classifications: the list, the record, and the articles and customers of each.
class tst_frmCat_Clasificaciones : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder messages;

    // The articles window names its list lvCab, so the name can be given; the other windows here
    // use lvData.
    static QTreeWidget* lista(QWidget* w, const char* nombre = "lvData") { return w->findChild<QTreeWidget*>(QLatin1String(nombre)); }
    // Finds the row by the code in column 0. An unknown code gives index -1 and a null item, which
    // leaves nothing selected for the button that follows.
    static void elegirFila(QWidget* w, const QString& codigo)
    {
        QTreeWidget* l = lista(w);
        l->setCurrentItem(l->topLevelItem(int(columna(l, 0).indexOf(codigo))));
    }
    // The article picker is a top-level window of a type shared with the shell. It is found by
    // that type, and only while visible.
    static QWidget* picker()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<frmCat_ListasPreciosCliNew*>(w); p && p->isVisible()) return p;
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        testsupport::freshDatabase();
        customers::Registrar();
    }
    void init() { messages.clear(); }
    // Closes whatever a failed check left open, so picker and ventana find only the windows of the
    // running test.
    void cleanup() { cerrarTodo(); }

    void aDescriptionNeedsFourCharactersAndTheDeleteQuestionItsTwoSpaces()
    {
        HostVentana menu(QStringLiteral("frmMenu"));
        QPointer<QWidget> con = opcion("VC3", &menu);
        QCOMPARE(con->windowTitle(), QStringLiteral("Clasificaciones de Negocios"));
        QCOMPARE(columna(lista(con), 1), (QStringList{"CLIENTE A", "CLIENTE B"}));
        foto(con, QStringLiteral("frmCat_ClasificacionesCon"));
        boton(con, "cmdAgregar");
        QPointer<QWidget> d = ventana("frmCat_ClasificacionesData");
        // A new record has no code yet; the box shows this placeholder, and the saved record turns
        // out to be number 3.
        QCOMPARE(caja(d, "IDClasificacion")->text(), QStringLiteral("Auto.."));
        // Typed key by key so that the box's change to capitals is exercised. Three characters are
        // one short of the minimum, and ABCD below is exactly long enough.
        QTest::keyClicks(caja(d, "Descripcion"), QStringLiteral("abc"));
        QCOMPARE(caja(d, "Descripcion")->text(), QStringLiteral("ABC"));
        boton(d, "cmdGrabar");
        QCOMPARE(messages.lastText(), QStringLiteral("INGRESE UNA DESCRIPCION VALIDA"));
        QCOMPARE(messages.lastTitle(), QStringLiteral("ERROR"));
        QCOMPARE(messages.boxes.last().icon, ui::Icon::Information);
        caja(d, "Descripcion")->setText(QStringLiteral("ABCD"));
        foto(d, QStringLiteral("frmCat_ClasificacionesData"));
        boton(d, "cmdGrabar");
        // An accepted save closes the record window, while the refused one above left it open for
        // correction.
        QVERIFY(!d);
        QVERIFY(con->isEnabled());
        QCOMPARE(columna(lista(con), 1), (QStringList{"CLIENTE A", "CLIENTE B", "ABCD"}));

        // Changed, then deleted after a question that keeps its two spaces.
        elegirFila(con, QStringLiteral("3"));
        boton(con, "cmdConsultar");
        d = ventana("frmCat_ClasificacionesData");
        QCOMPARE(caja(d, "Descripcion")->text(), QStringLiteral("ABCD"));
        // The quotation marks must come through the save, the list and the later question
        // unchanged.
        caja(d, "Descripcion")->setText(QStringLiteral("ABCDE \"X\""));
        boton(d, "cmdGrabar");
        QCOMPARE(columna(lista(con), 1).last(), QStringLiteral("ABCDE \"X\""));
        // Chosen again by code, because the save has refreshed the list.
        elegirFila(con, QStringLiteral("3"));
        messages.answer(ui::Answer::Yes);
        boton(con, "cmdEliminar");
        QCOMPARE(messages.boxes.last().text, QStringLiteral("DESEA ELIMINAR LA CLASIFICACION  >>ABCDE \"X\"<< ?"));
        QCOMPARE(messages.boxes.last().title, QStringLiteral("ELIMINAR?"));
        QCOMPARE(columna(lista(con), 0), (QStringList{"1", "2"}));

        // One its customers still have is kept, with the server's reason.
        elegirFila(con, QStringLiteral("2"));
        messages.answer(ui::Answer::Yes);
        boton(con, "cmdEliminar");
        QCOMPARE(messages.lastText(), QStringLiteral("LA CLASIFICACION TIENE CLIENTES Y NO PUEDE ELIMINARSE"));
        // The refused removal leaves both rows, so classification 2 is still listed.
        QCOMPARE(columna(lista(con), 0), (QStringList{"1", "2"}));
    }

    void theArticlesShowNothingUntilSearchedAndRepeatTheSearchAfterAnAddition()
    {
        HostVentana menu(QStringLiteral("frmMenu"));
        QPointer<QWidget> con = opcion("VC3", &menu);
        elegirFila(con, QStringLiteral("1"));
        boton(con, "cmdArticulos");
        QPointer<QWidget> art = ventana("frmCat_ClasificacionesArt");
        QVERIFY(art);
        QCOMPARE(art->windowTitle(), QStringLiteral("Articulos en Clasificacion"));
        QCOMPARE(art->findChild<QLabel*>(QStringLiteral("Descripcion"))->text(), QStringLiteral("CLIENTE A"));
        QCOMPARE(lista(art, "lvCab")->topLevelItemCount(), 0);
        buscar(art, QStringLiteral("a0"), QStringLiteral("cConsulta"));
        // The search ignores case, and the rows come as A002, A001, which is not code order; that
        // makes the sorting below a real test.
        QCOMPARE(columna(lista(art, "lvCab"), 1), (QStringList{"A002", "A001"}));
        foto(art, QStringLiteral("frmCat_ClasificacionesArt"));

        boton(art, "cmdAgregar");
        QPointer<QWidget> p = picker();
        QVERIFY(p);
        QVERIFY(!art->isEnabled());
        QTreeWidget* lp = p->findChild<QTreeWidget*>(QStringLiteral("lvData"));
        buscar(p, QStringLiteral("A005"), QStringLiteral("cConsulta"));
        lp->setCurrentItem(lp->topLevelItem(0));
        tecla(lp, Qt::Key_Return);
        procesarCierre();
        // The picker may stay open after a choice. If it does, it is closed here, because the
        // articles window must be enabled again before the next check.
        if (p) {
            p->close();
            procesarCierre();
        }
        QVERIFY(art->isEnabled());
        // The search for "a0" was repeated after the addition. A005 matches it, so the two rows
        // became three without a new search.
        QCOMPARE(columna(lista(art, "lvCab"), 1).size(), 3);
        QVERIFY(columna(lista(art, "lvCab"), 1).contains(QStringLiteral("A005")));

        // A click on a heading sorts by it, a second click reverses.
        lista(art, "lvCab")->sortByColumn(1, Qt::AscendingOrder);
        QCOMPARE(columna(lista(art, "lvCab"), 1), (QStringList{"A001", "A002", "A005"}));
        lista(art, "lvCab")->sortByColumn(1, Qt::DescendingOrder);
        QCOMPARE(columna(lista(art, "lvCab"), 1).first(), QStringLiteral("A005"));

        // The descending sort put A005 on top, so item 0 is the article added above and its
        // removal restores the starting rows.
        lista(art, "lvCab")->setCurrentItem(lista(art, "lvCab")->topLevelItem(0));
        messages.answer(ui::Answer::Yes);
        boton(art, "cmdEliminar");
        // Only the fixed beginning and end of the question are checked, leaving the article's text
        // between the marks open.
        QVERIFY(messages.boxes.last().text.startsWith(QStringLiteral("DESEA ELIMINAR AL ARTICULO >>")));
        QVERIFY(messages.boxes.last().text.endsWith(QStringLiteral("<< DE ESTA CLASIFICACION?")));
        QCOMPARE(q("SELECT string_agg(idarticulo, ',' ORDER BY idarticulo) FROM clasificaciones_articulos WHERE idclasificacion = 1"),
                 QStringLiteral("A001,A002"));
    }

    void theCustomersAreListedAtOnceFilteredByTheSearchBox()
    {
        HostVentana menu(QStringLiteral("frmMenu"));
        QPointer<QWidget> con = opcion("VC3", &menu);
        elegirFila(con, QStringLiteral("1"));
        boton(con, "cmdClientes");
        QPointer<QWidget> cli = ventana("frmCat_ClasificacionesCli");
        // Unlike the articles, the customers are there before any search.
        QCOMPARE(columna(lista(cli), 1), (QStringList{"00001", "00004"}));
        QCOMPARE(lista(cli)->headerItem()->text(2), QStringLiteral("CLIENTE"));
        foto(cli, QStringLiteral("frmCat_ClasificacionesCli"));
        // The lower-case search finds FERRETERIA O'HARA, whose apostrophe must also survive into
        // the question.
        buscar(cli, QStringLiteral("hara"), QStringLiteral("cConsulta"));
        QCOMPARE(columna(lista(cli), 1), (QStringList{"00004"}));
        lista(cli)->setCurrentItem(lista(cli)->topLevelItem(0));
        messages.answer(ui::Answer::Yes);
        boton(cli, "cmdEliminar");
        QCOMPARE(messages.boxes.last().text, QStringLiteral("DESEA ELIMINAR AL CLIENTE >>FERRETERIA O'HARA<< DE ESTA CLASIFICACION?"));
        // The search still applies after the removal: 00004 is gone and 00001 does not match
        // "hara", so the list is empty.
        QCOMPARE(lista(cli)->topLevelItemCount(), 0);
        // The customer itself is kept and only its classification becomes null. Coalesce turns
        // that null into a word, so it cannot be confused with a query that found no customer.
        QCOMPARE(q("SELECT coalesce(idclasificacion::text, 'ninguna') FROM clientes WHERE idcliente = '00004'"), QStringLiteral("ninguna"));
    }
};

QTEST_MAIN(tst_frmCat_Clasificaciones)
#include "tst_frmCat_Clasificaciones.moc"
