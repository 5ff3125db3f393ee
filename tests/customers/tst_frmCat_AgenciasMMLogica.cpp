#include "customers/frmcat_agenciasmm_logica.h"
#include "support/llamadasmemoria.h"
#include "support/messagerecorder.h"

#include <QtTest>

using namespace maxmin;

// Needed so that a whole sheet can be a test data column.
Q_DECLARE_METATYPE(platform::XlsxSheet)

class tst_frmCat_AgenciasMMLogica : public QObject {
    Q_OBJECT

    static platform::XlsxCell numero(const char* n)
    {
        platform::XlsxCell c;
        // Kind and text are set separately, so a numeral can also be given as a text cell, as
        // texto does below.
        c.kind = platform::XlsxCell::Kind::Number;
        c.text = QLatin1String(n);
        return c;
    }
    static platform::XlsxCell texto(const char* t)
    {
        platform::XlsxCell c;
        c.kind = platform::XlsxCell::Kind::Text;
        c.text = QString::fromUtf8(t);
        return c;
    }
    // A sheet of one heading row and one data row with A, G and H as given.
    static platform::XlsxSheet hoja(const platform::XlsxCell& a, const platform::XlsxCell& g, const platform::XlsxCell& h)
    {
        platform::XlsxSheet s;
        // Row 0 stands for the heading and stays empty; eight cells in row 1 make index 7, column
        // H, exist.
        s.rows.resize(2);
        s.rows[1].resize(8);
        s.rows[1][0] = a;
        s.rows[1][6] = g;
        s.rows[1][7] = h;
        return s;
    }

private slots:
    void theDatesMustBeRealAndInOrder()
    {
        const QDate d(2026, 3, 1);
        QCOMPARE(RevisarFechas(std::nullopt, d).mensaje, QStringLiteral("Error en Fecha Inicial"));
        // With both dates missing, the first one is named.
        QCOMPARE(RevisarFechas(std::nullopt, std::nullopt).control, QStringLiteral("FechaInicial"));
        QCOMPARE(RevisarFechas(d, std::nullopt).mensaje, QStringLiteral("Error en Fecha Final"));
        QCOMPARE(RevisarFechas(d, d.addDays(-1)).mensaje, QStringLiteral("La fecha final debe ser mayor a la inicial"));
        // The same day twice is accepted, although the message speaks of a later date.
        QVERIFY(RevisarFechas(d, d).ok());
        // An empty text means accepted; twelve is the last count that passes.
        QVERIFY(RevisarPeriodos(12).isEmpty());
        QCOMPARE(RevisarPeriodos(13), QStringLiteral("El maximo de peridos posibles de calcular es de 12, cambie su rango de fechas"));
    }

    void theProgressMarkerSwingsEveryTenSteps()
    {
        QStringList vuelta;
        // Steps 0 to 4 move the dash right and 5 to 9 bring it back, so it rests twice at each
        // end; step 10 equals step 0.
        for (int i = 0; i < 11; ++i) vuelta << Asterisco(i);
        QCOMPARE(vuelta, (QStringList{"-", " -", "  -", "   -", "    -", "    -", "   -", "  -", " -", "-", "-"}));
    }

    void theNoticeHasSixLinesJoinedByCarriageReturns()
    {
        const QStringList l = AvisoCarga().split(QLatin1Char('\r'));
        QCOMPARE(l.size(), 6);
        QCOMPARE(l.first(), QStringLiteral("El archivo de Excel debe contener la informacion en la hoja 1"));
        QCOMPARE(l.last(), QStringLiteral("en cuanto el sistema encuentre una celda en blanco se detendra"));
    }

