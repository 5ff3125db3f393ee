/*
 * Works the seller catalog through its windows against a test database: the searched list, the
 * seller window with its goals and commission rates, and the small windows that edit one goal or
 * one rate. Tests open a seller from the list, act by widget name, and compare the grids and
 * messages with the stored rows. A child window disables its parent until it closes, except the
 * measurement tables, which leave the goal window usable. The database is loaded once and keeps
 * each test's changes, so the order of the tests matters: the goals of 2024 are read before
 * another test deletes one.
 */
#include "base/globales.h"
#include "customers/frmcat_vendedores.h"
#include "customers/frmcat_vendedores_logica.h"
#include "customers/registro.h"
#include "customers/fuerzaventas.h"
#include "support/messagerecorder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>

using namespace consultatest;
using namespace fuerzaventas;

// The seller catalog: the list, the seller window with its goals and commission rates.
class tst_frmCat_Vendedores : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder messages;
    // Host window, new for each test. Cleanup closes the open windows before deleting it.
    HostVentana* menu = nullptr;

    // The list opens empty, so a search must follow before a row can be picked.
    QPointer<QWidget> lista(const QString& consulta = QString())
    {
        QPointer<QWidget> l = opcion("VC0", menu);
        buscar(l, consulta, QStringLiteral("tConsulta"));
        return l;
    }
    static QTableWidget* grilla(QWidget* w) { return hijo<QTableWidget>(w, "vsData"); }
    // The seller window of a listed code, opened by "Modificar".
    QPointer<QWidget> abrir(QWidget* l, const QString& codigo)
    {
        const int fila = int(columna(grilla(l), 0).indexOf(codigo));
        // A code that is not listed gives null, so a caller's QVERIFY fails there instead of
        // opening whichever seller is current.
        if (fila < 0) return nullptr;
        grilla(l)->setCurrentCell(fila, 0);
        pulsar(l, "M");
        return ventana("frmCat_VendedoresData");
    }
    static void clic(QWidget* w, const char* boton)
    {
        // Looked up as QAbstractButton so that one helper serves push buttons and tool buttons
        // alike.
        hijo<QAbstractButton>(w, boton)->click();
        procesarCierre();
    }
    static void elegir(QComboBox* c, const QString& texto)
    {
        c->setCurrentIndex(c->findText(texto));
        // Setting the index from code does not emit activated, which Qt keeps for a choice made by
        // the user. It is emitted by hand so that a window listening for that signal reacts.
        emit c->activated(c->currentIndex());
    }

