#include "orders/frmmov_autorizaciones_logica.h"
#include "support/llamadasmemoria.h"
#include "support/messagerecorder.h"

#include <QtTest>

using namespace AutorizacionesLogica;
using testsupport::filas;
using testsupport::LlamadasMemoria;

namespace {

db::RecordSet respuesta(const char* error, const char* desc = "")
{
    return filas({{QStringLiteral("ERROR"), db::tipo::int4}, {QStringLiteral("ERRDESC"), db::tipo::texto}},
                 {{QLatin1String(error), QString::fromUtf8(desc)}});
}

}  // namespace

// What the approval views compute from a line as the server sends it, without a window.
class tst_AutorizacionesLogica : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder mensajes;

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

    // Each decision asks the right again first; ERROR 0 is done (its fixed message, the view closes), any
    // other answer shows ERRDESC and the view stays. Approving prices shows the server's text under
    // "Info" as it comes.
    void decisionsAskTheRightFirst_data()
    {
        QTest::addColumn<QString>("decision");
        QTest::addColumn<bool>("permiso");
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("cierra");
        QTest::addColumn<QString>("aviso");
        const QString refusal = QStringLiteral("EL PEDIDO PV-7 CAMBIO DESPUES DE CONSULTARLO");
        QTest::newRow("prices approved") << "F" << true << "0" << true << "Info: Autorizacion girada exitosamente";
        QTest::newRow("prices approved too late") << "F" << true << "1" << false << "Info: " + refusal;
        QTest::newRow("prices refused") << "H" << true << "0" << true << "Denegado: Denegacion girada exitosamente";
        QTest::newRow("prices refused too late") << "H" << true << "1" << false << "Error: " + refusal;
        QTest::newRow("credit approved") << "G" << true << "0" << true << "Autorizado: Autorizacion girada exitosamente";
        QTest::newRow("credit refused too late") << "I" << true << "1" << false << "Error: " + refusal;
        QTest::newRow("the right was lost") << "G" << false << "0" << false
                                            << "ERROR: NO POSEE ACCESO A ESTA OPCION [VM2], CONSULTE CON EL ADMINISTRADOR DEL SISTEMA";
    }

    void decisionsAskTheRightFirst()
    {
        QFETCH(QString, decision);
        QFETCH(bool, permiso);
        QFETCH(QString, error);
        QFETCH(bool, cierra);
        QFETCH(QString, aviso);
        mensajes.clear();
        LlamadasMemoria db;
        db.responder(QStringLiteral("xoppermisos"), respuesta(permiso ? "1" : "0"));
        const QString funcion = QStringLiteral("xopsetpedidos_") + decision.toLower();
        db.responder(funcion, respuesta(error.toLatin1().constData(), "EL PEDIDO PV-7 CAMBIO DESPUES DE CONSULTARLO"));
        const QString pv = QStringLiteral("PV"), sello = QStringLiteral("2026-12-10 10:30:00");
        bool hecho = false;
        if (decision == u"F") hecho = AutorizarPrecios(db, pv, 7, QStringLiteral("super2"), sello);
        if (decision == u"H") hecho = RechazarPrecios(db, pv, 7, QStringLiteral("super2"));
        if (decision == u"G" || decision == u"I") hecho = DecidirCredito(db, decision == u"G", pv, 7, QStringLiteral("super2"), sello);
        QCOMPARE(hecho, cierra);
        QCOMPARE(mensajes.boxes.size(), 1);
        QCOMPARE(mensajes.lastTitle() + QStringLiteral(": ") + mensajes.lastText(), aviso);
        QCOMPARE(db.llamadas().first(), QStringLiteral("xoppermisos"));
        QCOMPARE(bool(db.ultima(funcion)), permiso);
        // Only an approval sends back the stamp the header was read with.
        if (permiso)
            QCOMPARE(LlamadasMemoria::tieneParametro(*db.ultima(funcion), QStringLiteral("MODIFICADO")), decision == u"F" || decision == u"G");
    }

    // A view of an order the server cannot show: its text under "ERROR", and the view closes.
    void aViewOfAnOrderTheServerCannotShowCloses()
    {
        mensajes.clear();
        LlamadasMemoria db;
        db.responder(QStringLiteral("xopgetpedidos_f"), respuesta("0", "EL PEDIDO PV-70 NO EXISTE"));
        const auto l = LeerVista(db, QStringLiteral("F"), QStringLiteral("PV"), 70);
        QVERIFY(l && l->cerrar);
        QCOMPARE(mensajes.lastTitle() + QStringLiteral(": ") + mensajes.lastText(), QStringLiteral("ERROR: EL PEDIDO PV-70 NO EXISTE"));
        db.fallar(QStringLiteral("xopgetpedidos_i"), QStringLiteral("sin servidor"));
        QVERIFY(!LeerVista(db, QStringLiteral("I"), QStringLiteral("PV"), 70));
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
