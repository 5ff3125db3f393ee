#include "catalog/frmcat_listaspreciocon_logica.h"
#include "support/llamadasmemoria.h"
#include "support/messagerecorder.h"

#include <QtTest>

using namespace frmCat_ListasPreciosConLogica;
using testsupport::filas;
using testsupport::LlamadasMemoria;

// QTest::addColumn and QFETCH carry values by meta type, so the enum must be declared as one to
// serve as a data column.
Q_DECLARE_METATYPE(frmCat_ListasPreciosConLogica::Accion)

namespace {

// Builds the one-row reply of a rights query. The column is called Error, yet "1" in it means the
// right is granted and "0" that it is refused.
db::RecordSet permiso(bool concedido)
{
    return filas({{QStringLiteral("Error"), db::tipo::int4}}, {{concedido ? QStringLiteral("1") : QStringLiteral("0")}});
}

}  // namespace

// What the price-list catalog's keys do once the rights they need are asked, answered from memory.
class tst_frmCat_ListasPreciosConLogica : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder mensajes;

private slots:
    // Runs before each data row too. Clearing answers as well as boxes keeps an unused reply from
    // deciding the question of a later test.
    void init()
    {
        mensajes.clear();
        mensajes.answers.clear();
    }

    // "Autorizar" asks VX02 before it looks at the list; a system list's articles ask AD02; the other
    // keys ask nothing.
    void rightsComeBeforeTheList_data()
    {
        QTest::addColumn<QString>("clave");
        QTest::addColumn<bool>("sistema");
        QTest::addColumn<bool>("concedido");
        QTest::addColumn<Accion>("accion");
        QTest::addColumn<QStringList>("permisos");
        QTest::addColumn<QString>("mensaje");
        const QStringList uno{QStringLiteral("xoppermisos")};
        const QString sinVX02 = QStringLiteral("NO POSEE ACCESO A ESTA OPCION [VX02], CONSULTE CON EL ADMINISTRADOR DEL SISTEMA");
        QTest::newRow("authorize special") << "Au" << false << true << Accion::Autorizar << uno << QString();
        QTest::newRow("authorize refused") << "Au" << false << false << Accion::Nada << uno << sinVX02;
        QTest::newRow("authorize system") << "Au" << true << true << Accion::Nada << uno
                                          << QStringLiteral("Solo se autorizan listas que no son de sistema");
        QTest::newRow("system articles") << "A" << true << true << Accion::ArticulosSistema << uno << QString();
        QTest::newRow("system articles refused") << "A" << true << false << Accion::Nada << uno
                                                 << QStringLiteral("NO POSEE ACCESO A ESTA OPCION [AD02], CONSULTE CON EL ADMINISTRADOR DEL SISTEMA");
        QTest::newRow("special articles") << "A" << false << false << Accion::ArticulosEspecial << QStringList() << QString();
        QTest::newRow("delete asks nothing yet") << "E" << false << false << Accion::PreguntarEliminar << QStringList() << QString();
    }
    void rightsComeBeforeTheList()
    {
        QFETCH(QString, clave);
        QFETCH(bool, sistema);
        QFETCH(bool, concedido);
        QFETCH(Accion, accion);
        QFETCH(QStringList, permisos);
        QFETCH(QString, mensaje);
        LlamadasMemoria db;
        // The reply is prepared even for rows that expect no query, so a needless rights check
        // shows up in llamadas() and not as a missing reply.
        db.responder(QStringLiteral("xoppermisos"), permiso(concedido));
        Lista l;
        l.id = 4;
        l.sistema = sistema;
        QCOMPARE(Resolver(db, clave, &l), accion);
        QCOMPARE(db.llamadas(), permisos);
        QCOMPARE(mensajes.lastText(), mensaje);
    }

    // "Autorizar" with no list chosen still asks the right first, then does nothing.
    void authorizingWithoutAListAsksTheRightOnly()
    {
        LlamadasMemoria db;
        db.responder(QStringLiteral("xoppermisos"), permiso(true));
        QCOMPARE(Resolver(db, QStringLiteral("Au"), nullptr), Accion::Nada);
        QCOMPARE(db.llamadas(), QStringList{QStringLiteral("xoppermisos")});
        QVERIFY(mensajes.boxes.isEmpty());
    }

    // A deletion is sent only after "Si".
    void deletingAsksFirst()
    {
        LlamadasMemoria db;
        Lista l;
        l.id = 8;
        l.descripcion = QStringLiteral("LISTA O'HARA");
        mensajes.answer(ui::Answer::No);
        // The queued No makes EliminarLista return false. The apostrophe in the description must
        // reach the question unchanged.
        QVERIFY(!EliminarLista(db, l, QStringLiteral("admin")));
        QCOMPARE(mensajes.lastText(), QStringLiteral("Desea eliminar [LISTA O'HARA]?"));
        QVERIFY(db.llamadas().isEmpty());
        // The No was used up by the first call. This one finds no queued answer and is still
        // expected to go ahead and send the list's number, 8.
        QVERIFY(EliminarLista(db, l, QStringLiteral("admin")));
        QCOMPARE(LlamadasMemoria::parametro(*db.ultima(QStringLiteral("xopsetlistasprecios_07")), QStringLiteral("IdListaPrecios")),
                 QStringLiteral("8"));
    }
};

QTEST_GUILESS_MAIN(tst_frmCat_ListasPreciosConLogica)
#include "tst_frmCat_ListasPreciosConLogica.moc"
