/*
 * Loads two copies of the demo company and runs the program's own code against them: logins,
 * certification, reports and printing. The helpers drive the shell loader and read single values
 * back as the owner, while the program's parts connect as the login role through
 * Sesion::gCadenaConexion. Qt Test runs the slots in declaration order, and they depend on it.
 * t_demo_a is counted before the generator enlarges it and is then certified, reported on and
 * printed; t_demo_b is compared with it first and only then switched to El Salvador, whose
 * invoices a later slot sends.
 */
#include "base/globales.h"
#include "db/connection.h"
#include "edocs/fel/felv2.h"
#include "edocs/simuladordte.h"
#include "edocs/simuladorfel.h"
#include "edocs/sv/felsv.h"
#include "print/capture.h"
#include "print/devicefont.h"
#include "print/units.h"
#include "printing/impresionfacturas.h"
#include "reports/frmrep_facturacion_logica.h"
#include "shell/conexion.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"

#include <QProcess>
#include <QTemporaryDir>
#include <map>
#include <QtTest>

// The demo company loads on an empty database, loads again without changing anything, is the
// same company every time, and its El Salvador switch and volume generator work on top of it.
class tst_Demo : public QObject {
    Q_OBJECT

    db::ConnectionInfo servidor;
    // Holds a.log and b.log of the parallel load and is removed with the test object.
    QTemporaryDir registros;

    // Runs a shell snippet with the loader's functions, the test server's host and port and the
    // source tree at hand; false when it fails, with its output in salida.
    bool shell(const QString& guion, QString* salida = nullptr, const QStringList& entorno = {})
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("H"), servidor.host);
        env.insert(QStringLiteral("P"), QString::number(servidor.port));
        env.insert(QStringLiteral("R"), QStringLiteral(MV_SOURCE_DIR));
        // Splits NAME=value at the first equals sign: section 0 to 0 is the name, and section 1
        // onwards keeps further equals signs in the value. These entries come after H, P and R, so
        // one of the same name would replace them.
        for (const QString& e : entorno) env.insert(e.section(QLatin1Char('='), 0, 0), e.section(QLatin1Char('='), 1));
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QStringLiteral("bash"), {QStringLiteral("-c"), QStringLiteral("set -euo pipefail; . \"$R/scripts/lib/pg.sh\"; ") + guion});
        if (!p.waitForFinished(600000)) p.kill();
        // readAll empties the process's buffer, so the text is kept once for both the caller and
        // the warning.
        const QString texto = QString::fromUtf8(p.readAll()).trimmed();
        // Filled on success as well, because elSalvadorSwitchAppliesOnce looks for a message in
        // the output of a run that succeeds.
        if (salida) *salida = texto;
        if (p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0) return true;
        qWarning().noquote() << texto;
        return false;
    }

    // The same call serves an empty database and a loaded one, which is what lets
    // secondLoadChangesNothing repeat it on t_demo_a.
    bool cargar(const QString& base) { return shell(QStringLiteral("mv_load_database \"$H\" \"$P\" %1 \"$R\" \"$R/database/demo\"").arg(base)); }

    // Two fresh companies loaded side by side: a load is mostly one server backend's work, so the
    // second costs little wall time on a machine with a spare core.
    bool cargarJuntas(const QString& a, const QString& b)
    {
        // Each load writes to its own log, as their lines would mix on a shared output. "wait $pa
        // || ra=$?" keeps set -e from ending the script at the first failure, so the second load
        // is always waited for. If the first ends with 3 and the second with 0, ra is 3, only
        // a.log is printed, and the closing test makes the whole snippet fail.
        return shell(QStringLiteral("mv_load_database \"$H\" \"$P\" %1 \"$R\" \"$R/database/demo\" > \"$T/a.log\" 2>&1 & pa=$!; "
                                    "mv_load_database \"$H\" \"$P\" %2 \"$R\" \"$R/database/demo\" > \"$T/b.log\" 2>&1 & pb=$!; "
                                    "ra=0; rb=0; wait $pa || ra=$?; wait $pb || rb=$?; "
                                    "[ $ra -eq 0 ] || cat \"$T/a.log\"; [ $rb -eq 0 ] || cat \"$T/b.log\"; [ $ra -eq 0 ] && [ $rb -eq 0 ]")
                         .arg(a, b),
                     nullptr, {QStringLiteral("T=") + registros.path()});
    }

    // As the owner of the loaded company: what it holds, whoever may read it.
    QString consultar(const QString& base, const QString& sql)
    {
        // Opens a connection for each question, so it can switch between the two companies and
        // does not depend on the session the program is using. Only the first field of the first
        // row comes back; no row gives an empty string.
        db::ConnectionInfo i = servidor;
        i.database = base;
        db::Connection c;
        c.open(i);
        const db::RecordSet rs = c.execute(db::Statement::sql(sql));
        return rs.eof() ? QString() : rs.field(0).toString();
    }

    bool nuevaBase(const QString& base)
    {
        // IF EXISTS lets the first run pass, and FORCE ends sessions left over from an interrupted
        // one. Under set -e a failed drop stops the snippet before the create.
        return shell(QStringLiteral("mv_psql_admin \"$H\" \"$P\" postgres -c 'DROP DATABASE IF EXISTS %1 WITH (FORCE)'; "
                                    "mv_create_database \"$H\" \"$P\" %1").arg(base));
    }

    // What the company is made of, without the creation timestamps.
    QString huella(const QString& base)
    {
        // Turns each row into a line, sorts the lines and hashes them, so the order in which rows
        // are stored does not matter. The leading letter keeps rows of different tables apart.
        // concat_ws leaves nulls out instead of making the whole line null, so an invoice without
        // cae still counts. A change in a column not listed here does not change the result.
        return consultar(base, QStringLiteral(R"(SELECT md5(string_agg(t, '|' ORDER BY t)) FROM (
            SELECT concat_ws(',', 'c', idcliente, nombre, nit, limite, dias, idvendedor, autoriza, idzona) FROM clientes UNION ALL
            SELECT concat_ws(',', 'p', idpresentacion, idarticulo, presentacion, ean, costo) FROM presentaciones UNION ALL
            SELECT concat_ws(',', 'e', idbodega, idpresentacion, idlote, existencia, reserva) FROM existencias UNION ALL
            SELECT concat_ws(',', 'l', idlistaprecios, idpresentacion, idzona, precio, estado) FROM listas_precios_det UNION ALL
            SELECT concat_ws(',', 'f', serie, numero, fecha, idcliente, total, cae) FROM facturas_enc UNION ALL
            SELECT concat_ws(',', 'd', serie, numero, linea, idpresentacion, cantidad, total) FROM facturas_det UNION ALL
            SELECT concat_ws(',', 'o', serie, numero, estado, idcliente, total) FROM pedidos_enc UNION ALL
            SELECT concat_ws(',', 's', serie, correlativo, formato) FROM series_facturas) x(t))"));
    }

