#include "customers/frmcat_clienteinterno_logica.h"
#include "support/llamadasmemoria.h"
#include "support/messagerecorder.h"

#include <QtTest>

using namespace clienteinterno;

class tst_frmCat_ClienteInternoLogica : public QObject {
    Q_OBJECT

private slots:
    void theLogNamesWhatChangedSinceTheWindowOpened_data()
    {
        QTest::addColumn<QString>("margen");
        QTest::addColumn<QString>("estado");
        QTest::addColumn<int>("soloLista");
        QTest::addColumn<QString>("log");
        // The old margin is written with a thousands separator and two decimals, the new one just
        // as it was typed. This sentence has no full stop, while the other two end in one.
        const QString margen = QStringLiteral("El usuario modifico el margen de [1,250.50] a [12]");
        const QString estado = QStringLiteral("El usuario modifico el estado de [A] a [I].");
        const QString lista = QStringLiteral("El usuario modifico la seleccion de productos de solo los de lista de detalle de [NO] a [SI].");
        QTest::newRow("nothing") << "1,250.50" << "A" << 0 << QString();
        // Margins are compared as numbers: "1250.5", "1,250.50" and the stored 1250.5000 are
        // equal, so nothing is logged.
        QTest::newRow("the same margin written otherwise") << "1250.5" << "A" << 0 << QString();
        QTest::newRow("margin") << "12" << "A" << 0 << margen;
        QTest::newRow("margin and state") << "12" << "I" << 0 << margen + QStringLiteral(", ") + estado;
        QTest::newRow("state alone") << "1,250.50" << "I" << 0 << estado;
        QTest::newRow("list option") << "1,250.50" << "A" << 1 << lista;
        QTest::newRow("all three") << "12" << "I" << 1 << margen + QStringLiteral(", ") + estado + QStringLiteral(", ") + lista;
    }
    void theLogNamesWhatChangedSinceTheWindowOpened()
    {
        QFETCH(QString, margen);
        QFETCH(QString, estado);
        QFETCH(int, soloLista);
        // The values the window opened with, the same for all rows. The margin has four decimals,
        // which must not show up in the log.
        const Guardado antes{*base::Decimal::leer(u"1250.5000"), QStringLiteral("A"), 0};
        QTEST(TextoLog(antes, margen, estado, soloLista), "log");
    }

    void aTemplateRowReadsItsSkuAndMargin()
    {
        platform::XlsxSheet s;
        // Row 0 stands for the headings and stays blank. Only columns 0 (SKU) and 5 (margin) are
        // filled.
        s.rows.resize(5);
        auto celda = [](platform::XlsxCell::Kind k, const char* t) {
            platform::XlsxCell c;
            c.kind = k;
            c.text = QLatin1String(t);
            return c;
        };
        using K = platform::XlsxCell::Kind;
        for (auto& r : s.rows) r.resize(6);
        s.rows[1][0] = celda(K::Number, "1001");
        s.rows[1][5] = celda(K::Number, "12.5");
        // A SKU stored as text is still read as a number. The unreadable margin beside it leaves
        // margen empty but keeps the SKU.
        s.rows[2][0] = celda(K::Text, "2001");
        s.rows[2][5] = celda(K::Text, "doce");
        // With no margin cell the margin is read as zero, which differs from the empty result for
        // "doce".
        s.rows[3][0] = celda(K::Number, "2002");
        // A margin without a SKU ends the sheet.
        s.rows[4][5] = celda(K::Number, "3");
        const FilaPlantilla a = LeerFila(s, 1);
        QVERIFY(!a.fin);
        QCOMPARE(a.presentacion, 1001);
        QVERIFY(a.margen && *a.margen == *base::Decimal::leer(u"12.5"));
        const FilaPlantilla b = LeerFila(s, 2);
        QCOMPARE(b.presentacion, 2001);
        QVERIFY(!b.margen);
        const FilaPlantilla c = LeerFila(s, 3);
        QVERIFY(c.margen && c.margen->esCero());
        QVERIFY(LeerFila(s, 4).fin);
        // Index 9 lies beyond the five rows and must also report the end, so a reader can simply
        // count upwards.
        QVERIFY(LeerFila(s, 9).fin);
    }

