/*
 * Drives the zConsultas2 lookup window from end to end: a host window builds a protocol with the
 * query type, return style and destination controls, a search fills the grid, and Return hands the
 * current row back and closes the window. Some types first ask for a number and save it with the
 * row, staying open if the value is refused. All tests share one database and the user in
 * Sesion::gIdUsuario, which limits the invoice series listed. Input answers are queued in the
 * message recorder before the key press that opens the box.
 */
#include "base/globales.h"
#include "consultahost.h"
#include "shell/zconsultas2.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"

#include <QTableWidget>

using namespace consultatest;

class tst_zConsultas2 : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder messages;

    static QTableWidget* grid(QWidget* w) { return w->findChild<QTableWidget*>(QStringLiteral("vsData")); }
    static void elegir(QWidget* w, int fila = 0)
    {
        // Return acts on the current row, so the cell is set first. On an empty grid this leaves
        // no current cell, which is how the empty case is tested.
        grid(w)->setCurrentCell(fila, 0);
        tecla(grid(w), Qt::Key_Return);
    }

private slots:
    void initTestCase()
    {
        testsupport::freshDatabase();
        Sesion::gIdUsuario = QStringLiteral("admin");
        // The conflict clause keeps a row that is already there. Types 8 and 9 need these rows for
        // their searches to find exactly one match.
        testsupport::sql("INSERT INTO fesv_actividades VALUES ('46900', 'VENTA AL POR MAYOR') ON CONFLICT DO NOTHING");
        testsupport::sql("INSERT INTO fesv_municipios VALUES ('0617', 'SAN SALVADOR', 'SOYAPANGO') ON CONFLICT DO NOTHING");
    }
    // Runs before each data row too, so counts of recorded boxes start from zero.
    void init() { messages.clear(); }
    void cleanup() { cerrarTodo(); }

    void returnStylesWriteTheCurrentRow_data()
    {
        // The last four columns hold what each destination must contain after Return; an empty
        // string means that control stays empty.
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("estilo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("txtTexto");
        QTest::addColumn<QString>("txtTag");
        QTest::addColumn<QString>("objTexto");
        QTest::addColumn<QString>("lblTexto");
        QTest::newRow("8 TAG activity") << 8 << "TAG" << "46900" << "VENTA AL POR MAYOR" << "46900" << "" << "";
        // The municipality code goes to the text box, and department and municipality are joined
        // with a comma in the second control.
        QTest::newRow("9 TEXT4 department, municipality") << 9 << "TEXT4" << "SOYAPANGO" << "0617" << "" << "SAN SALVADOR, SOYAPANGO" << "";
        QTest::newRow("10 TEXT document type") << 10 << "TEXT" << "CUI" << "CUI" << "" << "DOCUMENTO PERSONAL DE IDENTIFICACION" << "";
        QTest::newRow("12 TAG supplier") << 12 << "TAG" << "SUR" << "ACEITES DEL SUR" << "P02" << "" << "";
        QTest::newRow("13 TEXT0 series only") << 13 << "TEXT0" << "PREIMPRESA" << "A" << "" << "" << "";
        // The style is in lower case here and must still act as TL01: code in the text box,
        // description in the label.
        QTest::newRow("13 TL01 series and label") << 13 << "tl01" << "TICKET" << "TK" << "" << "" << "TICKET ELECTRONICO MOSTRADOR";
        QTest::newRow("15 TEXT seller") << 15 << "TEXT" << "DOS" << "002" << "" << "VENDEDOR DOS" << "";
    }

    void returnStylesWriteTheCurrentRow()
    {
        QFETCH(int, tipo);
        QFETCH(QString, estilo);
        QFETCH(QString, texto);
        HostVentana host(QStringLiteral("frmHost"));
        auto p = host.protocolo(tipo, estilo, QStringLiteral("Destino"), QStringLiteral("Nombre"), QStringLiteral("SerieN"));
        QPointer<zConsultas2> w = zConsultas2::Mostrar(p);
        QCOMPARE(w->windowTitle(), QStringLiteral("Consultas"));
        buscar(w, texto);
        // The search must narrow the grid to one row, because elegir then takes row 0.
        QCOMPARE(grid(w)->rowCount(), 1);
        elegir(w);
        procesarCierre();
        // The QPointer turns null only when the window is destroyed, so this proves more than a
        // hidden window would.
        QVERIFY(!w);
        QVERIFY(host.isEnabled());
        QTEST(ui::texto(p.txtDestino), "txtTexto");
        QTEST(ui::tag(p.txtDestino), "txtTag");
        QTEST(ui::texto(p.objDestino), "objTexto");
        QTEST(ui::texto(p.lblDestino), "lblTexto");
        QVERIFY(messages.boxes.isEmpty());
    }

    void userSeriesFillAtOnceWhenAsked()
    {
        Sesion::gIdUsuario = QStringLiteral("ventas1");   // may use no invoice series
        HostVentana host(QStringLiteral("frmCon_Facturas"));
        auto p = host.protocolo(13, QStringLiteral("TAG"));
        // Fills the grid on opening, with no call to buscar.
        p.buscarAlAbrir = true;
        QPointer<zConsultas2> w = zConsultas2::Mostrar(p);
        QCOMPARE(grid(w)->rowCount(), 0);
        w->close();
        // Changed before the second window opens, since the rows depend on the user at that time.
        // The count must equal the active series assigned to admin.
        Sesion::gIdUsuario = QStringLiteral("admin");
        QPointer<zConsultas2> otra = zConsultas2::Mostrar(p);
        QCOMPARE(QString::number(grid(otra)->rowCount()),
                 testsupport::sql("SELECT count(*) FROM series_facturas s JOIN series_facturas_usuarios u USING (serie) "
                                  "WHERE u.idusuario = 'admin' AND s.estado = 'A'"));
        QCOMPARE(grid(otra)->horizontalHeaderItem(0)->text(), QStringLiteral("Serie"));
    }

    void quotaMustBeANumberAndIsSavedWithTheRow_data()
    {
        // An optional tells a cancelled box (no value) from one accepted with empty text; neither
        // may save a quota.
        QTest::addColumn<std::optional<QString>>("tecleado");
        QTest::addColumn<bool>("guardado");
        QTest::newRow("letters") << std::optional<QString>(QStringLiteral("abc")) << false;
        QTest::newRow("cancelled") << std::optional<QString>() << false;
        QTest::newRow("empty") << std::optional<QString>(QString()) << false;
        QTest::newRow("two points") << std::optional<QString>(QStringLiteral("1.2.3")) << false;
        QTest::newRow("decimal") << std::optional<QString>(QStringLiteral("7.25")) << true;
    }

    void quotaMustBeANumberAndIsSavedWithTheRow()
    {
        QFETCH(std::optional<QString>, tecleado);
        QFETCH(bool, guardado);
        // Empties the table for each data row, so a quota found later can only come from this run.
        testsupport::sql("DELETE FROM clientes_precursores");
        HostVentana host(QStringLiteral("frmCat_ClientesPrecursores"));
        auto p = host.protocolo(18, QStringLiteral("PREARTCLI"));
        p.param1 = QStringLiteral("00001");
        p.buscarAlAbrir = true;
        QPointer<zConsultas2> w = zConsultas2::Mostrar(p);
        QCOMPARE(grid(w)->rowCount(), 1);   // the one regulated article
        messages.answerInput(tecleado);
        elegir(w);
        procesarCierre();
        const QString cuota = testsupport::sql("SELECT cuota FROM clientes_precursores WHERE idcliente = '00001' AND idarticulo = 'A003'");
        if (guardado) {
            QVERIFY(!w);
            // The number comes back with four decimals, so 7.25 reads as 7.2500.
            QCOMPARE(cuota, QStringLiteral("7.2500"));
            QVERIFY(host.isEnabled());
            return;
        }
        QVERIFY(w && w->isVisible());
        // Box 0 is the request for the quota and box 1 the refusal.
        QCOMPARE(messages.boxes.size(), 2);
        QVERIFY(messages.boxes[0].isInput);
        QCOMPARE(messages.boxes[0].title, QStringLiteral("Cuota"));
        QCOMPARE(messages.lastText(), QStringLiteral("No se recibio un valor numerico aceptable"));
        QCOMPARE(cuota, QString());
        // Its own boxes closing is no return to the window: the grid keeps its rows.
        QCOMPARE(grid(w)->rowCount(), 1);
        QVERIFY(!host.isEnabled());
    }

    void marginIsSavedAndARefusalIsShown()
    {
        HostVentana host(QStringLiteral("frmCat_ClienteInternoDet"));
        auto p = host.protocolo(3, QStringLiteral("CIDET"));
        p.param1 = QStringLiteral("00004");
        QPointer<zConsultas2> w = zConsultas2::Mostrar(p);
        buscar(w, QStringLiteral("ACEITE"));
        QCOMPARE(grid(w)->rowCount(), 2);
        // 150 is over the limit of 100, so the window must stay open and take 12.5 on the second
        // attempt with the same row.
        messages.answerInput(QStringLiteral("150"));
        elegir(w, 1);
        QCOMPARE(messages.lastText(), QStringLiteral("EL MARGEN DEBE ESTAR ENTRE 0 Y 100"));
        procesarCierre();
        QVERIFY(w && w->isVisible());
        messages.answerInput(QStringLiteral("12.5"));
        elegir(w, 1);
        procesarCierre();
        QVERIFY(!w);
        QCOMPARE(testsupport::sql("SELECT margen FROM clienteinterno_margenes WHERE idcliente = '00004' AND idpresentacion = 2002"),
                 QStringLiteral("12.5000"));
    }

    void emptyGridKeepsTheWindowAndReturningEmptiesIt()
    {
        HostVentana host(QStringLiteral("frmHost"));
        auto p = host.protocolo(15, QStringLiteral("TEXT"));
        // The box starts with X so that leaving by Esc can be seen to write nothing.
        p.txtDestino = host.caja(QStringLiteral("IdVendedor"), QStringLiteral("X"));
        QPointer<zConsultas2> w = zConsultas2::Mostrar(p);
        elegir(w);
        QVERIFY(w && w->isVisible());
        // An empty search text lists all three sellers instead of none.
        buscar(w, QString());
        QCOMPARE(grid(w)->rowCount(), 3);
        // Coming back from another window of the program rebuilds the headers and empties the grid.
        volverA(w);
        QCOMPARE(grid(w)->rowCount(), 0);
        tecla(w->findChild<QLineEdit*>(QStringLiteral("Consulta")), Qt::Key_Escape);
        procesarCierre();
        QVERIFY(!w);
        QVERIFY(host.isEnabled());
        QCOMPARE(ui::texto(p.txtDestino), QStringLiteral("X"));
    }
};

QTEST_MAIN(tst_zConsultas2)
#include "tst_zConsultas2.moc"
