/*
 * Checks the price history at two levels: the rule that accepts or refuses a pair of dates, called
 * directly, and the window that loads the changes into its grid. The window test first changes a
 * price through the stored procedure, then loads today's range and expects to find that change
 * with its old and new price, user and note. The test database is created once for the class,
 * while windows are closed after each test.
 */
#include "catalog/frmcon_historicoprecio.h"
#include "catalog/registro.h"
#include "shell/conexion.h"
#include "shell/consultahost.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"
#include "ui/cajafecha.h"
#include "ui/grilla.h"

#include <QPushButton>
#include <QTest>

using namespace consultatest;
using namespace frmCon_HistoricoPrecioLogica;

// The price change history: its date checks and the changes the price editor leaves.
class tst_frmCon_HistoricoPrecio : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder messages;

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
    }

    void fechas_data()
    {
        QTest::addColumn<QString>("inicial");
        QTest::addColumn<QString>("final_");
        QTest::addColumn<QString>("aviso");
        // Equal dates form a valid range of one day; the next row, one day back, is refused.
        QTest::newRow("iguales") << "05-11-2026" << "05-11-2026" << "";
        QTest::newRow("final un dia antes") << "05-11-2026" << "04-11-2026" << "La fecha final debe ser mayor o igual a la inicial";
        QTest::newRow("31 de febrero inicial") << "31-02-2026" << "05-11-2026" << "Ingrese una fecha inicial valida";
        QTest::newRow("31 de febrero final") << "01-02-2026" << "31-02-2026" << "Ingrese una fecha final valida";
    }
    void fechas()
    {
        QFETCH(QString, inicial);
        QFETCH(QString, final_);
        QFETCH(QString, aviso);
        // No notice means the range is accepted, and value_or turns that into a default Aviso,
        // whose text is compared with the expected one. A mask such as 31-02-2026 names no real
        // day and must lead to the notice for its own field.
        QCOMPARE(Revisar(ui::fechaDeMascara(inicial), ui::fechaDeMascara(final_)).value_or(Aviso{}).texto, aviso);
    }

    void abreEnElMesActual()
    {
        frmCon_HistoricoPrecio w;
        const QDate hoy = QDate::currentDate();
        QCOMPARE(w.findChild<ui::CajaFecha*>(QStringLiteral("fInicial"))->fecha(), QDate(hoy.year(), hoy.month(), 1));
        QCOMPARE(w.findChild<ui::CajaFecha*>(QStringLiteral("fFinal"))->fecha(), hoy);
        QCOMPARE(w.findChild<ui::Grilla*>(QStringLiteral("vsData"))->filasDatos(), 0);
        // With no rows loaded there is nothing to export, so the button starts disabled.
        QVERIFY(!w.findChild<QPushButton*>(QStringLiteral("cExcel"))->isEnabled());
    }

    void cambioDelEditorConSuUsuarioYNota()
    {
        // The row's key is looked up by list, zone and presentation, so the test does not depend
        // on how the database numbered it.
        const QString idtabla = testsupport::sql(
            QStringLiteral("SELECT idtabla FROM listas_precios_det WHERE idlistaprecios = 0 AND idzona = 0 AND idpresentacion = 2001"));
        db::RecordSet rs;
        QVERIFY(Funciones::Consultar(db::Statement::opcion(QStringLiteral("xopSetListasPrecios"), QStringLiteral("H"))
                                         .integer(QStringLiteral("IdTabla"), idtabla.toLongLong())
                                         .decimal(QStringLiteral("Precio"), QStringLiteral("21.50"))
                                         .decimal(QStringLiteral("Margen"), QStringLiteral("0"))
                                         .decimal(QStringLiteral("Minimo"), QStringLiteral("18.00"))
                                         .decimal(QStringLiteral("Margen_Minimo"), QStringLiteral("0"))
                                         .text(QStringLiteral("Tipo"), QStringLiteral("M"))
                                         .text(QStringLiteral("Usuario"), QStringLiteral("admin"))
                                         .text(QStringLiteral("Notas"), QStringLiteral("SUBE EL PROVEEDOR")),
                                     rs));
        // A call that succeeds can still carry a refusal in its ERROR column, so both are checked
        // before the window is opened.
        QCOMPARE(rs.text(QStringLiteral("ERROR")), QStringLiteral("0"));

        frmCon_HistoricoPrecio w;
        w.show();
        const QDate hoy = QDate::currentDate();
        // The change was saved a moment ago, so a range of today alone must contain it.
        w.findChild<ui::CajaFecha*>(QStringLiteral("fInicial"))->setFecha(hoy);
        w.findChild<ui::CajaFecha*>(QStringLiteral("fFinal"))->setFecha(hoy);
        w.findChild<QPushButton*>(QStringLiteral("cCargar"))->click();
        auto* g = w.findChild<ui::Grilla*>(QStringLiteral("vsData"));
        QCOMPARE(g->filasDatos(), 1);
        // Row 1 is the first data row: filasDatos() is 1 and the cells are read at index 1.
        QCOMPARE(g->texto(1, 1), QStringLiteral("2001"));
        // Columns 6 and 7 hold the price before and after the change, 20.00 and the 21.50 sent
        // above.
        QCOMPARE(g->texto(1, 6), QStringLiteral("20.00"));
        QCOMPARE(g->texto(1, 7), QStringLiteral("21.50"));
        QCOMPARE(g->texto(1, 8), QStringLiteral("admin"));
        QVERIFY(g->texto(1, 9).endsWith(QStringLiteral("M")));
        QCOMPARE(g->texto(1, 10), QStringLiteral("SUBE EL PROVEEDOR"));

        // A refused date keeps the rows shown.
        w.findChild<ui::CajaFecha*>(QStringLiteral("fFinal"))->setFecha(hoy.addDays(-1));
        // The range now ends the day before it starts. The refusal must come before the grid is
        // touched, so the single row from the first load is still there.
        w.findChild<QPushButton*>(QStringLiteral("cCargar"))->click();
        QCOMPARE(messages.lastText(), QStringLiteral("La fecha final debe ser mayor o igual a la inicial"));
        QCOMPARE(g->filasDatos(), 1);
    }
};

QTEST_MAIN(tst_frmCon_HistoricoPrecio)
#include "tst_frmCon_HistoricoPrecio.moc"
