/*
 * Builds a throw-away PostgreSQL database with the shell loader and checks its text searches in
 * two ways. initTestCase drops, creates and fills the database and leaves one connection open as
 * its owner, which the later slots share. The comparison slot sends one term to a search in schema
 * antes and to its namesake in public and compares both answers as text. The index slot reads
 * query plans on tables grown by tens of thousands of rows. Qt Test runs slots in the order they
 * are declared, so the comparison sees the company before it grows.
 */
#include "db/connection.h"
#include "support/testdb.h"

#include <QProcess>
#include <QtTest>

// The look-ups that search by text answer what the plain scans they replaced answered (kept as SQL
// in tests/fixtures/search/old_lookups.sql): the same rows in the same order, and the same refusal,
// over the demo company and a few rows holding what users type. And the trigram indexes serve them.
class tst_Busquedas : public QObject {
    Q_OBJECT

    db::ConnectionInfo base;
    db::Connection conexion;

    // True when bash reports a normal exit with code 0. The snippet takes host, port, source tree
    // and fixtures from $H, $P, $R and $F, so no path has to be pasted into the script text. With
    // -e and pipefail a step that fails in the middle ends the script with its code, and the
    // merged channels bring stderr into the warning.
    bool shell(const QString& guion)
    {
        const db::ConnectionInfo s = testsupport::dueno();
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("H"), s.host);
        env.insert(QStringLiteral("P"), QString::number(s.port));
        env.insert(QStringLiteral("R"), QStringLiteral(MV_SOURCE_DIR));
        env.insert(QStringLiteral("F"), QStringLiteral(MV_FIXTURES_DIR "/search"));
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QStringLiteral("bash"), {QStringLiteral("-c"), QStringLiteral("set -euo pipefail; . \"$R/scripts/lib/pg.sh\"; ") + guion});
        if (!p.waitForFinished(240000)) p.kill();
        if (p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0) return true;
        qWarning().noquote() << p.readAll();
        return false;
    }

    // Every row as text, in the order given, or the server's refusal.
    QString filas(const QString& sql, const QString& termino, bool nulo)
    {
        db::Statement st = db::Statement::sql(sql);
        // Null and the empty text are different inputs here: only nulo sends an SQL null, while ''
        // goes as a text like other terms.
        st.bind(nulo ? db::Value::null() : db::Value::text(termino));
        try {
            // Both callers' statements aggregate all rows into one array, so the first field of
            // the single row is the whole answer.
            return conexion.execute(st).field(0).toString();
        } catch (const std::exception& e) {
            // The refusal is an answer too: two searches agree when both fail with the same words,
            // and differ when only one fails.
            return QStringLiteral("refused: ") + QString::fromUtf8(e.what());
        }
    }

    QString primero(const QString& sql)
    {
        const db::RecordSet rs = conexion.execute(db::Statement::sql(sql));
        return rs.eof() ? QString() : rs.field(0).toString();
    }

