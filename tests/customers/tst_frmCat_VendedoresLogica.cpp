#include "customers/frmcat_vendedores_logica.h"
#include "support/llamadasmemoria.h"
#include "support/messagerecorder.h"

#include <QtTest>

using namespace frmCat_VendedoresLogica;
using testsupport::filas;
using testsupport::LlamadasMemoria;

// The seller windows' actions, answered from memory: the number convention of the seller's calls and
// the text convention of the commission rates.
class tst_frmCat_VendedoresLogica : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder mensajes;

    static db::RecordSet respuesta(const char* error, const char* desc)
    {
        return filas({{QStringLiteral("ERROR"), db::tipo::int4}, {QStringLiteral("ERRDESC"), db::tipo::texto}},
                     {{QString::fromLatin1(error), desc ? db::ValorMemoria(QString::fromUtf8(desc)) : std::nullopt}});
    }

private slots:
    void init() { mensajes.clear(); }

    // Deleting and saving a seller are done on ERROR 0 only; anything else shows ERRDESC (the save, the
    // code when there is none) titled "ERROR" and leaves the list or the window as it was.
    void sellersReadTheNumberConvention_data()
    {
        QTest::addColumn<db::RecordSet>("rs");
        QTest::addColumn<bool>("hecho");
        QTest::addColumn<QString>("quitar");
        QTest::addColumn<QString>("guardar");
        QTest::newRow("done") << respuesta("0", nullptr) << true << QString() << QString();
        QTest::newRow("refused") << respuesta("1", "EL VENDEDOR TIENE CLIENTES ASIGNADOS") << false
                                 << QStringLiteral("EL VENDEDOR TIENE CLIENTES ASIGNADOS") << QStringLiteral("EL VENDEDOR TIENE CLIENTES ASIGNADOS");
        QTest::newRow("refused without text") << respuesta("2", nullptr) << false << QString() << QStringLiteral("Error 2");
    }
    void sellersReadTheNumberConvention()
    {
        QFETCH(db::RecordSet, rs);
        QFETCH(bool, hecho);
        QFETCH(QString, quitar);
        QFETCH(QString, guardar);
        LlamadasMemoria db;
        db.responder(QStringLiteral("xopsetvendedores_e"), rs);
        db.responder(QStringLiteral("xopsetvendedores_b"), rs);
        QCOMPARE(Quitar(db, QStringLiteral("001")), hecho);
        if (!hecho) {
            QCOMPARE(mensajes.lastText(), quitar);
            QCOMPARE(mensajes.lastTitle(), QStringLiteral("ERROR"));
        }
        Vendedor v;
        v.idVendedor = QStringLiteral("001");
        v.nombre = QStringLiteral("VENDEDOR UNO");
        QCOMPARE(Guardar(db, false, v), hecho);
        if (!hecho) QCOMPARE(mensajes.lastText(), guardar);
    }

    // The record's checks stop the save before anything is sent.
    void aSaveChecksBeforeSending()
    {
        LlamadasMemoria db;
        Vendedor v;
        v.idVendedor = QStringLiteral("0077X");
        v.nombre = QStringLiteral("ABCDEF");
        QVERIFY(!Guardar(db, true, v));
        QVERIFY(db.enviadas().empty());
        QCOMPARE(mensajes.lastText(), QStringLiteral("INGRESE UN NOMBRE VALIDO"));
        QCOMPARE(mensajes.lastTitle(), QStringLiteral("ERROR"));
    }

    // A rate's refusal is a text (Error), shown titled "Error" with the critical icon; a rate of 0 is
    // never sent.
    void aRateReadsTheTextConvention()
    {
        LlamadasMemoria db;
        const CambioComision cero{QDate(2025, 3, 1), QDate(2025, 3, 31), QStringLiteral("0.00"), QString()};
        QVERIFY(!GuardarComision(db, true, 0, QStringLiteral("001"), cero, QStringLiteral("admin")));
        QVERIFY(db.enviadas().empty());
        QCOMPARE(mensajes.lastText(), QStringLiteral("La Comision debe ser Mayor a CERO"));
        db.responder(QStringLiteral("xopsetvendedores_j"), testsupport::rechazado(QStringLiteral("EL RANGO SE TRASLAPA")));
        const CambioComision tasa{QDate(2025, 3, 1), QDate(2025, 3, 31), QStringLiteral("4.25"), QString()};
        QVERIFY(!GuardarComision(db, true, 0, QStringLiteral("001"), tasa, QStringLiteral("admin")));
        QCOMPARE(mensajes.lastText(), QStringLiteral("EL RANGO SE TRASLAPA"));
        QCOMPARE(mensajes.lastTitle(), QStringLiteral("Error"));
        QCOMPARE(mensajes.boxes.last().icon, ui::Icon::Critical);
        db.responder(QStringLiteral("xopsetvendedores_j"), testsupport::aceptado());
        QVERIFY(GuardarComision(db, true, 0, QStringLiteral("001"), tasa, QStringLiteral("admin")));
    }
};

QTEST_GUILESS_MAIN(tst_frmCat_VendedoresLogica)
#include "tst_frmCat_VendedoresLogica.moc"
