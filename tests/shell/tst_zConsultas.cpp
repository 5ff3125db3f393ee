/*
 * Drives the look-up window from opening to closing through its keyboard and search box, and
 * checks what reaches the window that called it. A test builds a host and a request with a kind,
 * which decides the query and the columns, and a return style, which decides what happens to the
 * chosen row. Mostrar() opens the look-up and the host stays disabled until it closes; buscar()
 * fills the list, elegir() picks a row, and procesarCierre() lets the closing finish before the
 * results are read. Some styles write to the database, which is shared by the whole run, while
 * open windows and recorded messages are cleared between tests.
 */
#include "base/globales.h"
#include "consultahost.h"
#include "shell/zconsultas.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"

#include <QTreeWidget>

using namespace consultatest;

class tst_zConsultas : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder messages;

    static QTreeWidget* lista(QWidget* w) { return w->findChild<QTreeWidget*>(QStringLiteral("lvData")); }
    // Chooses with the Return key, as a user at the keyboard would. The row number counts within
    // the current result, so a search must have filled the list first.
    static void elegir(QWidget* w, int fila = 0)
    {
        lista(w)->setCurrentItem(lista(w)->topLevelItem(fila));
        tecla(lista(w), Qt::Key_Return);
    }

private slots:
    void initTestCase()
    {
        testsupport::freshDatabase();
        Sesion::gIdUsuario = QStringLiteral("admin");
    }
    void init() { messages.clear(); }
    // Runs even after a failed check, so a look-up left open cannot disturb the next row.
    void cleanup() { cerrarTodo(); }

    void kindsListWhatTheyName_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("fila");
        // Holds the column numbers, counted from zero, that are present but not shown. Their text
        // is still compared, since return styles can use it.
        QTest::addColumn<QList<int>>("ocultas");
        // The seller's code and name, columns 2 and 3, are fetched but hidden; the CLV style hands
        // them to the caller.
        QTest::newRow("2 customers with seller") << 2 << "ESTRELLA" << "Consulta de Clientes"
                                                 << QStringList{"00001", "COMERCIAL LA ESTRELLA, S.A.", "001", "VENDEDOR UNO"} << QList<int>{2, 3};
        // Typed in small letters on purpose: the search must find the name stored in capitals.
        QTest::newRow("9 customers") << 9 << "estrella" << "Consulta" << QStringList{"00001", "COMERCIAL LA ESTRELLA, S.A.", "1234567-8"} << QList<int>{};
        QTest::newRow("9 quote reaches the server") << 9 << "O'HARA" << "Consulta" << QStringList{"00004", "FERRETERIA O'HARA", "9876543-2"} << QList<int>{};
        QTest::newRow("10 sellers") << 10 << "DOS" << "Consulta" << QStringList{"002", "VENDEDOR DOS"} << QList<int>{};
        QTest::newRow("13 articles by kind") << 13 << "ACIDO" << "Consulta de Articulos por Tipo"
                                             << QStringList{"A003", "ACIDO SULFURICO", "3", "QUIMICOS"} << QList<int>{2};
        QTest::newRow("14 customers with kind") << 14 << "BLOQUEADA" << "Consulta de Clientes"
                                                << QStringList{"00003", "DISTRIBUIDORA BLOQUEADA", "7654321-0", "CLIENTE"} << QList<int>{};
        QTest::newRow("16 students") << 16 << "ANA" << "Consulta de Estudiantes Universitarios" << QStringList{"1", "ANA LOPEZ"} << QList<int>{0};
        QTest::newRow("31 presentations by barcode") << 31 << "7401234500053" << "Consulta de Articulos"
                                                     << QStringList{"3001", "7401234500053", "ACIDO SULFURICO LITRO"} << QList<int>{0};
    }

    void kindsListWhatTheyName()
    {
        QFETCH(int, tipo);
        QFETCH(QString, texto);
        QFETCH(QString, caption);
        QFETCH(QStringList, fila);
        QFETCH(QList<int>, ocultas);
        HostVentana host(QStringLiteral("frmHost"));
        auto* w = zConsultas::Mostrar(host.protocolo(tipo, QStringLiteral("tag")));
        QCOMPARE(w->windowTitle(), caption);
        buscar(w, texto);
        // The search texts are picked to match exactly one row of the test data; new data
        // containing the same text would break this count.
        QCOMPARE(lista(w)->topLevelItemCount(), 1);
        // The cast gives both sides the same type, which QCOMPARE requires.
        QCOMPARE(lista(w)->columnCount(), int(fila.size()));
        for (int c = 0; c < fila.size(); ++c) {
            QCOMPARE(lista(w)->topLevelItem(0)->text(c), fila[c]);
            QCOMPARE(lista(w)->isColumnHidden(c), ocultas.contains(c));
        }
        QVERIFY(messages.boxes.isEmpty());
    }

    void barcodeSearchIsWrappedUnlessItHoldsAPercentPart_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("enviado");
        QTest::newRow("digits") << "7501" << "%7501%";
        QTest::newRow("percent alone") << "%" << "%";
        // For kind 31 the text is cut at commas, and a part that is exactly "%" leaves the whole
        // text as typed. "74,%" gives the parts "74" and "%", so it is sent unchanged. "74%" is a
        // single part that only contains the sign, so it is wrapped to "%74%%".
        QTest::newRow("percent as one part") << "74,%" << "74,%";
        QTest::newRow("percent inside a part") << "74%" << "%74%%";
        QTest::newRow("already wrapped wraps again") << "%7501%" << "%%7501%%";
    }

    void barcodeSearchIsWrappedUnlessItHoldsAPercentPart()
    {
        QFETCH(QString, texto);
        QFETCH(QString, enviado);
        QCOMPARE(zConsultasLogica::textoBusqueda(31, texto), enviado);
        // The wrapping belongs to kind 31; for customers the same texts pass unchanged.
        QCOMPARE(zConsultasLogica::textoBusqueda(9, texto), texto);
    }

    void barcodeSearchLeavesTheSentTextInTheBox()
    {
        HostVentana host(QStringLiteral("frmMov_DocumentosAnulados"));
        QLineEdit* destino = host.caja(QStringLiteral("IdPresentacion"), QStringLiteral("SIN TOCAR"));
        auto p = host.protocolo(31, QStringLiteral("TAG"));
        p.txtDestino = destino;
        // QPointer turns null when the window is destroyed, which lets the test ask whether the
        // look-up is really gone without touching freed memory.
        QPointer<zConsultas> w = zConsultas::Mostrar(p);
        // The wrapped text is written back to the search box, so searching again without retyping
        // would wrap it once more.
        QCOMPARE(buscar(w, QStringLiteral("740123450001"))->text(), QStringLiteral("%740123450001%"));
        QCOMPARE(lista(w)->topLevelItemCount(), 1);   // 7401234500015 only
        QCOMPARE(buscar(w, QStringLiteral("%"))->text(), QStringLiteral("%"));
        QCOMPARE(QString::number(lista(w)->topLevelItemCount()),
                 testsupport::sql("SELECT count(*) FROM presentaciones WHERE estado = 'A'"));   // every active one
        // Nothing found, Esc from the list's search box: the target is not touched.
        buscar(w, QStringLiteral("0000000"));
        QCOMPARE(lista(w)->topLevelItemCount(), 0);
        // With no row to choose, Return must neither close the look-up nor write to the target.
        tecla(lista(w), Qt::Key_Return);
        QVERIFY(w && w->isVisible());
        QVERIFY(!host.isEnabled());
        tecla(w->findChild<QLineEdit*>(QStringLiteral("Consulta")), Qt::Key_Escape);
        procesarCierre();
        QVERIFY(!w);
        QVERIFY(host.isEnabled());
        QCOMPARE(destino->text(), QStringLiteral("SIN TOCAR"));
        // Neither the text nor the Tag may change on Esc, as either could pass for a choice.
        QCOMPARE(ui::tag(destino), QString());
    }

    void returnStylesWriteTheChosenRow_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("estilo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("txtTexto");
        QTest::addColumn<QString>("txtTag");
        QTest::addColumn<QString>("objTexto");
        QTest::addColumn<QString>("lblTexto");
        QTest::addColumn<QString>("lbl2Texto");
        QTest::addColumn<QString>("lbl2Tag");
        // The name goes into the box as text and the code into its Tag; the other targets stay
        // empty.
        QTest::newRow("TAG keeps the code behind the name") << 9 << "TAG" << "ESTRELLA" << "COMERCIAL LA ESTRELLA, S.A." << "00001" << "" << "" << "" << "";
        // Small letters must select the same style as "TAG", so the style is compared without
        // regard to case.
        QTest::newRow("tag in small letters") << 16 << "tag" << "LUIS" << "LUIS PEREZ" << "2" << "" << "" << "" << "";
        QTest::newRow("TXT code and name in two boxes") << 10 << "TXT" << "UNO" << "001" << "" << "VENDEDOR UNO" << "" << "" << "";
        // The row found is 00004, FERRETERIA O'HARA, 002, VENDEDOR DOS. The code goes to the box,
        // the customer's name to the first label, the seller's name to the second label and 002 to
        // that label's Tag.
        QTest::newRow("CLV customer and its seller") << 2 << "CLV" << "O'HARA" << "00004" << "" << "" << "FERRETERIA O'HARA" << "VENDEDOR DOS" << "002";
        // Even with nothing to write, the look-up closes and the host is enabled and refreshed
        // like after any other style.
        QTest::newRow("unknown style writes nothing") << 10 << "XYZ" << "UNO" << "" << "" << "" << "" << "" << "";
    }

    void returnStylesWriteTheChosenRow()
    {
        QFETCH(int, tipo);
        QFETCH(QString, estilo);
        QFETCH(QString, texto);
        HostVentana host(QStringLiteral("frmHost"));
        auto p = host.protocolo(tipo, estilo, QStringLiteral("IdCliente"), QStringLiteral("Cliente"), QStringLiteral("lCliente"),
                                QStringLiteral("Vendedor"));
        QPointer<zConsultas> w = zConsultas::Mostrar(p);
        QVERIFY(!host.isEnabled());
        buscar(w, texto);
        elegir(w);
        procesarCierre();
        QVERIFY(!w);
        QVERIFY(host.isEnabled());
        QCOMPARE(host.refrescos, 1);
        // QTEST compares with the column of that name in the current row, which is why the
        // expected values are not fetched above.
        QTEST(ui::texto(p.txtDestino), "txtTexto");
        QTEST(ui::tag(p.txtDestino), "txtTag");
        QTEST(ui::texto(p.objDestino), "objTexto");
        QTEST(ui::texto(p.lblDestino), "lblTexto");
        QTEST(ui::texto(p.lblDestino2), "lbl2Texto");
        QTEST(ui::tag(p.lblDestino2), "lbl2Tag");
    }

    void seriesKindFillsAtOpeningAndTheNextRequestOpensEmpty()
    {
        HostVentana host(QStringLiteral("frmCon_ConsultaVentas"));
        QPointer<zConsultas> w = zConsultas::Mostrar(host.protocolo(11, QStringLiteral("TXT")));
        const QString activas = testsupport::sql("SELECT count(*) FROM series_facturas WHERE estado = 'A'");
        QCOMPARE(QString::number(lista(w)->topLevelItemCount()), activas);
        // The first row must hold the lowest series, so the list is expected in ascending order.
        QCOMPARE(lista(w)->topLevelItem(0)->text(0), testsupport::sql("SELECT min(serie) FROM series_facturas WHERE estado = 'A'"));
        // An empty search must give the active series again, neither an empty list nor the
        // inactive ones.
        buscar(w, QString());
        QCOMPARE(QString::number(lista(w)->topLevelItemCount()), activas);
        w->close();
        procesarCierre();
        QPointer<zConsultas> otra = zConsultas::Mostrar(host.protocolo(9, QStringLiteral("TXT")));
        // Kind 9 waits for a search, so the list is empty here, with no rows left over from the
        // series request.
        QCOMPARE(lista(otra)->topLevelItemCount(), 0);
        auto p = host.protocolo(9, QStringLiteral("TXT"));
        // Asks for a search at opening. With no text to narrow it, the list holds as many rows as
        // the customer table, whatever their state.
        p.buscarAlAbrir = true;
        otra->close();
        procesarCierre();
        QPointer<zConsultas> llena = zConsultas::Mostrar(p);
        QCOMPARE(QString::number(lista(llena)->topLevelItemCount()), testsupport::sql("SELECT count(*) FROM clientes"));
    }

    void groupRefusalKeepsTheLookupOpenAndAnotherChoiceSucceeds()
    {
        HostVentana host(QStringLiteral("frmCat_DescripcionesVentaCli"));
        // The host's Tag carries the group number for style ESP12; the query at the end looks for
        // the new member in group 1.
        ui::setTag(&host, QStringLiteral("1"));
        auto p = host.protocolo(9, QStringLiteral("ESP12"));
        p.alElegir = host.contarEleccion();
        QPointer<zConsultas> w = zConsultas::Mostrar(p);
        buscar(w, QStringLiteral("0000"));
        QCOMPARE(lista(w)->topLevelItemCount(), 4);
        elegir(w, 0);   // COMERCIAL LA ESTRELLA is already in group 1
        QCOMPARE(messages.lastText(), QStringLiteral("EL CLIENTE YA PERTENECE A ESTE GRUPO"));
        QCOMPARE(messages.lastTitle(), QStringLiteral("Error"));
        procesarCierre();
        QVERIFY(w && w->isVisible());
        QVERIFY(!host.isEnabled());
        // The caller's function must not run for a choice the server refused; it is counted only
        // after the second one succeeds.
        QCOMPARE(host.devoluciones, 0);
        // The list was not searched again, so row 3 still belongs to the first result. The refusal
        // must leave that result in place.
        elegir(w, 3);   // FERRETERIA O'HARA
        procesarCierre();
        QVERIFY(!w);
        QCOMPARE(host.devoluciones, 1);
        QCOMPARE(testsupport::sql("SELECT count(*) FROM ventasdv_clientes WHERE idgrupodescripcion = 1 AND idcliente = '00004'"),
                 QStringLiteral("1"));
    }

    void specialStylesRunTheirStatement_data()
    {
        QTest::addColumn<QString>("ventana");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("estilo");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("comprobacion");
        // The expected number of calls to the caller's function: ESP13 and ESP14 finish without
        // calling it, while ESP4 calls it once.
        QTest::addColumn<int>("devoluciones");
        // The host's Tag supplies one half of the new pair, super1, and the chosen row supplies
        // the other, seller 002.
        QTest::newRow("ESP13 seller to back office") << "frmCat_BackOfficeVendedores" << 10 << "ESP13" << "super1" << "DOS"
            << "SELECT count(*) FROM backoffice_vendedores WHERE idbo = 'super1' AND idvendedor = '002'" << 0;
        QTest::newRow("ESP14 additional seller") << "frmCat_CarterasVA" << 10 << "ESP14" << "00001" << "DOS"
            << "SELECT count(*) FROM clientes_vendedores_adicionales WHERE idcliente = '00001' AND idvendedor = '002'" << 0;
        QTest::newRow("ESP4 regulated exception") << "frmCat_ReguladosData" << 14 << "ESP4" << "7" << "O'HARA"
            << "SELECT count(*) FROM regulados_excepciones WHERE idregulado = 7 AND idcliente = '00004' AND tipo = 'C'" << 1;
    }

    void specialStylesRunTheirStatement()
    {
        QFETCH(QString, ventana);
        QFETCH(int, tipo);
        QFETCH(QString, estilo);
        QFETCH(QString, tag);
        QFETCH(QString, texto);
        QFETCH(QString, comprobacion);
        HostVentana host(ventana);
        ui::setTag(&host, tag);
        auto p = host.protocolo(tipo, estilo);
        // Set for the styles that should ignore it too, so that a count of 0 proves it was not
        // called rather than not provided.
        p.alElegir = host.contarEleccion();
        QPointer<zConsultas> w = zConsultas::Mostrar(p);
        buscar(w, texto);
        elegir(w);
        procesarCierre();
        QVERIFY(!w);
        QVERIFY(messages.boxes.isEmpty());
        QCOMPARE(testsupport::sql(comprobacion), QStringLiteral("1"));
        QTEST(host.devoluciones, "devoluciones");
        // The same choice again is refused by the server: shown, and the look-up stays.
        QPointer<zConsultas> otra = zConsultas::Mostrar(p);
        // The row stored by the first choice is still in the table, so this choice repeats it
        // exactly. No box had been shown before, hence the single one expected below.
        buscar(otra, texto);
        elegir(otra);
        procesarCierre();
        QVERIFY(otra && otra->isVisible());
        QCOMPARE(messages.boxes.size(), 1);
    }

    void articleKindGoesIntoTheRegulatedWindow()
    {
        HostVentana host(QStringLiteral("frmCat_ReguladosData"));
        QLineEdit* id = host.caja(QStringLiteral("IdArticulo"));
        QLineEdit* articulo = host.caja(QStringLiteral("Articulo"));
        QLineEdit* tipo = host.caja(QStringLiteral("Tipo"));
        // For kind 13 the row is code, name, kind code and kind name. ESP3 spreads A002 and ACEITE
        // VEGETAL over two boxes, then puts the hidden kind code 2 in the Tag of the third and
        // ALIMENTOS in its text.
        auto p = host.protocolo(13, QStringLiteral("ESP3"));
        p.txtDestino = id;
        p.objDestino = articulo;
        p.lblDestino = tipo;
        QPointer<zConsultas> w = zConsultas::Mostrar(p);
        buscar(w, QStringLiteral("ACEITE"));
        elegir(w);
        procesarCierre();
        QCOMPARE(id->text(), QStringLiteral("A002"));
        QCOMPARE(articulo->text(), QStringLiteral("ACEITE VEGETAL"));
        QCOMPARE(ui::tag(tipo), QStringLiteral("2"));
        QCOMPARE(tipo->text(), QStringLiteral("ALIMENTOS"));
    }

    void theCallersHandBackGetsTheRowAndMayKeepTheLookupOpen()
    {
        HostVentana host(QStringLiteral("frmHost"));
        auto p = host.protocolo(10, QStringLiteral("TXT"), QStringLiteral("IdVendedor"), QStringLiteral("Vendedor"), QString());
        QList<ui::Fila> recibidas;
        bool acepta = false;
        // Captures by reference, so changing acepta later alters the answer of the function
        // already handed over. The captured variables must outlive the look-up.
        p.alElegir = [&](const ui::Fila& fila) {
            recibidas << fila;
            return acepta;
        };
        QPointer<zConsultas> w = zConsultas::Mostrar(p);
        buscar(w, QStringLiteral("DOS"));
        elegir(w);
        procesarCierre();
        // A false answer from the caller keeps the look-up open and the host disabled, just as a
        // refusal by the server does.
        QVERIFY(w && w->isVisible());
        QVERIFY(!host.isEnabled());
        acepta = true;
        elegir(w);
        procesarCierre();
        QVERIFY(!w);
        QVERIFY(host.isEnabled());
        // The function is asked anew at each attempt and gets the whole row, so the rejected
        // choice is recorded along with the accepted one.
        QCOMPARE(recibidas, (QList<ui::Fila>{{"002", "VENDEDOR DOS"}, {"002", "VENDEDOR DOS"}}));
        QCOMPARE(ui::texto(p.txtDestino), QStringLiteral("002"));
        QCOMPARE(ui::texto(p.objDestino), QStringLiteral("VENDEDOR DOS"));
    }

    void closeBoxReenablesTheCaller()
    {
        HostVentana host(QStringLiteral("frmHost"));
        QPointer<zConsultas> w = zConsultas::Mostrar(host.protocolo(10, QStringLiteral("TXT")));
        QVERIFY(!host.isEnabled());
        // Closing without a choice takes a different path from Return or Esc. If it did not enable
        // the host again, the caller would stay locked with no look-up left to release it.
        w->close();
        procesarCierre();
        QVERIFY(!w);
        QVERIFY(host.isEnabled());
    }
};

QTEST_MAIN(tst_zConsultas)
#include "tst_zConsultas.moc"
