/*
 * Sends SQL as the tables' owner to certified and uncertified invoices and credit notes, and
 * compares the message that comes back with the expected text. Statements, from data rows or
 * written in a case, go through intentar, which runs them in a block ending in a raised exception,
 * so a refusal and an acceptance both arrive as a db::Error. Nothing a case writes outlives its
 * call: each call builds the documents it needs beyond invoice FEL-1, which the database must
 * already hold certified. The cases therefore share only the fresh database and need no order
 * among themselves.
 */
#include "db/connection.h"
#include "db/error.h"
#include "support/testdb.h"

#include <QtTest>

// A certified invoice or note is sealed: whatever path writes to it, and the procedures write as the
// tables' owner, its amounts, lines, customer and numbers stay. Each case runs as the owner inside a
// block that always rolls back, so the company stays as the fixture left it.
class tst_Sellos : public QObject {
    Q_OBJECT

    // The server's message for the statements, or "aceptado" when the tables took them.
    static QString intentar(const QString& sentencias)
    {
        // A connection of its own for each call, so a block that ended in an error leaves no state
        // for the next one.
        db::Connection c;
        c.open(testsupport::dueno());
        try {
            // The dollar quotes let the statements carry their own quotes, as in serie = 'FEL',
            // without doubling them. The block supplies the last semicolon, so sentencias comes
            // without one. The RAISE is reached only when the tables took every statement, and the
            // exception then undoes them.
            c.execute(db::Statement::sql(QStringLiteral("DO $caso$ BEGIN %1; RAISE EXCEPTION 'aceptado'; END $caso$").arg(sentencias)));
        } catch (const db::Error& e) {
            return e.message();
        }
        // Reached only if the block raised nothing, which its RAISE rules out. The text matches no
        // expected value, so a case that got here would fail.
        return QStringLiteral("no error at all");
    }

private slots:
    void initTestCase() { testsupport::freshDatabase(); }

