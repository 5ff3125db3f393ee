// The POS definitions catalog and its terminals: the windows by their controls, the writes on the database.
#include "base/globales.h"
#include "base/texto.h"
#include "pos/frmcat_pos_logica.h"
#include "pos/registro.h"
#include "shell/conexion.h"
#include "shell/consultahost.h"
#include "shell/registro.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolBar>

using namespace consultatest;

// The tests share one database, filled once and not reset between them, and Qt runs them in the
// order they are declared. Each one therefore has to leave behind what the next expects: CAJA12
// and CAJA-2 are deleted again by the tests that create them, while definition 2 stays inactive
// after the first test. Windows are driven through their controls, and the server's rules are
// checked by sending statements directly.
class tst_frmCat_POS : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder messages;

    static QWidget* ventana(const char* nombre)
    {
        // Hidden windows are passed over, so a null result means that no such window is open. The
        // check after a successful save uses it that way.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName() == QLatin1String(nombre)) return w;
        return nullptr;
    }
    static QWidget* abrirLista(HostVentana& menu)
    {
        QWidget* w = shell::CrearVentana(*shell::ElegirVentana(QStringLiteral("VC17")), shell::ArgumentosVentana{&menu});
        ui::abrirHija(&menu, w, false);
        return w;
    }
    static void boton(QWidget* w, const char* clave)
    {
        // Triggers the action whose object name is the given key. An unknown key or a disabled
        // action does nothing here, so a mistake shows up in the check that follows the call.
        for (QAction* a : w->findChild<QToolBar*>()->actions())
            if (a->objectName() == QLatin1String(clave)) a->trigger();
    }
    static QTableWidget* grilla(QWidget* w) { return w->findChild<QTableWidget*>(QStringLiteral("vsData")); }
    static QStringList columna(QWidget* w, int c)
    {
        QStringList v;
        // A cell without an item gives an empty string, which keeps the positions in the result
        // equal to the row numbers.
        for (int f = 0; f < grilla(w)->rowCount(); ++f) v << (grilla(w)->item(f, c) ? grilla(w)->item(f, c)->text() : QString());
        return v;
    }
    static void elegirFila(QWidget* w, int c, const QString& texto)
    {
        const int f = int(columna(w, c).indexOf(texto));
        // QVERIFY returns from this helper alone: the failure is recorded, but the calling test
        // carries on with the old selection.
        QVERIFY(f >= 0);
        // Column 0 can be hidden, as it is in the list of definitions, so a search in it puts the
        // current cell in column 1 of the same row.
        grilla(w)->setCurrentCell(f, c == 0 ? 1 : c);
        grilla(w)->selectRow(f);
    }
    static void clic(QWidget* w, const char* nombre) { w->findChild<QPushButton*>(QLatin1String(nombre))->click(); }
    template <typename T>
    static T* hijo(QWidget* w, const char* nombre) { return w->findChild<T*>(QLatin1String(nombre)); }
    static void captura(QWidget* w, const char* archivo)
    {
        const QString carpeta = qEnvironmentVariable("MV_SCREENSHOT_DIR");
        // Does nothing when the variable is not set, so ordinary runs write no pictures.
        if (!carpeta.isEmpty()) QVERIFY(w->grab().save(carpeta + QLatin1Char('/') + QLatin1String(archivo)));
    }
    static QString error(const db::Statement& s)
    {
        db::RecordSet rs;
        // A statement that could not be run gives "<failed>", which cannot be mistaken for a
        // refusal that the server returns in its Error column.
        if (!Funciones::Consultar(s, rs)) return QStringLiteral("<failed>");
        return rs.text(QStringLiteral("Error"));
    }

