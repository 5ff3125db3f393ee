/*
 * Drives the real windows against a test database: a window is opened by name, its controls are
 * filled and clicked, and both the notice and the stored row are compared. A window that saves
 * closes and is deleted, so a QPointer that has become null means the save went through, and a
 * live one that it was refused. The database is built once and shared, so rows written by one test
 * remain for the next; windows and messages are cleared between tests.
 */
#include "base/globales.h"
#include "customers/frmcat_clientesdata.h"
#include "customers/frmcat_clientesdirecciones.h"
#include "customers/registro.h"
#include "shell/consultahost.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolBar>

using namespace consultatest;

// The address window and the customer's address list, against the test company's places: Guatemala
// names state and city, and the city's code is the postal code.
class tst_frmCat_ClientesDirecciones : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder messages;

    // With an origin the window opens as its child, and the origin stays disabled until the child
    // closes; without one it is simply shown. Closing deletes the window, so callers that look at
    // it afterwards hold it in a QPointer.
    static QWidget* abrir(const QString& ventana, QWidget* origen, bool nuevo, const QString& tag, const QVariantMap& valores)
    {
        QWidget* w = shell::CrearVentana(ventana, shell::ArgumentosVentana{origen, nuevo, tag, valores});
        if (origen)
            ui::abrirHija(origen, w);
        else
            w->show();
        return w;
    }
    // Opens a delivery address, type E, of the given customer. The id decides the mode: empty
    // means a new address, otherwise that address is opened for change.
    static QPointer<QWidget> entrega(const QString& cliente, const QString& id = QString())
    {
        QVariantMap v{{QStringLiteral("TipoDireccion"), QStringLiteral("E")}};
        if (!id.isEmpty()) v.insert(QStringLiteral("IdDireccion"), id);
        return abrir(QStringLiteral("frmCat_ClientesDirecciones"), nullptr, id.isEmpty(), cliente, v);
    }
    template <typename W = QLineEdit>
    static W* c(QWidget* w, const char* nombre)
    {
        W* x = w->findChild<W*>(QLatin1String(nombre));
        // Ends the whole run on a wrong name or type, so callers can use the result without a null
        // test.
        if (!x) qFatal("no control %s", nombre);
        return x;
    }
    static void elegir(QWidget* w, const char* combo, const QString& texto)
    {
        auto* cb = c<QComboBox>(w, combo);
        const int i = cb->findText(texto);
        // On a failure this leaves the helper only; the calling test goes on with the combo
        // unchanged.
        QVERIFY2(i >= 0, qPrintable(texto));
        cb->setCurrentIndex(i);
        // Qt emits activated for a user's choice and not for setCurrentIndex, so it is emitted by
        // hand; otherwise whatever hangs on that signal would not run.
        emit cb->activated(i);
    }
    static QStringList filas(const QComboBox* cb)
    {
        QStringList f;
        for (int i = 0; i < cb->count(); ++i) f << cb->itemText(i);
        return f;
    }
    static void grabar(QWidget* w)
    {
        c<QPushButton>(w, "btActualizar")->click();
        // Lets the close and the deletion of the window finish, on which the null tests after a
        // save depend.
        procesarCierre();
    }
    static QString q(const QString& s) { return testsupport::sql(s); }
    // Triggers a toolbar action by its object name: N opens a new address, M changes the selected
    // one and E deletes it.
    static void accion(QWidget* w, const char* clave)
    {
        w->findChild<QToolBar*>()->findChild<QAction*>(QLatin1String(clave))->trigger();
        procesarCierre();
    }
    static void foto(QWidget* w, const QString& nombre)
    {
        // Pictures are taken only on request through the environment; a normal run skips them and
        // no check depends on them.
        if (!qEnvironmentVariableIsSet("MV_SCREENSHOT_DIR")) return;
        w->grab().save(qEnvironmentVariable("MV_SCREENSHOT_DIR") + QLatin1Char('/') + nombre + QStringLiteral(".png"));
    }

