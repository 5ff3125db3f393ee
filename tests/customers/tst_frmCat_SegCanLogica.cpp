#include "customers/frmcat_segcan_logica.h"
#include "support/llamadasmemoria.h"
#include "support/messagerecorder.h"

#include <QtTest>

using namespace frmCat_SegCanLogica;
using testsupport::LlamadasMemoria;

// Channels and segments: which catalog the Tag names, the save's checks and the question before a
// deletion, answered from memory.
class tst_frmCat_SegCanLogica : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder mensajes;

private slots:
    void init() { mensajes.clear(); }

    // The checks come first and stop the save; otherwise the Tag chooses the procedure and "nuevo"
    // the selector, a change carrying its key.
    void aSaveChecksThenWritesToTheTaggedCatalog_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<bool>("nuevo");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("descripcion");
        QTest::addColumn<QString>("aviso");
        QTest::addColumn<QString>("funcion");
        QTest::newRow("no code") << "C" << true << "  " << "DIRECTO" << "El codigo es Obligatorio" << QString();
        QTest::newRow("three letters") << "S" << true << "DET" << " ABC " << "La descripcion es Obligatoria" << QString();
        QTest::newRow("new channel") << "C" << true << "TEL" << "TELE" << QString() << "xopsetcanalventa_01";
        QTest::newRow("changed segment") << "S" << false << "DET" << "DETALLE" << QString() << "xopsetsegmentoventa_02";
    }
    void aSaveChecksThenWritesToTheTaggedCatalog()
    {
        QFETCH(QString, tag);
        QFETCH(bool, nuevo);
        QFETCH(QString, codigo);
        QFETCH(QString, descripcion);
        QFETCH(QString, aviso);
        QFETCH(QString, funcion);
        LlamadasMemoria db;
        QCOMPARE(Guardar(db, tag, nuevo, 7, codigo, descripcion, QStringLiteral("admin")), aviso.isEmpty());
        if (!aviso.isEmpty()) {
            QVERIFY(db.enviadas().empty());
            QCOMPARE(mensajes.lastText(), aviso);
            return;
        }
        QCOMPARE(db.llamadas(), QStringList{funcion});
        const db::Statement& s = db.enviadas().front();
        const QString clave = tag == QLatin1String("S") ? QStringLiteral("IdSegmentoVenta") : QStringLiteral("IdCanalVenta");
        QCOMPARE(LlamadasMemoria::tieneParametro(s, clave), !nuevo);
        QCOMPARE(LlamadasMemoria::parametro(s, QStringLiteral("Descripcion")), descripcion);
    }

    // A record still named elsewhere is the server's refusal: shown, and the list is not read again.
    void aDeletionAsksAndARefusalKeepsTheList()
    {
        LlamadasMemoria db;
        mensajes.answer(ui::Answer::No);
        QVERIFY(!Quitar(db, QStringLiteral("C"), 1));
        QVERIFY(db.enviadas().empty());
        db.responder(QStringLiteral("xopsetcanalventa_03"), testsupport::rechazado(QStringLiteral("EL CANAL ESTA ASIGNADO")));
        QVERIFY(!Quitar(db, QStringLiteral("C"), 1));
        QCOMPARE(mensajes.boxes.first().text, QStringLiteral("Desea eliminar el registro seleccionado?"));
        QCOMPARE(mensajes.lastText(), QStringLiteral("EL CANAL ESTA ASIGNADO"));
        QCOMPARE(LlamadasMemoria::parametro(db.enviadas().front(), QStringLiteral("IdCanalVenta")), QStringLiteral("1"));
    }
};

QTEST_GUILESS_MAIN(tst_frmCat_SegCanLogica)
#include "tst_frmCat_SegCanLogica.moc"