private slots:
    void initTestCase()
    {
        testsupport::freshDatabase();
        pos::Registrar();
    }
    // Clears the recorded messages only; rows changed by an earlier test remain.
    void init() { messages.clear(); }
    void cleanup() { cerrarTodo(); }

    void definitionsAreCreatedCheckedAndChanged()
    {
        HostVentana menu(QStringLiteral("frmMenu"));
        QWidget* lista = abrirLista(menu);
        QCOMPARE(lista->windowTitle(), QStringLiteral("Definicion de POS"));
        QCOMPARE(columna(lista, 1), (QStringList{"MOSTRADOR RETAIL", "MOSTRADOR AVANZADO"}));
        QVERIFY(grilla(lista)->isColumnHidden(0));

        boton(lista, "N");
        // The data window does not block: the action's trigger returns while the window is still
        // open, so the test can go on to work its controls.
        QWidget* d = ventana("frmCat_POSData");
        QVERIFY(d);
        QCOMPARE(d->windowTitle(), QStringLiteral("Definicion POS"));
        auto* tipo = hijo<QComboBox>(d, "Tipo");
        auto* negativos = hijo<QCheckBox>(d, "Negativos");
        QCOMPARE(tipo->currentText(), QStringLiteral("E - Estandar"));
        QVERIFY(!negativos->isEnabled());
        // Retail allows negatives; leaving it unticks and disables them, coming back enables without a tick.
        tipo->setCurrentText(QStringLiteral("R - Retail"));
        QVERIFY(negativos->isEnabled());
        // Ticked before the type changes, so that the checks below can tell a cleared box from one
        // that was merely disabled.
        negativos->setChecked(true);
        tipo->setCurrentText(QStringLiteral("E - Estandar"));
        QVERIFY(!negativos->isEnabled() && !negativos->isChecked());
        tipo->setCurrentText(QStringLiteral("R - Retail"));
        QVERIFY(negativos->isEnabled() && !negativos->isChecked());

        // Five characters are refused and everything typed stays; six pass.
        hijo<QLineEdit>(d, "Descripcion")->setText(QStringLiteral("CAJA1"));
        hijo<QLineEdit>(d, "Aumento")->setText(QStringLiteral("1250.5"));
        negativos->setChecked(true);
        clic(d, "btActualizar");
        QCOMPARE(messages.lastText(), QStringLiteral("La descripcion debe ser mayor a 5 caracteres"));
        QVERIFY(d->isVisible());
        QCOMPARE(hijo<QLineEdit>(d, "Aumento")->text(), QStringLiteral("1250.5"));
        QVERIFY(negativos->isChecked());
        hijo<QLineEdit>(d, "Descripcion")->setText(QStringLiteral("CAJA12"));
        captura(d, "frmCat_POSData.png");
        clic(d, "btActualizar");
        procesarCierre();
        QVERIFY(!ventana("frmCat_POSData"));
        QCOMPARE(columna(lista, 1).last(), QStringLiteral("CAJA12"));
        // The columns are joined into one text: type R, negatives S, increase 1250.50 with two
        // decimals, state A, then the user admin. In SQL a null in any of them would make the
        // whole text null, so this also proves that each one was filled.
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT tipo || negativos || aumento || estado || idusuariocrea "
                                                 "FROM pos_definiciones WHERE descripcion = 'CAJA12'")),
                 QStringLiteral("RS1250.50Aadmin"));

        // Changing the advanced one: its record and audit come back.
        elegirFila(lista, 1, QStringLiteral("MOSTRADOR AVANZADO"));
        boton(lista, "M");
        // Looked up again because the earlier window has been closed and its pointer must not be
        // used any more.
        d = ventana("frmCat_POSData");
        QVERIFY(d);
        QCOMPARE(hijo<QLabel>(d, "IdPOS")->text(), QStringLiteral("2"));
        QCOMPARE(hijo<QComboBox>(d, "Tipo")->currentText(), QStringLiteral("A - Avanzado"));
        QCOMPARE(hijo<QLineEdit>(d, "Aumento")->text(), QStringLiteral("2.50"));
        // The advanced type disables negatives on loading a record too, not just when the type is
        // changed by hand.
        QVERIFY(!hijo<QCheckBox>(d, "Negativos")->isEnabled());
        QVERIFY(hijo<QCheckBox>(d, "Estado")->isChecked());
        QCOMPARE(hijo<QLabel>(d, "IdUsuarioCrea")->text(), QStringLiteral("admin"));
        // The day, year and time are compared, but the text of the month between them is not.
        QVERIFY(hijo<QLabel>(d, "FechaCrea")->text().startsWith(QStringLiteral("01-")));
        QVERIFY(hijo<QLabel>(d, "FechaCrea")->text().endsWith(QStringLiteral("2026 09:00:00 AM")));
        hijo<QCheckBox>(d, "Estado")->setChecked(false);
        clic(d, "btActualizar");
        procesarCierre();
        // Row 1 is the advanced definition. The list already shows the new state, so saving has
        // refreshed it.
        QCOMPARE(columna(lista, 3).at(1), QStringLiteral("I"));
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT idusuariomodifica FROM pos_definiciones WHERE idpos = 2")),
                 QStringLiteral("admin"));

        // A definition with terminals is kept; one without is deleted after the question.
        elegirFila(lista, 1, QStringLiteral("MOSTRADOR RETAIL"));
        // Cleared so that the first box is the question asked by this deletion and the last one
        // the server's refusal.
        messages.clear();
        // The answer has to be given beforehand, because the question comes up while the action is
        // being triggered.
        messages.answer(ui::Answer::Yes);
        boton(lista, "E");
        QCOMPARE(messages.boxes.first().text, QStringLiteral("Desea eliminar el registro seleccionado?"));
        QCOMPARE(messages.lastText(), QStringLiteral("LA DEFINICION DE POS TIENE EQUIPOS, ELIMINELOS PRIMERO"));
        elegirFila(lista, 1, QStringLiteral("CAJA12"));
        messages.answer(ui::Answer::Yes);
        boton(lista, "E");
        QVERIFY(!columna(lista, 1).contains(QStringLiteral("CAJA12")));
        captura(lista, "frmCat_POSCon.png");
    }

    void terminalsOfADefinition()
    {
        HostVentana menu(QStringLiteral("frmMenu"));
        QWidget* lista = abrirLista(menu);
        elegirFila(lista, 1, QStringLiteral("MOSTRADOR RETAIL"));
        boton(lista, "Q");
        QWidget* eq = ventana("frmCat_PosEquiposCON");
        QVERIFY(eq);
        QCOMPARE(eq->windowTitle(), QStringLiteral("Equipos [MOSTRADOR RETAIL]"));
        QCOMPARE(columna(eq, 0), QStringList{"POS01"});
        QCOMPARE(columna(eq, 1), QStringList{"CAJA CENTRAL"});

        // A new terminal without a cash box is refused by the server and the window stays.
        boton(eq, "N");
        QWidget* d = ventana("frmCat_POSEquiposData");
        QVERIFY(d);
        // Typed in lower case, yet listed and stored as CAJA-2 once the save succeeds.
        hijo<QLineEdit>(d, "IdEquipo")->setText(QStringLiteral("caja-2"));
        clic(d, "btActualizar");
        QCOMPARE(messages.lastText(), QStringLiteral("SELECCIONE UNA CAJA VALIDA PARA EL EQUIPO"));
        QVERIFY(d->isVisible());
        auto* caja = hijo<QComboBox>(d, "Caja");
        QCOMPARE(caja->count(), 2);
        caja->setCurrentIndex(1);
        // Qt emits activated when a user picks an entry, not when setCurrentIndex is called, so
        // the signal is sent by hand to imitate a real choice.
        emit caja->activated(1);
        captura(d, "frmCat_POSEquiposData.png");
        clic(d, "btActualizar");
        procesarCierre();
        volverA(qobject_cast<ui::Ventana*>(eq));
        // The terminals are listed by name, which puts CAJA-2 in row 0. The state check further
        // down relies on that position.
        QCOMPARE(columna(eq, 0), (QStringList{"CAJA-2", "POS01"}));
        // The new terminal sells like the definition's others: its series, warehouse and cash box.
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT serie || idbodega || idcaja || estado || iddefinicion "
                                                 "FROM ventas_pos WHERE idequipo = 'CAJA-2'")),
                 QStringLiteral("POS012A1"));

        // Changing: the computer name is the key and cannot be touched.
        elegirFila(eq, 0, QStringLiteral("CAJA-2"));
        boton(eq, "M");
        d = ventana("frmCat_POSEquiposData");
        QVERIFY(d);
        // The search button is disabled along with the name, so the key can't be replaced through
        // the search either.
        QVERIFY(!hijo<QLineEdit>(d, "IdEquipo")->isEnabled());
        QVERIFY(!hijo<QPushButton>(d, "eqBuscar")->isEnabled());
        // This is the entry chosen at index 1 when the terminal was created, so the cash box is
        // restored from the stored record.
        QCOMPARE(hijo<QComboBox>(d, "Caja")->currentText(), QStringLiteral("CAJA OCCIDENTE"));
        QCOMPARE(hijo<QLabel>(d, "IdUsuarioCrea")->text(), QStringLiteral("admin"));
        hijo<QCheckBox>(d, "Estado")->setChecked(false);
        clic(d, "btActualizar");
        procesarCierre();
        volverA(qobject_cast<ui::Ventana*>(eq));
        QCOMPARE(columna(eq, 2).at(0), QStringLiteral("I"));

        elegirFila(eq, 0, QStringLiteral("CAJA-2"));
        messages.clear();
        messages.answer(ui::Answer::Yes);
        boton(eq, "E");
        QCOMPARE(messages.boxes.first().text, QStringLiteral("Desea eliminar el registro seleccionado"));
        // POS01 is again the sole terminal, as at the start. The later tests count on it being
        // there.
        QCOMPARE(columna(eq, 0), QStringList{"POS01"});
        captura(eq, "frmCat_PosEquiposCON.png");
    }

    // What the server refuses of a definition and of a terminal, new or changed, each in its order.
    void aDefinitionAndATerminalAreCheckedNewOrChanged_data()
    {
        QTest::addColumn<QString>("selector");
        QTest::addColumn<QString>("campos");
        QTest::addColumn<QString>("error");
        // A complete set of values that would be accepted. Each row appends its change after it,
        // and the test stores the pairs in a map where a later pair replaces an earlier one:
        // "Tipo=A" followed by "Tipo=X" sends X.
        const QString valida = QStringLiteral("Descripcion=MOSTRADOR NUEVO;Tipo=A;Negativos=N;Aumento=1;Estado=A");
        // Each change breaks one rule. Negatives are refused because the base type is A, not R. "
        // CINCO " is seven characters long but five without its blanks, so its refusal shows that
        // the outer blanks don't count.
        const QStringList cambios{QStringLiteral("Tipo=X"), QStringLiteral("Negativos=S"), QStringLiteral("Aumento=-1"),
                                  QStringLiteral("Estado=X"), QStringLiteral("Descripcion= CINCO ")};
        // Matched to the changes by position, so both lists must be kept in the same order and of
        // the same length.
        const QStringList errores{QStringLiteral("EL TIPO DE POS DEBE SER E, A O R"), QStringLiteral("SOLO UN POS RETAIL PUEDE ACEPTAR NEGATIVOS"),
                                  QStringLiteral("EL INCREMENTO DE PRECIO NO ES VALIDO"), QStringLiteral("EL ESTADO DEBE SER A O I"),
                                  QStringLiteral("La descripcion debe ser mayor a 5 caracteres")};
        // Creating (01) and changing (02) must refuse the same things with the same words, which
        // makes ten rows out of the five changes.
        for (const char* selector : {"01", "02"})
            for (int i = 0; i < cambios.size(); ++i)
                QTest::addRow("definition %s %s", selector, qPrintable(cambios[i]))
                    << selector << valida + QStringLiteral(";IdPos=2;") + cambios[i] << errores[i];
        QTest::newRow("definition 02 unknown") << "02" << valida + QStringLiteral(";IdPos=999") << "LA DEFINICION DE POS NO EXISTE";
        // Cash box 1 and definition 1 are valid, but no terminal is called CAJA-9. Changing it
        // with 05 still reports a bad cash box or state first, so those are checked before the
        // terminal is looked up.
        const QString equipo = QStringLiteral("IdEquipo=CAJA-9;IdCaja=1;IdPos=1;Estado=A");
        for (const char* selector : {"04", "05"}) {
            QTest::addRow("terminal %s no cash box", selector) << selector << equipo + QStringLiteral(";IdCaja=9")
                                                               << "SELECCIONE UNA CAJA VALIDA PARA EL EQUIPO";
            QTest::addRow("terminal %s state", selector) << selector << equipo + QStringLiteral(";Estado=X") << "EL ESTADO DEBE SER A O I";
            // With both values wrong the cash box is reported, which fixes its place ahead of the
            // state.
            QTest::addRow("terminal %s both", selector) << selector << equipo + QStringLiteral(";IdCaja=9;Estado=X")
                                                        << "SELECCIONE UNA CAJA VALIDA PARA EL EQUIPO";
        }
        // The name is a single blank and the cash box is wrong as well, so the name must be
        // checked first.
        QTest::newRow("terminal 04 no name") << "04" << equipo + QStringLiteral(";IdEquipo= ;IdCaja=9") << "INGRESE EL NOMBRE DEL EQUIPO";
        QTest::newRow("terminal 05 unknown") << "05" << equipo << "EL EQUIPO NO ESTA DEFINIDO EN ESTE PUNTO DE VENTA";
    }
    void aDefinitionAndATerminalAreCheckedNewOrChanged()
    {
        QFETCH(QString, selector);
        QFETCH(QString, campos);
        QFETCH(QString, error);
        QMap<QString, QString> v;
        // Splits at the first '=' and keeps the blanks around the value, which the " CINCO " and
        // blank name rows depend on.
        for (const QString& c : campos.split(QLatin1Char(';'))) v.insert(c.section(QLatin1Char('='), 0, 0), c.section(QLatin1Char('='), 1));
        // Built here parameter by parameter instead of with the functions of the logic namespace,
        // so values such as type X or state X reach the server exactly as the row gives them.
        db::Statement s = db::Statement::opcion(QStringLiteral("xopSetVentasPOS"), selector);
        const bool equipo = selector == QLatin1String("04") || selector == QLatin1String("05");
        if (equipo)
            s.text(QStringLiteral("IdEquipo"), v[QStringLiteral("IdEquipo")]).integer(QStringLiteral("IdCaja"), v[QStringLiteral("IdCaja")].toInt());
        // Selector 01 gets no IdPos, even though its rows carry one: a new definition has no
        // number yet.
        if (equipo || selector == QLatin1String("02")) s.integer(QStringLiteral("IdPos"), v[QStringLiteral("IdPos")].toInt());
        if (!equipo)
            s.text(QStringLiteral("Descripcion"), v[QStringLiteral("Descripcion")])
                .text(QStringLiteral("Tipo"), v[QStringLiteral("Tipo")])
                .text(QStringLiteral("Negativos"), v[QStringLiteral("Negativos")])
                .decimal(QStringLiteral("Aumento"), Funciones::ADecimal(v[QStringLiteral("Aumento")]));
        s.text(QStringLiteral("Estado"), v[QStringLiteral("Estado")]).text(QStringLiteral("IdUsuario"), QStringLiteral("admin"));
        // A fingerprint of both tables: the number of rows and the latest modification time, with
        // null taken as empty text. An insert would change the count, and an update stamped with
        // the current time would change the maximum, so an equal value afterwards shows that the
        // refusal wrote nothing.
        const QString antes = testsupport::sql(QStringLiteral("SELECT count(*) || '/' || max(coalesce(fechamodifica::text, '')) FROM pos_definiciones"))
                              + testsupport::sql(QStringLiteral("SELECT count(*) || '/' || max(coalesce(fechamodifica::text, '')) FROM ventas_pos"));
        // The class name is required because QFETCH has declared a local variable called error,
        // which hides the function.
        QCOMPARE(tst_frmCat_POS::error(s), error);
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT count(*) || '/' || max(coalesce(fechamodifica::text, '')) FROM pos_definiciones"))
                     + testsupport::sql(QStringLiteral("SELECT count(*) || '/' || max(coalesce(fechamodifica::text, '')) FROM ventas_pos")),
                 antes);
    }

    void theServerKeepsTheRules()
    {
        using namespace frmCat_POSLogica;
        // No cash box chosen: @IdCaja 0.
        const db::Statement s = GrabarEquipo(true, QStringLiteral("X"), QString(), 1, true, QStringLiteral("admin"));
        // Looks at the statement's text without running it: an empty cash box becomes 0, the value
        // behind the refusal seen in the terminal window.
        QVERIFY(s.display().contains(QStringLiteral("@IdCaja=0")));
        QCOMPARE(error(GrabarDefinicion(true, 0, QStringLiteral("CINCO"), QStringLiteral("R"), false, "0", true, {})),
                 QStringLiteral("La descripcion debe ser mayor a 5 caracteres"));
        QCOMPARE(error(GrabarDefinicion(true, 0, QStringLiteral("ESTANDAR NEG"), QStringLiteral("E"), true, "0", true, {})),
                 QStringLiteral("SOLO UN POS RETAIL PUEDE ACEPTAR NEGATIVOS"));
        // The name is given in lower case and still collides with POS01, so case can't be used to
        // define the same terminal twice.
        QCOMPARE(error(GrabarEquipo(true, QStringLiteral("pos01"), QStringLiteral("1"), 1, true, {})),
                 QStringLiteral("EL EQUIPO POS01 YA ESTA DEFINIDO COMO PUNTO DE VENTA"));
        // Without the catalog's right nothing is written.
        testsupport::sql(QStringLiteral("DELETE FROM usuarios_permisos WHERE idusuario = 'ventas1' AND idmenu = 'VC17'"));
        // The right is removed before ventas1 enters, so the session under test starts without it.
        testsupport::entrar(QStringLiteral("ventas1"));
        QVERIFY(error(GrabarDefinicion(true, 0, QStringLiteral("SIN PERMISO"), QStringLiteral("E"), false, "0", true, {}))
                    .contains(QStringLiteral("[VC17]")));
        // Deleting is held to the same right as saving, and the count below confirms that the row
        // survived the refusal.
        QVERIFY(error(BorrarEquipo(QStringLiteral("POS01"), {})).contains(QStringLiteral("[VC17]")));
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT count(*) FROM ventas_pos WHERE idequipo = 'POS01'")), QStringLiteral("1"));
        // The session is shared by the whole program, so admin is put back for whatever runs next.
        testsupport::entrar(QStringLiteral("admin"));
    }
};

// Supplies main() with the application object the widgets need and runs the private slots, calling
// a test once for each row of its _data function. The .moc include below is needed because the
// Q_OBJECT class is declared in this source and not in a header.
QTEST_MAIN(tst_frmCat_POS)
#include "tst_frmCat_POS.moc"