private slots:
    void initTestCase()
    {
        testsupport::freshDatabase();
        servidor = testsupport::dueno();
        // Both databases are made before the loads start, since cargarJuntas only fills them.
        QVERIFY(nuevaBase(QStringLiteral("t_demo_a")));
        QVERIFY(nuevaBase(QStringLiteral("t_demo_b")));
        QVERIFY(cargarJuntas(QStringLiteral("t_demo_a"), QStringLiteral("t_demo_b")));
    }

    void secondLoadChangesNothing()
    {
        // Two things must hold still: the company's rows, by fingerprint, and the number of
        // migrations recorded, which would grow if the second load applied one again.
        const QString antes = huella(QStringLiteral("t_demo_a"));
        const QString aplicados = consultar(QStringLiteral("t_demo_a"), QStringLiteral("SELECT count(*) FROM schema_migrations"));
        QVERIFY(cargar(QStringLiteral("t_demo_a")));
        QCOMPARE(huella(QStringLiteral("t_demo_a")), antes);
        QCOMPARE(consultar(QStringLiteral("t_demo_a"), QStringLiteral("SELECT count(*) FROM schema_migrations")), aplicados);
    }

    void everyLoadIsTheSameCompany()
    {
        // By now t_demo_a has been loaded twice and t_demo_b once. This has to come before the El
        // Salvador switch and the generator, which each change one of the two.
        QCOMPARE(huella(QStringLiteral("t_demo_b")), huella(QStringLiteral("t_demo_a")));
    }

    void companyHasWhatADemoNeeds_data()
    {
        // Each row is a query with one value and the text it must give. Checks for something that
        // must not occur count the offenders and expect 0.
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("espera");
        QTest::newRow("country") << "SELECT idagencia FROM sysdata" << "gt";
        QTest::newRow("agencies") << "SELECT count(*) FROM ventasagencias" << "2";
        QTest::newRow("warehouses") << "SELECT count(*) FROM bodegas" << "3";
        QTest::newRow("sellers") << "SELECT count(*) FROM vendedores" << "7";
        QTest::newRow("customers") << "SELECT count(*) FROM clientes WHERE NOT pos" << "202";
        QTest::newRow("counter customers") << "SELECT count(*) FROM clientes WHERE pos" << "3";
        QTest::newRow("FEL receptors of every kind") << "SELECT string_agg(DISTINCT feidtipodocumento, ',') FROM clientes" << "CUI,EXT,NIT";
        // Some customers, but not all 202, must be final consumers.
        QTest::newRow("final consumers") << "SELECT (count(*) > 0 AND count(*) < 202)::text FROM clientes WHERE nit = 'C/F' AND NOT pos" << "true";
        // Recomputes the check digit: the digits before the dash, from right to left, are
        // multiplied by 2, 3, 4 and so on. For 123 the sum is 3*2 + 2*3 + 1*4 = 16, 16 % 11 is 5
        // and 11 - 5 gives 6, so 123-6 is right. A result of 10 is written K, and the outer % 11
        // turns 11 into 0.
        QTest::newRow("NIT check digits")
            << "SELECT count(*) FROM clientes WHERE nit <> 'C/F' AND split_part(nit, '-', 2) <> ("
               " SELECT CASE (11 - sum(substr(reverse(split_part(nit, '-', 1)), i, 1)::int * (i + 1)) % 11) % 11 WHEN 10 THEN 'K'"
               " ELSE ((11 - sum(substr(reverse(split_part(nit, '-', 1)), i, 1)::int * (i + 1)) % 11) % 11)::text END"
               " FROM generate_series(1, length(split_part(nit, '-', 1))) i)"
            << "0";
        QTest::newRow("presentations") << "SELECT count(*) FROM presentaciones" << "2000";
        QTest::newRow("families in use") << "SELECT count(DISTINCT idfamilia) FROM articulos" << "40";
        // Of the first twelve digits, those in even places weigh 3 and the others 1. For
        // 740000000001 the sum is 7 + 4*3 + 1*3 = 22, so the thirteenth digit must be 10 - 2 = 8.
        // The outer % 10 turns 10 into 0 when the sum is a multiple of ten.
        QTest::newRow("EAN check digits")
            << "SELECT count(*) FROM presentaciones WHERE right(ean, 1)::int <> (10 - (SELECT sum(substr(ean, i, 1)::int *"
               " CASE WHEN i % 2 = 0 THEN 3 ELSE 1 END) FROM generate_series(1, 12) i) % 10) % 10"
            << "0";
        QTest::newRow("presentations without stock") << "SELECT count(*) FROM presentaciones p WHERE NOT EXISTS"
                                                        " (SELECT 1 FROM existencias e WHERE e.idpresentacion = p.idpresentacion)" << "0";
        // Exactly one presentation is meant to lack a price in list 0, zone 0.
        QTest::newRow("presentations without a general price") << "SELECT count(*) FROM presentaciones p WHERE NOT EXISTS"
                                                                  " (SELECT 1 FROM listas_precios_det d WHERE d.idlistaprecios = 0"
                                                                  " AND d.idzona = 0 AND d.idpresentacion = p.idpresentacion)" << "1";
        QTest::newRow("special list") << "SELECT count(*) FROM listas_precios WHERE sistema = 0 AND todos = 'N' AND online = 0" << "1";
        QTest::newRow("price lists") << "SELECT string_agg(idlistaprecios || idmoneda || todos || online, ',' ORDER BY idlistaprecios)"
                                        " FROM listas_precios" << "0QS0,1QN0,2USDS0,3QN1";
        QTest::newRow("formats of the main road") << "SELECT string_agg(formato::text, ',' ORDER BY formato) FROM series_facturas" << "6,6,25,98,247,247,247,247,248,248,249,249,249,250,250,255,256,257,258,259,260,302,302";
        // Each part reads number, receipt documents, forms of payment. Invoice 1 has one document
        // and CH+EF; invoice 2 has none, and coalesce leaves an empty text after its second colon,
        // where a null would drop the invoice from the list.
        QTest::newRow("a chooser invoice paid in cash and cheque, and one on credit")
            << "SELECT string_agg(f.numero || ':' || (SELECT count(*) FROM recibos_caja_documentos d WHERE d.serie_f = f.serie"
               " AND d.numero_f = f.numero) || ':' || coalesce((SELECT string_agg(c.forma, '+' ORDER BY c.forma) FROM cobros c"
               " WHERE c.serie_f = f.serie AND c.numero_f = f.numero), ''), ',' ORDER BY f.numero) FROM facturas_enc f WHERE f.serie = 'R98'"
            << "1:1:CH+EF,2:0:";
        QTest::newRow("an export series of orders")
            << "SELECT serie_pedido || '/' || idmoneda FROM series_facturas WHERE exportacion = 'S' AND serie_pedido IS NOT NULL" << "PE/USD";
        QTest::newRow("orders in every state the list shows")
            << "SELECT string_agg(DISTINCT estado::text, '' ORDER BY estado::text) FROM pedidos_enc" << "AEFPR";
        // The correlative must be above the highest number already used: with invoices up to 600,
        // 601 passes and 600 is counted as an offender. A series without invoices compares with 0.
        QTest::newRow("series correlatives past the history")
            << "SELECT count(*) FROM series_facturas s WHERE correlativo <= (SELECT coalesce(max(numero), 0) FROM facturas_enc f WHERE f.serie = s.serie)"
            << "0";
        QTest::newRow("invoice totals are their lines") << "SELECT count(*) FROM facturas_enc f WHERE total <> (SELECT sum(total) FROM facturas_det d"
                                                           " WHERE d.serie = f.serie AND d.numero = f.numero)" << "0";
        // Checks invoices and orders together: a document with 30 days of credit may carry a
        // payment type of 30 days or fewer, not one of 45.
        QTest::newRow("payment types within the customer's credit days")
            << "SELECT count(*) FROM (SELECT idtipopago, dias FROM facturas_enc UNION ALL SELECT idtipopago, dias FROM pedidos_enc) d"
               " JOIN tipo_pago t USING (idtipopago) WHERE t.dias > d.dias" << "0";
        // Each note reads transaction, number, certification state and total, so NCR-1 is the
        // certified one and NDB-1 still waits. demoInvoicesCertifyAtTheSimulator sends that NDB-1
        // later.
        QTest::newRow("issued notes, one certified")
            << "SELECT string_agg(cxc_transaccion || '-' || numero || ':' || estadofel || ':' || total, ',' ORDER BY cxc_transaccion)"
               " FROM ventasnotacredito WHERE estado = 'E'" << "NCR-1:1:25.00,NDB-1:0:15.50";
        QTest::newRow("note transactions in both currencies")
            << "SELECT string_agg(DISTINCT moneda, ',') FROM sistema_xop.cxc_transacciones WHERE tipo2 IN ('N', 'D', 'A') AND eoperacion <> ''"
            << "Q,USD";
        QTest::newRow("orders in the invoicing queue") << "SELECT count(*) FROM pedidos_enc WHERE estado = 'A'" << "26";
        QTest::newRow("orders with purchase orders to print") << "SELECT string_agg(serie || '-' || numero, ',' ORDER BY numero)"
                                                                  " FROM pedidos_documentos" << "PA-5,PA-7";
        // Counting distinct order numbers and expecting 2 means that both order 5 and order 6 have
        // a line whose batch has a document.
        QTest::newRow("orders with batch certificates to print")
            << "SELECT count(DISTINCT d.numero) FROM pedidos_det d JOIN lotes_documentos l ON l.idlote = d.idlote"
               " WHERE d.serie = 'PA' AND d.numero IN (5, 6)" << "2";
        QTest::newRow("demo users with their passwords")
            << "SELECT count(*) FROM usuarios WHERE clave_valida(clave, idusuario)"
               " AND idusuario IN ('admin', 'ventas1', 'ventas2', 'factura1', 'factura2', 'caja1', 'super1')" << "7";
        // FEL-600 and FCAM-1 in this list are the invoices demoInvoicesCertifyAtTheSimulator
        // certifies, so they must still be unsigned here.
        QTest::newRow("invoices waiting for their signature")
            << "SELECT string_agg(f.serie || '-' || f.numero, ',' ORDER BY f.serie, f.numero) FROM facturas_enc f JOIN series_facturas s"
               " USING (serie) WHERE f.idusuario = 'factura1' AND f.estado = 'V' AND f.estadofel = 0 AND s.face = 'S'"
            << "FCAM-1,FEL-599,FEL-600,FELO-38,FELO-39,FELO-40,FELR-19,FELR-20,RQNV-1,RQNV-2,RQNV-3";
        QTest::newRow("charges the collections for commissions filter by")
            << "SELECT string_agg(codigo, ',' ORDER BY codigo) FROM sistema_xop.cxc_transacciones WHERE tipo = 'C'"
            << "FCEN,FDIS,FDUS,FEXP,FLOC,FMAN,FMOS,FR98,FXEL";
        QTest::newRow("stores' commissions of December") << "SELECT count(*) FROM vwcomisiontiendas06 WHERE \"Mes\" = 12 AND \"Año\" = 2026"
                                                          << "8";
        // Here the missing row is the feature: the demo needs one user without this permission.
        QTest::newRow("a clerk who may not print from a preview")
            << "SELECT count(*) FROM usuarios_permisos WHERE idusuario = 'factura2' AND idmenu = 'AD05'" << "0";
    }

    void companyHasWhatADemoNeeds()
    {
        QFETCH(QString, sql);
        QFETCH(QString, espera);
        // The counts describe the company as loaded; generatorFillsUpToTheCounts raises several of
        // them afterwards.
        QCOMPARE(consultar(QStringLiteral("t_demo_a"), sql), espera);
    }

    // Each demo user logs in as the program does, over the login role, and sees options of its own;
    // the administrator sees the most.
    void demoUsersLogInAndSeeTheOptionsTheirRightsAllow()
    {
        db::ConnectionInfo login = testsupport::server();
        login.database = QStringLiteral("t_demo_a");
        // The session key belongs to the whole program, not to one connection, so it is kept here
        // and put back after the last user.
        const QString clave = db::sessionKey();
        std::map<QString, int> opciones;
        for (const QString u : {"admin", "caja1", "factura1", "super1", "ventas1", "ventas2"}) {
            db::Connection c;
            c.open(login);
            // The login call answers one row: Error is empty when the user is accepted, and Sesion
            // carries the key the later calls need.
            const db::RecordSet r = c.execute(db::Statement::opcion(QStringLiteral("xopGetUsuarios"), QStringLiteral("03"))
                                                  .text(QStringLiteral("IdUsuario"), u)
                                                  .text(QStringLiteral("Contrasena"), u)
                                                  .text(QStringLiteral("Modulo"), QStringLiteral("KQ")));
            QCOMPARE(r.text(QStringLiteral("Error")), QString());
            db::setSessionKey(r.text(QStringLiteral("Sesion")));
            // Opened again after setSessionKey, so the menu calls run on a connection made under
            // this user's key.
            c.open(login);
            for (db::RecordSet g = c.execute(db::Statement::opcion(QStringLiteral("xopGetMenu"), QStringLiteral("A"))); !g.eof(); g.next()) {
                db::Connection o;
                o.open(login);
                // Adds up the options of every menu group: groups with 3 and 5 options give 8.
                // Options are counted per user, so a user whose groups are all empty fails the
                // check below.
                opciones[u] += o.execute(db::Statement::opcion(QStringLiteral("xopGetMenu"), QStringLiteral("B"))
                                             .text(QStringLiteral("IdPadre"), g.text(QStringLiteral("IdMenu")))
                                             .text(QStringLiteral("IdUsuario"), u))
                                   .rowCount();
            }
            QVERIFY2(opciones[u] > 0, qPrintable(u));
        }
        db::setSessionKey(clave);
        QVERIFY(opciones["admin"] > opciones["ventas1"]);
    }

    void elSalvadorSwitchAppliesOnce()
    {
        const QString cambiar = QStringLiteral("mv_psql \"$H\" \"$P\" t_demo_b -f \"$R/database/demo/sv/001_el_salvador.sql\"");
        QVERIFY(shell(cambiar));
        QString salida;
        // The second run must succeed too, and say that the switch was already made.
        QVERIFY(shell(cambiar, &salida));
        QVERIFY2(salida.contains(QStringLiteral("already")), qPrintable(salida));
        // Country, currency and whole-number tax rate joined into one text: sv, USD and 13.
        QCOMPARE(consultar(QStringLiteral("t_demo_b"), QStringLiteral("SELECT idagencia || moneda_venta || iva::int FROM sysdata")),
                 QStringLiteral("svUSD13"));
        // Each entry is series, format and document type without separators: CCF4003 is series
        // CCF, format 40, type 03. The types are the ones
        // elSalvadorDemoInvoicesAreAcceptedAtTheSimulator passes for the same series.
        QCOMPARE(consultar(QStringLiteral("t_demo_b"), QStringLiteral(
                     "SELECT string_agg(serie || formato || fesvtipodte, ',' ORDER BY serie) FROM series_facturas WHERE estado = 'A'")),
                 QStringLiteral("CCF4003,FCF4101,FEX4211,TMKCF4003"));
        // Only the El Salvador invoices waiting to be signed; the Guatemalan history is gone.
        QCOMPARE(consultar(QStringLiteral("t_demo_b"), QStringLiteral("SELECT string_agg(serie || '-' || numero, ',' ORDER BY serie) FROM facturas_enc")),
                 QStringLiteral("CCF-1,FCF-1,FEX-1,TMKCF-28"));
    }

    // Counts are totals; the keys the generator sets aside for speed come back.
    void generatorFillsUpToTheCounts()
    {
        // Counts the foreign keys, so the same query before and after shows whether each one taken
        // away was made again.
        const QString claves = QStringLiteral("SELECT count(*) FROM pg_constraint WHERE contype = 'f'");
        const QString antes = consultar(QStringLiteral("t_demo_a"), claves);
        // The company starts with 202 customers; -c 260 must end at 260, not at 462.
        const QString gen = QStringLiteral("\"$R/database/demo/generate\" -c 260 -p 2101 -l 2600 t_demo_a");
        const QStringList entorno{QStringLiteral("MV_PGPORT=%1").arg(servidor.port), QStringLiteral("MV_PGHOST=%1").arg(servidor.host)};
        QVERIFY(shell(gen, nullptr, entorno));
        // The counter's customers are no catalog customers: the generator's count leaves them out.
        QCOMPARE(consultar(QStringLiteral("t_demo_a"), QStringLiteral("SELECT count(*) FROM clientes WHERE NOT pos")), QStringLiteral("260"));
        // The total can go past the number asked for: 2101 asked, 2102 expected. The invoice lines
        // below are checked only as a minimum for that reason.
        QCOMPARE(consultar(QStringLiteral("t_demo_a"), QStringLiteral("SELECT count(*) FROM presentaciones")), QStringLiteral("2102"));
        QVERIFY(consultar(QStringLiteral("t_demo_a"), QStringLiteral("SELECT count(*) FROM facturas_det")).toInt() >= 2600);
        QCOMPARE(consultar(QStringLiteral("t_demo_a"), claves), antes);
        // to_regclass gives null for a table that does not exist, where a direct cast would raise
        // an error, so an empty text means the generator's work table is gone.
        QCOMPARE(consultar(QStringLiteral("t_demo_a"), QStringLiteral("SELECT coalesce(to_regclass('generador_fks')::text, '')")), QString());
        QCOMPARE(consultar(QStringLiteral("t_demo_a"), QStringLiteral(
                     "SELECT count(*) FROM facturas_enc f WHERE total <> (SELECT sum(total) FROM facturas_det d"
                     " WHERE d.serie = f.serie AND d.numero = f.numero)")), QStringLiteral("0"));
        // With the counts already reached, the same command again must add nothing and change
        // nothing in the fingerprint.
        const QString lleno = huella(QStringLiteral("t_demo_a"));
        QVERIFY(shell(gen, nullptr, entorno));
        QCOMPARE(huella(QStringLiteral("t_demo_a")), lleno);
    }

    // The demo's last FEL invoice and its export exchange bill certify at the certifier simulator; the
    // authorization the layouts print is stored with them.
    void demoInvoicesCertifyAtTheSimulator()
    {
        // Collects the message boxes the program would show, so the test can require that there
        // were none.
        testsupport::MessageRecorder mensajes;
        db::ConnectionInfo demo = testsupport::server();
        demo.database = QStringLiteral("t_demo_a");
        const QString antes = Sesion::gCadenaConexion;
        // The program's code connects through this global text, so it must point at the demo
        // before entrar logs the user in.
        Sesion::gCadenaConexion = demo.toText();
        testsupport::entrar(QStringLiteral("factura1"));
        // Clears what the simulator remembers, so the count of 3 below is of this test's documents
        // alone.
        simuladorfel::reiniciar();
        // Sends the four service addresses to the simulator. RETURNING 1 makes the update answer a
        // row, as consultar reads one.
        consultar(QStringLiteral("t_demo_a"), QStringLiteral("UPDATE parametros SET valor = '%1' WHERE parametro IN ('FelFirmador', "
                                                             "'FelCertificador', 'FelReceptores', 'FelServicios') RETURNING 1")
                                                  .arg(simuladorfel::base()));
        const short factura = FelV2::CertificarDocumento(QStringLiteral("FAC"), QStringLiteral("FEL"), 600, 0);
        const short exportacion = FelV2::CertificarDocumento(QStringLiteral("FAC"), QStringLiteral("FCAM"), 1, 0);
        // A note is certified by its internal id and with an empty series, unlike an invoice, so
        // the id of NDB-1 is looked up first.
        const int debito = consultar(QStringLiteral("t_demo_a"), QStringLiteral("SELECT idncr FROM ventasnotacredito WHERE cxc_transaccion = 'NDB' "
                                                                                "AND numero = 1")).toInt();
        const short nota = FelV2::CertificarDocumento(QStringLiteral("NCDA"), QString(), debito, 0);
        // The user leaves and the old connection text returns before the first check: a failing
        // QCOMPARE leaves the slot at once, and the later slots would otherwise inherit this
        // session.
        testsupport::salir();
        Sesion::gCadenaConexion = antes;
        QCOMPARE(factura, short(-1));
        QCOMPARE(exportacion, short(-1));
        QCOMPARE(nota, short(-1));
        QVERIFY(mensajes.boxes.isEmpty());
        QCOMPARE(simuladorfel::certificados(), 3);
        // Only the two invoices live in facturas_enc, hence 2 here against 3 certified documents.
        // Each must have its authorization, number and series stored, not just the state.
        QCOMPARE(consultar(QStringLiteral("t_demo_a"), QStringLiteral("SELECT count(*) FROM facturas_enc WHERE estadofel = 1 AND cae <> '' "
                                                                      "AND idsat <> '' AND idseriesat <> '' AND ((serie = 'FEL' AND numero = 600) "
                                                                      "OR (serie = 'FCAM' AND numero = 1))")),
                 QStringLiteral("2"));
    }

    // The invoicing report finds rows in the demo's December for every type it prints or copies (in
    // quetzales; the export bill in dollars), installation 23's own statements included. Its
    // generation check shows the certifier's refusal of a cancelled invoice, not the cancellation's note.
    void invoicingReportHasRowsForEveryType()
    {
        using namespace frmRep_FacturacionLogica;
        testsupport::MessageRecorder mensajes;
        db::ConnectionInfo demo = testsupport::server();
        demo.database = QStringLiteral("t_demo_a");
        const QString antes = Sesion::gCadenaConexion;
        Sesion::gCadenaConexion = demo.toText();
        testsupport::entrar(QStringLiteral("admin"));
        Criterios c;
        c.fechaInicial = QStringLiteral("01-12-2026");
        c.fechaFinal = QStringLiteral("15-12-2026");
        // The currency text is padded with spaces to five characters, as is the one for dollars
        // further down.
        c.textoMoneda = QStringLiteral("Q    ");
        QStringList vacios;
        QString generacion;
        // Runs one report statement and notes the type's name when it fails or finds nothing, so
        // one run reports every empty type together. For selector 12 it also walks the rows and
        // keeps the description shown for FEL 605, the text compared at the end. It reads c by
        // reference and so uses the criteria as they stand at each call.
        auto filas = [&](const QString& nombre, const QString& proc, const QString& sel, bool vendedores = true) {
            db::RecordSet rs;
            if (!Funciones::Consultar(Sentencia(proc, sel, c, vendedores), rs) || rs.eof()) vacios << nombre;
            for (; sel == QLatin1String("12") && !rs.eof(); rs.next())
                if (rs.text(QStringLiteral("SERIE")) == QLatin1String("FEL") && rs.field(QStringLiteral("NUMERO")).toInt() == 605)
                    generacion = rs.text(QStringLiteral("DESCRIPCION"));
        };
        for (const QString& t : Tipos()) {
            c.textoTipo = t;
            // The first two characters of a type's text are its code, which picks the plan:
            // procedure, selector and whether sellers take part.
            const Plan p = PlanImprimir(t.left(2), 1, QStringLiteral("gt"));
            if (p.accion == Accion::Respaldo) continue;
            // A type with nothing to print can still be copied, so its selector comes from the
            // export plan instead.
            if (p.accion == Accion::Nada) filas(t, QStringLiteral("xopGetFacturas"), PlanExportar(t.left(2), 1).selector);
            else filas(t, p.procedimiento, p.selector, p.conVendedores);
            // Installation 23 is tried only for types 01 and 04, next to the plan of installation
            // 1.
            if (t.startsWith(QLatin1String("01")) || t.startsWith(QLatin1String("04"))) {
                const Plan yk = PlanImprimir(t.left(2), 23, QStringLiteral("gt"));
                filas(t + QStringLiteral(" (23)"), yk.procedimiento, yk.selector);
            }
        }
        // Set after the loop, so the types above are all searched in quetzales and only this last
        // search is in dollars.
        c.textoMoneda = QStringLiteral("USD  ");
        filas(QStringLiteral("01 in dollars"), QStringLiteral("xopGetFacturas"), QStringLiteral("E"));
        testsupport::salir();
        Sesion::gCadenaConexion = antes;
        QVERIFY2(vacios.isEmpty(), qPrintable(vacios.join(QStringLiteral(", "))));
        QCOMPARE(generacion, QStringLiteral("1.2.3 - LA FECHA DE EMISION ESTA FUERA DEL PLAZO PERMITIDO"));
        QVERIFY(mensajes.boxes.isEmpty());
    }

    // The El Salvador demo's invoices of every format are signed and accepted at the services simulator,
    // and the document the menu's developer button names is invalidated there.
    void elSalvadorDemoInvoicesAreAcceptedAtTheSimulator()
    {
        testsupport::MessageRecorder mensajes;
        // Works on t_demo_b, which holds these invoices only after elSalvadorSwitchAppliesOnce has
        // run.
        db::ConnectionInfo demo = testsupport::server();
        demo.database = QStringLiteral("t_demo_b");
        const QString antes = Sesion::gCadenaConexion;
        Sesion::gCadenaConexion = demo.toText();
        testsupport::entrar(QStringLiteral("factura1"));
        simuladordte::reiniciar();
        // The demo's own account (drawn at load) goes with the addresses; only the server changes.
        consultar(QStringLiteral("t_demo_b"), QStringLiteral("UPDATE parametros SET valor = replace(valor, 'http://127.0.0.1:18113', '%1') "
                                                             "WHERE parametro LIKE 'FESV%' RETURNING 1")
                                                  .arg(simuladordte::base()));
        // The type given has to go with the series: CCF and TMKCF are 03, FCF is 01 and FEX is 11.
        const short ccf = FelSV::FirmarEnviarDTE(QStringLiteral("CCF"), 1, QStringLiteral("03"));
        const short fcf = FelSV::FirmarEnviarDTE(QStringLiteral("FCF"), 1, QStringLiteral("01"));
        const short fex = FelSV::FirmarEnviarDTE(QStringLiteral("FEX"), 1, QStringLiteral("11"));
        const short tmk = FelSV::FirmarEnviarDTE(QStringLiteral("TMKCF"), 28, QStringLiteral("03"));
        // Invalidation comes last because it needs a document the service has already accepted,
        // here the TMKCF-28 sent just before.
        const short anulada = FelSV::InvalidarDTE(QStringLiteral("TMKCF"), 28, QString());
        Sesion::gCadenaConexion = antes;
        QVERIFY2(mensajes.boxes.isEmpty(), qPrintable(mensajes.lastText()));
        QCOMPARE(QList<short>({ccf, fcf, fex, tmk, anulada}), QList<short>({-1, -1, -1, -1, -1}));
        // Four documents were sent; the invalidation adds none to the accepted ones.
        QCOMPARE(simuladordte::aceptados().size(), 4);
        // What each document says it charges is what its invoice says.
        QCOMPARE(consultar(QStringLiteral("t_demo_b"), QStringLiteral(
                     "SELECT count(*) FROM fesv_documentos d JOIN facturas_enc f ON f.serie = d.serie AND f.numero = d.numero "
                     "WHERE (d.jsondte::json -> 'resumen' ->> CASE WHEN d.tipodte = '11' THEN 'totalPagar' ELSE 'montoTotalOperacion' END)::numeric <> f.total")),
                 QStringLiteral("0"));
    }

    // Series B prints on the common pre-printed form (format 6) and series C on its own form
    // (format 25), with no question and no notice.
    void demoSeriesPrintOnTheirForms()
    {
        testsupport::MessageRecorder mensajes;
        QTemporaryDir dir;
        db::ConnectionInfo demo = testsupport::server();
        demo.database = QStringLiteral("t_demo_a");
        const QString antes = Sesion::gCadenaConexion, iniAntes = Sesion::gRutaIni;
        Sesion::gCadenaConexion = demo.toText();
        // Points the settings file into a new, empty directory, so the settings of the machine
        // running the test have no effect on the printing.
        Sesion::gRutaIni = dir.filePath(QStringLiteral("Vexa.ini"));
        testsupport::entrar(QStringLiteral("factura1"));
        // Has to exist before the first print call, as it takes the jobs that would otherwise go
        // to a printer.
        print::JobCapture captura;
        const ImpresionFacturas::Resultado b = ImpresionFacturas::ImprimirFactura(QStringLiteral("B"), 150);
        const ImpresionFacturas::Resultado c = ImpresionFacturas::ImprimirFactura(QStringLiteral("C"), 20);
        testsupport::salir();
        Sesion::gCadenaConexion = antes;
        Sesion::gRutaIni = iniAntes;
        QVERIFY2(mensajes.boxes.isEmpty(), qPrintable(mensajes.lastText()));
        QCOMPARE(captura.count(), 2);
        QVERIFY(b.impresa && c.impresa);
        // Format and line capacity of each: B uses format 6 with 28 lines, C uses format 25 with
        // 12.
        QCOMPARE(QList<int>({b.formato, b.capacidad, c.formato, c.capacidad}), QList<int>({6, 28, 25, 12}));

        // The jobs are in printing order, so index 0 is B-150 and index 1 is C-20.
        const print::Recorder& f6 = *captura.jobs()[0].recorder;
        const auto numero = f6.findText(QStringLiteral("B-150"));
        QVERIFY(numero);
        // The number must stand 16 cm from the left and 2.3 cm from the top, within half a print
        // unit, because a pre-printed form leaves a fixed space for it.
        QVERIFY(std::abs(numero->pos.x() - print::cm(16)) < 0.5 && std::abs(numero->pos.y() - print::cm(2.3)) < 0.5);
        QCOMPARE(numero->font, print::font(QStringLiteral("Draft 6cpi"), 10));
        // The total in words is searched by its ending, which stays the same whatever the amount.
        const QList<print::Recorder::Item> textos = f6.texts();
        QVERIFY(std::any_of(textos.begin(), textos.end(),
                            [](const print::Recorder::Item& i) { return i.text.endsWith(QLatin1String("/100 QUETZALES")); }));
        QVERIFY(f6.finished());
        const print::Recorder& f25 = *captura.jobs()[1].recorder;
        QVERIFY(f25.findText(QStringLiteral("C-20")));
        QVERIFY(f25.finished());
    }

    void cleanupTestCase()
    {
        db::closeIdleSessions();
        // Each -c goes to the server as a command of its own, which DROP DATABASE needs because it
        // cannot run inside a transaction block.
        QVERIFY(shell(QStringLiteral("mv_psql_admin \"$H\" \"$P\" postgres -c 'DROP DATABASE IF EXISTS t_demo_a WITH (FORCE)' "
                             "-c 'DROP DATABASE IF EXISTS t_demo_b WITH (FORCE)'")));
    }
};

// Needs a GUI application object, unlike a test that only talks to the database, because the
// printing checks use fonts.
QTEST_MAIN(tst_Demo)
#include "tst_demo.moc"
