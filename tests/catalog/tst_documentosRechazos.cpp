/*
 * Sends the document writes to the database without any window and compares the text of each
 * answer with the refusal expected, an empty text meaning that the write was accepted. Small
 * builders put the statements together, rechazo runs one on a fresh connection, and the tests
 * enter as ventas1 without the right or as admin with it. The types 801 to 803 and record 7002 are
 * seeded once and shared, so the cases lean on their names and on which of them is in use.
 */
#include "base/globales.h"
#include "db/connection.h"
#include "db/connectioninfo.h"
#include "db/respuesta.h"
#include "shell/sesion.h"
#include "support/testdb.h"

#include <QtTest>

// The refusals of the document writes, in the order the database makes them: the right X05 before
// anything the user typed, then the description or the type's name.
class tst_DocumentosRechazos : public QObject {
    Q_OBJECT

    static QString sinAcceso() { return QStringLiteral("NO POSEE ACCESO A ESTA OPCION [X05], CONSULTE CON EL ADMINISTRADOR DEL SISTEMA"); }

    static db::Statement opcion(const char* o) { return db::Statement::opcion(QStringLiteral("xopSetDocumentos"), QLatin1String(o)); }
    // Builds a new record ('01') or a change ('05'). The owner kind travels as text, which lets a
    // test send an unknown one such as "3".
    static db::Statement archivo(const char* o, const QString& descripcion, const QString& tipoDoc = QStringLiteral("1"))
    {
        db::Statement s = opcion(o);
        // Only a new record names its file; a change goes without that parameter.
        if (QLatin1String(o) == QLatin1String("01")) s.text(QStringLiteral("NombreArchivo"), QStringLiteral("7001.pdf"));
        s.integer(QStringLiteral("IdDocumento"), 7001)
            .text(QStringLiteral("Descripcion"), descripcion)
            .text(QStringLiteral("IdUsuario"), Sesion::gIdUsuario)
            .integer(QStringLiteral("IdLote"), 3)
            .text(QStringLiteral("IdOpcionDoc"), tipoDoc)
            .integer(QStringLiteral("IdTipoDocumento"), 801);
        return s;
    }
    // The id decides the option: 0 builds a new type ('02'), any other value a rename ('03') that
    // also carries the id. So tipo("Analisis", 1, 803) asks to rename 803 to a name 801 already
    // has.
    static db::Statement tipo(const QString& nombre, int kind, int id = 0)
    {
        db::Statement s = opcion(id ? "03" : "02");
        s.text(QStringLiteral("TipoDocumento"), nombre)
            .text(QStringLiteral("IdUsuario"), Sesion::gIdUsuario)
            .integer(QStringLiteral("IdOpcionDoc"), kind);
        if (id) s.integer(QStringLiteral("IdTipoDocumento"), id);
        return s;
    }
    static QString rechazo(const db::Statement& s)
    {
        db::Connection c;
        c.open(db::ConnectionInfo::fromText(Sesion::gCadenaConexion));
        return db::leerRespuesta(c.execute(s)).texto;
    }
    static QString q(const QString& s) { return testsupport::sql(s); }

private slots:
    void initTestCase()
    {
        testsupport::freshDatabase();
        q(QStringLiteral("INSERT INTO usuarios_permisos (idusuario, idmenu) VALUES ('admin', 'X05') ON CONFLICT DO NOTHING"));
        // The right is removed outright, so the test does not depend on what the fresh database
        // grants this user.
        q(QStringLiteral("DELETE FROM usuarios_permisos WHERE idusuario = 'ventas1' AND idmenu = 'X05'"));
        // 801 owns the name the others collide with, 802 is the type in use, and 803 is free to be
        // renamed.
        q(QStringLiteral("INSERT INTO documentos_tipos (idtipodocumento, tipodocumento, idopciondoc, idusuariocrea) VALUES "
                         "(801, 'Analisis', 1, 'admin'), (802, 'Hoja de seguridad', 1, 'admin'), (803, 'Sin uso', 1, 'admin')"));
        // This record is what makes type 802 impossible to delete in the last case of conDerecho.
        q(QStringLiteral("INSERT INTO lotes_documentos (iddocumento, idlote, nombrearchivo, descripcion, idusuario, idtipodocumento) "
                         "VALUES (7002, 3, '7002.pdf', 'Usado', 'admin', 802)"));
    }

