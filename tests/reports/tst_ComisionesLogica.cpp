#include "platform/xlsx.h"
#include "reports/comisiones.h"
#include "support/llamadasmemoria.h"
#include "support/messagerecorder.h"

#include <QtTest>

using namespace reports::comisiones;
using testsupport::filas;
using testsupport::LlamadasMemoria;

namespace {

const QString kCorte = QStringLiteral("xopgetcomisiones_a");
const QString kCorte2024 = QStringLiteral("xopgetcomisiones2024_1");
const QString kMeta = QStringLiteral("xopsetvendedores_01");

db::RecordSet numero(const char* columna, const char* valor)
{
    return filas({{QLatin1String(columna), db::tipo::int4}}, {{QLatin1String(valor)}});
}

platform::XlsxCell texto(const char* t)
{
    platform::XlsxCell c;
    c.kind = platform::XlsxCell::Kind::Text;
    c.text = QString::fromUtf8(t);
    return c;
}

platform::XlsxCell cifra(const char* t)
{
    platform::XlsxCell c = texto(t);
    c.kind = platform::XlsxCell::Kind::Number;
    return c;
}

}  // namespace

// The commission windows' actions from memory: making a cut under each scheme and loading goals row by
// row.
class tst_ComisionesLogica : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder mensajes;

private slots:
    void init() { mensajes.clear(); }

    // The 2024 scheme cuts in one call; the classic one lists what it would take ('S') before it cuts
    // ('N'), and says so when there is nothing, or nothing left because another workstation cut first.
    void aCutUnderEachScheme_data()
    {
        QTest::addColumn<bool>("esquema2024");
        QTest::addColumn<int>("lista");       // rows 'S' answers (-1: the 2024 scheme)
        QTest::addColumn<int>("hecho");       // rows the cut answers
        QTest::addColumn<int>("corte");
        QTest::addColumn<QStringList>("retornos");
        QTest::newRow("2024") << true << -1 << 1 << 31 << QStringList{};
        QTest::newRow("2024, nothing to cut") << true << -1 << 0 << 0 << QStringList{};
        QTest::newRow("classic") << false << 3 << 1 << 12 << QStringList{"S", "N"};
        QTest::newRow("classic, nothing to cut") << false << 0 << 1 << 0 << QStringList{"S"};
        QTest::newRow("classic, taken meanwhile") << false << 3 << 0 << 0 << QStringList{"S", "N"};
    }

    void aCutUnderEachScheme()
    {
        QFETCH(bool, esquema2024);
        QFETCH(int, lista);
        QFETCH(int, hecho);
        QFETCH(int, corte);
        QFETCH(QStringList, retornos);
        LlamadasMemoria db;
        std::vector<std::vector<db::ValorMemoria>> filasLista(std::max(lista, 0), {QStringLiteral("F-1")});
        db.responderUnaVez(kCorte, filas({QStringLiteral("FACTURA")}, filasLista));
        db.responderUnaVez(kCorte, hecho ? numero("CORTE", "12") : filas({{QStringLiteral("CORTE"), db::tipo::int4}}));
        db.responder(kCorte2024, hecho ? numero("CORTE_VENTAS", "31") : filas({{QStringLiteral("CORTE_VENTAS"), db::tipo::int4}}));
        const auto c = Cortar(db, esquema2024, QStringLiteral("2025-03-31"), QStringLiteral("001"), QStringLiteral("admin"),
                              QStringLiteral("Q    "));
        QCOMPARE(c.value_or(0), corte);
        QCOMPARE(mensajes.lastText(), corte ? QString() : QStringLiteral("NO HAY FACTURAS PENDIENTES DE PAGO"));
        QStringList enviados;
        for (const db::Statement& s : db.enviadas())
            if (s.functionName() == kCorte) enviados << LlamadasMemoria::parametro(s, QStringLiteral("RETORNA"));
        QCOMPARE(enviados, retornos);
        QCOMPARE(bool(db.ultima(kCorte2024)), esquema2024);
        if (esquema2024) QCOMPARE(LlamadasMemoria::parametro(*db.ultima(kCorte2024), QStringLiteral("IDMONEDA")), QStringLiteral("Q    "));
    }

    // Goals go row by row on one session until the first empty A: a goal that is no number is refused
    // here, the server's refusal comes back as its text, and a failed statement ends the load with the
    // rows before it marked.
    void goalsAreLoadedRowByRow()
    {
        platform::XlsxSheet hoja;
        hoja.rows = {{texto("VENDEDOR"), texto("META")},
                     {texto("001"), cifra("15000")},
                     {texto("002"), texto("MUCHO")},
                     {texto("999"), cifra("100")},
                     {texto("003"), cifra("2000.5")},
                     {platform::XlsxCell{}, cifra("1")},
                     {texto("004"), cifra("1")}};
        LlamadasMemoria db;
        db.responderUnaVez(kMeta, filas({QStringLiteral("Error")}, {{QString()}}));
        db.responderUnaVez(kMeta, filas({QStringLiteral("Error")}, {{QStringLiteral("EL VENDEDOR 999 NO EXISTE")}}));
        db.responderUnaVez(kMeta, filas({QStringLiteral("Error")}, {{QString()}}));
        QStringList marcas;
        const auto marcar = [&marcas](int fila, const QString& rechazo) { marcas << QString::number(fila) + QLatin1Char(' ') + rechazo; };
        Carga c = CargarMetas(db, hoja, 1, 99999, QStringLiteral("3"), QStringLiteral("2025"), QStringLiteral("GENERAL"),
                              QStringLiteral("admin"), marcar);
        QVERIFY(c.completa);
        QVERIFY(c.errores);
        QCOMPARE(c.fila, 5);
        QCOMPARE(marcas, (QStringList{"1 ", "2 LA META NO ES UN NUMERO VALIDO", "3 EL VENDEDOR 999 NO EXISTE", "4 "}));
        QCOMPARE(db.gruposAbiertos(), 1);
        QCOMPARE(db.llamadas().size(), 3);
        QCOMPARE(LlamadasMemoria::parametro(*db.ultima(kMeta), QStringLiteral("Meta")), QStringLiteral("2000.5"));

        // The third row's statement fails: the two before it stay marked, the load is not complete.
        LlamadasMemoria caida;
        caida.responderUnaVez(kMeta, filas({QStringLiteral("Error")}, {{QString()}}));
        caida.responderUnaVez(kMeta, filas({QStringLiteral("Error")}, {{QString()}}));
        marcas.clear();
        c = CargarMetas(caida, hoja, 1, 99999, QStringLiteral("3"), QStringLiteral("2025"), QStringLiteral("GENERAL"), QStringLiteral("admin"),
                        [&](int fila, const QString& rechazo) {
                            marcar(fila, rechazo);
                            if (fila == 2) caida.fallar(kMeta, QStringLiteral("se perdio la conexion"));
                        });
        QVERIFY(!c.completa);
        QCOMPARE(marcas, (QStringList{"1 ", "2 LA META NO ES UN NUMERO VALIDO"}));
        QCOMPARE(mensajes.lastText(), QStringLiteral("se perdio la conexion"));
    }
};

QTEST_GUILESS_MAIN(tst_ComisionesLogica)
#include "tst_ComisionesLogica.moc"
