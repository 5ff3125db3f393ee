/*
 * Drives the agency windows as a user would, then checks both the screen and the stored rows.
 * Helpers open the catalog under a host menu, press toolbar actions and buttons by object name,
 * and find the child window that appears. Message boxes are recorded and answered from answers set
 * beforehand. The windows are closed after each test but the database is shared, so rows added by
 * one test are seen by those after it. One test goes without windows and sends the same assignment
 * from two threads.
 */
#include "base/globales.h"
#include "customers/registro.h"
#include "db/connection.h"
#include "db/error.h"
#include "db/respuesta.h"
#include "platform/abrir.h"
#include "shell/consultahost.h"
#include "shell/registro.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTableWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <chrono>
#include <thread>

using namespace consultatest;

// The agency catalog, its form and assignment lists, and the staff-position and region catalogs.
class tst_frmCat_Agencias : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder messages;
    // Filled once in initTestCase and only read afterwards, also by the worker threads that call
    // grabar.
    db::ConnectionInfo empresa;

    // Opens the catalog through the window registry under its code VC16. The QPointer turns null
    // when the window is destroyed, which is how the tests notice that a window has gone.
    static QPointer<QWidget> catalogo(QWidget* menu)
    {
        const shell::EntradaRegistro* e = shell::ElegirVentana(QStringLiteral("VC16"));
        QWidget* w = shell::CrearVentana(*e, shell::ArgumentosVentana{menu});
        ui::abrirHija(menu, w, false);
        return w;
    }
    static QTableWidget* grilla(QWidget* w) { return w->findChild<QTableWidget*>(QStringLiteral("vsData")); }
    // Reads a column from top to bottom as shown, so comparisons cover the order of the rows too.
    // Every cell needs an item, since item() is dereferenced unchecked.
    static QStringList columna(QWidget* w, int col)
    {
        QStringList c;
        for (int i = 0; i < grilla(w)->rowCount(); ++i) c << grilla(w)->item(i, col)->text();
        return c;
    }
    // Gives the row of the first exact match, or -1 when the text is not in the column.
    static int filaDe(QWidget* w, int col, const QString& texto) { return int(columna(w, col).indexOf(texto)); }
    // Triggers the toolbar action whose object name is the given key. Pending closes are processed
    // before returning, so that the caller can test at once whether a window is still there.
    static void pulsar(QWidget* w, const char* clave)
    {
        w->findChild<QToolBar*>()->findChild<QAction*>(QLatin1String(clave))->trigger();
        procesarCierre();
    }
    // Looks only at visible top-level windows, so one that was closed but not yet destroyed is not
    // mistaken for the open one. Gives null when there is none.
    static QWidget* ventana(const char* nombre)
    {
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->objectName() == QLatin1String(nombre) && t->isVisible()) return t;
        return nullptr;
    }
    static QLineEdit* caja(QWidget* w, const char* nombre) { return w->findChild<QLineEdit*>(QLatin1String(nombre)); }
    static QComboBox* combo(QWidget* w, const char* nombre) { return w->findChild<QComboBox*>(QLatin1String(nombre)); }
    // Imitates a choice made by the user. Qt emits activated only for user interaction, not for
    // setCurrentIndex, so it is emitted by hand for any handler that listens to it.
    static void elegir(QComboBox* c, const QString& texto)
    {
        const int i = c->findText(texto);
        QVERIFY2(i >= 0, qPrintable(texto));
        c->setCurrentIndex(i);
        emit c->activated(i);
    }
    static void pulsarBoton(QWidget* w, const char* nombre)
    {
        w->findChild<QPushButton*>(QLatin1String(nombre))->click();
        procesarCierre();
    }
    static QString q(const QString& s) { return testsupport::sql(s); }
    // Saves a picture only when the environment variable names a folder; an ordinary run skips it.
    static void foto(QWidget* w, const QString& nombre)
    {
        if (!qEnvironmentVariableIsSet("MV_SCREENSHOT_DIR")) return;
        w->grab().save(qEnvironmentVariable("MV_SCREENSHOT_DIR") + QLatin1Char('/') + nombre + QStringLiteral(".png"));
    }
    // The agency form for a row of the catalog.
    QPointer<QWidget> abrirAgencia(QWidget* cat, const QString& nombre)
    {
        // The toolbar action works on the current row, so the row must be selected before M is
        // pressed.
        grilla(cat)->setCurrentCell(filaDe(cat, 1, nombre), 1);
        pulsar(cat, "M");
        return ventana("frmCat_AgenciasData");
    }
    // Finds a row of the assignment list by the code in its first column, the one that also
    // carries the tick; null when the code is not listed.
    static QTreeWidgetItem* item(QWidget* sb, const QString& codigo)
    {
        auto* lv = sb->findChild<QTreeWidget*>(QStringLiteral("lvData"));
        for (int i = 0; i < lv->topLevelItemCount(); ++i)
            if (lv->topLevelItem(i)->text(0) == codigo) return lv->topLevelItem(i);
        return nullptr;
    }
    // A write as the program sends it on a connection of its own: "" when done, else the refusal.
    QString grabar(const db::Statement& s)
    {
        // The connection is local, so two threads can call this at the same time. A db::Error is
        // turned into text as well, which keeps it from escaping a worker thread.
        try {
            db::Connection c;
            c.open(empresa);
            return db::leerRespuesta(c.execute(s)).rechazo();
        } catch (const db::Error& e) {
            return e.lead();
        }
    }

