/*
 * Sends options 07 and 08 of xopSetDocumentos straight to the database and reads back the flags of
 * two records of the same batch after each call. The records start with opposite flags, 7101 at 0
 * and 7102 at 1, so a write that also touched the neighbour would show.
 */
#include "base/globales.h"
#include "db/connection.h"
#include "db/connectioninfo.h"
#include "db/respuesta.h"
#include "shell/sesion.h"
#include "support/testdb.h"

#include <QtTest>

// A batch's default certificate: set and cleared on the one record named, the batch's other records
// left as they were.
class tst_DocumentosPredeterminado : public QObject {
    Q_OBJECT

    static QString marcar(const char* o, int id)
    {
        // Each call opens a connection of its own and returns the text of the answer, which is
        // empty when the write was accepted.
        db::Connection c;
        c.open(db::ConnectionInfo::fromText(Sesion::gCadenaConexion));
        return db::leerRespuesta(c.execute(db::Statement::opcion(QStringLiteral("xopSetDocumentos"), QLatin1String(o))
                                               .integer(QStringLiteral("IdDocumento"), id)))
            .texto;
    }
    // Sorting by id keeps the text stable, as in 7101:1,7102:1.
    static QString estado()
    {
        return testsupport::sql(QStringLiteral("SELECT string_agg(iddocumento || ':' || predeterminado, ',' ORDER BY iddocumento) "
                                               "FROM lotes_documentos WHERE iddocumento IN (7101, 7102)"));
    }

private slots:
    void initTestCase()
    {
        testsupport::freshDatabase();
        testsupport::sql(QStringLiteral("INSERT INTO usuarios_permisos (idusuario, idmenu) VALUES ('admin', 'X05') ON CONFLICT DO NOTHING"));
        testsupport::sql(QStringLiteral("INSERT INTO lotes_documentos (iddocumento, idlote, nombrearchivo, descripcion, idusuario, predeterminado) "
                                        "VALUES (7101, 3, '7101.pdf', 'Uno', 'admin', 0), (7102, 3, '7102.pdf', 'Dos', 'admin', 1)"));
        testsupport::entrar(QStringLiteral("admin"));
    }

    // The steps build on each other, so their order matters: 0,1 becomes 1,1, then 1,0, then 0,0.
    void marcaYDesmarcaSoloElNombrado()
    {
        QCOMPARE(marcar("07", 7101), QString());
        QCOMPARE(estado(), QStringLiteral("7101:1,7102:1"));
        QCOMPARE(marcar("08", 7102), QString());
        QCOMPARE(estado(), QStringLiteral("7101:1,7102:0"));
        QCOMPARE(marcar("08", 7101), QString());
        QCOMPARE(estado(), QStringLiteral("7101:0,7102:0"));
    }
};

QTEST_GUILESS_MAIN(tst_DocumentosPredeterminado)
#include "tst_documentosPredeterminado.moc"
