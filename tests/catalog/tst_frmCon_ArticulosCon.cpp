/*
 * Drives the second article query as a user would: text and Return in the search box, then a row
 * selection, keys or a double click on the grid and labels. The selected row decides the stock
 * shown and the presentation passed to the windows it opens, which the tests find among the
 * visible top-level windows. Some of those windows disable the query until they close, so tests
 * close them and call procesarCierre before going on. The last test creates the stock per store
 * window through the shell factory.
 */
#include "base/globales.h"
#include "catalog/frmcon_articuloscon.h"
#include "catalog/frmcon_articuloscon_logica.h"
#include "catalog/frmcon_existenciatiendas.h"
#include "catalog/registro.h"
#include "shell/consultahost.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"
#include "ui/grilla.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace consultatest;

namespace {

// Looks a control up by type and object name. A missing one ends the run, so the result is never
// null.
template <typename T>
T* de(QWidget* w, const char* nombre)
{
    auto* c = w->findChild<T*>(QLatin1String(nombre));
    if (!c) qFatal("no control %s", nombre);
    return c;
}

ui::Grilla* grilla(QWidget* w, const char* nombre) { return de<ui::Grilla>(w, nombre); }

// Hidden windows are passed over, so null means that nothing with this name is on screen. Tests
// use it to prove both that a window opened and that it did not.
QWidget* abierta(const QString& nombre)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == nombre && w->isVisible()) return w;
    return nullptr;
}

// Data rows count from 1 to filasDatos(); row 0 holds the headings. An empty grid gives an empty
// list.
QStringList columna(ui::Grilla* g, int c)
{
    QStringList l;
    for (int f = 1; f <= g->filasDatos(); ++f) l << g->texto(f, c);
    return l;
}

}  // namespace

// The second article query (prices in the search, stock per warehouse of the user, the cost and
// price history behind "X12") and the stock per store window.
class tst_frmCon_ArticulosCon : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder messages;

    static frmCon_ArticulosCon* abrir()
    {
        auto* w = new frmCon_ArticulosCon;
        w->show();
        return w;
    }
    static void buscar(QWidget* w, const QString& texto)
    {
        de<QLineEdit>(w, "Consulta")->setText(texto);
        QTest::keyClick(de<QLineEdit>(w, "Consulta"), Qt::Key_Return);
    }
    // Sends the key to the article grid and not to the window, because the shortcuts are tested
    // with the focus on a row.
    static void tecla(QWidget* w, Qt::Key k) { QTest::keyClick(grilla(w, "vsArticulos"), k); }

