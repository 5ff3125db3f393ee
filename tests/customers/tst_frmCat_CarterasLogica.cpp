#include "customers/frmcat_carteras_logica.h"
#include "support/llamadasmemoria.h"
#include "support/messagerecorder.h"

#include <QtTest>

using namespace frmCat_CarterasLogica;
using testsupport::LlamadasMemoria;

// The portfolio's re-assignment and additional sellers, answered from memory.
class tst_frmCat_CarterasLogica : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder mensajes;

    static FilaCartera fila(const char* codigo, const char* nombre, bool marcada)
    {
        FilaCartera c;
        c.idCliente = QLatin1String(codigo);
        c.cliente = QLatin1String(nombre);
        c.marcada = marcada;
        return c;
    }

private slots:
    void init() { mensajes.clear(); }

    // Only ticked rows go, top to bottom, one statement each; a failed call and a refusal both keep
    // their row's seller and are told together at the end.
    void onlyTickedRowsMoveAndRefusalsAreToldAtTheEnd()
    {
        LlamadasMemoria db;
        db.responderUnaVez(QStringLiteral("xopsetvendedores_06"), testsupport::aceptado());
        db.responderUnaVez(QStringLiteral("xopsetvendedores_06"), testsupport::rechazado(QStringLiteral("EL CLIENTE NO EXISTE")));
        db.responderUnaVez(QStringLiteral("xopsetvendedores_06"), testsupport::aceptado());
        const std::vector<FilaCartera> filas{fila("00541", "UNO", true), fila("00542", "DOS", false), fila("00543", "TRES", true),
                                             fila("00544", "CUATRO", true)};
        const std::vector<int> hechas = Reasignar(db, filas, QStringLiteral("001"), QStringLiteral("admin"));
        QCOMPARE(hechas, (std::vector<int>{0, 3}));
        QStringList clientes;
        for (const db::Statement& s : db.enviadas()) clientes << LlamadasMemoria::parametro(s, QStringLiteral("IdCliente"));
        QCOMPARE(clientes, (QStringList{"00541", "00543", "00544"}));
        QCOMPARE(mensajes.boxes.size(), 1);
        QCOMPARE(mensajes.lastText(), QStringLiteral("No se reasignaron los clientes:\n00543 - TRES: EL CLIENTE NO EXISTE"));

        // A call that fails shows its own message and is listed without a reason.
        LlamadasMemoria caida;
        caida.fallar(QStringLiteral("xopsetvendedores_06"), QStringLiteral("sin servidor"));
        mensajes.clear();
        QVERIFY(Reasignar(caida, {fila("00541", "UNO", true)}, QStringLiteral("001"), QStringLiteral("admin")).empty());
        QCOMPARE(mensajes.boxes.size(), 2);
        QCOMPARE(mensajes.lastText(), QStringLiteral("No se reasignaron los clientes:\n00541 - UNO"));
    }

    // The seller chosen in the look-up joins the customer ('07'); a removal asks first and its answer is
    // not read.
    void additionalSellers()
    {
        LlamadasMemoria db;
        db.responder(QStringLiteral("xopsetvendedores_07"), testsupport::rechazado(QStringLiteral("EL VENDEDOR YA ES ADICIONAL")));
        QVERIFY(!Agregar(db, QStringLiteral("00542"), QStringLiteral("0042"), QStringLiteral("admin")));
        QCOMPARE(mensajes.lastText(), QStringLiteral("EL VENDEDOR YA ES ADICIONAL"));
        QCOMPARE(LlamadasMemoria::parametro(*db.ultima(QStringLiteral("xopsetvendedores_07")), QStringLiteral("IdCliente")), QStringLiteral("00542"));

        db.olvidar();
        mensajes.answer(ui::Answer::No);
        QVERIFY(!Quitar(db, {QStringLiteral("0042"), QStringLiteral("CEROS")}, QStringLiteral("00542"), QStringLiteral("admin")));
        QVERIFY(db.enviadas().empty());
        db.responder(QStringLiteral("xopsetvendedores_08"), testsupport::rechazado(QStringLiteral("NO")));
        mensajes.clear();
        QVERIFY(Quitar(db, {QStringLiteral("0042"), QStringLiteral("CEROS")}, QStringLiteral("00542"), QStringLiteral("admin")));
        QCOMPARE(db.llamadas(), QStringList{QStringLiteral("xopsetvendedores_08")});
        QCOMPARE(mensajes.boxes.size(), 1);
    }
};

QTEST_GUILESS_MAIN(tst_frmCat_CarterasLogica)
#include "tst_frmCat_CarterasLogica.moc"
