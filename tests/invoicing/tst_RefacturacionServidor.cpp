// What the database guards in re-invoicing, whoever calls it: one unit that cancels, takes back with a
// credit note and invoices again; new prices that wait for the confirmation; the checks before it;
// and two sessions racing for one invoice.
#include "base/globales.h"
#include "db/connection.h"
#include "db/respuesta.h"
#include "fixturasfacturacion.h"
#include "invoicing/frmmov_refacturaciones_logica.h"
#include "shell/conexion.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"

#include <QtTest>
#include <mutex>
#include <thread>
#include <vector>

using namespace frmMov_RefacturacionesLogica;

namespace {

// Gives the answer as text, so callers compare it directly or convert it with toInt or toLongLong.
// It also runs plain INSERT and UPDATE statements; a statement the database rejects reaches the
// caller as an exception, which certifiedInvoiceByDate relies on.
QString q(const QString& s)
{
    return testsupport::sql(s);
}

// The error starts at -1, so a call that never got an answer is neither a success, which is 0, nor
// one of the server's own refusals, which also bring a text.
struct Resultado {
    qint64 error = -1;
    QString errdesc;
    QString serie;
    int numero = 0;
    int idNcr = 0;
};

// Turns one answer of the re-invoicing statement into plain values. Both refacturar and the racing
// threads read through it, so the two paths are judged alike.
Resultado leer(const db::RecordSet& rs)
{
    Resultado r;
    const db::Respuesta a = db::leerRespuesta(rs);
    r.error = a.codigo;
    r.errdesc = a.descripcion;
    // Without a row the series stays empty and both numbers stay 0; code and text have already
    // been taken by leerRespuesta.
    if (!rs.eof()) {
        r.serie = rs.text(QStringLiteral("SERIE"));
        r.numero = int(rs.field(QStringLiteral("NUMERO")).toInt());
        r.idNcr = int(rs.field(QStringLiteral("eNC")).toInt());
    }
    return r;
}

// Sends the confirmation as the user signed in at that moment, so a test picks the caller with
// testsupport::entrar. The three flags are the reasons for re-invoicing: date, customer and
// prices. With none of them set the server refuses.
Resultado refacturar(const QString& serie, int numero, bool fecha, bool cliente, bool precios, const QString& notas = QString())
{
    db::RecordSet rs;
    // The "X" only fills the description part of the series item; the tests look for their
    // invoices by series code and number.
    if (!Funciones::Consultar(SentenciaRefacturar(ItemSerie(serie, QStringLiteral("X")), numero, Sesion::gIdUsuario, fecha, cliente,
                                                  precios, notas),
                              rs))
        return {};
    return leer(rs);
}

// Stores one new price and returns the server's text: empty means accepted, anything else is the
// refusal. "<fallo>" marks a statement that could not run, so it can match neither.
QString precio(qint64 idTabla, const QString& valor)
{
    db::RecordSet rs;
    if (!Funciones::Consultar(SentenciaPrecio(idTabla, valor), rs)) return QStringLiteral("<fallo>");
    return db::leerRespuesta(rs).texto;
}

// Pending prices are keyed by the line's idtabla and not by series, number and line, so the tests
// have to look the id up first.
qint64 idLinea(const QString& serie, int numero, int linea)
{
    return q(QStringLiteral("SELECT idtabla FROM facturas_det WHERE serie = '%1' AND numero = %2 AND linea = %3").arg(serie).arg(numero).arg(linea))
        .toLongLong();
}

// The grid's rows: "price now/new price" per line.
QString grid(const QString& serie, const QString& numero)
{
    db::RecordSet rs;
    if (!Funciones::Consultar(SentenciaLineas(numero, ItemSerie(serie, QStringLiteral("X"))), rs)) return QStringLiteral("<fallo>");
    QStringList filas;
    // Precio drops trailing zeros and groups thousands, so a stored 1,234.50 reads 1,234.5. A line
    // without a pending price shows the same figure on both sides, such as 10/10.
    for (; !rs.eof(); rs.next())
        filas << Precio(rs.field(QStringLiteral("PRECIO_A")).toDecimal()) + QLatin1Char('/') + Precio(rs.field(QStringLiteral("PRECIO_N")).toDecimal());
    return filas.join(QLatin1Char(' '));
}

// Writes each line as line|quantity|price|subtotal|tax|total. The float8 casts strip trailing
// zeros from quantity and price, while the amounts keep their two decimals, as in
// 2|5|20|89.29|10.71|100.00.
QString lineas(const QString& serie, int numero)
{
    // The ORDER BY inside string_agg fixes the order of the lines; without it the text could
    // differ between two runs over the same data.
    return q(QStringLiteral("SELECT string_agg(concat_ws('|', linea, cantidad::float8, precio::float8, subtotal, iva, total), ' ' ORDER BY linea) "
                            "FROM facturas_det WHERE serie = '%1' AND numero = %2")
                 .arg(serie)
                 .arg(numero));
}

// Takes the counters of all invoice series and of the NCR notes in one text. Equal texts before
// and after a call show that no number was used up.
QString correlativos()
{
    return q(QStringLiteral("SELECT (SELECT string_agg(serie || correlativo, ',' ORDER BY serie) FROM series_facturas) || ';' || "
                            "(SELECT correlativo FROM sistema_xop.cxc_transacciones WHERE codigo = 'NCR')"));
}

// A session of its own, for the race.
struct SesionPropia {
    // Opens a second connection and signs in on it, so the server sees another session even when
    // the user is the same. The fixture users' password equals their user name.
    db::Connection c;
    explicit SesionPropia(const QString& usuario)
    {
        c.open(db::ConnectionInfo::fromText(::Sesion::gCadenaConexion));
        const db::RecordSet rs = c.execute(db::Statement::opcion(QStringLiteral("xopGetUsuarios"), QStringLiteral("03"))
                                               .text(QStringLiteral("IdUsuario"), usuario)
                                               .text(QStringLiteral("Contrasena"), usuario));
        // The last argument, false, makes the setting last for the whole connection. With true it
        // would end with the transaction, and later statements would run without this session's
        // key.
        c.execute(db::Statement::sql(QStringLiteral("SELECT set_config('moravel.sesion', $1, false)"))
                      .bind(db::Value::text(rs.text(QStringLiteral("Sesion")))));
    }
    // Puts the process's own session key back before closing, so the connection does not carry
    // this session's identity should it be used again.
    ~SesionPropia()
    {
        c.execute(db::Statement::sql(QStringLiteral("SELECT set_config('moravel.sesion', $1, false)")).bind(db::Value::text(db::sessionKey())));
        c.close();
    }
};

}  // namespace

