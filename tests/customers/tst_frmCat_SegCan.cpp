/*
 * Opens the channel, segment and transport-firm windows by their menu codes and works them as a
 * user would, then compares the screen and the messages with the rows in a test database. A test
 * picks a row, triggers a toolbar action, fills the data window and saves; the static helpers find
 * the widgets by object name and run pending closes before the next check. The database is made
 * once and shared, so a change made by one test stays for the next. Qt runs the tests in the order
 * they are declared, which is why the one that empties the segments comes after the one that reads
 * and renames them.
 */
#include "base/globales.h"
#include "customers/registro.h"
#include "shell/consultahost.h"
#include "shell/registro.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"

#include <QPushButton>
#include <QTableWidget>
#include <QToolBar>

using namespace consultatest;

// Channels and segments (one pair of windows, chosen by the menu's Tag) and transport firms.
class tst_frmCat_SegCan : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder messages;

    // A menu option's window, as the menu opens it.
    static QPointer<QWidget> opcion(const char* codigo, QWidget* menu)
    {
        // The entry is dereferenced at once, so the code must be one that customers::Registrar has
        // registered; initTestCase calls it before a test opens a window.
        const shell::EntradaRegistro* e = shell::ElegirVentana(QLatin1String(codigo));
        QWidget* w = shell::CrearVentana(*e, shell::ArgumentosVentana{menu});
        ui::abrirHija(menu, w, false);
        // The plain pointer becomes a QPointer here, which turns null when the window is
        // destroyed. Checks such as QVERIFY(!d) after a save depend on that.
        return w;
    }
    static QTableWidget* grilla(QWidget* w) { return w->findChild<QTableWidget*>(QStringLiteral("vsData")); }
    // Reads the column from the top row down, so a comparison checks the order of the rows as well
    // as their text. An empty grid gives an empty list; a listed cell must hold an item, because
    // its text is read without a test.
    static QStringList columna(QWidget* w, int col)
    {
        QStringList c;
        for (int i = 0; i < grilla(w)->rowCount(); ++i) c << grilla(w)->item(i, col)->text();
        return c;
    }
    static QAction* accion(QWidget* w, const char* clave)
    {
        // Takes the first toolbar found in the window and looks the action up by object name: "N",
        // "M" and "E" are the keys the tests use.
        return w->findChild<QToolBar*>()->findChild<QAction*>(QLatin1String(clave));
    }
    static void pulsar(QWidget* w, const char* clave)
    {
        accion(w, clave)->trigger();
        // Pending closes are run before returning, so the next line of a test sees the state the
        // action left.
        procesarCierre();
    }
    static QWidget* ventana(const char* nombre)
    {
        // A window that is closed but not yet destroyed is still a top-level widget, so visibility
        // is tested along with the name. Null means no such window is showing, which a test can
        // check too.
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->objectName() == QLatin1String(nombre) && t->isVisible()) return t;
        return nullptr;
    }
    static QLineEdit* caja(QWidget* w, const char* nombre) { return w->findChild<QLineEdit*>(QLatin1String(nombre)); }
    static void grabar(QWidget* w)
    {
        w->findChild<QPushButton*>(QStringLiteral("btActualizar"))->click();
        procesarCierre();
    }
    static QString q(const QString& s) { return testsupport::sql(s); }
    static void foto(QWidget* w, const QString& nombre)
    {
        // Pictures are an extra: without the variable nothing is saved and the tests run the same.
        // The folder it names must exist, since saving an image does not create it.
        if (!qEnvironmentVariableIsSet("MV_SCREENSHOT_DIR")) return;
        w->grab().save(qEnvironmentVariable("MV_SCREENSHOT_DIR") + QLatin1Char('/') + nombre + QStringLiteral(".png"));
    }