private slots:
    void initTestCase()
    {
        testsupport::freshDatabase();
        cargarFixture();
        customers::Registrar();
    }
    void init()
    {
        messages.clear();
        menu = new HostVentana(QStringLiteral("frmMenu"));
    }
    void cleanup()
    {
        cerrarTodo();
        delete menu;
    }

    void theListOpensEmptyAndFindsActiveAndInactiveSellers()
    {
        QPointer<QWidget> l = opcion("VC0", menu);
        QCOMPARE(l->windowTitle(), QStringLiteral("Vendedores"));
        QCOMPARE(grilla(l)->rowCount(), 0);
        QCOMPARE(grilla(l)->horizontalHeaderItem(2)->text(), QStringLiteral("Estado"));
        buscar(l, QStringLiteral("vendedor"), QStringLiteral("tConsulta"));
        // The rows come by name, not by code, and the search ignores case. Seller 003 is inactive
        // and listed all the same, as the states below show.
        QCOMPARE(columna(grilla(l), 0), (QStringList{"0042", "002", "003", "0043", "001"}));
        QCOMPARE(columna(grilla(l), 2), (QStringList{"A", "A", "I", "A", "A"}));
        // The same box searches by code: the text 0042 is not part of the name it finds.
        buscar(l, QStringLiteral("0042"), QStringLiteral("tConsulta"));
        QCOMPARE(columna(grilla(l), 1), QStringList{"VENDEDOR CON CEROS"});
        // Down from the search box goes to the grid and selects its first row.
        auto* tConsulta = hijo<QLineEdit>(l, "tConsulta");
        tConsulta->setFocus();
        QTest::keyClick(tConsulta, Qt::Key_Down);
        QCOMPARE(grilla(l)->currentRow(), 0);
        foto(l, QStringLiteral("frmCat_VendedoresCon"));
    }

    void saveChecksTheCodeThenTheNameOfMoreThanSixCharacters()
    {
        QPointer<QWidget> l = lista(QStringLiteral("NUEVO"));
        pulsar(l, "N");
        QPointer<QWidget> d = ventana("frmCat_VendedoresData");
        QVERIFY(d && !l->isEnabled());
        // Goals belong to a stored seller, so their tab stays hidden while a new one is being
        // entered.
        QVERIFY(!hijo<QTabWidget>(d, "SSTab1")->isTabVisible(1));
        // Code and name are both empty here and the message is about the code, which shows the
        // order of the checks.
        clic(d, "cmdGrabar");
        QCOMPARE(messages.lastText(), QStringLiteral("INGRESE UN CODIGO VALIDO"));
        QCOMPARE(messages.lastTitle(), QStringLiteral("ERROR"));
        QCOMPARE(messages.boxes.last().icon, ui::Icon::Information);
        // Six characters are typed and five stay, in capitals: 0077x9 ends as 0077X. That is the
        // code the later queries look for.
        QTest::keyClicks(hijo<QLineEdit>(d, "IDVENDEDOR"), QStringLiteral("0077x9"));
        QCOMPARE(hijo<QLineEdit>(d, "IDVENDEDOR")->text(), QStringLiteral("0077X"));
        // Six characters, one too few; the seventh in ABCDEFG, below, is what lets the save
        // through.
        hijo<QLineEdit>(d, "NOMBRE")->setText(QStringLiteral("ABCDEF"));
        clic(d, "cmdGrabar");
        QCOMPARE(messages.lastText(), QStringLiteral("INGRESE UN NOMBRE VALIDO"));
        QCOMPARE(q("SELECT count(*) FROM vendedores WHERE idvendedor = '0077X'"), QStringLiteral("0"));
        QVERIFY(d);
        // A refused save keeps the window and its text, so the user can correct the name without
        // typing it again.
        QCOMPARE(hijo<QLineEdit>(d, "NOMBRE")->text(), QStringLiteral("ABCDEF"));
        hijo<QLineEdit>(d, "NOMBRE")->setText(QStringLiteral("ABCDEFG"));
        // Typed with capitals to show that the address is stored in lower case, unlike the code.
        QTest::keyClicks(hijo<QLineEdit>(d, "EMAIL"), QStringLiteral("Ventas@Moravel.Test"));
        foto(d, QStringLiteral("frmCat_VendedoresData_nuevo"));
        clic(d, "cmdGrabar");
        QVERIFY(!d);
        QVERIFY(l->isEnabled());
        // No segment or channel chosen goes as 0; the list shows the new seller with its search.
        QCOMPARE(q("SELECT nombre || '|' || email || '|' || estado || '|' || idsegmentovta || '|' || idcanalvta "
                   "FROM vendedores WHERE idvendedor = '0077X'"),
                 QStringLiteral("ABCDEFG|ventas@moravel.test|A|0|0"));
        buscar(l, QStringLiteral("ABCDEFG"), QStringLiteral("tConsulta"));
        QCOMPARE(columna(grilla(l), 0), QStringList{"0077X"});

        // A code already taken is the server's refusal; the window keeps what was typed.
        pulsar(l, "N");
        d = ventana("frmCat_VendedoresData");
        // Belongs to a seller of the fixture. The name is long enough, so the window's own checks
        // pass and the refusal comes from the server.
        hijo<QLineEdit>(d, "IDVENDEDOR")->setText(QStringLiteral("0042"));
        hijo<QLineEdit>(d, "NOMBRE")->setText(QStringLiteral("OTRO CON CEROS"));
        clic(d, "cmdGrabar");
        QCOMPARE(messages.lastText(), QStringLiteral("EL CODIGO DE VENDEDOR YA EXISTE"));
        QCOMPARE(messages.lastTitle(), QStringLiteral("ERROR"));
        QVERIFY(d);
        // The stored name is read to make sure that the refused save did not overwrite the
        // existing seller.
        QCOMPARE(q("SELECT nombre FROM vendedores WHERE idvendedor = '0042'"), QStringLiteral("VENDEDOR CON CEROS"));
    }

    void anExistingSellerLoadsOnceAndSavesItsChanges()
    {
        QPointer<QWidget> l = lista(QStringLiteral("00"));
        QPointer<QWidget> d = abrir(l, QStringLiteral("002"));
        QVERIFY(d);
        // The code is the key of the row, so it cannot be edited once the seller exists.
        QVERIFY(!hijo<QLineEdit>(d, "IDVENDEDOR")->isEnabled());
        QCOMPARE(hijo<QLineEdit>(d, "NOMBRE")->text(), QStringLiteral("VENDEDOR DOS"));
        QCOMPARE(hijo<QLineEdit>(d, "TELEFONOS")->text(), QStringLiteral("5555-0002"));
        QVERIFY(hijo<QCheckBox>(d, "chkActivo")->isChecked());
        QCOMPARE(hijo<QComboBox>(d, "IdSegmento")->currentText(), QStringLiteral("DETALLE"));
        // The tag holds the key of the chosen channel, 1 here. DISTRIBUIDOR, chosen next, is key
        // 2.
        QCOMPARE(ui::tag(hijo<QComboBox>(d, "IdCanal")), QStringLiteral("1"));
        elegir(hijo<QComboBox>(d, "IdCanal"), QStringLiteral("DISTRIBUIDOR"));
        hijo<QCheckBox>(d, "chkActivo")->setChecked(false);
        hijo<QLineEdit>(d, "MOVIL")->setText(QStringLiteral("5511-2233"));
        clic(d, "cmdGrabar");
        QVERIFY(!d);
        QCOMPARE(q("SELECT estado || '|' || idsegmentovta || '|' || idcanalvta || '|' || movil || '|' || idusuariomodifica "
                   "FROM vendedores WHERE idvendedor = '002'"),
                 QStringLiteral("I|2|2|5511-2233|admin"));
        // The row is found again by its code, because the list was read anew after the save.
        QCOMPARE(columna(grilla(l), 2).at(columna(grilla(l), 0).indexOf(QStringLiteral("002"))), QStringLiteral("I"));
        // An inactive seller opens unticked.
        d = abrir(l, QStringLiteral("003"));
        QVERIFY(!hijo<QCheckBox>(d, "chkActivo")->isChecked());
        // This seller has no segment, so nothing is selected; falling back to the first entry
        // would assign one at the next save.
        QCOMPARE(hijo<QComboBox>(d, "IdSegmento")->currentIndex(), -1);
    }

    void aStoredStateOtherThanIIsActive_data()
    {
        QTest::addColumn<QString>("estado");
        QTest::addColumn<bool>("activo");
        QTest::newRow("A") << "A" << true;
        QTest::newRow("empty") << "" << true;
        QTest::newRow("other") << "X" << true;
        QTest::newRow("I") << "I" << false;
    }
    void aStoredStateOtherThanIIsActive()
    {
        QFETCH(QString, estado);
        QFETCH(bool, activo);
        QCOMPARE(frmCat_VendedoresLogica::EstaActivo(estado), activo);
    }

    void deletingAsksNothingAndARefusalLeavesTheGrid()
    {
        QPointer<QWidget> l = lista(QStringLiteral("VENDEDOR"));
        // Kept to compare after each refusal and to find rows by code. The positions stay valid as
        // long as the grid is not read again.
        const QStringList antes = columna(grilla(l), 0);
        grilla(l)->setCurrentCell(int(antes.indexOf(QStringLiteral("001"))), 0);
        pulsar(l, "E");
        // One box in all, and it is the refusal: no question came before it.
        QCOMPARE(messages.boxes.size(), 1);
        QCOMPARE(messages.lastText(), QStringLiteral("EL VENDEDOR TIENE CLIENTES ASIGNADOS Y NO PUEDE ELIMINARSE"));
        QCOMPARE(messages.lastTitle(), QStringLiteral("ERROR"));
        QCOMPARE(columna(grilla(l), 0), antes);
        // The list is not reloaded on a refusal: a seller added meanwhile does not appear.
        q("INSERT INTO vendedores (idvendedor, nombre) VALUES ('0099', 'VENDEDOR DE PASO')");
        grilla(l)->setCurrentCell(int(antes.indexOf(QStringLiteral("001"))), 0);
        pulsar(l, "E");
        QCOMPARE(columna(grilla(l), 0), antes);
        messages.clear();
        // Two refusals have left the grid as it was, so the position taken from the first reading
        // still points at 0043.
        grilla(l)->setCurrentCell(int(antes.indexOf(QStringLiteral("0043"))), 0);
        pulsar(l, "E");
        QVERIFY(messages.boxes.isEmpty());
        QVERIFY(!columna(grilla(l), 0).contains(QStringLiteral("0043")));
        // Seller 0099 appears now, which proves that the successful deletion read the list again
        // and did not just drop a row.
        QVERIFY(columna(grilla(l), 0).contains(QStringLiteral("0099")));
        QCOMPARE(q("SELECT count(*) FROM vendedores WHERE idvendedor = '0043'"), QStringLiteral("0"));
    }

    void goalsByYearAndTheGoalWindowChecks()
    {
        QPointer<QWidget> l = lista(QStringLiteral("001"));
        QPointer<QWidget> d = abrir(l, QStringLiteral("001"));
        auto* tabs = hijo<QTabWidget>(d, "SSTab1");
        QVERIFY(tabs->isTabVisible(1));
        tabs->setCurrentIndex(1);
        auto* anio = hijo<QComboBox>(d, "IdAno");
        // One year in the list although the seller has two goals: both are from 2024.
        QCOMPARE(anio->count(), 1);
        elegir(anio, QStringLiteral("2024"));
        QTableWidget* metas = grilla(d);
        QCOMPARE(columna(metas, 1), (QStringList{"ENERO", "FEBRERO"}));
        // Amounts are shown with thousands separators and two decimals, so they are compared as
        // text.
        QCOMPARE(columna(metas, 2), (QStringList{"15,000.00", "18,000.50"}));
        QCOMPARE(columna(metas, 3), (QStringList{"GENERAL", "ESPECIAL"}));
        QCOMPARE(metas->item(0, 5)->text(), QStringLiteral("05-ene-2024 02:30:10 PM"));
        foto(d, QStringLiteral("frmCat_VendedoresData_metas"));

        clic(d, "cNMeta");
        QPointer<QWidget> m = ventana("frmCat_VendedoresMetas");
        QVERIFY(m && !d->isEnabled());
        QCOMPARE(hijo<QComboBox>(m, "Mes")->count(), 12);
        QCOMPARE(hijo<QComboBox>(m, "Tabla")->count(), 2);
        // One attempt to save a goal: the position in the month list, the texts of the other boxes
        // and the message expected.
        struct Caso {
            int mes;
            const char* anio;
            const char* meta;
            const char* tabla;
            const char* aviso;
        };
        // Each case spoils one field and keeps the others valid, so the message can come from that
        // check alone. Month -1 selects nothing; 2 is the third entry, March, since positions
        // start at 0. A goal of 0.00 and an empty one get the same message.
        const Caso casos[] = {
            {-1, "2025", "100", "GENERAL", "Seleccione un mes"},
            {2, "24", "100", "GENERAL", "Ingrese el año con 4 digitos"},
            {2, "2025", "0.00", "GENERAL", "Ingrese una Meta VALIDA"},
            {2, "2025", "", "GENERAL", "Ingrese una Meta VALIDA"},
            {2, "2025", "100", "", "Seleccione una tabla de medición"},
        };
        for (const Caso& c : casos) {
            hijo<QComboBox>(m, "Mes")->setCurrentIndex(c.mes);
            hijo<QLineEdit>(m, "Ano")->setText(QLatin1String(c.anio));
            hijo<QLineEdit>(m, "Meta")->setText(QLatin1String(c.meta));
            auto* tabla = hijo<QComboBox>(m, "Tabla");
            // An empty name matches no entry, so the search gives -1 and the box is left without a
            // choice.
            tabla->setCurrentIndex(tabla->findText(QLatin1String(c.tabla)));
            clic(m, "cmdGrabar");
            // Some messages carry accented letters, so the expected text is decoded as UTF-8;
            // Latin-1 would split each of them in two.
            QCOMPARE(messages.lastText(), QString::fromUtf8(c.aviso));
            QVERIFY(m);
        }
        // Still the two goals of the fixture, so none of the refused cases was stored.
        QCOMPARE(q("SELECT count(*) FROM vendedores_metas WHERE idvendedor = '001'"), QStringLiteral("2"));
        // The year box takes digits only and the goal is written with its thousands when left.
        hijo<QLineEdit>(m, "Ano")->clear();
        // The letter is dropped as it is typed and the digits after it still count: 2a025 gives
        // 2025.
        QTest::keyClicks(hijo<QLineEdit>(m, "Ano"), QStringLiteral("2a025"));
        QCOMPARE(hijo<QLineEdit>(m, "Ano")->text(), QStringLiteral("2025"));
        hijo<QLineEdit>(m, "Meta")->setText(QStringLiteral("25000.5"));
        // The last case left the table without a choice, so it is chosen again. The month is still
        // March from that case.
        hijo<QComboBox>(m, "Tabla")->setCurrentIndex(hijo<QComboBox>(m, "Tabla")->findText(QStringLiteral("GENERAL")));
        // Text set from code does not move the focus, so the event that leaving the box would
        // cause is sent by hand. It turns 25000.5 into 25,000.50.
        QCoreApplication::sendEvent(hijo<QLineEdit>(m, "Meta"), new QFocusEvent(QEvent::FocusOut));
        QCOMPARE(hijo<QLineEdit>(m, "Meta")->text(), QStringLiteral("25,000.50"));
        foto(m, QStringLiteral("frmCat_VendedoresMetas"));
        // The measurement tables open beside the goal window, which stays usable.
        clic(m, "cVerTabla");
        QPointer<QWidget> tablas = ventana("frmCat_VendedoresTablas");
        QVERIFY(tablas);
        // The goal window was opened over a disabled parent; the tables must not do the same to
        // it, since they are consulted while the goal is filled in.
        QVERIFY(m->isEnabled());
        tablas->close();
        procesarCierre();
        clic(m, "cmdGrabar");
        QVERIFY(!m);
        QVERIFY(d->isEnabled());
        // Stored as the number 25000.50 without the separator shown in the box, and in state P,
        // which a new goal gets without being asked.
        QCOMPARE(q("SELECT meta || '|' || tabla || '|' || estado FROM vendedores_metas WHERE idvendedor = '001' AND anio = 2025"),
                 QStringLiteral("25000.50|GENERAL|P"));
        // A first goal's year joins the list.
        QCOMPARE(anio->count(), 2);
        // The year box moves to the year of the goal just saved, and the grid follows it: March
        // alone, without the goals of 2024.
        QCOMPARE(anio->currentText(), QStringLiteral("2025"));
        QCOMPARE(columna(metas, 1), QStringList{"MARZO"});
    }

    void onlyAPendingGoalIsDeleted()
    {
        QPointer<QWidget> l = lista(QStringLiteral("001"));
        QPointer<QWidget> d = abrir(l, QStringLiteral("001"));
        hijo<QTabWidget>(d, "SSTab1")->setCurrentIndex(1);
        elegir(hijo<QComboBox>(d, "IdAno"), QStringLiteral("2024"));
        QTableWidget* metas = grilla(d);
        // February is the goal that is not pending. The question is asked all the same and the
        // refusal comes after the yes, so two boxes are expected.
        metas->setCurrentCell(1, 0);
        messages.answer(ui::Answer::Yes);
        clic(d, "cEMeta");
        QCOMPARE(messages.boxes.at(0).text, QStringLiteral("Dese eliminar la meta seleccionada?"));
        QCOMPARE(messages.boxes.at(0).title, QStringLiteral("Eliminar?"));
        QCOMPARE(messages.boxes.at(0).icon, ui::Icon::Question);
        QCOMPARE(messages.lastText(), QStringLiteral("SOLO SE PUEDEN ELIMINAR METAS PENDIENTES"));
        QCOMPARE(columna(metas, 1), (QStringList{"ENERO", "FEBRERO"}));
        // "No" deletes nothing.
        metas->setCurrentCell(0, 0);
        messages.answer(ui::Answer::No);
        clic(d, "cEMeta");
        // January is the pending goal, so a deletion would have succeeded here; the unchanged grid
        // is due to the answer alone.
        QCOMPARE(columna(metas, 1), (QStringList{"ENERO", "FEBRERO"}));
        messages.answer(ui::Answer::Yes);
        clic(d, "cEMeta");
        // The same row and the same button, now with a yes: January goes and February, refused
        // before, stays.
        QCOMPARE(columna(metas, 1), QStringList{"FEBRERO"});
    }

    void commissionRatesListAndTheirWindow()
    {
        QPointer<QWidget> l = lista(QStringLiteral("001"));
        QPointer<QWidget> d = abrir(l, QStringLiteral("001"));
        auto* lv = hijo<QTreeWidget>(d, "lvComisiones");
        QCOMPARE(columna(lv, 1), (QStringList{"01-ene-2024", "01-ene-2024"}));
        QCOMPARE(columna(lv, 3), (QStringList{"3.75 %", "2.50 %"}));
        // Both rates start on the same day. The first is for one customer, and the blank in the
        // second means that it holds for all of them.
        QCOMPARE(columna(lv, 4), (QStringList{"COMERCIAL LA ESTRELLA, S.A.", ""}));
        foto(d, QStringLiteral("frmCat_VendedoresData"));

        // A new rate: zero is refused; no customer is every customer; the end date is the whole day.
        clic(d, "cmdNuevo");
        QPointer<QWidget> c = ventana("frmCat_VendedoresComision");
        QVERIFY(c && !d->isEnabled());
        // A new rate already shows who is creating it and when, before anything is saved.
        QCOMPARE(hijo<QLineEdit>(c, "UsuarioCrea")->text(), QStringLiteral("admin"));
        QVERIFY(!hijo<QLineEdit>(c, "FechaCrea")->text().isEmpty());
        hijo<QDateEdit>(c, "fDesde")->setDate(QDate(2025, 3, 1));
        hijo<QDateEdit>(c, "fHasta")->setDate(QDate(2025, 3, 31));
        // The dates are valid, so the zero rate is the one reason for the refusal.
        hijo<QLineEdit>(c, "Comision")->setText(QStringLiteral("0.00"));
        clic(c, "cmdGrabar");
        QCOMPARE(messages.lastText(), QStringLiteral("La Comision debe ser Mayor a CERO"));
        QCOMPARE(messages.lastTitle(), QStringLiteral("Error"));
        QCOMPARE(messages.boxes.last().icon, ui::Icon::Critical);
        hijo<QLineEdit>(c, "Comision")->clear();
        // The second point and the letter are dropped as they are typed, so 4.2.5a leaves 4.25.
        QTest::keyClicks(hijo<QLineEdit>(c, "Comision"), QStringLiteral("4.2.5a"));
        QCOMPARE(hijo<QLineEdit>(c, "Comision")->text(), QStringLiteral("4.25"));
        foto(c, QStringLiteral("frmCat_VendedoresComision"));
        clic(c, "cmdGrabar");
        QVERIFY(!c);
        QVERIFY(d->isEnabled());
        // The rate is kept with four decimals, so 4.25 reads as 4.2500. The missing customer is
        // stored as NULL, which coalesce turns into a word so that the joined text does not become
        // NULL as a whole.
        QCOMPARE(q("SELECT desde || '|' || hasta || '|' || comision || '|' || coalesce(idcliente, 'NULL') FROM vendedores_comisiones "
                   "WHERE idvendedor = '001' AND desde = '2025-03-01'"),
                 QStringLiteral("2025-03-01|2025-03-31|4.2500|NULL"));
        QCOMPARE(lv->topLevelItemCount(), 3);
        // The latest start date comes first, so the March 2025 rate is at the top and the two of
        // 2024 have moved down one place.
        QCOMPARE(lv->topLevelItem(0)->text(2), QStringLiteral("31-mar-2025"));

        // The customer's rate loads with its customer; cleared, it applies to every customer again.
        lv->setCurrentItem(lv->topLevelItem(1));
        // Column 0 holds the key of the rate. It is taken now, before the save reads the list
        // again, and used in the query below.
        const QString id = lv->topLevelItem(1)->text(0);
        clic(d, "cmdEditar");
        c = ventana("frmCat_VendedoresComision");
        QCOMPARE(hijo<QLineEdit>(c, "IdCliente")->text(), QStringLiteral("COMERCIAL LA ESTRELLA, S.A."));
        QCOMPARE(hijo<QLineEdit>(c, "Comision")->text(), QStringLiteral("3.75"));
        QCOMPARE(hijo<QDateEdit>(c, "fHasta")->date(), QDate(2024, 6, 30));
        QCOMPARE(hijo<QLineEdit>(c, "FechaCrea")->text(), QStringLiteral("02-ene-2024 10:05:00 AM"));
        // The rate has never been changed, so there is no modification date to show.
        QVERIFY(hijo<QLineEdit>(c, "FechaModifica")->text().isEmpty());
        clic(c, "cmdLimpiarCliente");
        QVERIFY(hijo<QLineEdit>(c, "IdCliente")->text().isEmpty());
        clic(c, "cmdGrabar");
        QVERIFY(!c);
        // Clearing the customer must store NULL, as in a rate created without one. The user of the
        // change is recorded too.
        QCOMPARE(q("SELECT coalesce(idcliente, 'NULL') || '|' || idusuariomodifica FROM vendedores_comisiones WHERE idtabla = " + id),
                 QStringLiteral("NULL|admin"));

        // "Salir" shows the rates again as they are stored.
        q("INSERT INTO vendedores_comisiones (idvendedor, desde, hasta, comision, idusuariocrea) "
          "VALUES ('001', '2026-01-01', '2026-01-31', 1, 'otro')");
        // The new-rate window is opened just to leave it; the row inserted above is not on screen
        // yet.
        clic(d, "cmdNuevo");
        c = ventana("frmCat_VendedoresComision");
        clic(c, "cmdSalir");
        QVERIFY(!c);
        // Leaving without saving still read the rates again: three before, four with the inserted
        // one.
        QCOMPARE(lv->topLevelItemCount(), 4);
        // The 2026 rate has the latest start, so it is on top, and its user identifies it as the
        // row inserted by hand.
        QCOMPARE(lv->topLevelItem(0)->text(5), QStringLiteral("otro"));

        // Deleting asks first.
        lv->setCurrentItem(lv->topLevelItem(0));
        // Queued ahead of the click, which asks the question and waits for this answer.
        messages.answer(ui::Answer::Yes);
        clic(d, "cmdEliminar");
        QCOMPARE(messages.boxes.last().text, QStringLiteral("Desea eliminar el registro seleccionado?"));
        QCOMPARE(messages.boxes.last().title, QStringLiteral("Eliminar"));
        // Back to three: the selected top row, the 2026 rate, is the one deleted.
        QCOMPARE(lv->topLevelItemCount(), 3);
    }
};

// The windows need a full QApplication, although the check of the stored state alone would run
// without one.
QTEST_MAIN(tst_frmCat_Vendedores)
#include "tst_frmCat_Vendedores.moc"
