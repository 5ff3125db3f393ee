#include "orders/frmmov_autorizaciones_logica.h"

#include <QtTest>

using namespace AutorizacionesLogica;

// What the approval views compute from a line as the server sends it, without a window.
class tst_AutorizacionesLogica : public QObject {
    Q_OBJECT

    static base::Decimal d(const char* t) { return *base::Decimal::leer(QString::fromLatin1(t)); }
    static LineaPrecio linea(const char* precio, const char* final, const char* minimo = "0", const char* costo = "0")
    {
        LineaPrecio l;
        l.codigo = QStringLiteral("A001");
        l.cantidad = 1;
        l.precio = d(precio);
        l.final = d(final);
        l.minimo = d(minimo);
        l.costo = d(costo);
        return l;
    }

private slots:
    void theDiscountPercentRoundsHalvesToEven_data()
    {
        QTest::addColumn<QString>("precio");
        QTest::addColumn<QString>("final");
        QTest::addColumn<QString>("porcentaje");
        QTest::newRow("12.5 is 12") << "100" << "87.5" << "12.00";
        QTest::newRow("13.5 is 14") << "100" << "86.5" << "14.00";
        QTest::newRow("a third") << "15" << "10" << "33.00";
        QTest::newRow("above the list price") << "20" << "25" << "-25.00";
        QTest::newRow("no system price") << "0" << "5" << "N/A";
    }

    void theDiscountPercentRoundsHalvesToEven()
    {
        QFETCH(QString, precio);
        QFETCH(QString, final);
        QFETCH(QString, porcentaje);
        QCOMPARE(Textos(linea(qPrintable(precio), qPrintable(final)))[7], porcentaje);
    }

    void aLineIsColouredByCostThenMinimum_data()
    {
        QTest::addColumn<QString>("final");
        QTest::addColumn<QColor>("color");
        QTest::newRow("at the cost") << "10" << kRojo;
        QTest::newRow("below cost and minimum") << "9" << kRojo;
        QTest::newRow("between cost and minimum") << "12" << kAzul;
        QTest::newRow("at the minimum") << "13.5" << QColor();
        QTest::newRow("above the minimum") << "15" << QColor();
    }

    void aLineIsColouredByCostThenMinimum()
    {
        QFETCH(QString, final);
        QFETCH(QColor, color);
        QCOMPARE(Color(linea("15", qPrintable(final), "13.5", "10")), color);
    }

    void theColumnsOfALine()
    {
        LineaPrecio l = linea("1500", "1300", "1350", "1040");
        l.cantidad = d("2.5");
        l.impuesto = d("139.285714");
        QCOMPARE(Textos(l), (QStringList{"A001", "", "", "2.50", "1,500.00", "139.29", "200.00", "13.00", "1,300.00", "1,350.00",
                                         "1,040.00", "260.00", Textos(l).last()}));
        // The margin is taken on the final price, as a percentage with up to two decimals.
        QVERIFY2(Textos(l).last().startsWith(QLatin1String("20")) && Textos(l).last().endsWith(QLatin1Char('%')), qPrintable(Textos(l).last()));
        QCOMPARE(Textos(linea("15", "0", "13.5", "10")).last(), QStringLiteral("N/A"));
        QCOMPARE(Textos(linea("15", "0", "13.5", "10"))[11], QStringLiteral("-10.00"));
    }

    void theKeysAndCaptions()
    {
        QCOMPARE(ClaveNotas(QStringLiteral("A "), 1523), QStringLiteral("A-1523"));
        QCOMPARE(TituloPendientes(QStringLiteral("00362"), QStringLiteral("SUPERMERCADO HOLGADO")), QStringLiteral("[00362] - [SUPERMERCADO HOLGADO]"));
        const QDateTime t(QDate(2026, 12, 10), QTime(15, 4, 5));
        QCOMPARE(Fecha(t), QStringLiteral("10-dic-2026"));
        QCOMPARE(FechaHora(t), QStringLiteral("10-dic-2026  03:04:05 PM"));
        QCOMPARE(FechaHora(QDateTime()), QString());
    }

    void theStatementsTheViewsSend()
    {
        QCOMPARE(LineasPrecio(QStringLiteral("S"), QStringLiteral("PV"), 7).selector(), QStringLiteral("10"));
        QCOMPARE(LineasPrecio(QStringLiteral("N"), QStringLiteral("PV"), 7).selector(), QStringLiteral("G"));
        QCOMPARE(LineasPrecio(QString(), QStringLiteral("PV"), 7).selector(), QStringLiteral("G"));
    }
};

QTEST_APPLESS_MAIN(tst_AutorizacionesLogica)
#include "tst_AutorizacionesLogica.moc"