    // Without the right every write is refused with the right's text, whatever else is wrong, and
    // nothing changes.
    void sinDerechoSeRechazaPrimero()
    {
        // Entering comes before the statements are built, because they read Sesion::gIdUsuario at
        // that moment.
        testsupport::entrar(QStringLiteral("ventas1"));
        // All the type names in one text: an insert, a rename or a deletion would change it.
        const QString antes = q(QStringLiteral("SELECT string_agg(tipodocumento, ',' ORDER BY idtipodocumento) FROM documentos_tipos"));
        // Several of these are wrong for a second reason as well, such as a blank description, a
        // repeated name or a type in use. Getting the access text for them shows that the right is
        // checked first.
        const db::Statement casos[] = {
            archivo("01", QString()),
            archivo("05", QStringLiteral("  ")),
            opcion("06").text(QStringLiteral("IdUsuario"), Sesion::gIdUsuario).integer(QStringLiteral("IdDocumento"), 7002),
            opcion("07").integer(QStringLiteral("IdDocumento"), 7002),
            opcion("08").integer(QStringLiteral("IdDocumento"), 7002),
            tipo(QString(), 1),
            tipo(QStringLiteral("Analisis"), 1, 802),
            opcion("04").integer(QStringLiteral("IdTipoDocumento"), 802),
        };
        for (const db::Statement& s : casos) QCOMPARE(rechazo(s), sinAcceso());
        QCOMPARE(q(QStringLiteral("SELECT string_agg(tipodocumento, ',' ORDER BY idtipodocumento) FROM documentos_tipos")), antes);
        // One row is left of the two ids: 7001 was not created and 7002 was not deleted.
        QCOMPARE(q(QStringLiteral("SELECT count(*) FROM lotes_documentos WHERE iddocumento IN (7001, 7002)")), QStringLiteral("1"));
    }

    void conDerecho_data()
    {
        // caso is an index into the array in conDerecho, so a row added here needs its statement
        // at the same position there.
        QTest::addColumn<int>("caso");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("new record without description") << 0 << QStringLiteral("Debe Ingresar una descripcion al nombre");
        QTest::newRow("change to a blank description") << 1 << QStringLiteral("Debe Ingresar una descripcion al nombre");
        QTest::newRow("unknown owner kind") << 2 << QStringLiteral("Tipo de documento desconocido");
        QTest::newRow("blank type name") << 3 << QStringLiteral("Ingrese Tipo");
        QTest::newRow("another type's name, same kind") << 4 << QStringLiteral("Ya existe el tipo Analisis");
        // The name sent has 60 letters L and the stored one has 50. They collide only once the new
        // name is cut to 50, and the message shows the cut form.
        QTest::newRow("first 50 characters repeat a name")
            << 5 << QStringLiteral("Ya existe el tipo ") + QString(50, QLatin1Char('L'));
        // An empty text means accepted: a name has to be unique only within its owner kind, and
        // this one goes to kind 2.
        QTest::newRow("same name, other kind") << 6 << QString();
        QTest::newRow("rename to another type's name") << 7 << QStringLiteral("Ya existe el tipo Analisis");
        QTest::newRow("rename blank") << 8 << QStringLiteral("Ingrese Tipo");
        // A type does not collide with itself, so saving it under an unchanged name is accepted.
        QTest::newRow("rename to its own name") << 9 << QString();
        QTest::newRow("delete a type in use") << 10 << QStringLiteral("El tipo tiene documentos, no puede eliminarse");
    }
    void conDerecho()
    {
        QFETCH(int, caso);
        QFETCH(QString, esperado);
        testsupport::entrar(QStringLiteral("admin"));
        // The name that the 60-letter case runs into. This body runs once for each data row, hence
        // the ON CONFLICT.
        q(QStringLiteral("INSERT INTO documentos_tipos (tipodocumento, idopciondoc, idusuariocrea) VALUES (repeat('L', 50), 1, 'admin') "
                         "ON CONFLICT DO NOTHING"));
        // All the statements are built on each run, but building sends nothing; only the one at
        // caso reaches the database.
        const db::Statement casos[] = {
            archivo("01", QString()),
            archivo("05", QStringLiteral("   ")),
            archivo("01", QStringLiteral("Certificado"), QStringLiteral("3")),
            tipo(QStringLiteral("   "), 1),
            tipo(QStringLiteral("Analisis"), 1),
            tipo(QString(60, QLatin1Char('L')), 1),
            tipo(QStringLiteral("Analisis"), 2),
            tipo(QStringLiteral("Analisis"), 1, 803),
            tipo(QString(), 1, 803),
            tipo(QStringLiteral("Sin uso"), 1, 803),
            opcion("04").integer(QStringLiteral("IdTipoDocumento"), 802),
        };
        QCOMPARE(rechazo(casos[caso]), esperado);
    }

