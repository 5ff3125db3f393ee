/*
 * Checks how a price-list header is validated, saved and read back, with an in-memory database in
 * place of the server. GrabarLista is given a header and a new-or-existing flag, and the tests
 * look at its result, the statements it sent and the last message. LeerLista is fed a prepared row
 * and its decoded flags and audit texts are compared. Replies have to be registered before the
 * call that consumes them.
 */
#include "catalog/frmcat_listaspreciosdata_logica.h"
#include "support/llamadasmemoria.h"
#include "support/messagerecorder.h"

#include <QtTest>

using namespace frmCat_ListasPreciosDataLogica;
using testsupport::filas;
using testsupport::LlamadasMemoria;

// The price-list header form, answered from memory: what its checks let through, and what a new and
// an existing list send.
class tst_frmCat_ListasPreciosDataLogica : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder mensajes;

    // A header that passes the checks, for tests to spoil one field at a time. The activa and
    // online members keep their defaults, and the save test relies on that when it expects Estado
    // "A" and OnLine "0".
    static Encabezado lista()
    {
        Encabezado e;
        e.descripcion = QStringLiteral("MAYORISTAS");
        e.moneda = QStringLiteral("Q");
        e.todos = true;
        e.iva = true;
        return e;
    }

private slots:
    void init()
    {
        mensajes.clear();
        mensajes.answers.clear();
    }

    // The currency is checked before the description; a description needs four letters once trimmed.
    // A refused check sends nothing.
    void theChecksStopAtTheFirstFault_data()
    {
        QTest::addColumn<QString>("descripcion");
        QTest::addColumn<QString>("moneda");
        QTest::addColumn<QString>("aviso");
        // Both fields are wrong here: the currency is blank and "AB" is too short. Getting the
        // currency message is what proves the order of the checks.
        QTest::newRow("no currency") << "AB" << "  " << "Debe seleccionar una moneda";
        QTest::newRow("three letters") << "ABC" << "Q" << "La descripcion debe ser mayor a 3 caracteres";
        // Six characters as typed but two once trimmed, so a check on the raw length would wrongly
        // accept it.
        QTest::newRow("padded to four") << "  AB  " << "Q" << "La descripcion debe ser mayor a 3 caracteres";
        QTest::newRow("four letters") << "ABCD" << "Q" << "";
    }
    void theChecksStopAtTheFirstFault()
    {
        QFETCH(QString, descripcion);
        QFETCH(QString, moneda);
        QFETCH(QString, aviso);
        Encabezado e = lista();
        e.descripcion = descripcion;
        e.moneda = moneda;
        LlamadasMemoria db;
        // The server would accept the save, so a false result in a faulty row can come from the
        // checks alone.
        db.responder(QStringLiteral("xopsetlistasprecios_01"), testsupport::aceptado());
        // An empty aviso doubles as the expected success: "ABCD" with "Q" must return true and
        // send one statement, the other rows return false and send none.
        QCOMPARE(GrabarLista(db, true, 0, e, QStringLiteral("admin")), aviso.isEmpty());
        QCOMPARE(db.llamadas().size(), aviso.isEmpty() ? 1 : 0);
        QCOMPARE(mensajes.lastText(), aviso);
    }

    // A new list is '01' without a number; an existing one '02' with it. A refusal is shown.
    void newAndExistingListsSendTheirOption()
    {
        LlamadasMemoria db;
        db.responder(QStringLiteral("xopsetlistasprecios_01"), testsupport::aceptado());
        db.responder(QStringLiteral("xopsetlistasprecios_02"), testsupport::rechazado(QStringLiteral("LA LISTA YA EXISTE")));
        QVERIFY(GrabarLista(db, true, 0, lista(), QStringLiteral("admin")));
        // Taken as a copy, so the checks below do not depend on the list of sent statements
        // staying as it is.
        const db::Statement nueva = db.enviadas().back();
        QCOMPARE(db.llamadas(), QStringList{QStringLiteral("xopsetlistasprecios_01")});
        // The number passed for a new list is 0, and the parameter must be left out altogether,
        // not sent as 0.
        QVERIFY(!LlamadasMemoria::tieneParametro(nueva, QStringLiteral("IdListaPrecios")));
        QCOMPARE(LlamadasMemoria::parametro(nueva, QStringLiteral("Todos")), QStringLiteral("S"));
        QCOMPARE(LlamadasMemoria::parametro(nueva, QStringLiteral("Estado")), QStringLiteral("A"));
        QCOMPARE(LlamadasMemoria::parametro(nueva, QStringLiteral("OnLine")), QStringLiteral("0"));
        QCOMPARE(LlamadasMemoria::parametro(nueva, QStringLiteral("IVAlp")), QStringLiteral("1"));

        QVERIFY(!GrabarLista(db, false, 8, lista(), QStringLiteral("admin")));
        QCOMPARE(db.llamadas().last(), QStringLiteral("xopsetlistasprecios_02"));
        QCOMPARE(LlamadasMemoria::parametro(db.enviadas().back(), QStringLiteral("IdListaPrecios")), QStringLiteral("8"));
        // The refusal text comes from the prepared reply, so this shows the server's own reason
        // reaching the user.
        QCOMPARE(mensajes.lastText(), QStringLiteral("LA LISTA YA EXISTE"));
    }

    // A stored list: its flags from their letters and numbers, an audit line without a date is the user alone.
    void aStoredListIsReadBack()
    {
        LlamadasMemoria db;
        QVERIFY(!LeerLista(db, 8));   // no row: nothing to show
        db.responder(QStringLiteral("xopgetlistasprecios_01"),
                     filas({{QStringLiteral("Descripcion"), db::tipo::texto},
                            {QStringLiteral("IdMoneda"), db::tipo::texto},
                            {QStringLiteral("Estado"), db::tipo::texto},
                            {QStringLiteral("Todos"), db::tipo::texto},
                            {QStringLiteral("Online"), db::tipo::int4},
                            {QStringLiteral("IVA"), db::tipo::int4},
                            {QStringLiteral("IdUsuarioCrea"), db::tipo::texto},
                            {QStringLiteral("FechaCrea"), db::tipo::timestamp},
                            {QStringLiteral("IdUsuarioModifica"), db::tipo::texto},
                            {QStringLiteral("FechaModifica"), db::tipo::timestamp}},
                           {{QStringLiteral("MAYORISTAS"), QStringLiteral("Q"), QStringLiteral("I"), QStringLiteral("N"),
                             QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("admin"), QStringLiteral("2026-03-05 14:07:09"),
                             QStringLiteral("ventas"), std::nullopt}}));
        const auto r = LeerLista(db, 8);
        QVERIFY(r);
        QVERIFY(!r->e.activa);
        QVERIFY(!r->e.todos);
        QVERIFY(r->e.online);
        QVERIFY(!r->e.iva);
        // The user is followed by two spaces and the date with its day first: 2026-03-05 starts as
        // "05-". The rest of the date text is left unchecked.
        QVERIFY(r->generado.startsWith(QStringLiteral("admin  05-")));
        // FechaModifica is null in the row, so no separator or blank date may trail the user.
        QCOMPARE(r->modificado, QStringLiteral("ventas"));
    }
};

QTEST_GUILESS_MAIN(tst_frmCat_ListasPreciosDataLogica)
#include "tst_frmCat_ListasPreciosDataLogica.moc"
