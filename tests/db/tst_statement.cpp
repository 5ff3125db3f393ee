/*
 * Checks the database layer against a live PostgreSQL database: how a statement is rendered and
 * bound, how a connection is opened and reopened, and how results are read back. A typical test
 * opens its own db::Connection from the shared connection info, executes a db::Statement and reads
 * the returned db::RecordSet by column name or position. Many send values to the test_echo
 * procedure, which hands them back as columns, so one round trip covers both binding and reading.
 * Others run literal SQL whose result is known beforehand. The info must be filled before a test
 * opens a connection, and sessions are pooled, so several tests reopen a connection to see that
 * earlier settings do not linger.
 */
#include "db/connection.h"
#include "db/respuesta.h"
#include "support/decimaltest.h"
#include "support/testdb.h"

#include <QtTest>
#include <thread>

// Qt Test runs the private slots in the order declared. A slot with a _data twin runs once for
// each row the twin adds, and QFETCH and QTEST find that row's values by column name, so the names
// must match exactly.
class tst_Statement : public QObject {
    Q_OBJECT

    db::ConnectionInfo info;

private slots:
    // Qt Test calls this once, before the other slots. They share the database, so a change one of
    // them made to its tables would be seen by those after it.
    void initTestCase() { info = testsupport::freshDatabase(); }

    // Needs no connection: it compares only the SQL text to be sent and the readable form for
    // display.
    void rendersOneFunctionPerSelector()
    {
        auto s = db::Statement::opcion(QStringLiteral("xopGetPedidos"), QStringLiteral("B"))
                     .text(QStringLiteral("Serie"), QStringLiteral("A"))
                     .integer(QStringLiteral("Numero"), 7);
        // The selector becomes part of the function name instead of an argument: xopGetPedidos
        // with 'B' gives xopgetpedidos_b. Names are lowercased and prefixed with p_, and the
        // values stay out of the text as $1 and $2, numbered in the order they were added.
        QCOMPARE(s.sqlText(), QByteArray("SELECT * FROM xopgetpedidos_b(p_serie => $1, p_numero => $2)"));
        QCOMPARE(s.display(), QStringLiteral("EXEC xopGetPedidos @Opcion='B', @Serie='A', @Numero=7"));
        // A numeric selector is shown without quotes, unlike the text selector 'B' above.
        QCOMPARE(db::Statement::opcion(QStringLiteral("x"), 2).display(), QStringLiteral("EXEC x @Opcion=2"));
    }

    void selectorTextKeepsLeadingZero()
    {
        db::Connection c;
        c.open(info);
        // "01" and 1 are different selectors. Were the text turned into a number on the way, the
        // zero would be lost and another function chosen.
        QCOMPARE(c.execute(db::Statement::opcion(QStringLiteral("test_echo"), QStringLiteral("01"))).text(QStringLiteral("sel")),
                 QStringLiteral("01"));
        QCOMPARE(c.execute(db::Statement::opcion(QStringLiteral("test_echo"), 1)).text(QStringLiteral("SEL")), QStringLiteral("1"));
    }