    void aCertifiedInvoiceKeepsWhatItWasCertifiedWith_data()
    {
        QTest::addColumn<QString>("sentencias");
        QTest::addColumn<QString>("espera");
        // The leading space lets the condition follow a table name or a SET list directly, and a
        // row can narrow it further, as the one that adds AND linea = 2.
        const QString fel1 = QStringLiteral(" WHERE serie = 'FEL' AND numero = 1");
        // Header and lines answer with different texts, so a row also proves which of the two
        // checks refused.
        const QString sellada = QStringLiteral("LA FACTURA FEL-1 ESTA CERTIFICADA Y NO SE PUEDE MODIFICAR");
        const QString lineas = QStringLiteral("LA FACTURA FEL-1 ESTA CERTIFICADA Y SUS LINEAS NO SE PUEDEN MODIFICAR");
        QTest::newRow("total") << "UPDATE facturas_enc SET total = 1" + fel1 << sellada;
        QTest::newRow("tax and discount") << "UPDATE facturas_enc SET iva = 0, descuento = 5" + fel1 << sellada;
        QTest::newRow("customer") << "UPDATE facturas_enc SET idcliente = '00002'" + fel1 << sellada;
        QTest::newRow("name and NIT as invoiced") << "UPDATE facturas_enc SET tnombre = 'OTRO', tnit = 'C/F'" + fel1 << sellada;
        QTest::newRow("number") << "UPDATE facturas_enc SET numero = 99" + fel1 << sellada;
        QTest::newRow("series") << "UPDATE facturas_enc SET serie = 'A'" + fel1 << sellada;
        QTest::newRow("authorization") << "UPDATE facturas_enc SET cae = 'OTRA'" + fel1 << sellada;
        QTest::newRow("date") << "UPDATE facturas_enc SET fecha = localtimestamp" + fel1 << sellada;
        QTest::newRow("certification taken back") << "UPDATE facturas_enc SET estadofel = 0" + fel1 << sellada;
        // Here estado changes while estadofel stays as certified; the same change passes below
        // once estadofel is 2.
        QTest::newRow("cancelled without voiding it at the certifier")
            << "UPDATE facturas_enc SET estado = 'A', fechaanulacion = localtimestamp" + fel1 << sellada;
        QTest::newRow("deleted") << "DELETE FROM facturas_enc" + fel1 << "LA FACTURA FEL-1 ESTA CERTIFICADA Y NO SE PUEDE ELIMINAR";
        QTest::newRow("a line changed") << "UPDATE facturas_det SET cantidad = 1" + fel1 << lineas;
        QTest::newRow("a line removed") << "DELETE FROM facturas_det" + fel1 + " AND linea = 2" << lineas;
        QTest::newRow("a line added")
            << QStringLiteral("INSERT INTO facturas_det (serie, numero, linea, idpresentacion, idarticulo, descripcion, idbodega, cantidad,"
                              " precio, subtotal, total) VALUES ('FEL', 1, 3, 1001, 'A001', 'X', '01', 1, 15, 13.39, 15)")
            << lineas;
        // PostgreSQL runs no row-level triggers on TRUNCATE, so the DELETE refusals above say
        // nothing about it. No row is at hand either, and the answer names the table instead of
        // FEL-1.
        QTest::newRow("lines emptied") << "TRUNCATE facturas_det" << "HAY DOCUMENTOS CERTIFICADOS: LA TABLA facturas_det NO SE PUEDE VACIAR";

        // From here on come the changes a certified invoice still takes. saldo and enviada are not
        // among the values sealed above.
        QTest::newRow("balance paid") << "UPDATE facturas_enc SET saldo = 0" + fel1 << "aceptado";
        QTest::newRow("mailed again") << "UPDATE facturas_enc SET enviada = NULL" + fel1 << "aceptado";
        QTest::newRow("voided at the certifier, then cancelled")
            << "UPDATE facturas_enc SET estadofel = 2" + fel1 + "; UPDATE facturas_enc SET estado = 'A', fechaanulacion = localtimestamp,"
                   " idusuarioanula = 'admin', motivoanulacion = 'ERROR EN PRECIO'" + fel1
            << "aceptado";
        QTest::newRow("voided and cancelled at once")
            << "UPDATE facturas_enc SET estadofel = 2, estado = 'A', fechaanulacion = localtimestamp" + fel1 << "aceptado";
        // Both updates run in one block, so the second one meets the cancelled row. estadofel 2
        // opens the way to estado A, not back to V.
        QTest::newRow("a cancellation is not undone")
            << "UPDATE facturas_enc SET estadofel = 2, estado = 'A', fechaanulacion = localtimestamp" + fel1
                   + "; UPDATE facturas_enc SET estado = 'V'" + fel1
            << sellada;
    }

    void aCertifiedInvoiceKeepsWhatItWasCertifiedWith()
    {
        QFETCH(QString, sentencias);
        QFETCH(QString, espera);
        QCOMPARE(intentar(sentencias), espera);
    }

    // Until it is certified an invoice is the procedures' to change; certifying it is the last change.
    void anUncertifiedInvoiceStillChanges()
    {
        // The text ends with a semicolon and a space so that each case can append its own
        // statements. estadofel is not given, so the invoice starts with the column's default,
        // which the cases below show to be uncertified. Each call inserts number 2 again, which
        // works because the previous call was rolled back.
        const QString nueva = QStringLiteral(
            "INSERT INTO facturas_enc (serie, numero, idcliente, tnombre, tnit, idmoneda, idtipopago, idusuario, total)"
            " VALUES ('FEL', 2, '00001', 'X', 'C/F', 'Q', 1, 'factura1', 15); "
            "INSERT INTO facturas_det (serie, numero, linea, idpresentacion, idarticulo, descripcion, idbodega, cantidad, precio,"
            " subtotal, total) VALUES ('FEL', 2, 1, 1001, 'A001', 'X', '01', 1, 15, 13.39, 15); ");
        const QString fel2 = QStringLiteral(" WHERE serie = 'FEL' AND numero = 2");
        QCOMPARE(intentar(nueva + "UPDATE facturas_enc SET total = 30, tnombre = 'Y'" + fel2 + "; UPDATE facturas_det SET cantidad = 2" + fel2),
                 QStringLiteral("aceptado"));
        QCOMPARE(intentar(nueva + "DELETE FROM facturas_det" + fel2 + "; DELETE FROM facturas_enc" + fel2), QStringLiteral("aceptado"));
        // The update that certifies is itself accepted, with estadofel and cae set together: the
        // seal depends on what the row held before the change. In the next case a second update
        // finds estadofel 1 and is refused.
        QCOMPARE(intentar(nueva + "UPDATE facturas_enc SET estadofel = 1, cae = 'C-2'" + fel2), QStringLiteral("aceptado"));
        QCOMPARE(intentar(nueva + "UPDATE facturas_enc SET estadofel = 1, cae = 'C-2'" + fel2 + "; UPDATE facturas_enc SET total = 1" + fel2),
                 QStringLiteral("LA FACTURA FEL-2 ESTA CERTIFICADA Y NO SE PUEDE MODIFICAR"));
    }

