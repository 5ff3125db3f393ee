#include "customers/frmcat_backoffice_logica.h"
#include "support/llamadasmemoria.h"
#include "support/messagerecorder.h"

#include <QtTest>

using namespace frmCat_BackOfficeLogica;
using testsupport::LlamadasMemoria;

// The back-office windows' actions, answered from memory.
class tst_frmCat_BackOfficeLogica : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder mensajes;

private slots:
    void init() { mensajes.clear(); }

    // The seller chosen in the look-up is written for the user by the window itself: the user, the
    // seller and who acts, as text; a refusal is shown and keeps the look-up open.
    void theChosenSellerJoinsTheUser()
    {
        LlamadasMemoria db;
        QVERIFY(Agregar(db, QStringLiteral("super1"), QStringLiteral("002"), QStringLiteral("admin")));
        const db::Statement* s = db.ultima(QStringLiteral("xopsetvendedores_03"));
        QVERIFY(s);
        QCOMPARE(LlamadasMemoria::parametro(*s, QStringLiteral("IdBo")), QStringLiteral("super1"));
        QCOMPARE(LlamadasMemoria::parametro(*s, QStringLiteral("IdVendedor")), QStringLiteral("002"));
        QCOMPARE(LlamadasMemoria::parametro(*s, QStringLiteral("IdUsuario")), QStringLiteral("admin"));
        QVERIFY(mensajes.boxes.isEmpty());

        db.responder(QStringLiteral("xopsetvendedores_03"), testsupport::rechazado(QStringLiteral("EL VENDEDOR YA ESTA ASIGNADO")));
        QVERIFY(!Agregar(db, QStringLiteral("super1"), QStringLiteral("002"), QStringLiteral("admin")));
        QCOMPARE(mensajes.lastText(), QStringLiteral("EL VENDEDOR YA ESTA ASIGNADO"));
    }

    // A removal asks with the code and the name; "No" sends nothing, "Yes" writes and reloads even when
    // the server refuses (its reason is shown).
    void removalsAskFirst_data()
    {
        QTest::addColumn<bool>("vendedor");
        QTest::newRow("back-office user") << false;
        QTest::newRow("seller of a user") << true;
    }
    void removalsAskFirst()
    {
        QFETCH(bool, vendedor);
        const Fila fila{QStringLiteral("002"), QStringLiteral("VENDEDOR DOS")};
        const QString funcion = vendedor ? QStringLiteral("xopsetvendedores_04") : QStringLiteral("xopsetvendedores_05");
        const auto quitar = [&](LlamadasMemoria& db) {
            return vendedor ? EliminarVendedor(db, fila, QStringLiteral("super1"), QStringLiteral("admin"))
                            : EliminarUsuario(db, fila, QStringLiteral("admin"));
        };
        LlamadasMemoria db;
        mensajes.answer(ui::Answer::No);
        QVERIFY(!quitar(db));
        QVERIFY(db.enviadas().empty());
        QCOMPARE(mensajes.lastTitle(), QStringLiteral("Eliminar?"));
        QCOMPARE(mensajes.lastText(), vendedor ? QStringLiteral("Desea eliminar el vendedor: 002 - VENDEDOR DOS del Back Office Seleccionado?")
                                               : QStringLiteral("Desea eliminar el Back Office: 002 - VENDEDOR DOS"));

        db.responder(funcion, testsupport::rechazado(QStringLiteral("NO POSEE ACCESO")));
        mensajes.answer(ui::Answer::Yes);
        QVERIFY(quitar(db));
        QCOMPARE(db.llamadas(), QStringList{funcion});
        QCOMPARE(mensajes.lastText(), QStringLiteral("NO POSEE ACCESO"));
    }
};

QTEST_GUILESS_MAIN(tst_frmCat_BackOfficeLogica)
#include "tst_frmCat_BackOfficeLogica.moc"
