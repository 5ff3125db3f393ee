#include "customers/frmcat_descripcionesventa_logica.h"
#include "support/llamadasmemoria.h"
#include "support/messagerecorder.h"

#include <QtTest>

using namespace frmCat_DescripcionesVentaLogica;
using testsupport::LlamadasMemoria;

// The sales-description groups: the save's check and the customer the look-up adds, from memory.
class tst_frmCat_DescripcionesVentaLogica : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder mensajes;

private slots:
    void init() { mensajes.clear(); }

    // Blanks around the description do not count; a short one is refused before anything is sent and
    // the description box takes the focus.
    void aDescriptionNeedsFourCharacters()
    {
        LlamadasMemoria db;
        Resultado r = Guardar(db, true, 0, QStringLiteral("  abc  "), true, QStringLiteral("admin"));
        QVERIFY(!r.grabado && r.enfocar);
        QVERIFY(db.enviadas().empty());
        QCOMPARE(mensajes.lastText(), QStringLiteral("La descripcion es obligatoria"));
        r = Guardar(db, false, 3, QStringLiteral("abcd"), false, QStringLiteral("admin"));
        QVERIFY(r.grabado && !r.enfocar);
        QCOMPARE(db.llamadas(), QStringList{QStringLiteral("xopsetventasdv_02")});
        QCOMPARE(LlamadasMemoria::parametro(db.enviadas().front(), QStringLiteral("Estado")), QStringLiteral("I"));
    }

    // The window adds the customer the look-up chose to its group ('03'); a refusal keeps the look-up
    // open.
    void theChosenCustomerJoinsTheGroup()
    {
        LlamadasMemoria db;
        QVERIFY(Agregar(db, 3, QStringLiteral("00004"), QStringLiteral("admin")));
        const db::Statement* s = db.ultima(QStringLiteral("xopsetventasdv_03"));
        QVERIFY(s);
        QCOMPARE(LlamadasMemoria::parametro(*s, QStringLiteral("IdGrupoDescripcion")), QStringLiteral("3"));
        QCOMPARE(LlamadasMemoria::parametro(*s, QStringLiteral("IdCliente")), QStringLiteral("00004"));
        db.responder(QStringLiteral("xopsetventasdv_03"), testsupport::rechazado(QStringLiteral("EL CLIENTE YA ESTA EN EL GRUPO")));
        QVERIFY(!Agregar(db, 3, QStringLiteral("00004"), QStringLiteral("admin")));
        QCOMPARE(mensajes.lastText(), QStringLiteral("EL CLIENTE YA ESTA EN EL GRUPO"));
    }
};

QTEST_GUILESS_MAIN(tst_frmCat_DescripcionesVentaLogica)
#include "tst_frmCat_DescripcionesVentaLogica.moc"