    void hostileValuesArriveUnchanged_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("quote") << QStringLiteral("O'Brien");
        QTest::newRow("injection") << QStringLiteral("'); DROP TABLE usuarios; --");
        // After C++ unescaping the value is C:\ruta\'\\, so a quote follows a backslash and the
        // text ends in two of them, which would upset escaping done by hand.
        QTest::newRow("backslashes") << QStringLiteral("C:\\ruta\\'\\\\");
        QTest::newRow("dollar quoting") << QStringLiteral("$$ SELECT 1 $$ $1");
        // Control characters, a two-byte and a three-byte UTF-8 letter or sign, then tab, carriage
        // return and line feed. There is no zero byte, since PostgreSQL text cannot hold one.
        QTest::newRow("binary-ish") << QString::fromUtf8("\x01\x02\x7f\xc3\xb1\xe2\x82\xac\t\r\n");
        QTest::newRow("empty") << QString();
        QTest::newRow("long") << QString(100000, QLatin1Char('x'));
    }

    void hostileValuesArriveUnchanged()
    {
        QFETCH(QString, value);
        db::Connection c;
        c.open(info);
        // The "empty" row holds a null QString. It is replaced with an empty one here so that the
        // case is about empty text; a real NULL has its own test, nullIsNotEmptyOrZero.
        const db::RecordSet rs = c.execute(
            db::Statement::opcion(QStringLiteral("test_echo"), QStringLiteral("A")).text(QStringLiteral("Texto"), value.isNull() ? QStringLiteral("") : value));
        QCOMPARE(rs.rowCount(), 1);
        QCOMPARE(rs.text(QStringLiteral("Texto")), value.isNull() ? QStringLiteral("") : value);
        // The server's own view of the value: empty text must not have arrived as NULL.
        QCOMPARE(rs.field(QStringLiteral("EsNulo")).toBool(), false);
        // Had the "injection" row run as SQL, the usuarios table would be gone and this count
        // would fail.
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT count(*) FROM usuarios")).toInt() > 0, true);
    }

    void nullIsNotEmptyOrZero()
    {
        db::Connection c;
        c.open(info);
        const db::RecordSet rs = c.execute(db::Statement::opcion(QStringLiteral("test_echo"), QStringLiteral("A"))
                                               .null(QStringLiteral("Texto"))
                                               .integer(QStringLiteral("Numero"), 0));
        // NULL is checked on both sides: the client reads the column as null, and EsNulo tells
        // that the server received it so.
        QVERIFY(rs.field(QStringLiteral("Texto")).isNull());
        QVERIFY(rs.field(QStringLiteral("EsNulo")).toBool());
        QVERIFY(!rs.field(QStringLiteral("Numero")).isNull());
        QCOMPARE(rs.field(QStringLiteral("Numero")).toInt(), 0);
        // Monto was not given to the statement at all, and it reads as null too, while the Numero
        // given as 0 stays a real zero.
        QVERIFY(rs.field(QStringLiteral("Monto")).isNull());
    }

    void numbersAndDatesKeepTheirValue_data()
    {
        QTest::addColumn<qint64>("numero");
        QTest::addColumn<QString>("monto");
        QTest::addColumn<QDate>("fecha");
        // The lowest 32-bit signed integer; the next row has the highest.
        QTest::newRow("negative") << qint64(-2147483648LL) << QStringLiteral("-0.01") << QDate(1900, 1, 1);
        // The amount has 18 significant digits, more than a double can hold exactly, so a detour
        // through floating point would show. It travels as text in the test table for the same
        // reason.
        QTest::newRow("large") << qint64(2147483647) << QStringLiteral("99999999999999.9999") << QDate(2099, 12, 31);
        QTest::newRow("leap day") << qint64(0) << QStringLiteral("0") << QDate(2024, 2, 29);
    }

    void numbersAndDatesKeepTheirValue()
    {
        QFETCH(qint64, numero);
        QFETCH(QString, monto);
        QFETCH(QDate, fecha);
        db::Connection c;
        c.open(info);
        const db::RecordSet rs = c.execute(db::Statement::opcion(QStringLiteral("test_echo"), QStringLiteral("A"))
                                               .integer(QStringLiteral("Numero"), numero)
                                               .decimal(QStringLiteral("Monto"), monto)
                                               .date(QStringLiteral("Fecha"), fecha));
        QCOMPARE(rs.field(QStringLiteral("Numero")).toInt(), numero);
        // Compared as text, so the scale counts as well: "0" must not come back as "0.0000".
        QCOMPARE(rs.text(QStringLiteral("Monto")), monto);
        QCOMPARE(rs.field(QStringLiteral("Fecha")).toDate(), fecha);
    }

    // Timestamps and dates as the server writes them read as the general ISO parser reads them,
    // decimals of a second rounded to the millisecond and a zone suffix dropped.
    void timestampsReadAsWritten_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("texto");
        QTest::newRow("whole seconds") << "SELECT timestamp '2026-12-01 08:50:00'" << "2026-12-01T08:50:00.000";
        QTest::newRow("milliseconds") << "SELECT timestamp '2026-12-01 08:50:00.12'" << "2026-12-01T08:50:00.120";
        QTest::newRow("microseconds") << "SELECT timestamp '2026-12-01 08:50:00.123456'" << "2026-12-01T08:50:00.123";
        // 123.5 milliseconds round up to 124, while 123.456 in the row above rounds down to 123.
        QTest::newRow("rounded up") << "SELECT timestamp '2026-12-01 08:50:00.1235'" << "2026-12-01T08:50:00.124";
        // 999.9 milliseconds would round to 1000 and carry into the next year. The result is held
        // at 999 instead, so the date and the second never change through rounding.
        QTest::newRow("not to the next second") << "SELECT timestamp '2026-12-31 23:59:59.9999'" << "2026-12-31T23:59:59.999";
        QTest::newRow("with a zone") << "SELECT timestamptz '2026-12-01 08:50:00.5+00'" << "2026-12-01T08:50:00.500";
        QTest::newRow("a date") << "SELECT date '2024-02-29'::timestamp" << "2024-02-29T00:00:00.000";
        QTest::newRow("before year 1000") << "SELECT timestamp '0999-01-02 03:04:05'" << "0999-01-02T03:04:05.000";
    }

    void timestampsReadAsWritten()
    {
        QFETCH(QString, sql);
        QFETCH(QString, texto);
        db::Connection c;
        c.open(info);
        // The server writes a timestamptz in the session's time zone. Without this, the hour in
        // the "with a zone" row would depend on the server's settings, as the suffix is dropped on
        // reading.
        c.execute(db::Statement::sql(QStringLiteral("SET TIME ZONE 'UTC'")));
        const db::RecordSet rs = c.execute(db::Statement::sql(sql));
        QCOMPARE(rs.field(0).toDateTime().toString(Qt::ISODateWithMs), texto);
        // The first ten characters of the expected text are its date, so toDate must agree with
        // toDateTime on the same field.
        QCOMPARE(rs.field(0).toDate(), QDate::fromString(texto.left(10), Qt::ISODate));
    }

    void plainStatementsBindTheirValues()
    {
        db::Connection c;
        c.open(info);
        // Bound as $1, the whole string is compared with nomcorp and matches nothing. Spliced into
        // the SQL between quotes, its OR '1'='1' would make the condition true for every row.
        const db::RecordSet rs = c.execute(db::Statement::sql(QStringLiteral("SELECT nomcorp FROM sysdata WHERE nomcorp = $1"))
                                               .bind(db::Value::text(QStringLiteral("x' OR '1'='1"))));
        QCOMPARE(rs.rowCount(), 0);
    }

    void columnsAreFoundInAnyCase()
    {
        db::Connection c;
        c.open(info);
        // Two columns whose names differ only in case. A lookup that ignores case has to pick one,
        // and the first wins: 'x', not 5. leerRespuesta must make the same choice.
        db::RecordSet rs = c.execute(db::Statement::sql(QStringLiteral("SELECT 'x' AS \"Error\", 5 AS \"ERROR\"")));
        QCOMPARE(rs.text(QStringLiteral("error")), QStringLiteral("x"));
        QCOMPARE(db::leerRespuesta(rs).texto, QStringLiteral("x"));
        // An unknown column throws instead of reading as null, so a misspelt name cannot pass for
        // missing data.
        QVERIFY_THROWS_EXCEPTION(db::Error, rs.field(QStringLiteral("NoExiste")));
    }

    void serverCursorOnlyForCapitalS()
    {
        // The match is exact: a lowercase "s" or no text at all falls back to the client cursor.
        QCOMPARE(db::cursorFromText(QStringLiteral("S")), db::Cursor::Server);
        QCOMPARE(db::cursorFromText(QStringLiteral("s")), db::Cursor::Client);
        QCOMPARE(db::cursorFromText(QString()), db::Cursor::Client);
        db::Connection c;
        c.open(info, db::cursorFromText(QStringLiteral("S")));
        db::RecordSet rs = c.execute(db::Statement::sql(QStringLiteral("SELECT generate_series(1,3) AS n")));
        QVERIFY(rs.forwardOnly());
        rs.next();
        // A server cursor cannot go back once it has moved on, and it says so by throwing.
        QVERIFY_THROWS_EXCEPTION(db::Error, rs.moveFirst());
        // The same connection object is opened again with the other cursor; the results that
        // follow can be rewound, so n is 1 again after moveFirst.
        c.open(info, db::cursorFromText(QStringLiteral("s")));
        rs = c.execute(db::Statement::sql(QStringLiteral("SELECT generate_series(1,3) AS n")));
        rs.next();
        rs.moveFirst();
        QCOMPARE(rs.field(QStringLiteral("n")).toInt(), 1);
    }

    void timeoutEndsALongStatement()
    {
        db::Connection c;
        c.open(info, db::Cursor::Client, 1);
        // The limit of 1 given to open ends a procedure asked to take 5, and the cancelled
        // statement surfaces as db::Error.
        QVERIFY_THROWS_EXCEPTION(db::Error, c.execute(db::Statement::procedure(QStringLiteral("test_slow")).integer(QStringLiteral("segundos"), 5)));
        // The pooled session is still usable, and a later open without limit lifts it.
        c.open(info, db::Cursor::Client, 0);
        // PostgreSQL shows 0 when there is no limit. Left at the earlier value, the pooled session
        // would pass its limit on to whoever used it next.
        QCOMPARE(c.execute(db::Statement::sql(QStringLiteral("SHOW statement_timeout"))).field(0).toString(), QStringLiteral("0"));
    }

    void catalogChoosesTheSearchPath()
    {
        db::Connection c;
        c.open(info.withCatalog(QStringLiteral("Sistema_Xop")));
        // The catalog name is lowercased into a schema placed ahead of public. current_schemas
        // leaves out schemas that do not exist, so this also shows that sistema_xop is there;
        // false leaves out the implicit system ones.
        QCOMPARE(c.execute(db::Statement::sql(QStringLiteral("SELECT current_schemas(false)::text"))).field(0).toString(),
                 QStringLiteral("{sistema_xop,public}"));
        // Opening without a catalog has to put the path back, or unqualified names would still
        // resolve in sistema_xop first.
        c.open(info);
        QCOMPARE(c.execute(db::Statement::sql(QStringLiteral("SELECT current_schemas(false)::text"))).field(0).toString(),
                 QStringLiteral("{public}"));
    }

    void aConnectionOpenWhenItsThreadEndsClosesCleanly()
    {
        // The thread's pool goes first; the connection object, declared before it was ever used, last.
        std::thread t([this] {
            // Thread-local objects are destroyed in the reverse order of their construction. This
            // one is constructed before its first open, hence before the pool that open brings
            // into being, and so it outlives that pool and must cope with closing after it.
            static thread_local db::Connection late;
            late.open(info);
            QCOMPARE(late.execute(db::Statement::sql(QStringLiteral("SELECT 1"))).field(0).toInt(), 1);
        });
        // join returns only after the thread's local objects are destroyed, so a crash in that
        // teardown would happen before the check below.
        t.join();
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT 1")), QStringLiteral("1"));
    }

    void numbersReadExactly()
    {
        db::Connection c;
        c.open(info);
        const db::RecordSet rs = c.execute(db::Statement::sql(QStringLiteral(
            "SELECT 98765432109876543.21::numeric AS big, 0.10::numeric(12,2) AS cents, NULL::numeric AS nada, "
            "7::integer AS n, 0.5::float8 AS f, 'abc'::text AS t, $1::numeric AS bound"))
                                               .bind(db::Value::decimal(testsupport::dec("1234.5678"))));
        // Nineteen digits, beyond a double's precision; the value is right only if it is read from
        // the server's text.
        QCOMPARE(rs.field(QStringLiteral("big")).toDecimal().texto(), QStringLiteral("98765432109876543.21"));
        QCOMPARE(rs.field(QStringLiteral("cents")).toDecimal().texto(), QStringLiteral("0.10"));
        // A NULL reads as the default Decimal and does not throw. Code that must tell NULL from an
        // amount has to ask isNull.
        QCOMPARE(rs.field(QStringLiteral("nada")).toDecimal(), base::Decimal());
        QCOMPARE(rs.field(QStringLiteral("n")).toDecimal(), base::Decimal(7));
        QCOMPARE(rs.field(QStringLiteral("f")).toDecimal(), testsupport::dec("0.5"));
        QCOMPARE(rs.field(QStringLiteral("bound")).toDecimal(), testsupport::dec("1234.5678"));
        // Text that is not a number throws, rather than counting as zero.
        QVERIFY_THROWS_EXCEPTION(db::Error, rs.field(QStringLiteral("t")).toDecimal());
    }

    // What a result column hands as a QVariant: numeric and money as the exact amount (money without its
    // currency sign and grouping); a float column is binary already and stays a double.
    void columnsArriveAsTheirKind_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("exact");
        QTest::addColumn<qint64>("whole");
        // The id of a type registered at run time is not a constant, so it is taken here once for
        // the rows below.
        const int decimal = QMetaType::fromType<base::Decimal>().id();
        // The last column expects toInt to round to the nearest whole number: ...567.89 gives
        // ...568. Halves go away from zero, so 2.50 gives 3 and -2.5 gives -3.
        QTest::newRow("numeric") << "SELECT 12345678901234567.89::numeric" << decimal << "12345678901234567.89" << qint64(12345678901234568);
        QTest::newRow("numeric with its scale") << "SELECT 2.50::numeric(12,2)" << decimal << "2.50" << qint64(3);
        QTest::newRow("negative half") << "SELECT -2.5::numeric" << decimal << "-2.5" << qint64(-3);
        QTest::newRow("negative money, grouped") << "SELECT '-1234567.89'::numeric::money" << decimal << "-1234567.89" << qint64(-1234568);
        QTest::newRow("money") << "SELECT 7::money" << decimal << "7.00" << qint64(7);
        QTest::newRow("float") << "SELECT 0.5::float8" << int(QMetaType::Double) << "0.5" << qint64(1);
        QTest::newRow("integer") << "SELECT 7::bigint" << int(QMetaType::LongLong) << "7" << qint64(7);
    }

    void columnsArriveAsTheirKind()
    {
        QFETCH(QString, sql);
        QFETCH(QString, exact);
        db::Connection c;
        c.open(info);
        const db::RecordSet rs = c.execute(db::Statement::sql(sql));
        const QVariant v = rs.field(0).toVariant();
        QTEST(v.typeId(), "kind");
        // toDecimal keeps the scale the server wrote: 2.50 stays "2.50" and 7::money reads "7.00".
        QCOMPARE(rs.field(0).toDecimal().texto(), exact);
        if (v.typeId() == QMetaType::fromType<base::Decimal>().id()) {
            QCOMPARE(v.value<base::Decimal>(), rs.field(0).toDecimal());
            // The variant holds the normalised form: equal in value to the field's decimal, but
            // its text need not keep the column's scale.
            QCOMPARE(v.value<base::Decimal>().texto(), rs.field(0).toDecimal().normalizado().texto());
        }
        QTEST(rs.field(0).toInt(), "whole");
    }

    void oneReaderForBothResultConventions_data()
    {
        QTest::addColumn<QString>("select");
        QTest::addColumn<bool>("presente");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<qlonglong>("codigo");
        QTest::addColumn<QString>("rechazo");
        // A text Error column gives its content as texto and leaves codigo at 0. An empty text,
        // '0' or NULL means no refusal, and other text is itself the refusal.
        QTest::newRow("ErrorTexto done") << "SELECT ''::text AS \"Error\"" << true << "" << 0LL << "";
        QTest::newRow("ErrorTexto refused") << "SELECT 'LA SERIE NO EXISTE'::text AS \"Error\"" << true << "LA SERIE NO EXISTE" << 0LL << "LA SERIE NO EXISTE";
        QTest::newRow("text zero is done") << "SELECT '0'::text AS \"Error\"" << true << "0" << 0LL << "";
        QTest::newRow("Null is done") << "SELECT NULL::text AS \"Error\"" << true << "" << 0LL << "";
        // With a numeric ERROR, zero is no refusal even when ERRDESC holds text: 'ok' is not
        // reported. A non-zero code is reported by its ERRDESC, or as "Error 7" when that column
        // is absent.
        QTest::newRow("ErrorCodigo zero") << "SELECT 0 AS \"ERROR\", 'ok'::text AS \"ERRDESC\"" << true << "0" << 0LL << "";
        QTest::newRow("ErrorCodigo with its description") << "SELECT 3 AS \"ERROR\", 'SIN EXISTENCIA'::text AS \"ERRDESC\"" << true << "3" << 3LL << "SIN EXISTENCIA";
        QTest::newRow("ErrorCodigo without description") << "SELECT 7 AS \"error\"" << true << "7" << 7LL << "Error 7";
        QTest::newRow("no such column") << "SELECT 1 AS \"Otro\"" << false << "" << 0LL << "";
        // The column exists but there is no row to read, and the outcome is the same as for a
        // missing column: presente is false and nothing is refused.
        QTest::newRow("no row") << "SELECT 'x'::text AS \"Error\" WHERE false" << false << "" << 0LL << "";
    }

    // The sense of ERROR is each procedure's: the permission check reads non-zero as allowed, a write
    // reads it as refused; the reader gives both what came back.
    void oneReaderForBothResultConventions()
    {
        QFETCH(QString, select);
        db::Connection c;
        c.open(info);
        const db::Respuesta r = db::leerRespuesta(c.execute(db::Statement::sql(select)));
        QTEST(r.presente, "presente");
        QTEST(r.texto, "texto");
        // QTEST needs the same type on both sides, hence the cast to the type the codigo column
        // was declared with.
        QTEST(qlonglong(r.codigo), "codigo");
        QTEST(r.rechazo(), "rechazo");
    }

    void serverRefusalCarriesItsText()
    {
        db::Connection c;
        c.open(info);
        // A plain try block, because the exception's message is examined and not just its type.
        // QFAIL is reached only if the division raised nothing.
        try {
            c.execute(db::Statement::sql(QStringLiteral("SELECT 1/0")));
            QFAIL("expected a refusal");
        } catch (const db::Error& e) {
            QVERIFY(e.message().contains(QStringLiteral("division by zero")));
        }
        // The failed statement must leave the connection able to run the next one without being
        // reopened.
        QCOMPARE(c.execute(db::Statement::sql(QStringLiteral("SELECT 2"))).field(0).toInt(), 2);
    }
};

// Supplies main, which creates the application object and runs the slots. The class is declared in
// a .cpp, so the code moc generates for it has to be included after it.
QTEST_MAIN(tst_Statement)
#include "tst_statement.moc"
