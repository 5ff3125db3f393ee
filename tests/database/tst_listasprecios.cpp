/*
 * Runs the price-list and cost procedures against a test database: statements are built by small
 * helpers, writes go through grabar, and the tables are then read back with testsupport::sql to
 * see what was stored. The tests share the one database made in initTestCase and run in the order
 * they are declared, so what one leaves is still there for the next. The catalog test, for
 * instance, needs the lists untouched, and the import needs presentation 1001 still at its first
 * price. testsupport::entrar switches the user that later calls run as, and the rights checks
 * depend on that switch.
 */
#include "db/connection.h"
#include "db/error.h"
#include "db/respuesta.h"
#include "shell/conexion.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"

#include <QtTest>
#include <chrono>
#include <thread>

namespace {

// The test's own company database, as the workstations' login reaches it.
db::ConnectionInfo empresa;

// OPCION picks the operation inside the one procedure, so a test names it by selector and chains
// the remaining parameters onto the returned statement. Cost writes don't come through here; they
// call xopSetArticulos.
db::Statement set(const QString& selector)
{
    return db::Statement::procedure(QStringLiteral("xopSetListasPrecios"), QStringLiteral("OPCION"), selector);
}

// A write's answer as the program reads it: "" when done, else the refusal.
QString grabar(const db::Statement& s)
{
    // A fresh Connection on each call lets the write run as the user entered last. A db::Error
    // becomes text starting with its SQL state, so it can't be mistaken for the empty string of an
    // accepted write, and a failing QCOMPARE prints the cause.
    try {
        db::Connection c;
        c.open(empresa);
        const db::RecordSet rs = c.execute(s);
        return db::leerRespuesta(rs).rechazo();
    } catch (const db::Error& e) {
        return QStringLiteral("[%1] %2 %3").arg(e.sqlState(), e.lead(), e.detail());
    }
}

// Gives a header that passes the checks unless an argument spoils it. Tests add IdListaPrecios
// when changing a list, or a second IdMoneda, which must win over the Q set here. IdUsuario goes
// out empty, yet admin is expected in the stored row, so the name has to come from the session.
db::Statement encabezado(const QString& selector, const QString& descripcion, const QString& todos, int online)
{
    return set(selector)
        .text(QStringLiteral("Descripcion"), descripcion)
        .text(QStringLiteral("Todos"), todos)
        .text(QStringLiteral("Estado"), QStringLiteral("A"))
        .text(QStringLiteral("IdMoneda"), QStringLiteral("Q"))
        .text(QStringLiteral("IdUsuario"), QString())
        .integer(QStringLiteral("OnLine"), online)
        .integer(QStringLiteral("IVAlp"), 0);
}

// Prices are passed as strings rather than doubles, so a limit such as 18 against 18.01 is tested
// with exactly those digits. The two margins stay at 10 and 5 whatever the prices, and no test
// reads them back.
db::Statement precio(qint64 idTabla, const char* p, const char* minimo, const QString& tipo, int liquidacion, const QString& notas)
{
    return set(QStringLiteral("H"))
        .integer(QStringLiteral("IDTABLA"), idTabla)
        .decimal(QStringLiteral("PRECIO"), QString::fromLatin1(p))
        .decimal(QStringLiteral("MARGEN"), QStringLiteral("10"))
        .decimal(QStringLiteral("MINIMO"), QString::fromLatin1(minimo))
        .decimal(QStringLiteral("MARGEN_MINIMO"), QStringLiteral("5"))
        .text(QStringLiteral("TIPO"), tipo)
        .text(QStringLiteral("USUARIO"), QString())
        .integer(QStringLiteral("Liquidacion"), liquidacion)
        .text(QStringLiteral("NOTAS"), notas);
}

// Addresses a price by list and presentation instead of by line id, which is how it can reach a
// presentation that has no line yet.
db::Statement importar(qint64 lista, qint64 presentacion, const char* p, const char* minimo, const QString& notas)
{
    return set(QStringLiteral("09"))
        .integer(QStringLiteral("IDLISTAPRECIOS"), lista)
        .integer(QStringLiteral("IDPRESENTACION"), presentacion)
        .decimal(QStringLiteral("PRECIO"), QString::fromLatin1(p))
        .decimal(QStringLiteral("MINIMO"), QString::fromLatin1(minimo))
        .text(QStringLiteral("USUARIO"), QString())
        .text(QStringLiteral("NOTAS"), notas);
}

// Looks only at zone 0, since a presentation may have a line per zone and the callers need a
// single id. They convert the text with toLongLong, which gives 0 when it isn't a number.
QString linea(qint64 lista, qint64 presentacion)
{
    return testsupport::sql(QStringLiteral("SELECT idtabla FROM listas_precios_det WHERE idlistaprecios = %1 AND idpresentacion = %2 AND idzona = 0")
                                .arg(lista)
                                .arg(presentacion));
}

// What a refused write must leave as it was: lists, lines and costs.
QString huella()
{
    // The ORDER BY inside each aggregate keeps the hash independent of the order rows are read in.
    // string_agg over no rows is null, and one null would blank the whole concatenation, hence the
    // coalesce on lines and lists; the cost part relies on presentaciones having rows. History
    // tables are not included.
    return testsupport::sql(QStringLiteral(
        "SELECT md5(coalesce((SELECT string_agg(d::text, '|' ORDER BY d.idtabla) FROM listas_precios_det d), '')"
        " || coalesce((SELECT string_agg(l::text, '|' ORDER BY l.idlistaprecios) FROM listas_precios l), '')"
        " || (SELECT string_agg(p.costo::text, ',' ORDER BY p.idpresentacion) FROM presentaciones p))"));
}

}  // namespace