private slots:
    void initTestCase()
    {
        testsupport::freshDatabase();
        catalog::Registrar();
    }
    void init() { messages.clear(); }
    void cleanup()
    {
        cerrarTodo();
        procesarCierre();
        testsupport::entrar(QStringLiteral("admin"));
    }

    void textoComoSeEscribe()
    {
        // The parameter must leave unchanged, with no "%" added around it; the user types the
        // wildcards here.
        const db::Statement s = frmCon_ArticulosConLogica::Busqueda(QStringLiteral("DETER"));
        QCOMPARE(QString::fromUtf8(s.params().at(0).value.wire()), QStringLiteral("DETER"));
        auto* w = abrir();
        QCOMPARE(de<QLineEdit>(w, "Consulta")->maxLength(), 100);
        // Without "%" the text matches a whole code or description only.
        buscar(w, QStringLiteral("DETERGENTE"));
        QCOMPARE(grilla(w, "vsArticulos")->filasDatos(), 0);
        buscar(w, QStringLiteral("%DETERGENTE%"));
        auto* g = grilla(w, "vsArticulos");
        QCOMPARE(columna(g, 1), (QStringList{"1001", "1002"}));
        QCOMPARE(g->texto(1, 2), QStringLiteral("A001"));
        QCOMPARE(g->texto(1, 3), QStringLiteral("7401234500015"));
        QCOMPARE(g->texto(1, 5), QStringLiteral("BRILLO"));
        // The expected price is read from the database in the same format, so the test holds if
        // the seeded price changes.
        QCOMPARE(g->texto(1, 6),
                 testsupport::sql(QStringLiteral("SELECT to_char(precio, 'FM999,990.00') FROM listas_precios_det "
                                                 "WHERE idlistaprecios = 0 AND idzona = 0 AND idpresentacion = 1001")));
    }

    void existenciaPorBodegaDelUsuario()
    {
        auto* w = abrir();
        buscar(w, QStringLiteral("%DETERGENTE%"));
        grilla(w, "vsArticulos")->seleccionar(1, 1);
        auto* d = grilla(w, "vsData");
        // Admin works in agency 1: its warehouse alone.
        QCOMPARE(columna(d, 1), (QStringList{"01"}));
        QCOMPARE(columna(d, 2), (QStringList{"BODEGA CENTRAL"}));
        QCOMPARE(columna(d, 7), (QStringList{"10"}));
        QCOMPARE(columna(d, 8), (QStringList{"140"}));
        QCOMPARE(columna(d, 3), (QStringList{""}));
        QCOMPARE(de<QLabel>(w, "lTransito")->text(), QStringLiteral("0.00"));

        // A user without an agency sees every warehouse.
        testsupport::sql(QStringLiteral("UPDATE usuarios SET idagencia = NULL WHERE idusuario = 'admin'"));
        // Row 1 is already current, so the selection goes to row 2 and back to have its stock read
        // again under the changed agency.
        grilla(w, "vsArticulos")->seleccionar(2, 1);
        grilla(w, "vsArticulos")->seleccionar(1, 1);
        // Restored before the comparisons, because a failing QCOMPARE leaves the function at once
        // and would skip it.
        testsupport::sql(QStringLiteral("UPDATE usuarios SET idagencia = 1 WHERE idusuario = 'admin'"));
        QCOMPARE(columna(d, 1), (QStringList{"01", "02"}));
        QCOMPARE(columna(d, 8), (QStringList{"140", "20"}));
    }

    // Lacking X12 blocks F5 alone: the message appears, no history opens, and F10 and F3 keep
    // working in the same window.
    void sinX12SeNiegaYLoDemasSigue()
    {
        testsupport::sql(QStringLiteral("DELETE FROM usuarios_permisos WHERE idusuario = 'ventas1' AND idmenu = 'X12'"));
        testsupport::entrar(QStringLiteral("ventas1"), QStringLiteral("clave1"));
        auto* w = abrir();
        buscar(w, QStringLiteral("%DETERGENTE%"));
        grilla(w, "vsArticulos")->seleccionar(1, 1);
        tecla(w, Qt::Key_F5);
        QCOMPARE(messages.lastText(), QStringLiteral("NO POSEE ACCESO A ESTA OPCION [X12], CONSULTE CON EL ADMINISTRADOR DEL SISTEMA"));
        QVERIFY(!abierta(QStringLiteral("frmCon_ArtCostoVenta")));
        QVERIFY(w->isEnabled());

        tecla(w, Qt::Key_F10);
        QWidget* reservas = abierta(QStringLiteral("frmCon_Reservas"));
        QVERIFY(reservas);
        // The tag carries the presentation of the selected row to the child window.
        QCOMPARE(ui::tag(reservas), QStringLiteral("1001"));
        // Closed and processed first, so that the query can take the next key; a disabled widget
        // discards key events.
        reservas->close();
        procesarCierre();
        tecla(w, Qt::Key_F3);
        // Unlike the history and transit windows, the photo window leaves the query enabled while
        // it is open.
        QVERIFY(abierta(QStringLiteral("frmCat_ArticulosFotos")));
        QVERIFY(w->isEnabled());
    }

    void conX12AbreElHistorial()
    {
        auto* w = abrir();
        buscar(w, QStringLiteral("%DETERGENTE%"));
        // Row 2 is chosen so that the tag must be 1002; a window that always took the first row
        // would give 1001.
        grilla(w, "vsArticulos")->seleccionar(2, 1);
        tecla(w, Qt::Key_F5);
        QWidget* h = abierta(QStringLiteral("frmCon_ArtCostoVenta"));
        QVERIFY(h);
        QCOMPARE(ui::tag(h), QStringLiteral("1002"));
        QVERIFY(!w->isEnabled());
    }

    void cerrarTransitoDevuelveLaConsulta()
    {
        auto* w = abrir();
        buscar(w, QStringLiteral("%DETERGENTE%"));
        grilla(w, "vsArticulos")->seleccionar(1, 1);
        QTest::mouseDClick(de<QLabel>(w, "lTransito"), Qt::LeftButton);
        QWidget* t = abierta(QStringLiteral("frmCon_ArtTransito"));
        QVERIFY(t);
        QCOMPARE(t->windowTitle(), QStringLiteral("Transitos de: DETERGENTE EN POLVO BOLSA 1 KG"));
        QVERIFY(!w->isEnabled());
        t->close();
        // The close has to be processed before the query is checked for being enabled again.
        procesarCierre();
        QVERIFY(w->isEnabled());
    }

    void sinResultadosNadaAbre()
    {
        auto* w = abrir();
        buscar(w, QStringLiteral("NADA QUE SE LLAME ASI"));
        QCOMPARE(grilla(w, "vsArticulos")->filasDatos(), 0);
        QCOMPARE(grilla(w, "vsData")->filasDatos(), 0);
        // With no row there is no presentation to pass on, so each key and both direct calls must
        // end without a window or a message.
        for (Qt::Key k : {Qt::Key_F3, Qt::Key_F5, Qt::Key_F8, Qt::Key_F10}) tecla(w, k);
        w->VerDocumentosArticulo();
        w->VerTransito();
        QVERIFY(messages.boxes.isEmpty());
        // Counts visible top-level windows other than the query, which catches a window of any
        // name.
        int otras = 0;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->isVisible() && t != w) ++otras;
        QCOMPARE(otras, 0);
    }

    void existenciaEnTiendas_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QStringList>("tiendas");
        QTest::addColumn<QStringList>("disponible");
        QTest::newRow("dos tiendas") << "1001" << QStringList{"CENTRAL", "OCCIDENTE"} << QStringList{"140", "20"};
        // The tag may carry thousands separators: "1,001" must find the same stores as "1001". An
        // empty tag gives no rows and no error.
        QTest::newRow("con comas") << "1,001" << QStringList{"CENTRAL", "OCCIDENTE"} << QStringList{"140", "20"};
        QTest::newRow("tag vacio") << "" << QStringList{} << QStringList{};
    }
    void existenciaEnTiendas()
    {
        QFETCH(QString, tag);
        QFETCH(QStringList, tiendas);
        QFETCH(QStringList, disponible);
        // A plain window stands in as the opener. It lives on the stack, and the child is closed
        // with Escape before it goes out of scope.
        ui::Ventana origen;
        origen.setObjectName(QStringLiteral("origen"));
        origen.show();
        shell::ArgumentosVentana a{&origen};
        a.tag = tag;
        QWidget* w = shell::CrearVentana(QStringLiteral("frmCon_ExistenciaTiendas"), a);
        QVERIFY(qobject_cast<frmCon_ExistenciaTiendas*>(w));
        origen.abrirHija(w);
        auto* g = grilla(w, "vsData");
        QStringList nombres;
        // Keeps the last word of each store name, so a name ending in " OCCIDENTE" gives
        // "OCCIDENTE" whatever comes before it.
        for (const QString& n : columna(g, 1)) nombres << n.section(QLatin1Char(' '), -1);
        QCOMPARE(nombres, tiendas);
        QCOMPARE(columna(g, 2), disponible);
        QCOMPARE(g->texto(0, 2), QStringLiteral("Disponnible"));
        QVERIFY(!origen.isEnabled());
        QTest::keyClick(g, Qt::Key_Escape);
        procesarCierre();
        QVERIFY(origen.isEnabled());
    }
};

QTEST_MAIN(tst_frmCon_ArticulosCon)
#include "tst_frmCon_ArticulosCon.moc"
