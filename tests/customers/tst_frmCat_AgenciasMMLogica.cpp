#include "customers/frmcat_agenciasmm_logica.h"

#include <QtTest>

using namespace maxmin;

Q_DECLARE_METATYPE(platform::XlsxSheet)

class tst_frmCat_AgenciasMMLogica : public QObject {
    Q_OBJECT

    static platform::XlsxCell numero(const char* n)
    {
        platform::XlsxCell c;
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
        QCOMPARE(RevisarFechas(std::nullopt, std::nullopt).control, QStringLiteral("FechaInicial"));
        QCOMPARE(RevisarFechas(d, std::nullopt).mensaje, QStringLiteral("Error en Fecha Final"));
        QCOMPARE(RevisarFechas(d, d.addDays(-1)).mensaje, QStringLiteral("La fecha final debe ser mayor a la inicial"));
        QVERIFY(RevisarFechas(d, d).ok());
        QVERIFY(RevisarPeriodos(12).isEmpty());
        QCOMPARE(RevisarPeriodos(13), QStringLiteral("El maximo de peridos posibles de calcular es de 12, cambie su rango de fechas"));
    }

    void theProgressMarkerSwingsEveryTenSteps()
    {
        QStringList vuelta;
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
        const int grabar = int(FilaCarga::Accion::Grabar), saltar = int(FilaCarga::Accion::Saltar), fin = int(FilaCarga::Accion::Fin);
        QTest::newRow("5 and 5") << hoja(numero("1001"), numero("5"), numero("5")) << grabar << "5" << "5";
        QTest::newRow("6 and 5") << hoja(numero("1001"), numero("6"), numero("5")) << saltar << "6" << "5";
        QTest::newRow("0 and 3") << hoja(numero("1001"), numero("0"), numero("3")) << saltar << "0" << "3";
        QTest::newRow("max 0") << hoja(numero("1001"), numero("2"), platform::XlsxCell{}) << saltar << "2" << "0";
        QTest::newRow("thousands in text") << hoja(texto("1001"), texto("1,234.5"), texto("2,000")) << grabar << "1234.5" << "2000";
        QTest::newRow("a user's name as maximum") << hoja(numero("1001"), numero("4"), texto("admin")) << saltar << "4" << "0";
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
        if (f.accion == FilaCarga::Accion::Fin) return;
        QCOMPARE(f.presentacion, 1001);
        QCOMPARE(f.minimo, *base::Decimal::leer(minimo));
        QCOMPARE(f.maximo, *base::Decimal::leer(maximo));
    }
};

QTEST_APPLESS_MAIN(tst_frmCat_AgenciasMMLogica)
#include "tst_frmCat_AgenciasMMLogica.moc"