// The price-list procedures: who may do what, the checks the windows also make, the histories every
// price and cost write leaves, and two sessions regenerating the general list at once.
class tst_ListasPrecios : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder messages;

private slots:
    // Runs once, before the first test, so nothing is reset between tests.
    void initTestCase() { empresa = testsupport::freshDatabase(); }
    // Qt calls this after each test function and each data row, even when a QCOMPARE has returned
    // early, so a test that stops while ventas1 is logged in doesn't pass that user on.
    void cleanup() { testsupport::entrar(QStringLiteral("admin")); }

    void theCatalogCountsOnlySpecialLines()
    {
        db::RecordSet rs;
        QVERIFY(Funciones::Consultar(db::Statement::procedure(QStringLiteral("xopGetListasPrecios"), QStringLiteral("OPCION"), QStringLiteral("A"))
                                         .text(QStringLiteral("Consulta"), QStringLiteral("lista")),
                                     rs));
        // Each entry reads list:PREA/PRET, so 1:2/3 is two authorized lines out of three. List 0
        // must show 0/0 although it has lines, as other tests look them up. Exactly lists 0 to 3
        // are expected, which holds only until the header test adds one.
        QStringList filas;
        for (; !rs.eof(); rs.next())
            filas << QStringLiteral("%1:%2/%3").arg(rs.text(QStringLiteral("IDLISTAPRECIOS")), rs.text(QStringLiteral("PREA")), rs.text(QStringLiteral("PRET")));
        // List 1: the authorized line, the expired one (authorized) and the pending one.
        QCOMPARE(filas, (QStringList{"0:0/0", "1:2/3", "2:1/1", "3:1/1"}));
    }

    // Pairs a write with the code of the right it needs. The whole table is built before the first
    // row runs, so the line id looked up for the removal row is read before ventas1 logs in.
    void rightsAreTheDatabasesToCheck_data()
    {
        QTest::addColumn<db::Statement>("llamada");
        QTest::addColumn<QString>("codigo");
        QTest::newRow("a new list") << encabezado(QStringLiteral("01"), QStringLiteral("LISTA NUEVA"), QStringLiteral("N"), 0) << "VC2";
        QTest::newRow("deleting a list") << set(QStringLiteral("07")).integer(QStringLiteral("IdListaPrecios"), 3) << "VC2";
        QTest::newRow("a system price") << precio(1, "16", "14", QStringLiteral("D"), 0, QStringLiteral("nota")) << "AD02";
        QTest::newRow("the template import") << importar(0, 1001, "16", "14", QStringLiteral("MOTIVO LARGO")) << "AD02";
        QTest::newRow("regenerating") << set(QStringLiteral("G")).text(QStringLiteral("USUARIO"), QString()) << "AD02";
        QTest::newRow("a system line's removal") << set(QStringLiteral("N")).integer(QStringLiteral("IDTABLA"), linea(0, 2002).toLongLong())
                                                 << "AD02";
        QTest::newRow("a cost") << db::Statement::procedure(QStringLiteral("xopSetArticulos"), QStringLiteral("OPCION"), QStringLiteral("T"))
                                       .integer(QStringLiteral("IDPRESENTACION"), 1001)
                                       .text(QStringLiteral("USUARIO_MODIFICA"), QString())
                                       .decimal(QStringLiteral("COSTO"), QStringLiteral("1"))
                                << "COS";
    }

    void rightsAreTheDatabasesToCheck()
    {
        QFETCH(db::Statement, llamada);
        QFETCH(QString, codigo);
        // The refusal text alone wouldn't prove that nothing was written, so the fingerprint is
        // taken before the attempt and compared after it, once admin is back.
        const QString antes = huella();
        testsupport::entrar(QStringLiteral("ventas1"));
        QCOMPARE(grabar(llamada), QStringLiteral("NO POSEE ACCESO A ESTA OPCION [%1], CONSULTE CON EL ADMINISTRADOR DEL SISTEMA").arg(codigo));
        testsupport::entrar(QStringLiteral("admin"));
        QCOMPARE(huella(), antes);
    }

    void headersAreCheckedAsTheFormChecksThem()
    {
        // Five characters as sent but three without the blanks, so the refusal shows that blanks
        // at the ends don't count. ABCD, with four, is accepted below.
        QCOMPARE(grabar(encabezado(QStringLiteral("01"), QStringLiteral(" ABC "), QStringLiteral("N"), 0)),
                 QStringLiteral("La descripcion debe ser mayor a 3 caracteres"));
        QCOMPARE(grabar(encabezado(QStringLiteral("01"), QStringLiteral("EN LINEA"), QStringLiteral("S"), 1)),
                 QStringLiteral("UNA LISTA DE SERVICIOS EN LINEA NO PUEDE SER PARA TODOS LOS CLIENTES"));
        // The second IdMoneda replaces the one encabezado has set, leaving the currency as the
        // only thing wrong.
        QCOMPARE(grabar(encabezado(QStringLiteral("01"), QStringLiteral("ABCD"), QStringLiteral("N"), 0).text(QStringLiteral("IdMoneda"), QStringLiteral("EUR"))),
                 QStringLiteral("Debe seleccionar una moneda"));
        QCOMPARE(grabar(encabezado(QStringLiteral("01"), QStringLiteral("ABCD"), QStringLiteral("N"), 1)), QString());
        // The fields are joined without a separator: 401admin is list 4, sistema 0, online 1,
        // created by admin. The id 4 follows the lists 0 to 3 already present, and the next update
        // relies on it.
        const QString nueva = testsupport::sql(QStringLiteral("SELECT concat(idlistaprecios, sistema, online, idusuariocrea) FROM listas_precios WHERE descripcion = 'ABCD'"));
        QCOMPARE(nueva, QStringLiteral("401admin"));
        // Whether it serves the online channel stays as created; a system list is not changed here.
        QCOMPARE(grabar(encabezado(QStringLiteral("02"), QStringLiteral("ABCDE"), QStringLiteral("N"), 0).integer(QStringLiteral("IdListaPrecios"), 4)), QString());
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT concat(descripcion, online, idusuariomodifica) FROM listas_precios WHERE idlistaprecios = 4")),
                 QStringLiteral("ABCDE1admin"));
        // Description, currency and the S with online 0 would all pass, so list 0 being a system
        // list is the only ground left for refusing.
        QCOMPARE(grabar(encabezado(QStringLiteral("02"), QStringLiteral("GENERAL"), QStringLiteral("S"), 0).integer(QStringLiteral("IdListaPrecios"), 0)),
                 QStringLiteral("LAS LISTAS DE SISTEMA NO SE MODIFICAN"));
    }

    void deletingAListTakesItsLinesAndCustomers()
    {
        QCOMPARE(grabar(set(QStringLiteral("07")).integer(QStringLiteral("IdListaPrecios"), 0)), QStringLiteral("LAS LISTAS DE SISTEMA NO SE ELIMINAN"));
        // The list is inserted directly under a fixed id, so the order line can point at it
        // without depending on the id a creation would give.
        testsupport::sql(QStringLiteral("INSERT INTO listas_precios (idlistaprecios, descripcion, idmoneda) VALUES (90, 'LISTA USADA', 'Q')"));
        testsupport::sql(QStringLiteral("UPDATE pedidos_det SET idlistaprecios = 90 WHERE idtabla = 4"));
        QCOMPARE(grabar(set(QStringLiteral("07")).integer(QStringLiteral("IdListaPrecios"), 90)),
                 QStringLiteral("LA LISTA YA SE USO EN PEDIDOS, DESACTIVELA EN LUGAR DE ELIMINARLA"));
        // Releases the order line from list 90. That list itself stays in the database, and list 3
        // is gone after the next call.
        testsupport::sql(QStringLiteral("UPDATE pedidos_det SET idlistaprecios = 0 WHERE idtabla = 4"));
        QCOMPARE(grabar(set(QStringLiteral("07")).integer(QStringLiteral("IdListaPrecios"), 3)), QString());
        // Neither count can be negative, so a sum of 0 means that both tables are empty for list
        // 3.
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT (SELECT count(*) FROM listas_precios_det WHERE idlistaprecios = 3)"
                                                 " + (SELECT count(*) FROM listas_precios_clientes WHERE idlistaprecios = 3)")),
                 QStringLiteral("0"));
    }

    // The editor's save: the server repeats its checks, and every accepted save is in the history.
    void aSystemPriceIsCheckedAndRemembered()
    {
        // The line starts at price 20 and minimum 18, as the first history row below confirms.
        const qint64 id = linea(0, 2001).toLongLong();
        // The minimum exceeds the price by one hundredth and is refused, while 21 against 21 is
        // accepted further down: equal values pass.
        QCOMPARE(grabar(precio(id, "18", "18.01", QStringLiteral("D"), 0, QStringLiteral("sube"))),
                 QStringLiteral("El precio minimo debe ser menor al precio regular"));
        // Notes made only of blanks count as missing when the price changes.
        QCOMPARE(grabar(precio(id, "21", "18", QStringLiteral("D"), 0, QStringLiteral("   "))),
                 QStringLiteral("Debe justificar el porque del cambio de precio, Ingrese NOTAS"));
        // Price and minimum stay at 20 and 18, so empty notes are accepted, but the save still
        // leaves a history row.
        QCOMPARE(grabar(precio(id, "20", "18", QStringLiteral("M"), 1, QString())), QString());  // type and clearance only
        QCOMPARE(grabar(precio(id, "21", "21", QStringLiteral("D"), 1, QStringLiteral("AJUSTE DE TEMPORADA"))), QString());
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT concat(precio, '/', preciominimo, '/', tipo, liquidacion) FROM listas_precios_det WHERE idtabla = %1").arg(id)),
                 QStringLiteral("21.000000/21.000000/D1"));
        // Two rows are expected for four attempts, since the refused ones leave none. concat_ws
        // skips nulls but keeps empty strings, so the double comma in the first row shows that its
        // notes were stored as an empty string.
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT string_agg(concat_ws(',', precio_anterior, precio_nuevo, minimo_anterior, minimo_nuevo, idusuario, notas,"
                                                 " origen), '|' ORDER BY idhistorial) FROM listas_precios_historial WHERE idtabla = %1").arg(id)),
                 QStringLiteral("20.000000,20.000000,18.000000,18.000000,admin,,H|20.000000,21.000000,18.000000,21.000000,admin,AJUSTE DE TEMPORADA,H"));
        // The id exists but belongs to list 1, so it must be refused as not being in a system
        // list.
        QCOMPARE(grabar(precio(linea(1, 1001).toLongLong(), "1", "1", QStringLiteral("D"), 0, QStringLiteral("x"))),
                 QStringLiteral("EL PRECIO NO EXISTE EN UNA LISTA DE SISTEMA"));
    }

    void theTemplateImportPricesOnlySystemLists()
    {
        QCOMPARE(grabar(importar(1, 1001, "10", "9", QStringLiteral("MOTIVO LARGO"))), QStringLiteral("SOLO SE CARGAN PRECIOS DE LISTAS DE SISTEMA"));
        QCOMPARE(grabar(importar(0, 1001, "10", "9", QStringLiteral(" "))), QStringLiteral("Debe ingresar un motivo de cambio"));
        QCOMPARE(grabar(importar(0, 1001, "9", "10", QStringLiteral("MOTIVO LARGO"))), QStringLiteral("El precio minimo debe ser menor al precio regular"));
        QCOMPARE(grabar(importar(0, 9999, "10", "9", QStringLiteral("MOTIVO LARGO"))), QStringLiteral("LA PRESENTACION NO EXISTE O ESTA INACTIVA"));
        QCOMPARE(grabar(importar(0, 1001, "16.25", "14", QStringLiteral("LISTA DE ENERO"))), QString());
        // A presentation the list lacks gets its line.
        QCOMPARE(grabar(importar(0, 5002, "100", "95", QStringLiteral("LISTA DE ENERO"))), QString());
        // Filtering on origen 09 leaves out the rows written by the editor's save. The 5002 entry
        // has one price instead of two because its previous price is null, and concat_ws drops
        // nulls.
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT string_agg(concat_ws(',', idpresentacion, precio_anterior, precio_nuevo, notas, origen), '|'"
                                                 " ORDER BY idhistorial) FROM listas_precios_historial WHERE origen = '09'")),
                 QStringLiteral("1001,15.000000,16.250000,LISTA DE ENERO,09|5002,100.000000,LISTA DE ENERO,09"));
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT precio FROM listas_precios_det WHERE idlistaprecios = 0 AND idpresentacion = 5002")),
                 QStringLiteral("100.000000"));
    }

    void aCostChangeIsRemembered()
    {
        const auto costo = [](const char* c) {
            return db::Statement::procedure(QStringLiteral("xopSetArticulos"), QStringLiteral("OPCION"), QStringLiteral("T"))
                .integer(QStringLiteral("IDPRESENTACION"), 2002)
                .text(QStringLiteral("USUARIO_MODIFICA"), QStringLiteral("admin"))
                .decimal(QStringLiteral("COSTO"), QString::fromLatin1(c));
        };
        QCOMPARE(grabar(costo("-1")), QStringLiteral("EL COSTO NO PUEDE SER NEGATIVO"));
        // Six decimals are sent and must come back unrounded in the history.
        QCOMPARE(grabar(costo("52.123456")), QString());
        // Reads the whole table without a filter, so it also proves that the refused -1 and the
        // cost attempt in the rights test left no row.
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT concat_ws(',', costo_anterior, costo_nuevo, idusuario, origen) FROM presentaciones_costos_historial")),
                 QStringLiteral("50.000000,52.123456,admin,T"));
        testsupport::entrar(QStringLiteral("ventas1"));
        // Executed directly because grabar would turn the db::Error into text, and here the throw
        // itself is expected. The connection is opened after the login so that it belongs to
        // ventas1.
        db::Connection c;
        c.open(empresa);
        QVERIFY_THROWS_EXCEPTION(db::Error, c.execute(db::Statement::procedure(QStringLiteral("xopGetArticulos"), QStringLiteral("OPCION"), QStringLiteral("U"))
                                                          .integer(QStringLiteral("IDTABLA"), 1)));
    }

    // Two sessions asked to regenerate at the same moment: both finish without a refusal and every
    // active presentation has one general line per region.
    void twoRegenerationsAtOnceMakeEachLineOnce()
    {
        // Removes general lines so that both sessions find the same ones missing and would each
        // want to insert them.
        testsupport::sql(QStringLiteral("DELETE FROM listas_precios_det WHERE idlistaprecios = 0 AND idpresentacion IN (2002, 3001, 5002)"));
        db::Connection cerrojo;
        cerrojo.open(testsupport::dueno());
        // The explicit transaction keeps the row lock held from the SELECT until the COMMIT;
        // without it the lock would end with its own statement.
        cerrojo.execute(db::Statement::sql(QStringLiteral("BEGIN")));
        cerrojo.execute(db::Statement::sql(QStringLiteral("SELECT 1 FROM listas_precios WHERE idlistaprecios = 0 FOR UPDATE")));
        // Each thread writes only its own element, and the results are read after the join, so no
        // mutex is needed.
        QString respuestas[2];
        std::thread hilos[2];
        for (int i = 0; i < 2; ++i)
            hilos[i] = std::thread([&respuestas, i] {
                // An exception leaving a std::thread function ends the process. grabar already
                // handles db::Error; this turns other standard exceptions into text that fails the
                // comparison.
                try {
                    respuestas[i] = grabar(set(QStringLiteral("G")).text(QStringLiteral("USUARIO"), QString()));
                } catch (const std::exception& e) {
                    respuestas[i] = QString::fromUtf8(e.what());
                }
                // Called inside the thread, once the connection grabar used has gone out of scope.
                db::closeIdleSessions();
            });
        // Both wait behind the held list, then start together.
        QString esperando;
        // Polls up to 200 times at 25 ms, about five seconds, and stops as soon as two sessions
        // are waiting for a lock. A timeout isn't checked here, because the threads still have to
        // be released and joined.
        for (int vuelta = 0; vuelta < 200 && esperando != u"2"; ++vuelta) {
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
            esperando = testsupport::sql(QStringLiteral("SELECT count(DISTINCT pid) FROM pg_locks WHERE NOT granted"));
        }
        // Must come before the join, as the threads wait for this lock and would never finish. The
        // comparisons follow the join because a failing QCOMPARE returns, and destroying a thread
        // that hasn't been joined ends the process.
        cerrojo.execute(db::Statement::sql(QStringLiteral("COMMIT")));
        for (auto& h : hilos) h.join();
        // Without two waiting sessions the regenerations might simply have run one after the
        // other, and the checks below would prove little.
        QCOMPARE(esperando, QStringLiteral("2"));
        QCOMPARE(respuestas[0], QString());
        QCOMPARE(respuestas[1], QString());
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT count(*) FROM (SELECT 1 FROM listas_precios_det WHERE idlistaprecios = 0"
                                                 " GROUP BY idpresentacion, idzona HAVING count(*) > 1) d")),
                 QStringLiteral("0"));
        // The check above finds duplicates but not gaps; this one finds active presentations left
        // without a zone 0 line.
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT count(*) FROM presentaciones p WHERE estado = 'A' AND NOT EXISTS (SELECT 1 FROM"
                                                 " listas_precios_det d WHERE d.idlistaprecios = 0 AND d.idzona = 0 AND d.idpresentacion = p.idpresentacion)")),
                 QStringLiteral("0"));
        // The three deleted lines return with price 0, not their old prices. With no filter on
        // zone, three values also mean one line for each presentation.
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT string_agg(precio::text, ',') FROM listas_precios_det WHERE idlistaprecios = 0 AND idpresentacion IN (2002, 3001, 5002)")),
                 QStringLiteral("0.000000,0.000000,0.000000"));
    }

    // A special line's authorization and its withdrawal: each refusal, and what each leaves stamped.
    void aSpecialLineIsAuthorizedAndWithdrawnOnce()
    {
        // Selector 03 authorizes and 04 withdraws. IdUsuario is sent empty, so the admin stamp
        // expected below comes from the session.
        auto marcar = [](const char* selector, qint64 idTabla) {
            return grabar(set(QLatin1String(selector)).integer(QStringLiteral("IdTabla"), idTabla).text(QStringLiteral("IdUsuario"), QString()));
        };
        const qint64 pendiente = linea(1, 2001).toLongLong();
        // Joins state, authorizing user and whether a date is set, as in A|admin|true. The
        // coalesce is needed because a null user would make the whole text null.
        auto estado = [pendiente] {
            return testsupport::sql(QStringLiteral("SELECT estado || '|' || coalesce(idusuarioautoriza, '') || '|' || (fechaautoriza IS NOT NULL)"
                                                   " FROM listas_precios_det WHERE idtabla = %1").arg(pendiente));
        };
        // A general-list line and an id that doesn't exist get the same answer from both
        // operations, so only special lines can be marked.
        for (const char* selector : {"03", "04"}) {
            QCOMPARE(marcar(selector, linea(0, 1001).toLongLong()), QStringLiteral("EL PRECIO YA NO EXISTE"));
            QCOMPARE(marcar(selector, 999999), QStringLiteral("EL PRECIO YA NO EXISTE"));
        }
        QCOMPARE(estado(), QStringLiteral("P||false"));
        QCOMPARE(marcar("04", pendiente), QStringLiteral("EL PRECIO NO ESTA AUTORIZADO"));
        QCOMPARE(marcar("03", pendiente), QString());
        QCOMPARE(estado(), QStringLiteral("A|admin|true"));
        QCOMPARE(marcar("03", pendiente), QStringLiteral("EL PRECIO YA ESTA AUTORIZADO"));
        // The line is authorized at this point, so its state gives no reason to refuse and the
        // missing right must be what stops ventas1. The state is read again afterwards to show the
        // stamp survived.
        testsupport::entrar(QStringLiteral("ventas1"));
        QVERIFY(marcar("04", pendiente).contains(QStringLiteral("[VX02]")));
        testsupport::entrar(QStringLiteral("admin"));
        QCOMPARE(estado(), QStringLiteral("A|admin|true"));
        QCOMPARE(marcar("04", pendiente), QString());
        // Withdrawal clears both user and date, returning the line to exactly the state it started
        // in.
        QCOMPARE(estado(), QStringLiteral("P||false"));
    }
};

// Supplies main and runs the private slots. The .moc include after it is needed because the
// Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(tst_ListasPrecios)
#include "tst_listasprecios.moc"
