// How the certifiers' answers read a member as text: both clients read a value the same way.
#include "edocs/fel/solicitudesfel.h"
#include "edocs/sv/solicitudessv.h"

#include <QtTest>

// Feeds one JSON value at a time to the two LeerRespuesta functions and compares the text member
// each returns. The rows pin a shared rule: strings, numbers and booleans come back as text, while
// null, objects, lists and an absent member come back empty.
class tst_RespuestasJson : public QObject {
    Q_OBJECT

private slots:
    void unMiembroSeLeeComoTexto_data()
    {
        // Each valor is raw JSON, so the text rows carry their own quotes. QCOMPARE treats a null
        // QString and an empty one as equal, so QString() accepts either.
        QTest::addColumn<QByteArray>("valor");
        QTest::addColumn<QString>("texto");
        QTest::newRow("text") << QByteArray("\"Documento recibido\"") << QStringLiteral("Documento recibido");
        QTest::newRow("empty text") << QByteArray("\"\"") << QString();
        QTest::newRow("whole number") << QByteArray("1") << QStringLiteral("1");
        QTest::newRow("negative number") << QByteArray("-25") << QStringLiteral("-25");
        QTest::newRow("fraction") << QByteArray("1.5") << QStringLiteral("1.5");
        QTest::newRow("true") << QByteArray("true") << QStringLiteral("true");
        QTest::newRow("false") << QByteArray("false") << QStringLiteral("false");
        QTest::newRow("null") << QByteArray("null") << QString();
        QTest::newRow("object") << QByteArray("{\"a\": \"b\"}") << QString();
        QTest::newRow("list") << QByteArray("[\"a\"]") << QString();
    }
    void unMiembroSeLeeComoTexto()
    {
        QFETCH(QByteArray, valor);
        QFETCH(QString, texto);
        // The value is spliced in unquoted: the fraction row parses {"descripcion": 1.5} and
        // expects "1.5".
        QCOMPARE(fel::LeerRespuesta("{\"descripcion\": " + valor + "}").descripcion, texto);
        QCOMPARE(sv::LeerRespuesta("{\"descripcionMsg\": " + valor + "}").descripcionMsg, texto);
    }

    void unMiembroQueFaltaEsVacio()
    {
        // The object is valid JSON with another key, so this covers absence and not a parse
        // failure.
        QVERIFY(fel::LeerRespuesta("{\"otro\": \"x\"}").descripcion.isEmpty());
        QVERIFY(sv::LeerRespuesta("{\"otro\": \"x\"}").descripcionMsg.isEmpty());
    }
};

QTEST_MAIN(tst_RespuestasJson)
#include "tst_respuestasJson.moc"