private slots:
    void initTestCase()
    {
        testsupport::freshDatabase();
        customers::Registrar();
    }
    // Starts each test with no recorded messages, so boxes.at(0) is the first box of the current
    // test and not one left by an earlier test.
    void init() { messages.clear(); }
    void cleanup() { cerrarTodo(); }

    void theMenuOpensChannelsThenSegments()
    {
        HostVentana menu(QStringLiteral("frmMenu"));
        QPointer<QWidget> canales = opcion("VC12", &menu);
        QCOMPARE(canales->windowTitle(), QStringLiteral("Canales de Venta"));
        QCOMPARE(columna(canales, 1), (QStringList{"DIR", "DIS"}));
        QCOMPARE(columna(canales, 2), (QStringList{"DIRECTO", "DISTRIBUIDOR"}));
        QCOMPARE(grilla(canales)->horizontalHeaderItem(0)->text(), QStringLiteral("ID"));
        foto(canales, QStringLiteral("frmCat_SegCanCon"));
        canales->close();
        procesarCierre();
        QPointer<QWidget> segmentos = opcion("VC13", &menu);
        QCOMPARE(segmentos->windowTitle(), QStringLiteral("Segmentos de Mercado"));
        QCOMPARE(columna(segmentos, 2), (QStringList{"MAYORISTA", "DETALLE"}));
        // Its data window follows the Tag it was given.
        grilla(segmentos)->setCurrentCell(1, 0);
        // The action works on the current row. Row 1 is the second segment, so the data window
        // must come up with DET.
        pulsar(segmentos, "M");
        QPointer<QWidget> d = ventana("frmCat_SegCanDat");
        QVERIFY(d);
        QCOMPARE(d->windowTitle(), QStringLiteral("Segmentos de Mercado"));
        QCOMPARE(caja(d, "Codigo")->text(), QStringLiteral("DET"));
        QCOMPARE(caja(d, "Descripcion")->text(), QStringLiteral("DETALLE"));
        QCOMPARE(d->findChild<QLabel*>(QStringLiteral("IdUsuarioCrea"))->text(), QStringLiteral("admin"));
        foto(d, QStringLiteral("frmCat_SegCanDat"));
        // The double quotes show that the text reaches the table and comes back to the grid
        // unchanged.
        caja(d, "Descripcion")->setText(QStringLiteral("DETALLISTAS \"EL SOL\""));
        grabar(d);
        QVERIFY(!d);
        QCOMPARE(columna(segmentos, 2), (QStringList{"MAYORISTA", "DETALLISTAS \"EL SOL\""}));
        // The channel table is read as well: a save that ignored the Tag would have gone to the
        // wrong catalog while the window still closed normally.
        QCOMPARE(q("SELECT canalventa FROM canalventa WHERE idcanalventa = 2"), QStringLiteral("DISTRIBUIDOR"));
    }

    void aDescriptionNeedsFourCharactersAndACodeAtMostFive()
    {
        HostVentana menu(QStringLiteral("frmMenu"));
        QPointer<QWidget> canales = opcion("VC12", &menu);
        pulsar(canales, "N");
        QPointer<QWidget> d = ventana("frmCat_SegCanDat");
        QVERIFY(!canales->isEnabled());
        // Both boxes are empty at this point, yet the message is about the code, so the code is
        // checked before the description.
        grabar(d);
        QCOMPARE(messages.lastText(), QStringLiteral("El codigo es Obligatorio"));
        // Typed key by key, so the limit of the box applies: of the seven characters in TEL0123
        // the first five, TEL01, stay.
        QTest::keyClicks(caja(d, "Codigo"), QStringLiteral("TEL0123"));
        QCOMPARE(caja(d, "Codigo")->text(), QStringLiteral("TEL01"));
        // Three letters are one short of the minimum; TELE, further down, is the shortest
        // description that passes.
        caja(d, "Descripcion")->setText(QStringLiteral("TEL"));
        grabar(d);
        QCOMPARE(messages.lastText(), QStringLiteral("La descripcion es Obligatoria"));
        // Still the two channels of the fresh database, so neither refused save wrote a row.
        QCOMPARE(q("SELECT count(*) FROM canalventa"), QStringLiteral("2"));
        caja(d, "Descripcion")->setText(QStringLiteral("TELE"));
        grabar(d);
        QVERIFY(!d);
        QVERIFY(canales->isEnabled());
        QCOMPARE(columna(canales, 1), (QStringList{"DIR", "DIS", "TEL01"}));
        // The row also carries the user of the session, which the window never asks for.
        QCOMPARE(q("SELECT canalventa || ' ' || idusuariocrea FROM canalventa WHERE codigo = 'TEL01'"), QStringLiteral("TELE admin"));

        // A code already taken is the server's refusal; the window keeps what was typed.
        pulsar(canales, "N");
        d = ventana("frmCat_SegCanDat");
        // Written in lower case on purpose: it must still collide with the stored DIR.
        caja(d, "Codigo")->setText(QStringLiteral("dir"));
        caja(d, "Descripcion")->setText(QStringLiteral("OTRO DIRECTO"));
        grabar(d);
        QCOMPARE(messages.lastText(), QStringLiteral("EL CODIGO YA EXISTE"));
        QVERIFY(d);
        QCOMPARE(caja(d, "Descripcion")->text(), QStringLiteral("OTRO DIRECTO"));
    }

    void aChannelInUseIsNotDeleted()
    {
        HostVentana menu(QStringLiteral("frmMenu"));
        QPointer<QWidget> canales = opcion("VC12", &menu);
        grilla(canales)->setCurrentCell(0, 0);
        // The answer is queued before the action, because the question is asked and answered while
        // the trigger is still running.
        messages.answer(ui::Answer::Yes);
        pulsar(canales, "E");
        QCOMPARE(messages.boxes.at(0).text, QStringLiteral("Desea eliminar el registro seleccionado?"));
        QCOMPARE(messages.boxes.at(0).icon, ui::Icon::Question);
        // Two boxes in order: the question at index 0, then the refusal as the last one. The yes
        // was accepted and the server still said no.
        QCOMPARE(messages.lastText(), QStringLiteral("EL CANAL ESTA ASIGNADO A CLIENTES O VENDEDORES Y NO PUEDE ELIMINARSE"));
        testsupport::sql("INSERT INTO canalventa (codigo, canalventa) VALUES ('XX', 'SIN USO')");
        canales->close();
        procesarCierre();
        // The row was inserted behind the window's back, so the list is closed and opened again to
        // read it.
        canales = opcion("VC12", &menu);
        // XX is expected in the last row. The count is taken now and not written as a number,
        // because channels added by earlier tests are still there; the query at the end confirms
        // that XX was the row removed.
        const int filas = grilla(canales)->rowCount();
        grilla(canales)->setCurrentCell(filas - 1, 0);
        messages.answer(ui::Answer::Yes);
        pulsar(canales, "E");
        QCOMPARE(grilla(canales)->rowCount(), filas - 1);
        QCOMPARE(q("SELECT count(*) FROM canalventa WHERE codigo = 'XX'"), QStringLiteral("0"));
    }

    void anEmptyListHasNothingToChangeOrDelete()
    {
        // Customers and sellers let go of their segments first, so no row is left naming a deleted
        // one. No segment is NULL in the first table and 0 in the second.
        testsupport::sql("UPDATE clientes SET idsegmentoventa = NULL");
        testsupport::sql("UPDATE vendedores SET idsegmentovta = 0");
        testsupport::sql("DELETE FROM segmentoventa");
        HostVentana menu(QStringLiteral("frmMenu"));
        QPointer<QWidget> segmentos = opcion("VC13", &menu);
        QCOMPARE(grilla(segmentos)->rowCount(), 0);
        pulsar(segmentos, "M");
        pulsar(segmentos, "E");
        QVERIFY(!ventana("frmCat_SegCanDat"));
        // Without a row the delete action does not even ask its question.
        QVERIFY(messages.boxes.isEmpty());
    }

    void transportFirms()
    {
        HostVentana menu(QStringLiteral("frmMenu"));
        QPointer<QWidget> w = opcion("VC11", &menu);
        QCOMPARE(w->windowTitle(), QStringLiteral("Transporte Externo"));
        QCOMPARE(columna(w, 1), (QStringList{"TRANSPORTES RAPIDOS", "FLETES DEL SUR"}));
        // Firms cannot be deleted from this list: the button is there with its tooltip but
        // disabled.
        QVERIFY(!accion(w, "E")->isEnabled());
        QCOMPARE(accion(w, "E")->toolTip(), QStringLiteral("Eliminar Registro"));
        foto(w, QStringLiteral("frmCat_TranClienteCon"));

        grilla(w)->setCurrentCell(0, 0);
        // Enter opens the current row, so a row is selected first.
        tecla(grilla(w), Qt::Key_Return);
        QPointer<QWidget> d = ventana("frmCat_TranClienteData");
        QVERIFY(d);
        QVERIFY(caja(d, "IdTran")->isReadOnly());
        QCOMPARE(caja(d, "IdTran")->text(), QStringLiteral("1"));
        QCOMPARE(caja(d, "Contacto")->text(), QStringLiteral("MARIO RUIZ"));
        // This firm has no creator to show, while the user and time of its last change are filled
        // in.
        QCOMPARE(d->findChild<QLabel*>(QStringLiteral("IdUsuarioCrea"))->text(), QString());
        QCOMPARE(d->findChild<QLabel*>(QStringLiteral("IdUsuarioModifica"))->text(), QStringLiteral("admin"));
        QCOMPARE(d->findChild<QLabel*>(QStringLiteral("FechaModifica"))->text(), QStringLiteral("02-nov-2026 03:30:00 PM"));
        foto(d, QStringLiteral("frmCat_TranClienteData"));
        d->close();
        procesarCierre();

        pulsar(w, "N");
        d = ventana("frmCat_TranClienteData");
        QCOMPARE(caja(d, "Nombre")->maxLength(), 100);
        // The name is still empty, so this save is refused and the same window goes on to take the
        // valid data.
        grabar(d);
        QCOMPARE(messages.lastText(), QStringLiteral("EL NOMBRE ES OBLIGATORIO"));
        caja(d, "Nombre")->setText(QStringLiteral("CARGA \"LA 'VELOZ'\""));
        caja(d, "Telefono")->setText(QStringLiteral("2200-0000"));
        grabar(d);
        QVERIFY(!d);
        QCOMPARE(columna(w, 1).last(), QStringLiteral("CARGA \"LA 'VELOZ'\""));
        // Inside the SQL text each single quote of the name is doubled, so ''VELOZ'' looks for the
        // 'VELOZ' that was typed.
        QCOMPARE(q("SELECT telefono || ' ' || usuario FROM transporte_cliente WHERE nombre = 'CARGA \"LA ''VELOZ''\"'"),
                 QStringLiteral("2200-0000 admin"));
    }
};

// Real widgets need a QApplication, which this macro creates.
QTEST_MAIN(tst_frmCat_SegCan)
#include "tst_frmCat_SegCan.moc"
