/*
 * Checks the decisions behind the supervisor windows without a window or a database: each test
 * gives LlamadasMemoria the answers it needs, calls one function and looks at the calls it
 * received, their parameters and the messages shown. Answers are registered by procedure name with
 * the selector as a lower-case ending, so the name in the list of calls also shows which selector
 * was chosen. Each test has its own LlamadasMemoria, while the message recorder is shared and
 * cleared before each test.
 */
#include "customers/frmcat_supervisores_logica.h"
#include "support/llamadasmemoria.h"
#include "support/messagerecorder.h"

#include <QtTest>

using namespace frmCat_SupervisoresLogica;
using testsupport::filas;
using testsupport::LlamadasMemoria;

// The supervisor windows' actions, answered from memory: which statement each sends and what it makes
// of the answer.
class tst_frmCat_SupervisoresLogica : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder mensajes;

    // Joins code and name into one text per seller, such as 900=JEFE, so a single comparison
    // covers both fields and the order.
    static QStringList codigos(const std::vector<Vendedor>& v)
    {
        QStringList c;
        for (const Vendedor& x : v) c << x.codigo + QLatin1Char('=') + x.nombre;
        return c;
    }

private slots:
    void init() { mensajes.clear(); }

    // Until a search is made the list is 'E'; after it, 'F' with the text, whatever it holds.
    void theListIsAllOrTheSearch()
    {
        LlamadasMemoria db;
        db.responder(QStringLiteral("xopgetvendedores_e"),
                     filas({QStringLiteral("IDVENDEDOR"), QStringLiteral("NOMBRE")}, {{QStringLiteral("900"), QStringLiteral("JEFE")}}));
        db.responder(QStringLiteral("xopgetvendedores_f"), filas({QStringLiteral("IDVENDEDOR"), QStringLiteral("NOMBRE")}));
        // With false the text X is ignored: the call made is the full list, and X is never
        // searched for.
        QCOMPARE(codigos(*ListarSupervisores(db, false, QStringLiteral("X"))), QStringList{QStringLiteral("900=JEFE")});
        // The apostrophe travels as a plain parameter value and comes out as O'NEIL, neither
        // doubled nor cut. A search that finds nobody gives an empty list, which is not the same
        // as a failed read.
        QVERIFY(ListarSupervisores(db, true, QStringLiteral("O'NEIL"))->empty());
        QCOMPARE(db.llamadas(), (QStringList{QStringLiteral("xopgetvendedores_e"), QStringLiteral("xopgetvendedores_f")}));
        QCOMPARE(LlamadasMemoria::parametro(*db.ultima(QStringLiteral("xopgetvendedores_f")), QStringLiteral("CONSULTA")),
                 QStringLiteral("O'NEIL"));
    }

    // A failed read leaves the list as it was: nothing to show, and the one message of the failure.
    void aFailedReadShowsNothingNew()
    {
        LlamadasMemoria db;
        db.fallar(QStringLiteral("xopgetvendedores_e"), QStringLiteral("sin servidor"));
        // A failed read gives no list at all, so the caller can tell it from an empty one and keep
        // what it shows.
        QVERIFY(!ListarSupervisores(db, false, QString()));
        QCOMPARE(mensajes.boxes.size(), 1);
        QCOMPARE(mensajes.lastText(), QStringLiteral("sin servidor"));
    }

    // A removal is done on ERROR 0 only; anything else shows ERRDESC (or the code) titled "ERROR".
    void removalsReadTheNumberConvention_data()
    {
        QTest::addColumn<db::RecordSet>("respuesta");
        QTest::addColumn<bool>("hecho");
        QTest::addColumn<QString>("mensaje");
        // Builds an answer of one row with the number and its text; a null desc becomes a database
        // NULL, which is how the case without text is made.
        const auto r = [](const char* error, const char* desc) {
            return filas({{QStringLiteral("ERROR"), db::tipo::int4}, {QStringLiteral("ERRDESC"), db::tipo::texto}},
                         {{QString::fromLatin1(error), desc ? db::ValorMemoria(QString::fromUtf8(desc)) : std::nullopt}});
        };
        QTest::newRow("done") << r("0", nullptr) << true << QString();
        QTest::newRow("refused") << r("1", "EL SUPERVISOR TIENE VENDEDORES ASIGNADOS, QUITELOS PRIMERO") << false
                                 << QStringLiteral("EL SUPERVISOR TIENE VENDEDORES ASIGNADOS, QUITELOS PRIMERO");
        // With a NULL text the message is made from the number: 3 gives "Error 3".
        QTest::newRow("refused without text") << r("3", nullptr) << false << QStringLiteral("Error 3");
        // An answer without rows is not a success either: the box appears, titled as an error but
        // with no text.
        QTest::newRow("no answer") << filas({{QStringLiteral("ERROR"), db::tipo::int4}}) << false << QString();
    }
    void removalsReadTheNumberConvention()
    {
        QFETCH(db::RecordSet, respuesta);
        QFETCH(bool, hecho);
        QFETCH(QString, mensaje);
        LlamadasMemoria db;
        // Both removals get the same answer, so one table of cases covers the two functions.
        db.responder(QStringLiteral("xopsetvendedores_g"), respuesta);
        db.responder(QStringLiteral("xopsetvendedores_h"), respuesta);
        QCOMPARE(QuitarSupervisor(db, QStringLiteral("900")), hecho);
        QCOMPARE(QuitarVendedor(db, QStringLiteral("001"), QStringLiteral("900")), hecho);
        // One box for each refused call, hence two; a success says nothing.
        QCOMPARE(mensajes.boxes.size(), hecho ? 0 : 2);
        if (!hecho) {
            QCOMPARE(mensajes.lastText(), mensaje);
            QCOMPARE(mensajes.lastTitle(), QStringLiteral("ERROR"));
        }
        const db::Statement* q = db.ultima(QStringLiteral("xopsetvendedores_h"));
        // The two codes differ, so a swap of seller and supervisor in the call would show here.
        QCOMPARE(LlamadasMemoria::parametro(*q, QStringLiteral("IDVENDEDOR")), QStringLiteral("001"));
        QCOMPARE(LlamadasMemoria::parametro(*q, QStringLiteral("IDSUPERVISOR")), QStringLiteral("900"));
    }

    // The picker's mode chooses the write: 0 makes a supervisor ('F'), 1 gives a seller ('I').
    void thePickersModeChoosesTheWrite()
    {
        LlamadasMemoria db;
        // Mode 0 has no supervisor to name, so an empty code is passed. No answer is registered
        // for either call, and the reply LlamadasMemoria gives by itself counts as success.
        QVERIFY(ElegirVendedor(db, 0, QStringLiteral("0043"), QString(), QStringLiteral("admin")));
        QVERIFY(ElegirVendedor(db, 1, QStringLiteral("0042"), QStringLiteral("900"), QStringLiteral("admin")));
        QCOMPARE(db.llamadas(), (QStringList{QStringLiteral("xopsetvendedores_f"), QStringLiteral("xopsetvendedores_i")}));
        // The parameter is left out altogether in mode 0, not sent empty.
        QVERIFY(!LlamadasMemoria::tieneParametro(db.enviadas()[0], QStringLiteral("IDSUPERVISOR")));
        QCOMPARE(LlamadasMemoria::parametro(db.enviadas()[1], QStringLiteral("IDSUPERVISOR")), QStringLiteral("900"));
    }
};

// No widget is created, so the test needs no graphical application.
QTEST_GUILESS_MAIN(tst_frmCat_SupervisoresLogica)
#include "tst_frmCat_SupervisoresLogica.moc"
