/*
 * Works the list of sales-description groups, its edit window and its customer list through menu
 * option VC14, then compares the grids with the tables. The database is made once and not reset
 * between tests, and Qt runs the slots in the order declared. The four groups checked first
 * therefore gain a fifth in the next test, which also renames group 3 before the last test opens
 * that group's customers.
 */
#include "base/globales.h"
#include "customers/catalogos.h"
#include "customers/frmcat_descripcionesventa.h"
#include "customers/registro.h"
#include "shell/registro.h"
#include "shell/zconsultas.h"
#include "support/messagerecorder.h"

#include <QCheckBox>

using namespace consultatest;
using namespace catalogos;

// Sales-description groups and their customers.
class tst_frmCat_DescripcionesVenta : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder messages;

    // Looks the id up in column 0 and makes its row current, so a test need not know the order of
    // the list. For an id that is not listed, indexOf gives -1.
    static void elegirFila(QWidget* w, const QString& id) { grilla(w)->setCurrentCell(int(columna(grilla(w), 0).indexOf(id)), 2); }

private slots:
    void initTestCase()
    {
        testsupport::freshDatabase();
        customers::Registrar();
    }
    void init() { messages.clear(); }
    // Runs after a failed test too, so windows left open by an early return do not reach the next
    // one.
    void cleanup() { cerrarTodo(); }

    void descriptionsAreListedInProperCase_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("nombre");
        QTest::newRow("capitals") << "VENTAS NORTE" << "Ventas Norte";
        QTest::newRow("small letters and blanks") << "  ventas  del sur" << "  Ventas  Del Sur";
        QTest::newRow("accents") << "ÁREA ÑUÑOA" << "Área Ñuñoa";
    }
    void descriptionsAreListedInProperCase()
    {
        QFETCH(QString, texto);
        // QTEST takes the expected value from the nombre column of the current row. Blanks must
        // come through unchanged, both leading and doubled ones, and accented capitals must become
        // small letters like the rest.
        QTEST(frmCat_DescripcionesVentaCon::NombrePropio(texto), "nombre");
    }

    void theListSearchesAndASystemGroupIsNotOpened()
    {
        HostVentana menu(QStringLiteral("frmMenu"));
        QPointer<QWidget> con = opcion("VC14", &menu);
        QCOMPARE(con->windowTitle(), QStringLiteral("Grupos de Descripciones de Venta"));
        QCOMPARE(columna(grilla(con), 2), (QStringList{"Grupo Farmacias", "Grupo Ferreterias", "Ventas Norte", "Grupo Del Sistema"}));
        QCOMPARE(columna(grilla(con), 1), (QStringList{"N", "N", "N", "S"}));
        for (const char* c : {"E", "I", "A", "Au"}) QVERIFY(!accion(con, c)->isEnabled());
        foto(con, QStringLiteral("frmCat_DescripcionesVentaCon"));
        buscar(con, QStringLiteral("norte"));
        QCOMPARE(columna(grilla(con), 0), (QStringList{"3"}));
        // The empty search brings the whole list back. Group 4 is not among the results for norte
        // and could not be selected below.
        buscar(con, QString());

        elegirFila(con, QStringLiteral("4"));
        pulsar(con, "M");
        QVERIFY(!ventana("frmCat_DescripcionesVentaData"));
        QVERIFY(con->isEnabled());
        // The server keeps it too.
        QVERIFY(!Funciones::Grabar(db::Statement::opcion(QStringLiteral("xopSetVentasDV"), QStringLiteral("02"))
                                       .integer(QStringLiteral("IdGrupoDescripcion"), 4)
                                       .text(QStringLiteral("Descripcion"), QStringLiteral("CAMBIADO"))
                                       .text(QStringLiteral("Estado"), QStringLiteral("A"))
                                       .text(QStringLiteral("IdUsuario"), Sesion::gIdUsuario)));
        QCOMPARE(messages.lastText(), QStringLiteral("EL GRUPO ES DEL SISTEMA Y NO PUEDE MODIFICARSE"));
        QCOMPARE(q("SELECT descripcion FROM ventasdv_grupos WHERE idgrupodescripcion = 4"), QStringLiteral("GRUPO DEL SISTEMA"));
    }

    void aGroupIsCreatedAndChangedWithAnActualDescription()
    {
        HostVentana menu(QStringLiteral("frmMenu"));
        QPointer<QWidget> con = opcion("VC14", &menu);
        pulsar(con, "N");
        QPointer<QWidget> d = ventana("frmCat_DescripcionesVentaData");
        QCOMPARE(caja(d, "IdGrupoDescripcion")->text(), QStringLiteral("Auto.."));
        QCOMPARE(caja(d, "Descripcion")->maxLength(), 50);
        // Without its blanks the text has 3 characters, so the refusal shows that padding does not
        // count towards the length.
        caja(d, "Descripcion")->setText(QStringLiteral("  abc  "));
        boton(d, "btActualizar");
        QCOMPARE(messages.lastText(), QStringLiteral("La descripcion es obligatoria"));
        caja(d, "Descripcion")->setText(QStringLiteral("MAYORISTAS O'HARA"));
        d->findChild<QCheckBox*>(QStringLiteral("chkEstado"))->setChecked(false);
        boton(d, "btActualizar");
        // A successful save deletes the window and the guarded pointer turns null; after a
        // refusal, as above, it is still there to be corrected.
        QVERIFY(!d);
        QCOMPARE(q("SELECT concat_ws('|', idgrupodescripcion, estado, sistema, idusuariocrea) FROM ventasdv_grupos WHERE descripcion = 'MAYORISTAS O''HARA'"),
                 QStringLiteral("5|I|N|admin"));
        // The letter after an apostrophe stays small, unlike the first one after a blank.
        QCOMPARE(columna(grilla(con), 2).last(), QStringLiteral("Mayoristas O'hara"));

        elegirFila(con, QStringLiteral("3"));
        pulsar(con, "M");
        d = ventana("frmCat_DescripcionesVentaData");
        // The list shows proper case, but the edit window must show the stored capitals, or a save
        // would write the changed spelling back.
        QCOMPARE(caja(d, "Descripcion")->text(), QStringLiteral("VENTAS NORTE"));
        QVERIFY(d->findChild<QCheckBox*>(QStringLiteral("chkEstado"))->isChecked());
        QCOMPARE(d->findChild<QLabel*>(QStringLiteral("FechaCrea"))->text(), QStringLiteral("02-nov-2026 03:30:00 PM"));
        foto(d, QStringLiteral("frmCat_DescripcionesVentaData"));
        caja(d, "Descripcion")->setText(QStringLiteral("VENTAS NORTE Y ORIENTE"));
        boton(d, "btActualizar");
        QVERIFY(!d);
        QCOMPARE(q("SELECT concat_ws('|', descripcion, idusuariomodifica) FROM ventasdv_grupos WHERE idgrupodescripcion = 3"),
                 QStringLiteral("VENTAS NORTE Y ORIENTE|admin"));
    }

    void theCustomersOfAGroup()
    {
        // 00002 is in two groups: leaving one keeps the other.
        q("INSERT INTO ventasdv_clientes (idgrupodescripcion, idcliente) VALUES (1, '00002')");
        HostVentana menu(QStringLiteral("frmMenu"));
        QPointer<QWidget> con = opcion("VC14", &menu);
        elegirFila(con, QStringLiteral("3"));
        pulsar(con, "C");
        QPointer<QWidget> cli = ventana("frmCat_DescripcionesVentaCli");
        QVERIFY(cli);
        // Only the start is compared, so the check holds for group 3 both before and after its
        // renaming to VENTAS NORTE Y ORIENTE.
        QVERIFY(cli->windowTitle().startsWith(QStringLiteral("GRUPO: Ventas Norte")));
        QCOMPARE(columna(grilla(cli), 0), (QStringList{"00001", "00002"}));
        foto(cli, QStringLiteral("frmCat_DescripcionesVentaCli"));
        // Row 1 is customer 00002, the one that is also in group 1.
        grilla(cli)->setCurrentCell(1, 0);
        messages.answer(ui::Answer::Yes);
        pulsar(cli, "E");
        QCOMPARE(messages.boxes.last().text, QStringLiteral("Desea eliminar del listado al cliente seleccionado"));
        QCOMPARE(columna(grilla(cli), 0), (QStringList{"00001"}));
        QCOMPARE(q("SELECT string_agg(idgrupodescripcion::text, ',') FROM ventasdv_clientes WHERE idcliente = '00002'"), QStringLiteral("1"));

        // A customer added through the look-up shows at once.
        pulsar(cli, "N");
        QPointer<zConsultas> l;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* z = qobject_cast<zConsultas*>(w); z && z->isVisible()) l = z;
        QVERIFY(l);
        QTreeWidget* lista = l->findChild<QTreeWidget*>(QStringLiteral("lvData"));
        buscar(l, QStringLiteral("O'HARA"));
        lista->setCurrentItem(lista->topLevelItem(0));
        tecla(lista, Qt::Key_Return);
        // Lets the closing of the look-up run its course before the grid is read.
        procesarCierre();
        QCOMPARE(columna(grilla(cli), 0), (QStringList{"00001", "00004"}));
    }
};

QTEST_MAIN(tst_frmCat_DescripcionesVenta)
#include "tst_frmCat_DescripcionesVenta.moc"