private slots:
    void initTestCase()
    {
        // The database and the registration come once, before the first window is created by name.
        testsupport::freshDatabase();
        customers::Registrar();
    }
    // Without this, a notice left by the previous test could satisfy a check on the last text.
    void init() { messages.clear(); }
    // Qt Test also runs this after a failed test, so an abandoned window does not reach the next
    // one.
    void cleanup() { cerrarTodo(); }

    void aGuatemalanAddressNamesStateAndCity()
    {
        QPointer<QWidget> w = entrega(QStringLiteral("00004"));
        QVERIFY(c<QRadioButton>(w, "opActiva")->isVisible() && c<QRadioButton>(w, "opActiva")->isChecked());
        c(w, "Linea1")->setText(QStringLiteral("KM 5 SALIDA A SAN MARCOS"));
        elegir(w, "IdPais", QStringLiteral("GUATEMALA"));
        // Choosing the country has filled the states with its own, and choosing a state does the
        // same for the cities below.
        QCOMPARE(filas(c<QComboBox>(w, "IdEstado")), (QStringList{"GUATEMALA", "QUETZALTENANGO"}));
        grabar(w);
        QCOMPARE(messages.lastText(), QStringLiteral("Debe seleccionar un estado/depto."));
        elegir(w, "IdEstado", QStringLiteral("QUETZALTENANGO"));
        QCOMPARE(filas(c<QComboBox>(w, "IdCiudad")), (QStringList{"QUETZALTENANGO", "SALCAJA"}));
        grabar(w);
        QCOMPARE(messages.lastText(), QStringLiteral("Debe seleccionar una ciudad"));
        QVERIFY(w);
        // The city's code is the postal code, whatever is typed over it afterwards.
        elegir(w, "IdCiudad", QStringLiteral("SALCAJA"));
        QCOMPARE(c(w, "CP")->text(), QStringLiteral("09002"));
        c(w, "CP")->setText(QStringLiteral("99999"));
        foto(w, QStringLiteral("frmCat_ClientesDirecciones"));
        grabar(w);
        QVERIFY(!w);
        // The rows are joined by commas, so a row left by either of the two refused saves would
        // show up here. The postal code stored is 09002 and not the typed 99999.
        QCOMPARE(q("SELECT string_agg(concat_ws('|', direccion1, idpais, idestado, idciudad, codigopostal, municipio, estado), ',') "
                   "FROM clientes_direcciones WHERE idcliente = '00004' AND tipo = 'E'"),
                 QStringLiteral("KM 5 SALIDA A SAN MARCOS|GT|09|09002|09002|SALCAJA|A"));
    }

    void elsewhereStateAndCityMayBeLeftOut()
    {
        QPointer<QWidget> w = entrega(QStringLiteral("00003"));
        c(w, "Linea1")->setText(QStringLiteral("BARRIO"));
        c(w, "Linea2")->setText(QStringLiteral("COLONIA PALMIRA"));
        elegir(w, "IdPais", QStringLiteral("HONDURAS"));
        c(w, "CP")->setText(QStringLiteral("11101"));
        c<QRadioButton>(w, "opInactiva")->setChecked(true);
        grabar(w);
        QVERIFY2(!w, qPrintable(messages.lastText()));
        // concat_ws skips nulls, so HN|11101 shows that state and city were stored as null; empty
        // strings would have given HN|||11101.
        QCOMPARE(q("SELECT concat_ws('|', direccion1, direccion2, idpais, idestado, idciudad, codigopostal, estado) "
                   "FROM clientes_direcciones WHERE idcliente = '00003' AND tipo = 'E'"),
                 QStringLiteral("BARRIO|COLONIA PALMIRA|HN|11101|I"));
    }

    void theFirstLineNeedsSixCharacters()
    {
        QPointer<QWidget> w = entrega(QStringLiteral("00002"));
        elegir(w, "IdPais", QStringLiteral("EL SALVADOR"));
        c(w, "Linea1")->setText(QStringLiteral("12345"));
        grabar(w);
        QCOMPARE(messages.lastText(), QStringLiteral("La direccion es Obligatoria"));
        // The customer already has one address, so a count still at 1 proves that the refused save
        // wrote nothing. Five characters are too few and six are enough.
        QCOMPARE(q("SELECT count(*) FROM clientes_direcciones WHERE idcliente = '00002'"), QStringLiteral("1"));
        c(w, "Linea1")->setText(QStringLiteral("123456"));
        grabar(w);
        QVERIFY(!w);
        QCOMPARE(q("SELECT count(*) FROM clientes_direcciones WHERE idcliente = '00002'"), QStringLiteral("2"));
    }

    // Codes of one place never go with another: a new country empties state and city, a new state the city.
    void anotherCountryOrStateEmptiesWhatHangsBelow()
    {
        QPointer<QWidget> w = entrega(QStringLiteral("00001"), QStringLiteral("2"));
        QCOMPARE(c(w, "Linea1")->text(), QStringLiteral("BODEGA 4, KM 15 CARRETERA AL PACIFICO"));
        QCOMPARE(c<QComboBox>(w, "IdCiudad")->currentText(), QStringLiteral("VILLA NUEVA"));
        // The combo shows the name, while its tag holds the code of the place.
        QCOMPARE(ui::tag(c<QComboBox>(w, "IdCiudad")), QStringLiteral("01015"));
        QCOMPARE(filas(c<QComboBox>(w, "IdCiudad")), (QStringList{"GUATEMALA", "MIXCO", "VILLA NUEVA"}));
        elegir(w, "IdEstado", QStringLiteral("QUETZALTENANGO"));
        // Tag and shown row must both empty: a code left in the tag would belong to a city of the
        // former state.
        QCOMPARE(ui::tag(c<QComboBox>(w, "IdCiudad")), QString());
        QCOMPARE(c<QComboBox>(w, "IdCiudad")->currentIndex(), -1);
        elegir(w, "IdPais", QStringLiteral("HONDURAS"));
        QCOMPARE(ui::tag(c<QComboBox>(w, "IdEstado")), QString());
        QCOMPARE(filas(c<QComboBox>(w, "IdEstado")), (QStringList{"CORTES", "FRANCISCO MORAZAN"}));
        // With the country changed and no state chosen yet, there are no cities to offer.
        QCOMPARE(c<QComboBox>(w, "IdCiudad")->count(), 0);
        grabar(w);
        QVERIFY(!w);
        // Only the country remains, as state and city are null and concat_ws leaves them out.
        // Honduras does not require them, so the save passes.
        QCOMPARE(q("SELECT concat_ws('|', idpais, idestado, idciudad) FROM clientes_direcciones WHERE iddireccion = 2"),
                 QStringLiteral("HN"));
    }

    // The principal address is changed from the customer window: saved, the two lines come back into
    // its address box, trailing blanks of each removed, and the server keeps the same text.
    void thePrincipalAddressWritesItsLinesBack()
    {
        QWidget* w = shell::CrearVentana(QStringLiteral("frmCat_ClientesData"),
                                         shell::ArgumentosVentana{nullptr, false, QStringLiteral("1"), {{QStringLiteral("Codigo"), QStringLiteral("00003")}}});
        QPointer<frmCat_ClientesData> cliente = qobject_cast<frmCat_ClientesData*>(w);
        cliente->show();
        // Opens the address window over the customer's, which stays disabled until the address is
        // closed.
        cliente->AbrirDireccion();
        QVERIFY(!cliente->isEnabled());
        QPointer<QWidget> d;
        // The address window is not handed back, so it is looked up by object name; asking for a
        // visible one passes over any that is closed but not yet deleted.
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->objectName() == QLatin1String("frmCat_ClientesDirecciones") && t->isVisible()) d = t;
        QVERIFY(d);
        QCOMPARE(c(d, "Linea1")->text(), QStringLiteral("1 CALLE 1-1"));
        // The active and inactive options belong to delivery addresses and are hidden for the
        // principal one.
        QVERIFY(!c<QRadioButton>(d, "opActiva")->isVisible());
        QCOMPARE(c<QComboBox>(d, "IdCiudad")->currentText(), QStringLiteral("MIXCO"));
        c(d, "Linea1")->setText(QStringLiteral("2 CALLE 3-45   "));
        c(d, "Linea2")->setText(QStringLiteral("ZONA 11  "));
        grabar(d);
        QVERIFY(!d);
        QVERIFY(cliente->isEnabled());
        QCOMPARE(cliente->findChild<QLineEdit*>(QStringLiteral("Direccion"))->text(), QStringLiteral("2 CALLE 3-45 ZONA 11"));
        // The address window has written to the server by itself, before the customer is saved.
        QCOMPARE(q("SELECT direccion FROM clientes WHERE idcliente = '00003'"), QStringLiteral("2 CALLE 3-45 ZONA 11"));
        cliente->findChild<QPushButton*>(QStringLiteral("btActualizar"))->click();
        procesarCierre();
        // The later save of the customer still logs the change, comparing with the address it had
        // when its window was loaded. The highest idtabla is the newest entry.
        QCOMPARE(q("SELECT cambios FROM clientes_bitacora WHERE idcliente = '00003' ORDER BY idtabla DESC LIMIT 1"),
                 QStringLiteral("El usuario modifico la direccion de [1 CALLE 1-1 ZONA 4, MIXCO] a [2 CALLE 3-45 ZONA 11]\n"));
    }

    void aRefusalIsShownAndTheWindowKeepsTheAddress()
    {
        testsupport::entrar(QStringLiteral("ventas1"));
        QPointer<QWidget> w = entrega(QStringLiteral("00001"));
        c(w, "Linea1")->setText(QStringLiteral("OTRA BODEGA"));
        grabar(w);
        // The administrator returns before the checks: a failed check leaves the test at once and
        // would let the following ones run as ventas1.
        testsupport::entrar(QStringLiteral("admin"));
        QCOMPARE(messages.lastText(), QStringLiteral("NO POSEE ACCESO A ESTA OPCION [VC6], CONSULTE CON EL ADMINISTRADOR DEL SISTEMA"));
        QVERIFY(w && w->isVisible());
        QCOMPARE(c(w, "Linea1")->text(), QStringLiteral("OTRA BODEGA"));
    }

    void theListKeepsThePrincipalAddressToTheCustomer()
    {
        // The test brings its own address to delete, so those of the test company stay intact.
        testsupport::sql("INSERT INTO clientes_direcciones (idcliente, tipo, direccion1, idpais) VALUES ('00001', 'E', 'PARA BORRAR', 'GT')");
        HostVentana catalogo(QStringLiteral("frmCat_ClientesCon"));
        QPointer<QWidget> w = abrir(QStringLiteral("frmCat_ClientesDireccionesList"), &catalogo, false, QStringLiteral("00001"),
                                    {{QStringLiteral("Nombre"), QStringLiteral("COMERCIAL LA ESTRELLA, S.A.")}});
        QCOMPARE(w->windowTitle(), QStringLiteral("00001 - COMERCIAL LA ESTRELLA, S.A."));
        auto* grilla = c<QTableWidget>(w, "vsData");
        QCOMPARE(grilla->horizontalHeaderItem(8)->text(), QStringLiteral("Estado"));
        QCOMPARE(grilla->item(0, 1)->text(), QStringLiteral("P"));
        // The reference for the rest of the test: refusals leave this count, the deletion takes
        // one off and the new address restores it.
        const int filas = grilla->rowCount();
        foto(w, QStringLiteral("frmCat_ClientesDireccionesList"));

        grilla->setCurrentCell(0, 0);
        accion(w, "M");
        QCOMPARE(messages.lastText(), QStringLiteral("La direccion principal solo le puede modificar en la ficha principal"));
        accion(w, "E");
        QCOMPARE(messages.lastText(), QStringLiteral("No puede eliminar la direccion principal"));
        QCOMPARE(grilla->rowCount(), filas);

        // The address inserted above is the last row.
        grilla->setCurrentCell(filas - 1, 0);
        // The answer is set beforehand because the question is asked while the action runs.
        messages.answer(ui::Answer::No);
        accion(w, "E");
        QCOMPARE(messages.lastText(), QStringLiteral("Desea eliminar la direccion seleccionada?"));
        QCOMPARE(messages.lastTitle(), QStringLiteral("Eliminar?"));
        QCOMPARE(grilla->rowCount(), filas);
        messages.answer(ui::Answer::Yes);
        accion(w, "E");
        QCOMPARE(grilla->rowCount(), filas - 1);
        QCOMPARE(q("SELECT count(*) FROM clientes_direcciones WHERE direccion1 = 'PARA BORRAR'"), QStringLiteral("0"));

        // A new address shows as soon as its window closes.
        accion(w, "N");
        QVERIFY(!w->isEnabled());
        QPointer<QWidget> d;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->objectName() == QLatin1String("frmCat_ClientesDirecciones") && t->isVisible()) d = t;
        c(d, "Linea1")->setText(QStringLiteral("CENTRO DE DISTRIBUCION NORTE"));
        elegir(d, "IdPais", QStringLiteral("HONDURAS"));
        grabar(d);
        QVERIFY(w->isEnabled());
        // One address deleted and one added give the first count again, with the new one in the
        // last row.
        QCOMPARE(grilla->rowCount(), filas);
        QCOMPARE(grilla->item(filas - 1, 2)->text(), QStringLiteral("CENTRO DE DISTRIBUCION NORTE"));
        w->close();
        procesarCierre();
        // Closing the list gives the window that opened it back to the user.
        QVERIFY(catalogo.isEnabled());
    }
};

// Creates a full QApplication, which widgets require.
QTEST_MAIN(tst_frmCat_ClientesDirecciones)
#include "tst_frmCat_ClientesDirecciones.moc"