    void aRowIsWrittenSkippedOrEndsTheLoad_data()
    {
        QTest::addColumn<platform::XlsxSheet>("sheet");
        QTest::addColumn<int>("accion");
        QTest::addColumn<QString>("minimo");
        QTest::addColumn<QString>("maximo");
        // The column holds plain integers, so the actions are converted here and again at the
        // comparison.
        const int grabar = int(FilaCarga::Accion::Grabar), saltar = int(FilaCarga::Accion::Saltar), fin = int(FilaCarga::Accion::Fin);
        QTest::newRow("5 and 5") << hoja(numero("1001"), numero("5"), numero("5")) << grabar << "5" << "5";
        // A minimum above the maximum skips the row, while the equal pair before it is written.
        QTest::newRow("6 and 5") << hoja(numero("1001"), numero("6"), numero("5")) << saltar << "6" << "5";
        // A minimum of zero is skipped even though it lies below the maximum.
        QTest::newRow("0 and 3") << hoja(numero("1001"), numero("0"), numero("3")) << saltar << "0" << "3";
        // The blank maximum reads as 0 and skips the row; a blank does not end the load in this
        // column.
        QTest::newRow("max 0") << hoja(numero("1001"), numero("2"), platform::XlsxCell{}) << saltar << "2" << "0";
        // Numbers stored as text are accepted in all three columns, with their thousands commas
        // dropped.
        QTest::newRow("thousands in text") << hoja(texto("1001"), texto("1,234.5"), texto("2,000")) << grabar << "1234.5" << "2000";
        // Text that is no number reads as 0, so a minimum of 4 lies above it and the row is
        // skipped.
        QTest::newRow("a user's name as maximum") << hoja(numero("1001"), numero("4"), texto("admin")) << saltar << "4" << "0";
        // Only column A ends the load, when it is blank or, as in the next row, not a number. The
        // zeros in these two rows are never compared.
        QTest::newRow("empty presentation") << hoja(platform::XlsxCell{}, numero("5"), numero("5")) << fin << "0" << "0";
        QTest::newRow("a word as presentation") << hoja(texto("SKU"), numero("5"), numero("5")) << fin << "0" << "0";
    }
    void aRowIsWrittenSkippedOrEndsTheLoad()
    {
        QFETCH(platform::XlsxSheet, sheet);
        QFETCH(int, accion);
        QFETCH(QString, minimo);
        QFETCH(QString, maximo);
        const FilaCarga f = LeerFila(sheet, 1);
        QCOMPARE(int(f.accion), accion);
        // At the end of the load there is no presentation or limits to compare.
        if (f.accion == FilaCarga::Accion::Fin) return;
        QCOMPARE(f.presentacion, 1001);
        QCOMPARE(f.minimo, *base::Decimal::leer(minimo));
        QCOMPARE(f.maximo, *base::Decimal::leer(maximo));
    }

    // "Generar": bad dates send nothing; the server's count comes first, and more than twelve periods
    // stop before the suggestion is asked.
    void aSuggestionIsAskedOnlyForTwelvePeriodsAtMost()
    {
        using testsupport::filas;
        testsupport::MessageRecorder mensajes;
        testsupport::LlamadasMemoria db;
        Pedido p;
        p.inicial = QDate(2025, 1, 1);
        // The end date is not set yet, so the request stops before the database and names the box
        // to return to.
        Generado g = Generar(db, p);
        QCOMPARE(g.foco, QStringLiteral("FechaFinal"));
        QVERIFY(db.enviadas().empty());

        p.final_ = QDate(2026, 1, 1);
        // The server counts the periods; this prepared answer makes it thirteen.
        db.responder(QStringLiteral("xoprepmaximosminimos_01"), filas({QStringLiteral("Periodos")}, {{QStringLiteral("13")}}));
        int esperas = 0;
        g = Generar(db, p, [&esperas] { ++esperas; });
        QVERIFY(g.periodos && *g.periodos == 13);
        // No rows at all, as opposed to an empty list: the suggestion was never asked for.
        QVERIFY(!g.filas);
        // The callback belongs to the long second call, so a refused count must not trigger it.
        QCOMPARE(esperas, 0);
        QCOMPARE(db.llamadas(), QStringList{QStringLiteral("xoprepmaximosminimos_01")});
        QCOMPARE(mensajes.lastText(), QStringLiteral("El maximo de peridos posibles de calcular es de 12, cambie su rango de fechas"));

        // Replaces the answer of thirteen, so the same request now goes through.
        db.responder(QStringLiteral("xoprepmaximosminimos_01"), filas({QStringLiteral("Periodos")}, {{QStringLiteral("12")}}));
        db.responder(QStringLiteral("xoprepmaximosminimos_02"),
                     filas({{QStringLiteral("IdPresentacion"), db::tipo::int4}, {QStringLiteral("IdArticulo"), db::tipo::texto},
                            {QStringLiteral("Descripcion"), db::tipo::texto}, {QStringLiteral("Presentacion"), db::tipo::texto},
                            {QStringLiteral("Proveedor"), db::tipo::texto}, {QStringLiteral("Promedio"), db::tipo::numeric},
                            {QStringLiteral("MaximoS"), db::tipo::numeric}},
                           {{QStringLiteral("1001"), QStringLiteral("A001"), QString(60, QLatin1Char('D')), QStringLiteral("BOLSA"),
                             QStringLiteral("PROVEEDOR"), QStringLiteral("2.00"), std::nullopt}}));
        g = Generar(db, p, [&esperas] { ++esperas; });
        QCOMPARE(esperas, 1);
        QVERIFY(g.filas && g.filas->size() == 1);
        const Sugerencia& s = g.filas->front();
        QCOMPARE(s.idPresentacion, 1001);
        // The server's sixty characters are cut to fifty.
        QCOMPARE(s.descripcion.size(), 50);
        QVERIFY(s.promedio && *s.promedio == *base::Decimal::leer(u"2.00"));
        // A null from the server stays empty instead of turning into zero.
        QVERIFY(!s.maximo);
    }