    // A change ('05') lands on the record of its owner kind: a batch's for kind 1, an article's for any
    // other; the description trimmed, no article type or supplier stored as none, the user who changed it.
    void aChangeIsStoredOnItsOwnersRecord_data()
    {
        // Each row uses a document number of its own, because the records inserted by the earlier
        // rows stay in the tables.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("documento");
        QTest::addColumn<QString>("tabla");
        QTest::newRow("batch") << "1" << 7102 << "lotes_documentos";
        QTest::newRow("article") << "2" << 7103 << "articulos_documentos";
        QTest::newRow("any other kind is an article's") << "3" << 7104 << "articulos_documentos";
    }
    void aChangeIsStoredOnItsOwnersRecord()
    {
        QFETCH(QString, kind);
        QFETCH(int, documento);
        QFETCH(QString, tabla);
        testsupport::entrar(QStringLiteral("admin"));
        q(QStringLiteral("INSERT INTO documentos_tipos_articulo (idtipoarticulo, tipoarticulo) VALUES (901, 'Quimico') ON CONFLICT DO NOTHING"));
        // The same number is inserted in both tables, so the record of the other owner kind serves
        // as a witness that must not change. One arg() call fills both places of %1.
        q(QStringLiteral("INSERT INTO lotes_documentos (iddocumento, idlote, nombrearchivo, descripcion, idusuario, idtipodocumento) "
                         "VALUES (%1, 3, '%1.pdf', 'Antes', 'ventas1', 802)").arg(documento));
        q(QStringLiteral("INSERT INTO articulos_documentos (iddocumento, idarticulo, nombrearchivo, olink, descripcion, idusuario, idtipodocumento) "
                         "VALUES (%1, 'A001', '%1.pdf', 'A001', 'Antes', 'ventas1', 802)").arg(documento));
        // concat_ws leaves nulls out, which would shift the fields, so nullable columns are shown
        // as '-'. An empty text stays visible as nothing between two bars. The date of change
        // cannot be foretold, so only its presence is compared, as t or f.
        const QString fila = QStringLiteral("SELECT concat_ws('|', descripcion, coalesce(vence::text, '-'), idtipodocumento, coalesce(idtipoarticulo::text, '-'), "
                                            "coalesce(idproveedor, '-'), coalesce(notas, '-'), coalesce(idusuariomodifica, '-'), fechamodifica IS NOT NULL) "
                                            "FROM %1 WHERE iddocumento = %2");
        const QString otra = tabla == QLatin1String("lotes_documentos") ? QStringLiteral("articulos_documentos") : QStringLiteral("lotes_documentos");
        // The description is sent with blanks around it to show the trimming. Only the article
        // type, the supplier and the notes vary between the two calls.
        auto cambio = [&](int tipoArticulo, const QString& proveedor, const QString& notas) {
            return rechazo(opcion("05")
                               .integer(QStringLiteral("IdDocumento"), documento)
                               .text(QStringLiteral("Descripcion"), QStringLiteral("  Certificado nuevo  "))
                               .text(QStringLiteral("IdUsuario"), Sesion::gIdUsuario)
                               .text(QStringLiteral("IdOpcionDoc"), kind)
                               .date(QStringLiteral("Vence"), QDate(2027, 3, 31))
                               .integer(QStringLiteral("IdTipoDocumento"), 801)
                               .integer(QStringLiteral("IdTipoArticulo"), tipoArticulo)
                               .text(QStringLiteral("IdProveedor"), proveedor)
                               .text(QStringLiteral("Notas"), notas));
        };
        QCOMPARE(cambio(901, QStringLiteral("P01"), QStringLiteral("vence pronto")), QString());
        QCOMPARE(q(fila.arg(tabla).arg(documento)), QStringLiteral("Certificado nuevo|2027-03-31|801|901|P01|vence pronto|admin|t"));
        // The witness still has its first values: the old description, type 802, empty notes and
        // no user or date of change.
        QCOMPARE(q(fila.arg(otra).arg(documento)), QStringLiteral("Antes|-|802|-|-||-|f"));
        // The second call clears what the first one filled. Article type 0 and an empty supplier
        // end as null, shown as '-', while empty notes stay an empty text, so the row reads
        // 801|-|-||admin.
        QCOMPARE(cambio(0, QString(), QString()), QString());
        QCOMPARE(q(fila.arg(tabla).arg(documento)), QStringLiteral("Certificado nuevo|2027-03-31|801|-|-||admin|t"));
    }
};

QTEST_GUILESS_MAIN(tst_DocumentosRechazos)
#include "tst_documentosRechazos.moc"