private slots:
    void initTestCase()
    {
        // The windows have to be registered before the first test, because catalogo looks its
        // window up in the registry and uses the entry directly.
        empresa = testsupport::freshDatabase();
        customers::Registrar();
    }
    // Starts each test, and each data row, with an empty record, so boxes.at(0) is the first box
    // of that test.
    void init() { messages.clear(); }
    // Runs even when a test stops at a failed check. Resetting the opener matters then: the one
    // installed by the map test refers to a local list that no longer exists.
    void cleanup()
    {
        cerrarTodo();
        platform::FijarAbridor({});
    }

    void theCatalogListsAgenciesAndOpensOneWithItsPositionAndRegion()
    {
        HostVentana menu(QStringLiteral("frmMenu"));
        QPointer<QWidget> cat = catalogo(&menu);
        QCOMPARE(cat->windowTitle(), QStringLiteral("Catalogo de Tiendas/Agencias"));
        QVERIFY(grilla(cat)->isColumnHidden(0));
        // Expects exactly the two agencies of the loaded data, so this test must stay ahead of the
        // one that adds AGENCIA SUR.
        QCOMPARE(columna(cat, 1), (QStringList{"AGENCIA CENTRAL", "AGENCIA OCCIDENTE"}));
        QCOMPARE(columna(cat, 2), (QStringList{"A", "A"}));
        foto(cat, QStringLiteral("frmCat_AgenciasCon"));
        QPointer<QWidget> d = abrirAgencia(cat, QStringLiteral("AGENCIA CENTRAL"));
        QVERIFY(d);
        // The catalog is disabled while its form is open and must be usable again once the form
        // closes, which is checked after saving.
        QVERIFY(!cat->isEnabled());
        QCOMPARE(d->findChild<QLabel*>(QStringLiteral("IdAgencia"))->text(), QStringLiteral("1"));
        QCOMPARE(caja(d, "Inicial")->text(), QStringLiteral("CEN"));
        QCOMPARE(caja(d, "Latitud")->text(), QStringLiteral("14.634915"));
        QCOMPARE(combo(d, "IdEncargado")->currentText(), QStringLiteral("ENCARGADO CENTRAL"));
        QCOMPARE(combo(d, "IdRegion")->currentText(), QStringLiteral("REGION CENTRAL"));
        QVERIFY(d->findChild<QCheckBox*>(QStringLiteral("chkEstado"))->isChecked());
        QVERIFY(d->findChild<QCheckBox*>(QStringLiteral("chkWeb"))->isChecked());
        QCOMPARE(d->findChild<QLabel*>(QStringLiteral("IdUsuarioCrea"))->text(), QStringLiteral("admin"));
        foto(d, QStringLiteral("frmCat_AgenciasData"));

        // The map opens the setting's search for the two coordinates, and nothing else.
        QStringList abiertos;
        // Takes the place of the real opener, so no browser starts; the address is kept for
        // comparison and true reports it as opened.
        platform::FijarAbridor([&abiertos](const QString& a) {
            abiertos << a;
            return true;
        });
        pulsarBoton(d, "cmdMapa");
        QCOMPARE(abiertos, (QStringList{"https://www.google.com/maps/search/?api=1&query=14.634915,-90.506882"}));
        caja(d, "Latitud")->clear();
        caja(d, "Longitud")->clear();
        pulsarBoton(d, "cmdMapa");
        QCOMPARE(messages.lastText(), QStringLiteral("La latitud debe ser un dato numerico"));
        // Still one address: with the coordinates cleared the button showed a message and opened
        // nothing.
        QCOMPARE(abiertos.size(), 1);

        // Empty coordinates are saved as empty text.
        caja(d, "Direccion")->setText(QStringLiteral("6A AVENIDA \"EL 'CENTRO'\""));
        // The stored web flag was on, so the 0 read back below shows that clearing the box is
        // saved.
        d->findChild<QCheckBox*>(QStringLiteral("chkWeb"))->setChecked(false);
        pulsarBoton(d, "btActualizar");
        // A successful save closes and destroys the form, which sets the QPointer to null. After a
        // refusal the tests check that it is still set.
        QVERIFY(!d);
        QVERIFY(cat->isEnabled());
        // concat_ws leaves out NULL arguments, so the coordinates are compared with the empty
        // text: an empty one gives t, while a NULL longitude would drop its field and shorten the
        // result. The address mixes both kinds of quotes to show that they are stored unchanged.
        QCOMPARE(q("SELECT concat_ws('|', direccion, latitud IS NOT NULL AND latitud = '', longitud = '', web, idusuariomodifica) "
                   "FROM ventasagencias WHERE idagencia = 1"),
                 QStringLiteral("6A AVENIDA \"EL 'CENTRO'\"|t|t|0|admin"));
    }

    void aStoredRegionOrPositionOfNoneMustBeChosenBeforeSaving()
    {
        HostVentana menu(QStringLiteral("frmMenu"));
        QPointer<QWidget> cat = catalogo(&menu);
        QPointer<QWidget> d = abrirAgencia(cat, QStringLiteral("AGENCIA OCCIDENTE"));
        // Index -1 means that nothing is selected: the stored value matches no entry, and the form
        // does not pick the first one in its place.
        QCOMPARE(combo(d, "IdRegion")->currentIndex(), -1);
        QCOMPARE(combo(d, "IdEncargado")->currentIndex(), -1);
        // Region and position are both missing, and the region is asked for first. Only after it
        // is chosen does the second attempt ask for the position.
        pulsarBoton(d, "btActualizar");
        QCOMPARE(messages.lastText(), QStringLiteral("Debe seleccionar una region"));
        // The focus moves to the field that the message is about.
        QCOMPARE(QApplication::focusWidget(), combo(d, "IdRegion"));
        elegir(combo(d, "IdRegion"), QStringLiteral("REGION OCCIDENTE"));
        pulsarBoton(d, "btActualizar");
        QCOMPARE(messages.lastText(), QStringLiteral("Debe seleccionar un encargado"));
        QVERIFY(d);
        // A region supervisor cannot run an agency: only types 2 and 3 are offered.
        QCOMPARE(combo(d, "IdEncargado")->findText(QStringLiteral("SUPERVISOR CENTRAL")), -1);
        elegir(combo(d, "IdEncargado"), QStringLiteral("COORDINADOR SIN USO"));
        pulsarBoton(d, "btActualizar");
        QVERIFY(!d);
        // The position is stored twice, as its number 3 and as its name, so both have to follow
        // the choice.
        QCOMPARE(q("SELECT concat_ws('|', idregion, idencargado, encargado) FROM ventasagencias WHERE idagencia = 2"),
                 QStringLiteral("2|3|COORDINADOR SIN USO"));
    }

    void aNewAgencyIsCheckedThenSavedAndTheServerHasTheLastWord()
    {
        HostVentana menu(QStringLiteral("frmMenu"));
        QPointer<QWidget> cat = catalogo(&menu);
        pulsar(cat, "N");
        QPointer<QWidget> d = ventana("frmCat_AgenciasData");
        QCOMPARE(caja(d, "Inicial")->maxLength(), 5);
        // Four characters are not accepted as a name and bring the same message as a missing one;
        // AGENCIA SUR passes.
        caja(d, "Nombre")->setText(QStringLiteral("SUR1"));
        pulsarBoton(d, "btActualizar");
        QCOMPARE(messages.lastText(), QStringLiteral("El nombre es obligatorio"));
        caja(d, "Nombre")->setText(QStringLiteral("AGENCIA SUR"));
        caja(d, "Inicial")->setText(QStringLiteral("SUR"));
        // A decimal comma is refused, while a point with a leading minus, as in -14.2, is accepted
        // further down.
        caja(d, "Latitud")->setText(QStringLiteral("14,2"));
        pulsarBoton(d, "btActualizar");
        QCOMPARE(messages.lastText(), QStringLiteral("La latitud debe ser un dato numérico ejemplo (15.222568 o -19.22236)"));
        caja(d, "Latitud")->setText(QStringLiteral("-14.2"));
        elegir(combo(d, "IdRegion"), QStringLiteral("REGION CENTRAL"));
        elegir(combo(d, "IdEncargado"), QStringLiteral("ENCARGADO CENTRAL"));
        // A user without the catalog's right is refused by the server; the form keeps what was typed.
        testsupport::entrar(QStringLiteral("ventas1"));
        pulsarBoton(d, "btActualizar");
        // Signed back in before anything is checked, so that a failing check does not leave
        // ventas1 signed in for the tests that follow.
        testsupport::entrar(QStringLiteral("admin"));
        QCOMPARE(messages.lastText(), QStringLiteral("NO POSEE ACCESO A ESTA OPCION [VC16], CONSULTE CON EL ADMINISTRADOR DEL SISTEMA"));
        QVERIFY(d);
        QCOMPARE(caja(d, "Nombre")->text(), QStringLiteral("AGENCIA SUR"));
        // Saves the same form again without retyping; only the user has changed since the refusal.
        pulsarBoton(d, "btActualizar");
        QVERIFY(!d);
        // The catalog behind the form has been refreshed by the save and shows the new agency as
        // its last row.
        QCOMPARE(columna(cat, 1).last(), QStringLiteral("AGENCIA SUR"));
        // The empty field between the bars is the longitude that was never typed. concat_ws would
        // have skipped a NULL, so it is stored as empty text.
        QCOMPARE(q("SELECT concat_ws('|', inicial, latitud, longitud, estado, idusuariocrea) FROM ventasagencias WHERE nombre = 'AGENCIA SUR'"),
                 QStringLiteral("SUR|-14.2||A|admin"));
    }

    void deletingAnAgencyWarnsAndTheServerKeepsOneInUse()
    {
        // This agency gets stock limits and a series but none of the things named in the refusal
        // below, so it can be deleted. RETURNING hands back the number needed for the dependent
        // rows.
        const QString id = q("INSERT INTO ventasagencias (nombre, inicial, idregion, idencargado) VALUES ('AGENCIA TEMPORAL', 'TMP', 1, 2) "
                             "RETURNING idagencia");
        q(QStringLiteral("INSERT INTO ventasagencias_maxmin (idagencia, idpresentacion, minimo, maximo) VALUES (%1, 1001, 1, 2)").arg(id));
        q(QStringLiteral("INSERT INTO ventasagencias_series VALUES (%1, 'FEL')").arg(id));
        HostVentana menu(QStringLiteral("frmMenu"));
        QPointer<QWidget> cat = catalogo(&menu);
        grilla(cat)->setCurrentCell(filaDe(cat, 1, QStringLiteral("AGENCIA CENTRAL")), 1);
        // The answer is set before the press because the question appears, and is answered, while
        // the action is still running.
        messages.answer(ui::Answer::Yes);
        pulsar(cat, "E");
        QCOMPARE(messages.boxes.at(0).title, QStringLiteral("Desea Eliminar"));
        QCOMPARE(messages.boxes.at(0).icon, ui::Icon::Question);
        // Four line breaks make a warning of five lines.
        QCOMPARE(messages.boxes.at(0).text.count(QLatin1Char('\n')), 4);
        // Two messages were recorded: the question at position 0 and, after the Yes, the server's
        // refusal as the last one.
        QCOMPARE(messages.lastText(), QStringLiteral("LA AGENCIA TIENE BODEGAS, VENDEDORES, USUARIOS O DOCUMENTOS Y NO PUEDE ELIMINARSE"));
        QVERIFY(columna(cat, 1).contains(QStringLiteral("AGENCIA CENTRAL")));

        messages.clear();
        grilla(cat)->setCurrentCell(filaDe(cat, 1, QStringLiteral("AGENCIA TEMPORAL")), 1);
        // The same agency is tried with No first, which must leave it in the list, and then with
        // Yes.
        messages.answer(ui::Answer::No);
        pulsar(cat, "E");
        QVERIFY(columna(cat, 1).contains(QStringLiteral("AGENCIA TEMPORAL")));
        messages.answer(ui::Answer::Yes);
        pulsar(cat, "E");
        QVERIFY(!columna(cat, 1).contains(QStringLiteral("AGENCIA TEMPORAL")));
        // Both dependent tables are counted, so the sum is 0 only if the limits and the series
        // went away together with the agency.
        QCOMPARE(q(QStringLiteral("SELECT (SELECT count(*) FROM ventasagencias_maxmin WHERE idagencia = %1) + "
                                  "(SELECT count(*) FROM ventasagencias_series WHERE idagencia = %1)").arg(id)),
                 QStringLiteral("0"));
    }

    void eachTickIsWrittenAtOnceAndARefusedOneGoesBack()
    {
        HostVentana menu(QStringLiteral("frmMenu"));
        QPointer<QWidget> cat = catalogo(&menu);
        grilla(cat)->setCurrentCell(filaDe(cat, 1, QStringLiteral("AGENCIA CENTRAL")), 1);
        pulsar(cat, "B");
        QPointer<QWidget> sb = ventana("frmCat_AgenciasSB");
        QVERIFY(sb);
        QCOMPARE(sb->windowTitle(), QStringLiteral("Marque los pertenecientes a esta Sucursal"));
        QCOMPARE(item(sb, "01")->checkState(0), Qt::Checked);
        QCOMPARE(item(sb, "02")->checkState(0), Qt::Unchecked);
        QCOMPARE(item(sb, "02")->text(1), QStringLiteral("BODEGA OCCIDENTE"));
        foto(sb, QStringLiteral("frmCat_AgenciasSB"));
        const QString asignada = QStringLiteral("SELECT count(*) FROM ventasagencias_bodegas WHERE idagencia = 1 AND idbodega = '02'");
        QStringList pasos;
        // Changing the tick writes at once, with no save button, so the table is read after each
        // step: ticked gives 1, cleared 0, ticked again 1. The last state leaves the warehouse
        // assigned for the next part.
        for (Qt::CheckState s : {Qt::Checked, Qt::Unchecked, Qt::Checked}) {
            item(sb, "02")->setCheckState(0, s);
            pasos << q(asignada);
        }
        QCOMPARE(pasos, (QStringList{"1", "0", "1"}));
        QVERIFY(messages.boxes.isEmpty());

        // Another workstation took the warehouse away meanwhile: clearing it here is refused and the
        // tick comes back.
        q(QStringLiteral("DELETE FROM ventasagencias_bodegas WHERE idagencia = 1 AND idbodega = '02'"));
        // The window still shows the tick although the row is gone. The server refuses to remove
        // what is not there, and the list goes back to the tick it had.
        item(sb, "02")->setCheckState(0, Qt::Unchecked);
        QCOMPARE(messages.lastText(), QStringLiteral("LA BODEGA NO ESTA ASIGNADA A ESTA AGENCIA"));
        QCOMPARE(item(sb, "02")->checkState(0), Qt::Checked);
        sb->close();
        procesarCierre();
        QVERIFY(cat->isEnabled());

        // The series list is the same window with the agency's invoice series.
        pulsar(cat, "F");
        // Looked up again because the previous window was closed; the new one has the same object
        // name.
        sb = ventana("frmCat_AgenciasSB");
        QCOMPARE(item(sb, "FEL")->checkState(0), Qt::Checked);
        QCOMPARE(item(sb, "A")->checkState(0), Qt::Unchecked);
        item(sb, "A")->setCheckState(0, Qt::Checked);
        item(sb, "FEL")->setCheckState(0, Qt::Unchecked);
        // A was added and FEL removed, while TK, which was not touched, stays: the result is A,TK.
        QCOMPARE(q("SELECT string_agg(serie, ',' ORDER BY serie) FROM ventasagencias_series WHERE idagencia = 1"), QStringLiteral("A,TK"));
    }

    void twoSessionsAssigningTheSameSeriesMakeOneAssignment()
    {
        // Makes sure the series is free for agency 2, so that exactly one of the two assignments
        // can succeed.
        q(QStringLiteral("DELETE FROM ventasagencias_series WHERE idagencia = 2 AND serie = 'TK'"));
        db::Connection cerrojo;
        cerrojo.open(testsupport::dueno());
        cerrojo.execute(db::Statement::sql(QStringLiteral("BEGIN")));
        // Holds the agency's row locked inside an open transaction. Both assignments then have to
        // wait, which makes them overlap on every run instead of by luck.
        cerrojo.execute(db::Statement::sql(QStringLiteral("SELECT 1 FROM ventasagencias WHERE idagencia = 2 FOR UPDATE")));
        QString respuestas[2];
        std::thread hilos[2];
        // Each thread writes to its own element of respuestas, so no mutex is needed; the texts
        // are read after the joins.
        for (int i = 0; i < 2; ++i)
            hilos[i] = std::thread([this, &respuestas, i] {
                respuestas[i] = grabar(db::Statement::opcion(QStringLiteral("xopSetVentasAgencias"), QStringLiteral("06"))
                                           .integer(QStringLiteral("IdAgencia"), 2)
                                           .text(QStringLiteral("Serie"), QStringLiteral("TK"))
                                           .text(QStringLiteral("IdUsuario"), QString()));
                // Called in the worker thread itself, once grabar has returned and its connection
                // object is gone.
                db::closeIdleSessions();
            });
        QString esperando;
        // Waits until two different database processes are blocked on a lock, at most 200 rounds
        // of 25 ms, about five seconds. The limit keeps the test from hanging if one of them never
        // gets to wait.
        for (int vuelta = 0; vuelta < 200 && esperando != u"2"; ++vuelta) {
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
            esperando = q(QStringLiteral("SELECT count(DISTINCT pid) FROM pg_locks WHERE NOT granted"));
        }
        // Releases both writers. It has to come before the joins, which would otherwise wait for
        // threads that are themselves waiting for this lock.
        cerrojo.execute(db::Statement::sql(QStringLiteral("COMMIT")));
        for (auto& h : hilos) h.join();
        // Checked only now, because a failed check returns at once and would leave the threads
        // unjoined.
        QCOMPARE(esperando, QStringLiteral("2"));
        QStringList r{respuestas[0], respuestas[1]};
        // Either thread may win. Sorting puts the empty answer, the accepted one, first and makes
        // the comparison independent of which it was.
        r.sort();
        QCOMPARE(r, (QStringList{QString(), QStringLiteral("LA SERIE YA ESTA ASIGNADA A ESTA AGENCIA")}));
        QCOMPARE(q("SELECT count(*) FROM ventasagencias_series WHERE idagencia = 2 AND serie = 'TK'"), QStringLiteral("1"));
    }

    void aPositionOrRegionInUseIsNotDeleted_data()
    {
        QTest::addColumn<QString>("clave");
        QTest::addColumn<QString>("lista");
        QTest::addColumn<QString>("enUso");
        QTest::addColumn<QString>("pregunta");
        QTest::addColumn<QString>("rechazo");
        // Positions and regions share one test body; the data row supplies the toolbar key, the
        // window that opens, an entry in use and the two texts.
        QTest::newRow("position") << "P" << "frmCat_AgenciasPlazasCon" << "ENCARGADO CENTRAL" << "Desea eliminar la plaza seleccionada?"
                                  << "LA PLAZA ESTA ASIGNADA A UNA AGENCIA O REGION Y NO PUEDE ELIMINARSE";
        QTest::newRow("region") << "R" << "frmCat_AgenciasRegionesCon" << "REGION CENTRAL" << "Desea eliminar la region seleccionada?"
                                << "LA REGION ESTA ASIGNADA A UNA AGENCIA Y NO PUEDE ELIMINARSE";
    }
    void aPositionOrRegionInUseIsNotDeleted()
    {
        QFETCH(QString, clave);
        QFETCH(QString, lista);
        QFETCH(QString, enUso);
        QFETCH(QString, pregunta);
        QFETCH(QString, rechazo);
        HostVentana menu(QStringLiteral("frmMenu"));
        QPointer<QWidget> cat = catalogo(&menu);
        // The temporary byte array lives until the end of the statement, so the pointer stays
        // valid for the whole call.
        pulsar(cat, clave.toLatin1().constData());
        QPointer<QWidget> w = ventana(lista.toLatin1().constData());
        QVERIFY(w);
        QVERIFY(!cat->isEnabled());
        QVERIFY(grilla(w)->isColumnHidden(0));
        // Counted before the attempt: the same number afterwards shows that the refused entry is
        // still listed.
        const int filas = grilla(w)->rowCount();
        grilla(w)->setCurrentCell(filaDe(w, 1, enUso), 1);
        messages.answer(ui::Answer::Yes);
        pulsar(w, "E");
        QCOMPARE(messages.boxes.at(0).text, pregunta);
        QCOMPARE(messages.boxes.at(0).title, QStringLiteral("Eliminar?"));
        QCOMPARE(messages.lastText(), rechazo);
        QCOMPARE(grilla(w)->rowCount(), filas);
        foto(w, lista);
        w->close();
        procesarCierre();
        QVERIFY(cat->isEnabled());
    }

    void aNewPositionLeftUntouchedIsARegionSupervisor()
    {
        HostVentana menu(QStringLiteral("frmMenu"));
        QPointer<QWidget> cat = catalogo(&menu);
        pulsar(cat, "P");
        QPointer<QWidget> plazas = ventana("frmCat_AgenciasPlazasCon");
        QCOMPARE(columna(plazas, 2), (QStringList{"Supervisor de Region", "Encargado de Sucursal", "Coordinador de Sucursal"}));
        pulsar(plazas, "N");
        QPointer<QWidget> d = ventana("frmCat_AgenciasPlazasData");
        QCOMPARE(caja(d, "IdPlazaAgencia")->text(), QStringLiteral("Auto"));
        // Supervisor de Region is preselected. Nothing is chosen in this test, and the stored type
        // below reads 1.
        QCOMPARE(combo(d, "Tipo")->currentText(), QStringLiteral("Supervisor de Region"));
        // SUPR, with four letters, is refused and SUPER, with five, is accepted, which marks the
        // shortest valid name.
        caja(d, "Nombre")->setText(QStringLiteral("SUPR"));
        pulsarBoton(d, "btActualizar");
        QCOMPARE(messages.lastText(), QStringLiteral("Ingrese un nombre valido"));
        caja(d, "Nombre")->setText(QStringLiteral("SUPER"));
        foto(d, QStringLiteral("frmCat_AgenciasPlazasData"));
        pulsarBoton(d, "btActualizar");
        QVERIFY(!d);
        QCOMPARE(q("SELECT concat_ws('|', tipo, idusuariocrea) FROM ventasagencias_plazas WHERE nombre = 'SUPER'"), QStringLiteral("1|admin"));
        // The name is also what the region form offers further down, so this position has to be
        // saved before the second half.
        QCOMPARE(columna(plazas, 1).last(), QStringLiteral("SUPER"));

        // It can now supervise a region; a region needs a name of five and a supervisor.
        plazas->close();
        procesarCierre();
        pulsar(cat, "R");
        QPointer<QWidget> regiones = ventana("frmCat_AgenciasRegionesCon");
        // The second region has no supervisor, which the list shows as an empty cell and the form
        // as a selection of -1.
        QCOMPARE(columna(regiones, 2), (QStringList{"SUPERVISOR CENTRAL", ""}));
        grilla(regiones)->setCurrentCell(1, 1);
        pulsar(regiones, "M");
        d = ventana("frmCat_AgenciasRegionesData");
        QCOMPARE(caja(d, "Region")->text(), QStringLiteral("REGION OCCIDENTE"));
        QCOMPARE(combo(d, "IdSupervisor")->currentIndex(), -1);
        pulsarBoton(d, "btActualizar");
        QCOMPARE(messages.lastText(), QStringLiteral("Seleccione un Supervisor"));
        // Now the supervisor is chosen and the name is too short, so each of the two checks is met
        // on its own.
        caja(d, "Region")->setText(QStringLiteral("OCC"));
        elegir(combo(d, "IdSupervisor"), QStringLiteral("SUPER"));
        pulsarBoton(d, "btActualizar");
        QCOMPARE(messages.lastText(), QStringLiteral("Ingrese una descripcion valida."));
        caja(d, "Region")->setText(QStringLiteral("OCCIDENTE"));
        foto(d, QStringLiteral("frmCat_AgenciasRegionesData"));
        pulsarBoton(d, "btActualizar");
        QVERIFY(!d);
        // The list shows the supervisor's name for the region just saved, while the other region
        // keeps its own.
        QCOMPARE(columna(regiones, 2), (QStringList{"SUPERVISOR CENTRAL", "SUPER"}));
        QCOMPARE(q("SELECT concat_ws('|', region, idusuariomodifica) FROM regiones WHERE idregion = 2"), QStringLiteral("OCCIDENTE|admin"));
    }
};

// Creates the QApplication that the widgets of these tests need.
QTEST_MAIN(tst_frmCat_Agencias)
#include "tst_frmCat_Agencias.moc"