    void aCertifiedNoteIsSealedToo_data()
    {
        QTest::addColumn<QString>("cambio");
        QTest::addColumn<QString>("espera");
        // The condition uses the key idncr, 50, while the refusals name the note NCR-900, from its
        // cxc_transaccion and numero.
        const QString nota = QStringLiteral(" WHERE idncr = 50");
        QTest::newRow("amount") << "UPDATE ventasnotacredito SET total = 1" + nota << "LA NOTA NCR-900 ESTA CERTIFICADA Y NO SE PUEDE MODIFICAR";
        QTest::newRow("invoice it credits") << "UPDATE ventasnotacredito SET numero_f = NULL, serie_f = NULL" + nota
                                            << "LA NOTA NCR-900 ESTA CERTIFICADA Y NO SE PUEDE MODIFICAR";
        QTest::newRow("deleted") << "DELETE FROM ventasnotacredito" + nota << "LA NOTA NCR-900 ESTA CERTIFICADA Y NO SE PUEDE ELIMINAR";
        QTest::newRow("a line changed") << "UPDATE ventasnotacreditodet1 SET valor = 1" + nota
                                        << "LA NOTA NCR-900 ESTA CERTIFICADA Y SUS LINEAS NO SE PUEDEN MODIFICAR";
        QTest::newRow("a line added") << QStringLiteral("INSERT INTO ventasnotacreditodet1 (idncr, descripcion, valor) VALUES (50, 'OTRO', 5)")
                                      << "LA NOTA NCR-900 ESTA CERTIFICADA Y SUS LINEAS NO SE PUEDEN MODIFICAR";
        QTest::newRow("voided, then cancelled")
            << "UPDATE ventasnotacredito SET estadofel = 2" + nota + "; UPDATE ventasnotacredito SET estado = 'A'" + nota << "aceptado";
    }

    // The note is rebuilt in front of each change because the rollback removes it. Its line has to
    // go in before the certifying update, as lines are refused after it.
    void aCertifiedNoteIsSealedToo()
    {
        QFETCH(QString, cambio);
        QFETCH(QString, espera);
        // Built, issued with its number, then certified, as the note procedures do it.
        const QString nota = QStringLiteral(
            "INSERT INTO ventasnotacredito (idncr, serie_f, numero_f, idcliente, idmoneda, total, idusuario) VALUES (50, 'FEL', 1, '00001', 'Q', 10, 'factura1'); "
            "INSERT INTO ventasnotacreditodet1 (idncr, descripcion, valor) VALUES (50, 'DESCUENTO', 10); "
            "UPDATE ventasnotacredito SET estado = 'E', cxc_transaccion = 'NCR', numero = 900 WHERE idncr = 50; "
            "UPDATE ventasnotacredito SET estadofel = 1, cae = 'N-900' WHERE idncr = 50; ");
        QCOMPARE(intentar(nota + cambio), espera);
    }
};

// A core application is enough here, as the cases talk to the database and open no window.
QTEST_GUILESS_MAIN(tst_Sellos)
#include "tst_sellos.moc"
