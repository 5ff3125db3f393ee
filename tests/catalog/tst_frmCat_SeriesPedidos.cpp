/*
 * Runs the order-series list and the windows it opens for editing, users and warehouses, checking
 * both the controls and the rows they leave in a test database. lista() creates the list on first
 * use, and the other helpers reach it through that call, so a setting the list must start with has
 * to be stored before any of them runs. Each test gets a new list because cleanup closes the
 * windows, while the database is set up once and keeps saved series between tests. Actions are
 * started by their letter through Accion or by the control itself.
 */
#include "base/globales.h"
#include "catalog/frmcat_seriespedidos.h"
#include "catalog/registro.h"
#include "shell/consultahost.h"
#include "shell/frmpermisoscon.h"
#include "shell/registro.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"
#include "ui/combos.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

using namespace consultatest;

// The order-series list, its editor and its warehouses, driven by their controls.
class tst_frmCat_SeriesPedidos : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder messages;
    // Becomes null by itself when the window is destroyed, which is how lista() knows that a new
    // one is needed.
    QPointer<frmCat_SeriesPedidos> lista_;

    static QWidget* abierta(const QString& nombre)
    {
        // Hidden windows are passed over, so one that is closed but not yet deleted does not count
        // as open.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == nombre && w->isVisible()) return w;
        return nullptr;
    }
    template <typename T>
    static T* de(QWidget* w, const char* nombre)
    {
        auto* c = w->findChild<T*>(QLatin1String(nombre));
        // Stops the whole run at the missing name instead of letting a null pointer crash later
        // on.
        if (!c) qFatal("no control %s", nombre);
        return c;
    }
    static QLineEdit* caja(QWidget* w, const char* nombre) { return de<QLineEdit>(w, nombre); }
    // Picks the entry by its code, not by the text shown, so tests do not depend on the wording in
    // the combo.
    static void elegir(QComboBox* c, const QString& codigo) { Funciones::SeleccionarCodigoCombo(c, codigo); }
    static QString sql(const QString& s) { return testsupport::sql(s); }
    static void foto(QWidget* w, const QString& nombre)
    {
        const QString carpeta = qEnvironmentVariable("MV_SCREENSHOT_DIR");
        if (carpeta.isEmpty()) return;
        // Lay out what is still pending, as a shown window would be.
        QCoreApplication::processEvents();
        QVERIFY(w->grab().save(carpeta + QLatin1Char('/') + nombre + QStringLiteral(".png")));
    }

    frmCat_SeriesPedidos* lista()
    {
        // Later calls in the same test return the same window, so a row chosen with elegirFila is
        // still current when Accion runs.
        if (!lista_) {
            lista_ = new frmCat_SeriesPedidos;
            lista_->show();
        }
        return lista_;
    }
    void elegirFila(const QString& serie)
    {
        auto* g = de<QTableWidget>(lista(), "vsData");
        for (int r = 0; r < g->rowCount(); ++r)
            if (g->item(r, 0)->text() == serie) g->setCurrentCell(r, 0);
    }
    QStringList series()
    {
        auto* g = de<QTableWidget>(lista(), "vsData");
        QStringList s;
        for (int r = 0; r < g->rowCount(); ++r) s << g->item(r, 0)->text();
        return s;
    }
    QStringList ticks(QWidget* w)
    {
        auto* g = de<QTableWidget>(w, "vsData");
        QStringList t;
        // Column 0 holds the tick and column 1 the warehouse; a ticked one gets a star, so "01",
        // "02*" means that only 02 is given.
        for (int r = 0; r < g->rowCount(); ++r)
            t << g->item(r, 1)->text() + (g->item(r, 0)->checkState() == Qt::Checked ? QStringLiteral("*") : QString());
        return t;
    }

