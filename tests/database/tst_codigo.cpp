#include "db/connection.h"
#include "db/error.h"
#include "support/testdb.h"

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>
#include <memory>

// The database's code: where each function lives, that the load makes all of it again (leaving nothing of
// an older load behind, dropping nothing a table still uses), and that a load while workstations call
// procedures never refuses them.
class tst_Codigo : public QObject {
    Q_OBJECT

    db::ConnectionInfo login;

    // A bash snippet with the loader's functions, the test server's socket and port, this program's
    // database and the source tree at hand: $H, $P, $D, $R. Its exit code and output.
    static QProcess* cargador(const QString& guion)
    {
        auto* p = new QProcess;
        const db::ConnectionInfo dueno = testsupport::dueno();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("H"), dueno.host);
        env.insert(QStringLiteral("P"), QString::number(dueno.port));
        env.insert(QStringLiteral("D"), dueno.database);
        env.insert(QStringLiteral("R"), QStringLiteral(MV_SOURCE_DIR));
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::MergedChannels);
        p->start(QStringLiteral("bash"), {QStringLiteral("-c"), QStringLiteral("set -euo pipefail; . \"$R/scripts/lib/pg.sh\"; ") + guion});
        return p;
    }

    static bool cargar(QString* salida = nullptr)
    {
        std::unique_ptr<QProcess> p(cargador(QStringLiteral("mv_load_database \"$H\" \"$P\" \"$D\" \"$R\"")));
        if (!p->waitForFinished(600000)) p->kill();
        const QString texto = QString::fromUtf8(p->readAll());
        if (salida) *salida = texto;
        const bool bien = p->exitStatus() == QProcess::NormalExit && p->exitCode() == 0;
        if (!bien && !salida) qWarning().noquote() << texto;
        return bien;
    }

    static QString leer(const QString& archivo)
    {
        QFile f(archivo);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    // The company's own routines, by signature: an extension's are its own.
    static inline const QString propias = QStringLiteral(
        "FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace WHERE n.nspname IN ('public', 'sistema_xop', 'imagenes')"
        " AND NOT EXISTS (SELECT 1 FROM pg_depend e WHERE e.classid = 'pg_proc'::regclass AND e.objid = p.oid AND e.deptype = 'e')");

private slots:
    void initTestCase() { login = testsupport::freshDatabase(); }

    void everyFunctionIsAFileOfItsNameInItsPlace()
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QStringLiteral("python3"),
                {QStringLiteral(MV_SOURCE_DIR "/scripts/lib/sql_layout.py"), QStringLiteral("check"), QStringLiteral(MV_SOURCE_DIR "/database")});
        QVERIFY(p.waitForFinished(60000));
        QVERIFY2(p.exitCode() == 0, p.readAll().constData());
    }

    // Schema files hold tables and data changes: a function, trigger or view made there would be made
    // once, and a migration run on an empty database finds no helper yet.
    void theSchemaFilesHoldNoCode()
    {
        const QRegularExpression codigo(QStringLiteral("CREATE\\s+(OR\\s+REPLACE\\s+)?(FUNCTION|PROCEDURE|TRIGGER|VIEW)\\b"),
                                        QRegularExpression::CaseInsensitiveOption);
        QStringList conCodigo;
        QDirIterator it(QStringLiteral(MV_SOURCE_DIR "/database/schema"), {QStringLiteral("*.sql")}, QDir::Files);
        while (it.hasNext()) {
            const QString archivo = it.next();
            if (codigo.match(leer(archivo)).hasMatch()) conCodigo << QFileInfo(archivo).fileName();
        }
        QVERIFY2(conCodigo.isEmpty(), qPrintable(conCodigo.join(QLatin1Char(' '))));
        // One definition of each, the session check and the seal above all.
        for (const char* una : {"sesion_usuario", "totales_pedido", "sello_documento"}) {
            const QRegularExpression define(QStringLiteral("CREATE\\s+(OR\\s+REPLACE\\s+)?FUNCTION\\s+%1\\s*\\(").arg(QLatin1String(una)));
            int veces = 0;
            QDirIterator todos(QStringLiteral(MV_SOURCE_DIR "/database"), {QStringLiteral("*.sql")}, QDir::Files, QDirIterator::Subdirectories);
            while (todos.hasNext())
                for (auto m = define.globalMatch(leer(todos.next())); m.hasNext(); m.next()) ++veces;
            QVERIFY2(veces == 1, una);
        }
    }

    void noFunctionNameHasTwoSignatures()
    {
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT coalesce(string_agg(DISTINCT p.proname, ', '), '') ") + propias
                                  + QStringLiteral(" AND EXISTS (SELECT 1 FROM pg_proc q WHERE q.pronamespace = p.pronamespace"
                                                   " AND q.proname = p.proname AND q.oid <> p.oid)")),
                 QString());
    }

    // The loader does not check bodies while it makes them (a helper may come after its caller); every
    // body must compile against the schema once everything is there.
    void everyBodyCompiles()
    {
        testsupport::sql(QStringLiteral(R"(
            CREATE FUNCTION test_cuerpos() RETURNS text LANGUAGE plpgsql AS $$
            DECLARE r record; v_fallas text := '';
            BEGIN
                PERFORM set_config('check_function_bodies', 'on', true);
                FOR r IN SELECT p.oid, v.proname AS validador
                           FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
                           JOIN pg_language l ON l.oid = p.prolang JOIN pg_proc v ON v.oid = l.lanvalidator
                          WHERE n.nspname IN ('public', 'sistema_xop', 'imagenes') AND p.proname <> 'test_cuerpos'
                            AND NOT EXISTS (SELECT 1 FROM pg_depend e WHERE e.classid = 'pg_proc'::regclass AND e.objid = p.oid AND e.deptype = 'e')
                LOOP
                    BEGIN
                        EXECUTE format('SELECT %s(%s)', r.validador, r.oid);
                    EXCEPTION WHEN OTHERS THEN
                        v_fallas := v_fallas || r.oid::regprocedure || ': ' || SQLERRM || E'\n';
                    END;
                END LOOP;
                RETURN v_fallas;
            END $$)"));
        const QString fallas = testsupport::sql(QStringLiteral("SELECT test_cuerpos()"));
        testsupport::sql(QStringLiteral("DROP FUNCTION test_cuerpos()"));
        QVERIFY2(fallas.isEmpty(), qPrintable(fallas));
    }

    // A refusal helper answers the row its caller would: same number of columns, same types.
    void everyRefusalHasItsProceduresShape()
    {
        QCOMPARE(testsupport::sql(QStringLiteral(R"(
            WITH f AS (SELECT p.oid, p.proname, p.prosrc,
                              ARRAY(SELECT t FROM unnest(p.proallargtypes, p.proargmodes) WITH ORDINALITY u(t, m, o)
                                     WHERE m IN ('t', 'o') ORDER BY o) AS salida )") + propias + QStringLiteral(R"()
            SELECT coalesce(string_agg(f.oid::regprocedure || ' / ' || h.proname, ', '), '')
              FROM f JOIN f h ON h.proname LIKE 'rechazo%' AND f.prosrc ~ ('\m' || h.proname || '\(')
             WHERE f.proname NOT LIKE 'rechazo%' AND f.salida IS DISTINCT FROM h.salida)")),
                 QString());
        QVERIFY(testsupport::sql(QStringLiteral("SELECT count(*) FROM pg_proc WHERE prosrc ~ '\\mrechazo(_error)?\\('")).toInt() > 100);
    }

    // The login calls procedures; helpers, refusal helpers and trigger functions are the owner's.
    void theLoginMayCallOnlyTheProcedures()
    {
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT coalesce(string_agg(p.proname, ', '), '') ") + propias
                                  + QStringLiteral(" AND has_function_privilege('%1', p.oid, 'EXECUTE')"
                                                   " AND p.proname !~ '^(xop|vexa|test_)'")
                                        .arg(login.user)),
                 QString());
        QVERIFY(testsupport::sql(QStringLiteral("SELECT count(*) ") + propias
                                 + QStringLiteral(" AND has_function_privilege('%1', p.oid, 'EXECUTE') AND p.proname ~ '^xop'").arg(login.user))
                    .toInt()
                > 500);
    }

    // A function a table still uses (here a column default) is neither dropped with what uses it nor
    // left behind: the load stops, names both and changes nothing, until a migration changes the table.
    void aLoadDropsNothingATableUses()
    {
        testsupport::sql(QStringLiteral("CREATE FUNCTION valor_viejo() RETURNS integer LANGUAGE sql AS $$ SELECT 7 $$"));
        testsupport::sql(QStringLiteral("ALTER TABLE bancos ADD COLUMN prueba integer DEFAULT valor_viejo()"));
        const QString antes = testsupport::sql(QStringLiteral("SELECT 'xoppermisos'::regproc::oid"));
        QString salida;
        QVERIFY(!cargar(&salida));
        QVERIFY2(salida.contains(QStringLiteral("valor_viejo()")) && salida.contains(QStringLiteral("bancos")), qPrintable(salida));
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT 'xoppermisos'::regproc::oid")), antes);
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT count(*) FROM pg_proc WHERE proname = 'valor_viejo'")), QStringLiteral("1"));
        // The migration; the next load (below) drops the function nothing uses any more.
        testsupport::sql(QStringLiteral("ALTER TABLE bancos DROP COLUMN prueba"));
    }

    // Workstations keep calling while the code is loaded again: each call meets the old procedure with
    // its rights or the new one with its rights, never one without them (the previous loader refused
    // thousands of calls with "permission denied for function sesion_usuario"). And what an older load
    // left, or what a file no longer makes, goes: an old signature of a helper, a helper, a procedure, a
    // trigger and a view no file makes. The triggers the files declare stay.
    void aLoadUnderCallsRefusesNoneAndLeavesNothingBehind()
    {
        for (const char* sentencia : {
                 "CREATE FUNCTION sesion_usuario(p_usuario text, p_modulo integer) RETURNS text LANGUAGE sql AS $$ SELECT 'viejo' $$",
                 "CREATE FUNCTION ayuda_vieja() RETURNS text LANGUAGE sql AS $$ SELECT 'viejo' $$",
                 "CREATE FUNCTION sello_viejo() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN RETURN NEW; END $$",
                 "CREATE TRIGGER facturas_enc_viejo BEFORE UPDATE ON facturas_enc FOR EACH ROW EXECUTE FUNCTION sello_viejo()",
                 "CREATE VIEW vista_vieja AS SELECT ayuda_vieja() AS x",
                 "CREATE FUNCTION xopvieja_01() RETURNS TABLE (\"Error\" text) LANGUAGE sql AS $$ SELECT ''::text $$"})
            testsupport::sql(QString::fromUtf8(sentencia));

        testsupport::entrar(QStringLiteral("ventas1"));
        const db::Statement permisos = db::Statement::procedure(QStringLiteral("xopPermisos"))
                                           .text(QStringLiteral("USUARIO"), QStringLiteral("ventas1"))
                                           .text(QStringLiteral("IDMENU"), QStringLiteral("VM0"))
                                           .text(QStringLiteral("Especial"), QString());
        const db::Statement version = db::Statement::procedure(QStringLiteral("xopGetVersion"))
                                          .text(QStringLiteral("IdModulo"), QStringLiteral("KQ"))
                                          .text(QStringLiteral("Version"), QStringLiteral("1.0.3.495"));
        int llamadas = 0, cargas = 0;
        QStringList rechazos;
        while (llamadas < 2000 && cargas < 10) {
            std::unique_ptr<QProcess> carga(cargador(QStringLiteral("mv_load_database \"$H\" \"$P\" \"$D\" \"$R\"")));
            ++cargas;
            QVERIFY(carga->waitForStarted());
            while (!carga->waitForFinished(0)) {
                db::Connection c;
                try {
                    c.open(login);
                    c.execute(llamadas % 2 ? permisos : version);
                } catch (const db::Error& e) {
                    rechazos << e.message();
                }
                ++llamadas;
            }
            QVERIFY2(carga->exitCode() == 0, carga->readAll().constData());
        }
        qInfo("%d calls during %d loads", llamadas, cargas);
        QVERIFY(llamadas >= 2000);
        const qsizetype refusados = rechazos.size();
        rechazos.removeDuplicates();
        QVERIFY2(refusados == 0, qPrintable(QStringLiteral("%1 of %2 calls refused:\n").arg(refusados).arg(llamadas)
                                            + rechazos.join(QLatin1Char('\n'))));

        QCOMPARE(testsupport::sql(QStringLiteral("SELECT string_agg(p.oid::regprocedure::text, ', ' ORDER BY 1) ") + propias
                                  + QStringLiteral(" AND p.proname IN ('sesion_usuario', 'ayuda_vieja', 'sello_viejo', 'xopvieja_01', 'valor_viejo')")),
                 QStringLiteral("sesion_usuario(text)"));
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT count(*) FROM pg_class WHERE relname = 'vista_vieja'")), QStringLiteral("0"));
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT string_agg(tgname, ',' ORDER BY tgname) FROM pg_trigger "
                                                 "WHERE tgrelid = 'facturas_enc'::regclass AND NOT tgisinternal")),
                 QStringLiteral("facturas_enc_sello,facturas_enc_sello_t"));
        // The seal still holds: certified FEL-1 of the test company.
        QVERIFY_THROWS_EXCEPTION(db::Error,
                                 testsupport::sql(QStringLiteral("UPDATE facturas_enc SET total = 1 WHERE serie = 'FEL' AND numero = 1")));
    }
};

QTEST_GUILESS_MAIN(tst_Codigo)
#include "tst_codigo.moc"
