/*
 * Checks that a RecordSet built in memory cannot be told apart from one the server returned. Each
 * data row gives an SQL expression with the type, text and null flag expected of it; the test runs
 * the expression, builds the same value in memory and compares the full list of readings from
 * both. A separate test covers moving through rows, missing values and empty results. One
 * connection, opened before the tests, serves all the data rows.
 */
#include "db/connection.h"
#include "db/recordset.h"
#include "support/testdb.h"

#include <QtTest>

// A result built in memory must read exactly as the server's answer of the same type and text: a logic
// test that answers rows in memory then proves what the window will see.
class tst_RecordSetMemoria : public QObject {
    Q_OBJECT

    db::Connection cn;

    // Every reading of a field, as one comparable line.
    static QStringList lecturas(const db::Field& f)
    {
        // Conversions that do not suit the type are read as well, since both sources must agree on
        // those results too. Seventeen significant digits are enough to tell any two doubles
        // apart.
        QStringList l;
        l << QString::number(f.isNull()) << f.toString() << QString::number(f.toInt())
          << QString::number(f.toDouble(), 'g', 17) << QString::number(f.toBool()) << f.toDate().toString(Qt::ISODate)
          << f.toDateTime().toString(Qt::ISODateWithMs) << QString::fromLatin1(f.toBytes().toHex())
          << QString::number(f.typeOid()) << QString::number(f.isNumeric()) << f.toVariant().toString()
          << QString::fromLatin1(f.toVariant().typeName() ? f.toVariant().typeName() : "");
        // The append happens only if the conversion succeeds, so a value such as ABC adds the
        // marker instead and the list keeps the same length either way.
        try {
            l << f.toDecimal().texto();
        } catch (...) {
            l << QStringLiteral("<no es numero>");
        }
        return l;
    }

private slots:
    void initTestCase()
    {
        testsupport::freshDatabase();
        cn.open(testsupport::server());
    }

    void readsAsTheServersAnswer_data()
    {
        QTest::addColumn<QString>("expresion");
        QTest::addColumn<uint>("tipo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("nulo");
        auto fila = [](const char* nombre, const char* expr, unsigned tipo, const char* texto, bool nulo = false) {
            QTest::newRow(nombre) << QString::fromUtf8(expr) << uint(tipo) << QString::fromUtf8(texto) << nulo;
        };
        using namespace db::tipo;
        // In these calls texto, fecha and the like are type constants from db::tipo, not column
        // names.
        fila("texto", "'Año ''5'''::text", texto, "Año '5'");
        fila("texto vacio", "''::text", texto, "");
        // Null and empty both carry an empty text; only the last flag separates them.
        fila("texto nulo", "NULL::text", texto, "", true);
        fila("varchar", "'ABC'::varchar(10)", varchar, "ABC");
        fila("entero", "42::int4", int4, "42");
        fila("entero negativo", "(-7)::int2", int2, "-7");
        // This is 2^53 + 1, which a double cannot hold, so a detour through floating point in an
        // integer or decimal reading would show.
        fila("bigint", "9007199254740993::int8", int8, "9007199254740993");
        fila("entero nulo", "NULL::int4", int4, "", true);
        fila("numeric", "12345678901234.56::numeric", numeric, "12345678901234.56");
        // The trailing zero is part of the expected text: the scale must survive.
        fila("numeric ceros", "1.50::numeric(12,2)", numeric, "1.50");
        fila("numeric nulo", "NULL::numeric", numeric, "", true);
        fila("money", "12.5::numeric::money", money, "$12.50");
        fila("float8", "0.1::float8", float8, "0.1");
        fila("booleano si", "true", booleano, "t");
        fila("booleano no", "false", booleano, "f");
        fila("booleano nulo", "NULL::bool", booleano, "", true);
        fila("fecha", "'2024-03-15'::date", fecha, "2024-03-15");
        fila("fecha nula", "NULL::date", fecha, "", true);
        fila("timestamp", "'2024-03-15 13:45:07.25'::timestamp", timestamp, "2024-03-15 13:45:07.25");
        // Hex form of the bytes 00 ff 41; the leading zero byte would cut short any reading that
        // treats the data as a C string.
        fila("bytea", "'\\x00ff41'::bytea", bytea, "\\x00ff41");
        fila("bytea vacio", "''::bytea", bytea, "\\x");
    }

    void readsAsTheServersAnswer()
    {
        QFETCH(QString, expresion);
        QFETCH(uint, tipo);
        QFETCH(QString, texto);
        QFETCH(bool, nulo);
        // Money is formatted by this setting, and the expected $12.50 holds under the C locale.
        cn.execute(db::Statement::sql(QStringLiteral("SET lc_monetary = 'C'")));
        db::RecordSet servidor = cn.execute(db::Statement::sql(QStringLiteral("SELECT ") + expresion + QStringLiteral(" AS \"Valor\"")));
        // Confirms first that the row describes the server's answer correctly; otherwise the
        // comparison would set two different types side by side.
        QCOMPARE(servidor.field(0).typeOid(), tipo);
        QCOMPARE(servidor.field(0).isNull(), nulo);
        // A default-constructed ValorMemoria stands for null, whereas one built from an empty
        // string is an empty value.
        db::RecordSet memoria = db::RecordSet::enMemoria({{QStringLiteral("Valor"), tipo}},
                                                         {{nulo ? db::ValorMemoria() : db::ValorMemoria(texto)}});
        // The two spellings differ from the column's own Valor on purpose: lookup by name ignores
        // case.
        QCOMPARE(lecturas(memoria.field(QStringLiteral("valor"))), lecturas(servidor.field(QStringLiteral("VALOR"))));
    }

    void rowsColumnsAndShortRowsReadAsAResult()
    {
        // Serie is given no type, and the second row supplies one value for two columns, so its
        // Numero must read as null.
        db::RecordSet rs = db::RecordSet::enMemoria({{QStringLiteral("Serie")}, {QStringLiteral("Numero"), db::tipo::int4}},
                                                    {{QStringLiteral("A"), QStringLiteral("1")}, {QStringLiteral("B")}});
        QCOMPARE(rs.rowCount(), 2);
        QCOMPARE(rs.columnCount(), 2);
        QCOMPARE(rs.columnName(1), QStringLiteral("Numero"));
        // The first row is current from the start; no next() is needed before reading it.
        QCOMPARE(rs.field(QStringLiteral("NUMERO")).toInt(), 1);
        rs.next();
        QCOMPARE(rs.text(QStringLiteral("serie")), QStringLiteral("B"));
        QVERIFY(rs.field(QStringLiteral("Numero")).isNull());
        // Two rows, so the second next() moves past the last one and eof becomes true.
        rs.next();
        QVERIFY(rs.eof());
        QVERIFY(!rs.hasColumn(QStringLiteral("Error")));
        QVERIFY_THROWS_EXCEPTION(db::Error, rs.firstRow().field(QStringLiteral("Error")));

        // No columns and no rows still make a valid result, one that is at its end immediately.
        const db::RecordSet vacio = db::RecordSet::enMemoria({});
        QVERIFY(vacio.isValid());
        QVERIFY(vacio.eof());
    }
};

QTEST_GUILESS_MAIN(tst_RecordSetMemoria)
#include "tst_recordsetmemoria.moc"