// The test functions share one database and run in the order they are declared, and that order
// matters. The refusals expect refacturaciones to be empty, pending prices are tried on A-1 before
// it is cancelled, and the expected numbers A-4 and FEL-41 count on what ran before.
class tst_RefacturacionServidor : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder messages;

private slots:
    // Runs once for the whole class, not before each test, so whatever one test writes is still
    // there for the next. factura1 is the user that later tests expect to find signed in.
    void initTestCase()
    {
        testsupport::freshDatabase();
        fixturasfacturacion::cargar(QStringLiteral("refacturacion/facturas.sql"));
        testsupport::entrar(QStringLiteral("factura1"));
    }

    // Runs before each test and each data row, so a check on messages.boxes speaks for that run
    // alone.
    void init() { messages.clear(); }

    // The look-up finds a valid invoice of the user's series by the padded code and the number as typed;
    // the series list offers the user's active series.
    void lookUpFindsValidInvoicesOnly_data()
    {
        // An empty nombre means that no row is expected. The number goes in as typed: blanks
        // around it are tolerated, and text with a quote in it must find nothing while the
        // statement still runs.
        QTest::addColumn<QString>("serie");
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("nombre");
        QTest::newRow("valid") << "A" << "1" << "LA ESTRELLA (NOMBRE ANTERIOR)";
        QTest::newRow("blanks around the number") << "A" << " 1 " << "LA ESTRELLA (NOMBRE ANTERIOR)";
        QTest::newRow("cancelled") << "A" << "2" << "";
        QTest::newRow("unknown") << "A" << "77" << "";
        QTest::newRow("not a number") << "A" << "1'; --" << "";
        QTest::newRow("other series") << "FEL" << "1" << "COMERCIAL LA ESTRELLA, S.A.";
    }
    void lookUpFindsValidInvoicesOnly()
    {
        QFETCH(QString, serie);
        QFETCH(QString, numero);
        QFETCH(QString, nombre);
        db::RecordSet rs;
        QVERIFY(Funciones::Consultar(SentenciaBuscar(ItemSerie(serie, QStringLiteral("DESCRIPCION")), numero), rs));
        QCOMPARE(rs.eof() ? QString() : rs.text(QStringLiteral("TNOMBRE")), nombre);
        // Vendedor puts the seller's code before the name. Six characters cover the code and the
        // dash, so the check does not depend on the seller's name.
        if (!rs.eof()) QCOMPARE(Vendedor(rs.text(QStringLiteral("IDVENDEDOR")), rs.text(QStringLiteral("NOMBRE"))).left(6), QStringLiteral("001 - "));
    }

    void seriesListIsTheUsersActiveSeries()
    {
        db::RecordSet rs;
        QVERIFY(Funciones::Consultar(SentenciaSeries(Sesion::gIdUsuario), rs));
        QStringList series;
        for (; !rs.eof(); rs.next()) series << rs.text(QStringLiteral("SERIE"));
        // Compares the order as well as the contents, since the rows are joined just as the
        // statement delivers them.
        QCOMPARE(series.join(QLatin1Char(',')), QStringLiteral("A,FEL,TK"));
    }

    // Refusals change nothing and take no number.
    void refusalsChangeNothing_data()
    {
        // The exact text tells which check refused. A-1 is a valid invoice, so in the first two
        // rows only the missing reason or the missing right can be the cause.
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("serie");
        QTest::addColumn<int>("numero");
        QTest::addColumn<bool>("motivo");
        QTest::addColumn<QString>("texto");
        QTest::newRow("no reason") << "factura1" << "A" << 1 << false << "DEBE SELECCIONAR AL MENOS UN MOTIVO DE RE FACTURACION";
        QTest::newRow("no right") << "caja1" << "A" << 1 << true
                                  << "NO POSEE ACCESO A ESTA OPCION [VM15], CONSULTE CON EL ADMINISTRADOR DEL SISTEMA";
        QTest::newRow("unknown") << "factura1" << "A" << 77 << true << "LA FACTURA A-77 NO EXISTE";
        QTest::newRow("cancelled") << "factura1" << "A" << 2 << true << "LA FACTURA A-2 ESTA ANULADA";
        QTest::newRow("electronic, not certified") << "factura1" << "FEL" << 40 << true << "LA FACTURA FEL-40 NO ESTA CERTIFICADA";
        QTest::newRow("notes issued") << "factura1" << "A" << 3 << true
                                      << "LA FACTURA A-3 TIENE NOTAS DE CREDITO O DEBITO EMITIDAS, NO SE PUEDE REFACTURAR";
    }
    void refusalsChangeNothing()
    {
        QFETCH(QString, usuario);
        QFETCH(QString, serie);
        QFETCH(int, numero);
        QFETCH(bool, motivo);
        QFETCH(QString, texto);
        // The user changes before the counters are read, and the call to refacturar takes the user
        // from the session.
        testsupport::entrar(usuario);
        const QString antes = correlativos();
        const int facturas = q(QStringLiteral("SELECT count(*) FROM facturas_enc")).toInt();
        const Resultado r = refacturar(serie, numero, motivo, false, false);
        // Back to factura1 before the first check: a failed QVERIFY or QCOMPARE returns at once
        // and would leave the other user signed in for the tests that follow.
        testsupport::entrar(QStringLiteral("factura1"));
        // A call that got no answer would pass here with -1, but its empty text then fails the
        // next comparison.
        QVERIFY(r.error != 0);
        QCOMPARE(r.errdesc, texto);
        QCOMPARE(correlativos(), antes);
        QCOMPARE(q(QStringLiteral("SELECT count(*) FROM facturas_enc")).toInt(), facturas);
        QCOMPARE(q(QStringLiteral("SELECT count(*) FROM refacturaciones")).toInt(), 0);
    }

    // New prices typed in the grid stay with this session until the confirmation: the invoice keeps
    // its prices, another session does not see them, and discarding them brings the grid back.
    void newPricesWaitForTheConfirmation()
    {
        const QString antes = lineas(QStringLiteral("A"), 1);
        QCOMPARE(precio(idLinea(QStringLiteral("A"), 1, 1), QStringLiteral("16.50")), QString());
        QCOMPARE(precio(idLinea(QStringLiteral("A"), 1, 2), QStringLiteral("1,234.50")), QString());
        QCOMPARE(precio(idLinea(QStringLiteral("A"), 1, 2), QStringLiteral("-1")), QStringLiteral("EL PRECIO NO PUEDE SER NEGATIVO"));
        // The line belongs to A-2, which is cancelled, so the price is refused when typed and not
        // only at the confirmation.
        QCOMPARE(precio(idLinea(QStringLiteral("A"), 2, 1), QStringLiteral("1")), QStringLiteral("LA LINEA NO ES DE UNA FACTURA QUE SE PUEDA REFACTURAR"));
        QCOMPARE(grid(QStringLiteral("A"), QStringLiteral("1")), QStringLiteral("15/16.5 20/1,234.5 10/10"));
        QCOMPARE(lineas(QStringLiteral("A"), 1), antes);

        {
            // Signs in as the same user on purpose: seeing 15 and not 16.5 proves that pending
            // prices belong to the session and not to the user. The block ends that connection
            // before the prices are discarded.
            SesionPropia otra(QStringLiteral("factura1"));
            const db::RecordSet rs = otra.c.execute(SentenciaLineas(QStringLiteral("1"), ItemSerie(QStringLiteral("A"), QString())));
            QCOMPARE(Precio(rs.field(QStringLiteral("PRECIO_N")).toDecimal()), QStringLiteral("15"));
        }

        // Also leaves nothing pending on A-1, so the next test starts from the invoice's own
        // prices.
        QVERIFY(Funciones::Grabar(SentenciaDescartar(Sesion::gIdUsuario)));
        QCOMPARE(grid(QStringLiteral("A"), QStringLiteral("1")), QStringLiteral("15/15 20/20 10/10"));
        QVERIFY(messages.boxes.isEmpty());
    }

    // The confirmed re-invoicing of a pre-printed invoice by prices: the old invoice is cancelled and
    // takes no more payments, a credit note of its whole total takes it back, and the new invoice
    // carries the new prices with totals rounded to the even cent; what was paid stays paid.
    void confirmedPricesMakeTheNewInvoice()
    {
        // 2 x 10.1125 = 20.225: ties go to the even cent.
        QCOMPARE(precio(idLinea(QStringLiteral("A"), 1, 1), QStringLiteral("10.1125")), QString());
        QCOMPARE(precio(idLinea(QStringLiteral("A"), 1, 3), QStringLiteral("12")), QString());
        const Resultado r = refacturar(QStringLiteral("A"), 1, false, true, true, QStringLiteral("PRECIO MAL DIGITADO"));
        QCOMPARE(r.error, 0);
        QCOMPARE(r.serie, QStringLiteral("A"));
        QCOMPARE(r.numero, 4);

        QCOMPARE(lineas(QStringLiteral("A"), 4), QStringLiteral("1|2|10.1125|18.05|2.17|20.22 2|5|20|89.29|10.71|100.00 3|4|12|42.86|5.14|48.00"));
        // The header adds up the rounded lines: 18.05 + 89.29 + 42.86 = 150.20, plus 18.02 tax, is
        // 168.22. The balance of 108.22 is that total less the 60.00 already paid on A-1. The
        // customer reason is ticked, so the name is the current one and not the former one.
        QCOMPARE(q(QStringLiteral("SELECT concat_ws('|', estado, estadofel, subtotal, iva, total, saldo, tnombre, tnit, idusuario, "
                                  "fecha::date = current_date, vence = current_date + 30) FROM facturas_enc WHERE serie = 'A' AND numero = 4")),
                 QStringLiteral("V|0|150.20|18.02|168.22|108.22|COMERCIAL LA ESTRELLA, S.A.|1234567-8|factura1|t|t"));
        QCOMPARE(q(QStringLiteral("SELECT concat_ws('|', estado, saldo, idusuarioanula, motivoanulacion) FROM facturas_enc "
                                  "WHERE serie = 'A' AND numero = 1")),
                 QStringLiteral("A|0.00|factura1|REFACTURADA CON LA FACTURA A-4: PRECIO MAL DIGITADO"));
        // The note is for the old total at the old prices, 2 x 15 + 5 x 20 + 4 x 10 = 170.00, and
        // not for the new 168.22.
        QCOMPARE(q(QStringLiteral("SELECT concat_ws('|', n.estado, n.tipo, n.cxc_transaccion, n.numero, n.serie_f, n.numero_f, n.total, "
                                  "n.tipodte, d.valor, d.descripcion) FROM ventasnotacredito n JOIN ventasnotacreditodet1 d USING (idncr) "
                                  "WHERE n.idncr = %1")
                       .arg(r.idNcr)),
                 QStringLiteral("E|C|NCR|1|A|1|170.00|NCRE|170.00|ANULACION POR REFACTURACION DE LA FACTURA A-1"));
        // The confirmation uses up the pending prices, so they cannot slip into a later
        // re-invoicing.
        QCOMPARE(q(QStringLiteral("SELECT count(*) FROM refacturaciones_precios")).toInt(), 0);
    }

    // Re-invoicing a certified invoice by date: its seal lets the re-invoicing cancel it and nothing
    // else; the new invoice keeps prices and customer data, names the same order, and the order points
    // to it. The same session sending it again is answered the same result.
    void certifiedInvoiceByDate()
    {
        // Prices typed but the reason not ticked: they are not applied.
        QCOMPARE(precio(idLinea(QStringLiteral("FEL"), 1, 1), QStringLiteral("99")), QString());
        const Resultado r = refacturar(QStringLiteral("FEL"), 1, true, false, false);
        QCOMPARE(r.error, 0);
        QCOMPARE(r.serie + QLatin1Char('-') + QString::number(r.numero), QStringLiteral("FEL-41"));
        QCOMPARE(lineas(QStringLiteral("FEL"), 41), QStringLiteral("1|8|15|107.14|12.86|120.00 2|3|20|53.57|6.43|60.00"));
        // The new invoice does not inherit the certification: estadofel is 0 and cae is null until
        // it is certified itself.
        QCOMPARE(q(QStringLiteral("SELECT concat_ws('|', estado, estadofel, cae IS NULL, tnombre, serie_p, numero_p, total) FROM facturas_enc "
                                  "WHERE serie = 'FEL' AND numero = 41")),
                 QStringLiteral("V|0|t|COMERCIAL LA ESTRELLA, S.A.|PA|3|180.00"));
        // Cancelling leaves the certification code and estadofel in place.
        QCOMPARE(q(QStringLiteral("SELECT concat_ws('|', estado, estadofel, cae) FROM facturas_enc WHERE serie = 'FEL' AND numero = 1")),
                 QStringLiteral("A|1|A1B2C3D4-0001-4E5F-8A9B-0C1D2E3F4A5B"));
        QCOMPARE(q(QStringLiteral("SELECT serie_f || '-' || numero_f FROM pedidos_enc WHERE serie = 'PA' AND numero = 3")), QStringLiteral("FEL-41"));

        // The repeat must bring back the same invoice and the same note, without an error and
        // without a second note. A different session would be refused instead, as
        // twoSessionsAtOnceMakeOneInvoice shows.
        const Resultado otra = refacturar(QStringLiteral("FEL"), 1, true, false, false);
        QCOMPARE(otra.error, 0);
        QCOMPARE(otra.numero, 41);
        QCOMPARE(otra.idNcr, r.idNcr);
        QCOMPARE(q(QStringLiteral("SELECT count(*) FROM ventasnotacredito WHERE serie_f = 'FEL' AND numero_f = 1")).toInt(), 1);

        // Still sealed against anything but that.
        bool sellada = false;
        // The database has to throw for sellada to become true; an update that went through would
        // leave it false.
        try {
            q(QStringLiteral("UPDATE facturas_enc SET tnombre = 'X' WHERE serie = 'FEL' AND numero = 1"));
        } catch (const std::exception&) {
            sellada = true;
        }
        QVERIFY(sellada);
    }

    // Two sessions confirm the re-invoicing of one invoice at the same moment: one new invoice, one
    // note; the other session reads the server's refusal naming the new invoice.
    void twoSessionsAtOnceMakeOneInvoice()
    {
        // Written straight into the table, with a number well ahead of the series' counter so that
        // new invoices do not run into it. The name CARRERA marks it and the copy made from it.
        q(QStringLiteral("INSERT INTO facturas_enc (serie, numero, idcliente, tnombre, tnit, idmoneda, idtipopago, pimpuesto, subtotal, iva, "
                         "total, saldo, idusuario) VALUES ('A', 50, '00001', 'CARRERA', 'C/F', 'Q', 2, 12, 8.93, 1.07, 10, 10, 'factura1')"));
        q(QStringLiteral("INSERT INTO facturas_det (serie, numero, linea, idpresentacion, idarticulo, descripcion, idbodega, cantidad, precio, "
                         "subtotal, iva, total) VALUES ('A', 50, 1, 1001, 'A001', 'DETERGENTE', '01', 1, 10, 8.93, 1.07, 10)"));
        std::vector<Resultado> resultados;
        std::vector<QString> errores;
        std::mutex guarda;
        std::vector<std::thread> hilos;
        for (int i = 0; i < 2; ++i) {
            // No QtTest checks run in the threads, because a failed one would only return from the
            // lambda. Answers and errors are collected and judged after the join. Exceptions are
            // caught here because one that leaves a std::thread ends the whole program.
            hilos.emplace_back([&] {
                try {
                    // Each thread needs a session of its own: a repeat within one session is
                    // answered as a success, and there would be no race to see.
                    SesionPropia s(QStringLiteral("factura1"));
                    const Resultado r = leer(s.c.execute(SentenciaRefacturar(QStringLiteral("A     - X"), 50, QStringLiteral("factura1"), true,
                                                                             false, false, QString())));
                    // The lock is taken after the statement has come back. Holding it during the
                    // call would put the two confirmations in a row and remove the race.
                    std::lock_guard<std::mutex> l(guarda);
                    resultados.push_back(r);
                } catch (const std::exception& e) {
                    std::lock_guard<std::mutex> l(guarda);
                    errores.push_back(QString::fromUtf8(e.what()));
                }
                // Runs on the thread itself, after s has gone out of scope, whether or not the
                // attempt threw.
                db::closeIdleSessions();
            });
        }
        for (auto& h : hilos) h.join();
        // The message may be evaluated even when the check holds, so front() is only reached when
        // there is an error to show.
        QVERIFY2(errores.empty(), errores.empty() ? "" : qPrintable(errores.front()));
        QCOMPARE(int(resultados.size()), 2);
        // Either thread may win, so the roles are given by the result. Two successes would leave a
        // 0 in mal, and two refusals an error in bien, so both cases fail the checks below.
        const Resultado& bien = resultados[0].error == 0 ? resultados[0] : resultados[1];
        const Resultado& mal = resultados[0].error == 0 ? resultados[1] : resultados[0];
        QCOMPARE(bien.error, 0);
        QCOMPARE(mal.error, 2);
        QCOMPARE(mal.errdesc, QStringLiteral("LA FACTURA A-50 YA FUE REFACTURADA CON LA FACTURA A-%1").arg(bien.numero));
        QCOMPARE(q(QStringLiteral("SELECT count(*) FROM refacturaciones WHERE serie = 'A' AND numero = 50")).toInt(), 1);
        QCOMPARE(q(QStringLiteral("SELECT count(*) FROM ventasnotacredito WHERE serie_f = 'A' AND numero_f = 50")).toInt(), 1);
        // Two invoices bear the name: A-50 itself, now cancelled, and the single new one, which
        // keeps the name because the customer reason was not ticked.
        QCOMPARE(q(QStringLiteral("SELECT count(*) FROM facturas_enc WHERE serie = 'A' AND tnombre = 'CARRERA'")).toInt(), 2);
    }
};

// Runs with a QCoreApplication only, as nothing here opens a window.
QTEST_GUILESS_MAIN(tst_RefacturacionServidor)
#include "tst_RefacturacionServidor.moc"