    // "Cargar": every row on one session until the sheet ends; a refusal ends the load and the rows
    // before it stay.
    void aLoadStopsAtTheFirstRefusal()
    {
        testsupport::MessageRecorder mensajes;
        platform::XlsxSheet s;
        // Row 0 is the heading, rows 1 to 3 are filled below, and row 4 stays blank to end the
        // load.
        s.rows.resize(5);
        for (auto& r : s.rows) r.resize(8);
        const auto fila = [&s](int f, const char* p, const char* min, const char* max) {
            s.rows[size_t(f)][0] = numero(p);
            s.rows[size_t(f)][6] = numero(min);
            s.rows[size_t(f)][7] = numero(max);
        };
        fila(1, "1001", "5", "5");
        fila(2, "1002", "6", "5");
        fila(3, "2001", "1", "3");
        testsupport::LlamadasMemoria db;
        int pasos = 0;
        Carga c = Cargar(db, s, 4, QStringLiteral("admin"), [&pasos] { ++pasos; });
        QVERIFY(c.completa && !c.fallo);
        // Rows 1 and 3 are written. Row 2, with 6 over 5, is skipped without a call and does not
        // stop the row after it.
        QCOMPARE(db.llamadas(), (QStringList{QStringLiteral("xopsetmaxmin_01"), QStringLiteral("xopsetmaxmin_01")}));
        // Both writes share one group instead of opening one each.
        QCOMPARE(db.gruposAbiertos(), 1);
        // The progress callback ran four times, although only two rows were written.
        QCOMPARE(pasos, 4);

        testsupport::LlamadasMemoria otra;
        // The very first write is refused, so nothing after it may be sent, even though row 3 is
        // valid.
        otra.responderUnaVez(QStringLiteral("xopsetmaxmin_01"), testsupport::rechazado(QStringLiteral("LA PRESENTACION NO EXISTE")));
        c = Cargar(otra, s, 4, QStringLiteral("admin"));
        // The two flags separate a load that reached the sheet's end from one cut short by a
        // refusal.
        QVERIFY(c.fallo && !c.completa);
        QCOMPARE(otra.enviadas().size(), size_t(1));
        QCOMPARE(mensajes.lastText(), QStringLiteral("LA PRESENTACION NO EXISTE"));
    }
};

// Creates an application object without a GUI, so widgets cannot be used in these tests.
QTEST_GUILESS_MAIN(tst_frmCat_AgenciasMMLogica)
#include "tst_frmCat_AgenciasMMLogica.moc"