private slots:
    void initTestCase()
    {
        testsupport::freshDatabase();
        shell::Registrar();
        catalog::Registrar();
    }
    void init()
    {
        testsupport::entrar(QStringLiteral("admin"));
        messages.clear();
    }
    void cleanup()
    {
        cerrarTodo();
        procesarCierre();
        // Runs after each test, even a failed one, so single-series mode cannot leak into the
        // next. Where the parameter was never set it deletes nothing.
        testsupport::sql("DELETE FROM parametros WHERE parametro = 'SFUnica'");
    }

    void aNewSeriesNeedsMoreThanFiveLettersAndSomeLines()
    {
        QVERIFY(series().contains(QStringLiteral("PA")));
        QVERIFY(!de<QAction>(lista(), "E")->isEnabled());
        QVERIFY(de<QAction>(lista(), "N")->isVisible());
        lista()->Accion(QStringLiteral("N"));
        QWidget* d = abierta(QStringLiteral("frmCat_SeriesPedidosData"));
        QVERIFY(d);
        QVERIFY(!lista()->isEnabled());
        // Typed key by key in small letters, yet the series must be listed and stored as PC.
        QTest::keyClicks(caja(d, "Serie"), QStringLiteral("pc"));
        // Five letters are one too few. The description is refused before the zero lines, so the
        // messages come one at a time: "SEISSS" with its six letters passes and only then are the
        // lines refused.
        caja(d, "Descripcion")->setText(QStringLiteral("CINCO"));
        caja(d, "Lineas")->setText(QStringLiteral("0"));
        caja(d, "Largo")->setText(QStringLiteral("0"));
        elegir(de<QComboBox>(d, "Formato"), QStringLiteral("2"));
        elegir(de<QComboBox>(d, "Tipo"), QStringLiteral("VTA"));
        auto* grabar = de<QPushButton>(d, "cGrabar");
        grabar->click();
        QCOMPARE(messages.lastText(), QStringLiteral("Ingrese una descripcion valida"));
        QCOMPARE(d->focusWidget(), caja(d, "Descripcion"));
        caja(d, "Descripcion")->setText(QStringLiteral("SEISSS"));
        grabar->click();
        QCOMPARE(messages.lastText(), QStringLiteral("Ingrese un numero de lineas"));
        caja(d, "Lineas")->setText(QStringLiteral("999"));
        de<QCheckBox>(d, "chkMaxD")->setChecked(true);
        foto(d, QStringLiteral("frmCat_SeriesPedidosData"));
        // The earlier refusals are cleared, so any box found now comes from the save that should
        // go through; its text is printed if there is one.
        messages.clear();
        grabar->click();
        QVERIFY2(messages.boxes.isEmpty(), qPrintable(messages.lastText()));
        procesarCierre();
        QVERIFY(!abierta(QStringLiteral("frmCat_SeriesPedidosData")));
        QVERIFY(lista()->isEnabled());
        QVERIFY(series().contains(QStringLiteral("PC")));
        // The length of 0 is accepted, unlike the 0 lines, and ticking chkMaxD without giving an
        // amount stores S with 0.00.
        QCOMPARE(sql("SELECT concat_ws('|', descripcion, lineas, largo, formato, tipo, maxdenabled, maxd, idusuariocrea) FROM series_pedidos WHERE serie = 'PC'"),
                 QStringLiteral("SEISSS|999|0.00|2|VTA|S|0.00|admin"));
    }

    void aSeriesWithOrdersKeepsItsKind()
    {
        elegirFila(QStringLiteral("PA"));
        // Emitting the signal stands in for a mouse double click but does not move the current
        // cell, so PA has to be selected first.
        emit de<QTableWidget>(lista(), "vsData")->cellDoubleClicked(0, 0);
        QWidget* d = abierta(QStringLiteral("frmCat_SeriesPedidosData"));
        QVERIFY(d);
        QCOMPARE(caja(d, "Serie")->text(), QStringLiteral("PA"));
        QVERIFY(caja(d, "Serie")->isReadOnly());
        QCOMPARE(caja(d, "Largo")->text(), QStringLiteral("11.00"));
        QCOMPARE(caja(d, "MaxD")->text(), QStringLiteral("10.00"));
        QVERIFY(de<QCheckBox>(d, "Reservas")->isChecked());
        // The kind is locked for PA, while the description and MaxD can still be changed and saved
        // below.
        QVERIFY(!de<QComboBox>(d, "Tipo")->isEnabled());
        QCOMPARE(de<QComboBox>(d, "Tipo")->currentText(), QStringLiteral("Pedido, Autrozación y Venta"));
        caja(d, "Descripcion")->setText(QStringLiteral("PEDIDOS DE LA CENTRAL"));
        // Typed with one decimal, stored with two: 12.5 is read back as 12.50.
        caja(d, "MaxD")->setText(QStringLiteral("12.5"));
        de<QPushButton>(d, "cGrabar")->click();
        procesarCierre();
        QCOMPARE(sql("SELECT descripcion || '|' || maxd || '|' || idusuariomodifica FROM series_pedidos WHERE serie = 'PA'"),
                 QStringLiteral("PEDIDOS DE LA CENTRAL|12.50|admin"));
    }

    void usersAreForSeriesThatInvoiceNotForTheCounter()
    {
        elegirFila(QStringLiteral("POS"));
        lista()->Accion(QStringLiteral("U"));
        // For the counter series the action opens nothing and must not leave the list locked
        // either.
        QVERIFY(!abierta(QStringLiteral("frmPermisosCon")));
        QVERIFY(lista()->isEnabled());
        elegirFila(QStringLiteral("PB"));
        lista()->Accion(QStringLiteral("U"));
        QWidget* p = abierta(QStringLiteral("frmPermisosCon"));
        QVERIFY(p);
        QCOMPARE(p->windowTitle(), QStringLiteral("Usuarios que pueden facturar esta serie"));
        QCOMPARE(de<QLabel>(p, "lId")->text(), QStringLiteral("PB"));
    }

    void eachTickIsStoredAtOnceAndARefusedOneGoesBack()
    {
        elegirFila(QStringLiteral("PB"));
        lista()->Accion(QStringLiteral("B"));
        QWidget* b = abierta(QStringLiteral("frmCat_SeriesPedidosBodegas"));
        QVERIFY(b);
        QCOMPARE(de<QLabel>(b, "lSerie")->text(), QStringLiteral("PB - PEDIDOS AGENCIA OCCIDENTE"));
        // The starting state matters: the steps below give 01 and take it away again, then try to
        // take 02.
        QCOMPARE(ticks(b), (QStringList{"01", "02*"}));
        foto(b, QStringLiteral("frmCat_SeriesPedidosBodegas"));
        auto* g = de<QTableWidget>(b, "vsData");
        // The ORDER BY inside string_agg fixes the order, so the result can be compared as plain
        // text, such as "01,02".
        const QString enServidor = QStringLiteral("SELECT string_agg(idbodega, ',' ORDER BY idbodega) FROM series_pedidos_bodegas WHERE serie = 'PB'");
        // Changing the check state is all the test does; the row must be in the table straight
        // away, with no save button pressed.
        g->item(0, 0)->setCheckState(Qt::Checked);
        QCOMPARE(sql(enServidor), QStringLiteral("01,02"));
        g->item(0, 0)->setCheckState(Qt::Unchecked);
        QCOMPARE(sql(enServidor), QStringLiteral("02"));
        QVERIFY(messages.boxes.isEmpty());

        // The permission is removed while the window is already open, so the refusal shows that it
        // is checked at each change and not just on opening.
        testsupport::sql("DELETE FROM usuarios_permisos WHERE idusuario = 'admin' AND idmenu = 'VC10'");
        g->item(1, 0)->setCheckState(Qt::Unchecked);
        // Given back before the checks, because a failed QCOMPARE leaves the test at once and
        // admin would lack VC10 in the tests that follow.
        testsupport::sql("INSERT INTO usuarios_permisos (idusuario, idmenu) VALUES ('admin', 'VC10')");
        QCOMPARE(messages.lastText(), QStringLiteral("NO POSEE ACCESO A ESTA OPCION [VC10], CONSULTE CON EL ADMINISTRADOR DEL SISTEMA"));
        // After the refusal the tick for 02 must be back, so that the window and the table agree
        // again.
        QCOMPARE(ticks(b), (QStringList{"01", "02*"}));
        QCOMPARE(sql(enServidor), QStringLiteral("02"));
        b->close();
        procesarCierre();
        QVERIFY(lista()->isEnabled());
        foto(lista(), QStringLiteral("frmCat_SeriesPedidos"));
    }

    void singleSeriesModeMakesNoSeriesAndLocksDescriptionAndKind()
    {
        // Stored before the first call to lista(), so the window is created with the parameter
        // already in place.
        testsupport::sql("INSERT INTO parametros VALUES ('SFUnica', 'S')");
        QVERIFY(!de<QAction>(lista(), "N")->isVisible());
        QVERIFY(!de<QAction>(lista(), "E")->isVisible());
        // Accion is called directly, past the hidden button, to show that the mode blocks a new
        // series there as well.
        lista()->Accion(QStringLiteral("N"));
        QVERIFY(!abierta(QStringLiteral("frmCat_SeriesPedidosData")));
        elegirFila(QStringLiteral("PB"));
        lista()->Accion(QStringLiteral("M"));
        QWidget* d = abierta(QStringLiteral("frmCat_SeriesPedidosData"));
        // Editing still opens in this mode, but with the description and the kind locked.
        QVERIFY(!caja(d, "Descripcion")->isEnabled());
        QVERIFY(!de<QComboBox>(d, "Tipo")->isEnabled());
    }
};

QTEST_MAIN(tst_frmCat_SeriesPedidos)
#include "tst_frmCat_SeriesPedidos.moc"