    // A change sends the sentences of what changed since the window opened; a new customer sends none.
    void aSaveSendsItsLog()
    {
        testsupport::MessageRecorder mensajes;
        testsupport::LlamadasMemoria db;
        const Guardado antes{*base::Decimal::leer(u"10"), QStringLiteral("A"), 0};
        // The third value, false, is the state, which the log shows as a move from [A] to [I].
        const Cambio c{QStringLiteral("00004"), QStringLiteral("12.5"), false, 0};
        // The same data is saved first as a change and then as new. The flag alone selects the
        // function, _02 or _01, and decides whether LogText is filled.
        QVERIFY(Guardar(db, false, antes, c, QStringLiteral("admin")));
        QVERIFY(Guardar(db, true, antes, c, QStringLiteral("admin")));
        QCOMPARE(db.llamadas(), (QStringList{QStringLiteral("xopsetclienteinterno_02"), QStringLiteral("xopsetclienteinterno_01")}));
        using testsupport::LlamadasMemoria;
        QCOMPARE(LlamadasMemoria::parametro(db.enviadas()[0], QStringLiteral("LogText")),
                 QStringLiteral("El usuario modifico el margen de [10.00] a [12.5], El usuario modifico el estado de [A] a [I]."));
        QCOMPARE(LlamadasMemoria::parametro(db.enviadas()[1], QStringLiteral("LogText")), QString());
        QCOMPARE(LlamadasMemoria::parametro(db.enviadas()[1], QStringLiteral("Margen")), QStringLiteral("12.5"));
    }

    // The template's import: a margin that is no number fails its row only (told with its sheet row), a
    // refused row is shown and the next one follows; the sheet's end is the complete load.
    void anImportGoesOnPastABadRow()
    {
        using K = platform::XlsxCell::Kind;
        testsupport::MessageRecorder mensajes;
        auto celda = [](K k, const char* t) {
            platform::XlsxCell c;
            c.kind = k;
            c.text = QLatin1String(t);
            return c;
        };
        platform::XlsxSheet s;
        // Row 0 is the heading and row 4 stays empty, which ends the import after three products.
        s.rows.resize(5);
        for (auto& r : s.rows) r.resize(6);
        s.rows[1][0] = celda(K::Number, "1001");
        s.rows[1][5] = celda(K::Text, "doce");
        s.rows[2][0] = celda(K::Number, "1002");
        s.rows[2][5] = celda(K::Number, "4");
        s.rows[3][0] = celda(K::Number, "2002");
        s.rows[3][5] = celda(K::Number, "5");
        testsupport::LlamadasMemoria db;
        // Only the first call is refused. The row for 1001 is never sent because of its margin, so
        // the refusal falls on 1002 and 2002 goes through, which makes two calls.
        db.responderUnaVez(QStringLiteral("xopsetclienteinterno_03"), testsupport::rechazado(QStringLiteral("LA PRESENTACION NO EXISTE")));
        // The result is true although two rows failed: it tells that the sheet was read to its
        // end, not that every row was stored.
        QVERIFY(Importar(db, s, QStringLiteral("00004"), QStringLiteral("admin")));
        QCOMPARE(db.enviadas().size(), size_t(2));
        QCOMPARE(mensajes.boxes.size(), 2);
        QCOMPARE(mensajes.boxes.at(0).text, QStringLiteral("El margen de la fila 2 no es un valor numerico"));
        QCOMPARE(mensajes.boxes.at(0).icon, ui::Icon::Critical);
        QCOMPARE(mensajes.boxes.at(1).text, QStringLiteral("LA PRESENTACION NO EXISTE"));
        // The two closing texts differ only in the capital F, so the comparison must stay case
        // sensitive.
        QCOMPARE(FinDeImportacion(true), QStringLiteral("Carga finalizada"));
        QCOMPARE(FinDeImportacion(false), QStringLiteral("Carga Finalizada"));
    }
};

// The logic needs no windows, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(tst_frmCat_ClienteInternoLogica)
#include "tst_frmCat_ClienteInternoLogica.moc"