private slots:
    void initTestCase()
    {
        base = testsupport::dueno();
        base.database = QStringLiteral("t_busquedas_demo");
        // Each step runs only if the one before it succeeded. FORCE ends sessions an interrupted
        // run left in the database, which would otherwise block the drop. The edge rows come after
        // the load because they go into the tables it makes.
        QVERIFY(shell(QStringLiteral("mv_psql_admin \"$H\" \"$P\" postgres -c 'DROP DATABASE IF EXISTS t_busquedas_demo WITH (FORCE)'"
                                     " && mv_create_database \"$H\" \"$P\" t_busquedas_demo"
                                     " && mv_load_database \"$H\" \"$P\" t_busquedas_demo \"$R\" \"$R/database/demo\""
                                     " && mv_psql \"$H\" \"$P\" t_busquedas_demo -f \"$F/edge_rows.sql\" -f \"$F/old_lookups.sql\"")));
        // As the owner, which the old searches need, in a session of the demo's administrator, which the
        // procedures need.
        conexion.open(base);
        // The false makes the setting last for the session and not just for this statement's
        // transaction, so later calls on conexion still find it.
        conexion.execute(db::Statement::sql(QStringLiteral(
            "SELECT set_config('moravel.sesion', (SELECT \"Sesion\" FROM xopgetusuarios_03('admin', 'admin', 'KQ')), false)")));
    }

    void sameRowsInTheSameOrder_data()
    {
        QTest::addColumn<QString>("llamada");
        QTest::addColumn<QString>("orden");  // the old order, ties broken by the code; empty when it was total
        QTest::addColumn<QString>("termino");
        QTest::addColumn<bool>("nulo");

        struct Busqueda {
            const char* funcion;
            const char* argumentos;
            const char* orden;
        };
        // Where orden is filled in, its last column is the code, so rows with equal names still
        // have one fixed place. 18 searches, each with null and 28 terms, make 522 data rows.
        const Busqueda busquedas[] = {
            {"xopgetarticulos_b", "$1", "r.\"DESCRIPCION\", r.\"IDARTICULO\""},
            {"xopgetart_c", "$1", "r.\"Articulo\", r.\"IdArticulo\""},
            {"xopgetarticulos_44", "$1", ""},
            {"xopgetconsultas_3", "$1", ""},
            {"xopgetfamilias_c", "$1", ""},
            {"xopgetmedidas_a", "$1", "r.\"DESCRIPCION\", r.\"IDMEDIDA\""},
            {"xopgetproveedores_b", "$1", "r.\"Nombre\", r.\"IdProveedor\""},
            {"xopgetseriesfacturas_14", "'admin', $1", ""},
            {"xopgetclientesi_a", "$1", "r.\"Nombre\", r.\"Codigo\""},
            {"xopgetclientesi_e", "$1", "r.\"Cliente\", r.\"IdCliente\""},
            {"xopgetclientes_06", "$1", ""},
            {"xopgetclientes_e", "$1", "r.\"NOMBRE\", r.\"CODIGO\""},
            {"xopgetclientes_k", "$1", "r.\"Nombre\", r.\"Codigo\""},
            {"xopgetprecursores_13", "'00001', $1", "r.\"Descripcion\", r.\"IdArticulo\""},
            {"xopgetvendedores_b", "$1", "r.\"NOMBRE\", r.\"IDVENDEDOR\""},
            {"xopgetcrmestudiantes_01", "$1", "r.\"Nombre\", r.\"IdEstudiante\""},
            {"xopgetfesalvador_1", "$1", ""},
            {"xopgetfesalvador_3", "$1", ""},
        };
        // What users type (the barcode look-up gets its pattern ready, so patterns are terms too).
        const char* terminos[] = {
            "", "A", "a", "DOÑA", "doña", "ÚTIL", "jabón", "O'BRIEN", "%", "%%", "_", "5%", "A_0", "GEL_X", "\\", "\\%",
            "0001", "10001", "LA CEIBA", "%DOÑA%", "%%DOÑA%%", "%740%", "7409%", "A0001%", "%b%%", "%b000%", "SAN SALVADOR", "ZZQXW",
        };
        for (const Busqueda& b : busquedas) {
            // The alias r serves both uses of the call: r::text is the whole row as text, and
            // orden names columns as r."...".
            const QString llamada = QStringLiteral("%1(%2) r").arg(QLatin1String(b.funcion), QLatin1String(b.argumentos));
            const QString orden = QString::fromLatin1(b.orden);
            QTest::newRow(qPrintable(QStringLiteral("%1 null").arg(QLatin1String(b.funcion)))) << llamada << orden << QString() << true;
            for (const char* t : terminos) {
                // The terms are UTF-8 in the source; read as Latin-1, the Ñ of DOÑA would become
                // two characters and match nothing.
                const QString termino = QString::fromUtf8(t);
                QTest::newRow(qPrintable(QStringLiteral("%1 '%2'").arg(QLatin1String(b.funcion), termino))) << llamada << orden << termino << false;
            }
        }
    }

    void sameRowsInTheSameOrder()
    {
        QFETCH(QString, llamada);
        QFETCH(QString, orden);
        QFETCH(QString, termino);
        QFETCH(bool, nulo);
        const QString ordenAntes = orden.isEmpty() ? QString() : QStringLiteral(" ORDER BY ") + orden;
        // Only the old side gets an ORDER BY, inside the aggregate, to settle its ties. For
        // xopgetmedidas_a that is array_agg(r::text ORDER BY r."DESCRIPCION", r."IDMEDIDA").
        // array_agg over no rows is null, so coalesce turns an empty answer into '{}'.
        const QString antes = filas(QStringLiteral("SELECT coalesce(array_agg(r::text%1), '{}')::text FROM antes.%2").arg(ordenAntes, llamada), termino, nulo);
        // No ORDER BY here: the array keeps the order in which the search itself returns its rows,
        // which is part of what is compared.
        const QString ahora = filas(QStringLiteral("SELECT coalesce(array_agg(r::text), '{}')::text FROM public.%1").arg(llamada), termino, nulo);
        QCOMPARE(ahora, antes);
    }

    // The comparison above means something only if the terms reach the rows that hold them.
    void termsReachTheRowsThatHoldThem()
    {
        QCOMPARE(primero(QStringLiteral("SELECT string_agg(\"Codigo\", ',') FROM xopgetclientesi_a('ÚTIL')")), QStringLiteral("90001,90004"));
        QCOMPARE(primero(QStringLiteral("SELECT string_agg(\"Codigo\", ',') FROM xopgetclientesi_a('económica')")), QStringLiteral("90002"));
        // The server receives 100\%, where the backslash makes the percent sign a plain character,
        // so only text holding "100%" matches.
        QCOMPARE(primero(QStringLiteral("SELECT string_agg(\"Codigo\", ',') FROM xopgetclientesi_a('100\\%')")), QStringLiteral("90001,90004"));
        QCOMPARE(primero(QStringLiteral("SELECT string_agg(\"IdPresentacion\"::text, ',') FROM xopgetarticulos_44('%GEL\\_X%')")),
                 QStringLiteral("90001,90003"));
        // The pattern is b\%%: a literal "b%" followed by anything.
        QCOMPARE(primero(QStringLiteral("SELECT string_agg(\"IdPresentacion\"::text, ',') FROM xopgetarticulos_44('b\\%%')")),
                 QStringLiteral("90002"));
        // An empty term filters nothing, so the search must return as many rows as the table
        // holds.
        QCOMPARE(primero(QStringLiteral("SELECT count(*) FROM xopgetclientesi_a('')")), primero(QStringLiteral("SELECT count(*) FROM clientes")));
    }

    // Grows the company, so the planner weighs an index against a scan as it would at a customer's.
    void crecer()
    {
        // Qt Test also runs this slot by itself, as it is private and takes no arguments. The flag
        // keeps the rows from being inserted again when indexesServeTheMatch calls it for each
        // data row.
        static bool hecho = false;
        if (hecho) return;
        hecho = true;
        // (n + 1) / 2 is integer division: n = 1 and 2 both give V1, and 59999 and 60000 give
        // V30000, so each new article gets two presentations and none points to a missing article.
        // VACUUM comes last and as its own statement, since it cannot run inside a transaction
        // block; its ANALYZE gives the planner the new row counts.
        for (const char* sql : {
                 "INSERT INTO clientes (idcliente, nombre, nit, idvendedor) SELECT 'V' || n, 'CLIENTE ' || md5(n::text), 'C/F', '001'"
                 " FROM generate_series(1, 30000) n",
                 "INSERT INTO articulos (idarticulo, descripcion, idfamilia) SELECT 'V' || n, 'ARTICULO ' || md5(n::text), 1"
                 " FROM generate_series(1, 30000) n",
                 "INSERT INTO presentaciones (idpresentacion, idarticulo, presentacion, ean)"
                 " SELECT 100000 + n, 'V' || (n + 1) / 2, 'UNIDAD', (7400000000000 + n)::text FROM generate_series(1, 60000) n",
                 "INSERT INTO crm_estudiantes SELECT 1000 + n, 'ESTUDIANTE ' || md5(n::text) FROM generate_series(1, 30000) n",
                 "VACUUM ANALYZE clientes, articulos, presentaciones, crm_estudiantes"})
            conexion.execute(db::Statement::sql(QString::fromLatin1(sql)));
    }

    // coincide() is inlined into each search, so the index on the same expression serves it; a change
    // to either (a SET clause, SECURITY DEFINER, another expression) silently loses the index.
    void indexesServeTheMatch_data()
    {
        QTest::addColumn<QString>("condicion");
        QTest::addColumn<QString>("indice");
        // The terms find no grown row: md5 text has no Z, Q, X, J or W, and neither the codes
        // 100001 to 160000 nor the new barcodes contain 98765. So few matches make an index worth
        // choosing.
        QTest::newRow("customer code") << "FROM clientes c WHERE coincide(c.idcliente, 'ZQXJW')" << "clientes_codigo_trgm";
        QTest::newRow("customer name") << "FROM clientes c WHERE coincide(c.nombre, 'ZQXJW')" << "clientes_nombre_trgm";
        QTest::newRow("customer NIT") << "FROM clientes c WHERE coincide(c.nit, 'ZQXJW')" << "clientes_nit_trgm";
        QTest::newRow("article code") << "FROM articulos a WHERE coincide(a.idarticulo, 'ZQXJW')" << "articulos_codigo_trgm";
        QTest::newRow("article description") << "FROM articulos a WHERE coincide(a.descripcion, 'ZQXJW')" << "articulos_descripcion_trgm";
        QTest::newRow("presentation code") << "FROM presentaciones p WHERE coincide(p.idpresentacion::text, '98765')" << "presentaciones_codigo_trgm";
        QTest::newRow("barcode") << "FROM presentaciones p WHERE p.ean LIKE '%98765%'" << "presentaciones_ean_trgm";
        QTest::newRow("student name") << "FROM crm_estudiantes e WHERE coincide(e.nombre, 'ZQXJW')" << "crm_estudiantes_nombre_trgm";
    }

    void indexesServeTheMatch()
    {
        QFETCH(QString, condicion);
        QFETCH(QString, indice);
        crecer();
        db::RecordSet rs = conexion.execute(db::Statement::sql(QStringLiteral("EXPLAIN SELECT 1 ") + condicion));
        QString plan;
        for (; !rs.eof(); rs.next()) plan += rs.field(0).toString() + QLatin1Char('\n');
        // The text "Index Scan on" followed by the index name appears in a Bitmap Index Scan line;
        // a plain index scan reads "Index Scan using" instead.
        QVERIFY2(plan.contains(QStringLiteral("Index Scan on ") + indice) && !plan.contains(QStringLiteral("Seq Scan")), qPrintable(plan));
    }

    void cleanupTestCase()
    {
        // The program lets go of its own sessions before the database they belong to is dropped.
        conexion.close();
        db::closeIdleSessions();
        QVERIFY(shell(QStringLiteral("mv_psql_admin \"$H\" \"$P\" postgres -c 'DROP DATABASE IF EXISTS t_busquedas_demo WITH (FORCE)'")));
    }
};

QTEST_GUILESS_MAIN(tst_Busquedas)
#include "tst_busquedas.moc"
