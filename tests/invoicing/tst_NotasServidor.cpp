// What the database guards in credit and debit notes, whoever calls it: the issue's checks and its
// one number, lines that stop changing once issued, numbers taken by two clerks at once, and the
// look-ups of the reprint.
#include "base/globales.h"
#include "db/connection.h"
#include "db/respuesta.h"
#include "invoicing/frmmov_notascreditocon_logica.h"
#include "shell/conexion.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"

#include <QtTest>
#include <mutex>
#include <thread>
#include <vector>

using namespace frmMov_NotasCreditoConLogica;

namespace {

QString q(const QString& s)
{
    return testsupport::sql(s);
}

// The first row's Error of a call made by the logged-in user, as the program sends it.
QString error(const db::Statement& s)
{
    // An empty result means the server accepted the call, so the tests compare with QString().
    // "<fallo>" marks a call that did not run at all and cannot be taken for either an acceptance
    // or a server message.
    db::RecordSet rs;
    if (!Funciones::Consultar(s, rs)) return QStringLiteral("<fallo>");
    return db::leerRespuesta(rs).texto;
}

// Returns 0 when the call fails or gives no row, so a usable note is above zero. The note belongs
// to the user logged in at that moment, which matters in the cases that switch users.
int nuevaNota()
{
    db::RecordSet rs;
    if (!Funciones::Consultar(SentenciaNumeroNota(false, Sesion::gIdUsuario), rs) || rs.eof()) return 0;
    return int(rs.field(QStringLiteral("IdNC")).toInt());
}

// Adds a line with quantity 1 and line id 0; changing one takes false and the id of the existing
// line. With quantity 1 the values simply add up: 100.00 and 23.45 make a note of 123.45.
QString linea(int nota, const QString& valor, const QString& descripcion = QStringLiteral("REBAJA"))
{
    return error(SentenciaLinea(true, nota, 0, QStringLiteral("1"), descripcion, valor));
}

// Issues against invoice FEL-1 unless told otherwise, so the cases share that invoice and what is
// left of its total.
QString emitir(int nota, const QString& transaccion, const QString& serie = QStringLiteral("FEL"), const QString& numero = QStringLiteral("1"))
{
    return error(SentenciaEmision(serie, numero, transaccion, nota, Sesion::gIdUsuario));
}

// This is the number the next issue will take, not the last one used: read 7 here and the next
// note is 7, with 8 left behind.
int correlativo(const QString& transaccion)
{
    return q(QStringLiteral("SELECT correlativo FROM sistema_xop.cxc_transacciones WHERE codigo = '%1'").arg(transaccion)).toInt();
}

// A session of its own: the key of a login, stated on a connection of this test.
struct SesionPropia {
    db::Connection c;
    explicit SesionPropia(const QString& usuario)
    {
        c.open(db::ConnectionInfo::fromText(::Sesion::gCadenaConexion));
        // The test's users have their own name as password. The answer carries the session key
        // that the next statement needs.
        const db::RecordSet rs = c.execute(db::Statement::opcion(QStringLiteral("xopGetUsuarios"), QStringLiteral("03"))
                                               .text(QStringLiteral("IdUsuario"), usuario)
                                               .text(QStringLiteral("Contrasena"), usuario));
        // The false keeps the setting for the whole connection; with true it would end with the
        // transaction and later calls would no longer run under this login.
        c.execute(db::Statement::sql(QStringLiteral("SELECT set_config('moravel.sesion', $1, false)"))
                      .bind(db::Value::text(rs.text(QStringLiteral("Sesion")))));
    }
    // Puts the process's own key back before closing, so the connection does not end its use under
    // this clerk's login.
    ~SesionPropia()
    {
        c.execute(db::Statement::sql(QStringLiteral("SELECT set_config('moravel.sesion', $1, false)")).bind(db::Value::text(db::sessionKey())));
        c.close();
    }
    // Runs on this connection and as its user, unlike error(), which goes through the program's
    // logged-in user.
    db::RecordSet llamar(const db::Statement& s) { return c.execute(s); }
};

}  // namespace

class tst_NotasServidor : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder messages;

private slots:
    // The database is made once for the whole class, so notes and correlatives pass from one case
    // to the next in the order they are declared. Cases that switch users return to factura1
    // before they end.
    void initTestCase()
    {
        testsupport::freshDatabase();
        testsupport::entrar(QStringLiteral("factura1"));
    }

    void init() { messages.clear(); }

    // The issue takes the transaction's next number once, links the note to the invoice and keeps its
    // total; a second '07' (a retry, a second click) answers success without another number.
    void issueTakesOneNumberAndIsRepeatable()
    {
        const int nota = nuevaNota();
        QVERIFY(nota > 0);
        QCOMPARE(linea(nota, QStringLiteral("100.00")), QString());
        QCOMPARE(linea(nota, QStringLiteral("23.45"), QStringLiteral("DESCUENTO POR PRONTO PAGO")), QString());
        // Read before issuing, because the issue hands out this very value and then moves the
        // correlative on by one.
        const int siguiente = correlativo(QStringLiteral("NCR"));

        QCOMPARE(emitir(nota, QStringLiteral("NCR")), QString());
        // concat_ws skips nulls, so a column left empty by the issue shortens the text and fails
        // the comparison instead of hiding.
        QCOMPARE(q(QStringLiteral("SELECT concat_ws('|', estado, tipo, cxc_transaccion, serie, numero, serie_f, numero_f, idcliente, "
                                  "idmoneda, total, tipodte, idusuario) FROM ventasnotacredito WHERE idncr = %1")
                       .arg(nota)),
                 QStringLiteral("E|C|NCR|NC|%1|FEL|1|00001|Q|123.45|NCRE|factura1").arg(siguiente));
        QCOMPARE(correlativo(QStringLiteral("NCR")), siguiente + 1);

        // The same call again must answer success, yet the correlative stays at siguiente + 1.
        QCOMPARE(emitir(nota, QStringLiteral("NCR")), QString());
        QCOMPARE(correlativo(QStringLiteral("NCR")), siguiente + 1);
        // Sent again as another note, it is refused and stays what it was.
        QVERIFY(emitir(nota, QStringLiteral("NDB")).startsWith(QStringLiteral("LA NOTA YA FUE EMITIDA COMO NCR-")));
        // Holds because this case runs first on the fresh database: no debit note has been issued
        // yet, and the refused one must not have used number 1. A case placed before this one that
        // issues an NDB would break it.
        QCOMPARE(correlativo(QStringLiteral("NDB")), 1);
    }

    // Once issued, no line of the note changes, whichever way the call comes.
    void issuedLinesAreRefused()
    {
        // Tries the three ways to touch a line (add, change, delete) on an issued note, then
        // compares the lines with the copy taken before the attempts.
        const int nota = nuevaNota();
        QCOMPARE(linea(nota, QStringLiteral("10.00")), QString());
        const QString id = q(QStringLiteral("SELECT idtabla FROM ventasnotacreditodet1 WHERE idncr = %1").arg(nota));
        QCOMPARE(emitir(nota, QStringLiteral("NDB")), QString());
        const QString antes = q(QStringLiteral("SELECT string_agg(concat_ws('|', cantidad, descripcion, valor), ',') FROM ventasnotacreditodet1 "
                                               "WHERE idncr = %1").arg(nota));

        // Only the ending is compared, because the message begins with text that depends on the
        // note.
        const QString emitida = QStringLiteral(" YA FUE EMITIDA, SUS LINEAS NO SE PUEDEN MODIFICAR");
        QVERIFY(linea(nota, QStringLiteral("5.00")).endsWith(emitida));
        QVERIFY(error(SentenciaLinea(false, nota, id.toLongLong(), QStringLiteral("1"), QStringLiteral("OTRA"), QStringLiteral("1.00")))
                    .endsWith(emitida));
        QVERIFY(error(SentenciaBorrarLinea(id.toLongLong())).endsWith(emitida));
        QCOMPARE(q(QStringLiteral("SELECT string_agg(concat_ws('|', cantidad, descripcion, valor), ',') FROM ventasnotacreditodet1 "
                                  "WHERE idncr = %1").arg(nota)),
                 antes);
    }

    // A note being built changes only by the user building it; its lines as the table keeps them.
    void linesChangeOnlyWhileTheirUserBuildsTheNote()
    {
        const int nota = nuevaNota();
        QCOMPARE(linea(nota, QStringLiteral("10.00")), QString());
        const qint64 id = q(QStringLiteral("SELECT idtabla FROM ventasnotacreditodet1 WHERE idncr = %1").arg(nota)).toLongLong();
        QCOMPARE(error(SentenciaLinea(false, nota, id, QStringLiteral("2"), QStringLiteral("CAMBIADA"), QStringLiteral("7.50"))), QString());
        // The table keeps four decimals of quantity and two of value, so a quantity typed as 2
        // reads back as 2.0000.
        QCOMPARE(q(QStringLiteral("SELECT concat_ws('|', cantidad, descripcion, valor) FROM ventasnotacreditodet1 WHERE idtabla = %1").arg(id)),
                 QStringLiteral("2.0000|CAMBIADA|7.50"));
        // A description of spaces alone counts as empty.
        QCOMPARE(linea(nota, QStringLiteral("1.00"), QStringLiteral("   ")), QStringLiteral("La descripcion es Obligatoria"));
        // 101 characters is the first length over the limit of 100.
        QCOMPARE(linea(nota, QStringLiteral("1.00"), QString(101, QLatin1Char('X'))), QStringLiteral("LA DESCRIPCION NO PUEDE PASAR DE 100 CARACTERES"));
        // A quote typed by the user is stored as typed.
        QCOMPARE(linea(nota, QStringLiteral("1.00"), QStringLiteral("O'BRIEN'); DELETE FROM ventasnotacreditodet1; --")), QString());
        // Two lines: the changed one and the one with the quote. The two refused descriptions
        // added nothing, and the DELETE inside the text was stored, not run.
        QCOMPARE(q(QStringLiteral("SELECT count(*) FROM ventasnotacreditodet1 WHERE idncr = %1").arg(nota)), QStringLiteral("2"));

        // Even admin is refused: what counts is who is building the note. Adding, deleting and
        // issuing all give the same message.
        testsupport::entrar(QStringLiteral("admin"));
        const QString ajena = QStringLiteral("LA NOTA %1 LA ESTA INGRESANDO EL USUARIO factura1").arg(nota);
        QCOMPARE(linea(nota, QStringLiteral("1.00")), ajena);
        QCOMPARE(error(SentenciaBorrarLinea(id)), ajena);
        QCOMPARE(emitir(nota, QStringLiteral("NDB")), ajena);
        testsupport::entrar(QStringLiteral("factura1"));
        // The same delete that admin was refused works for the owner, so the refusals above came
        // from the user and not from the line.
        QCOMPARE(error(SentenciaBorrarLinea(id)), QString());
    }

    // A line changed or removed: the right first, then the line, then the note, then (a change) the line's values.
    void aLineIsFoundBeforeItsNoteIsChecked()
    {
        testsupport::entrar(QStringLiteral("factura1"));
        const int nota = nuevaNota();
        QCOMPARE(linea(nota, QStringLiteral("10.00")), QString());
        const qint64 id = q(QStringLiteral("SELECT idtabla FROM ventasnotacreditodet1 WHERE idncr = %1").arg(nota)).toLongLong();
        const QString antes = q(QStringLiteral("SELECT concat_ws('|', cantidad, descripcion, valor) FROM ventasnotacreditodet1 WHERE idtabla = %1").arg(id));
        // Sends a change with a chosen line id and description, so each check can break one rule
        // or two at once and see which one answers.
        auto cambio = [nota](qint64 idTabla, const QString& descripcion) {
            return error(SentenciaLinea(false, nota, idTabla, QStringLiteral("1"), descripcion, QStringLiteral("1.00")));
        };
        // Far above the id just created, so no line has it.
        const qint64 ninguna = id + 100000;
        QCOMPARE(cambio(ninguna, QStringLiteral("OTRA")), QStringLiteral("LA LINEA DE LA NOTA NO EXISTE"));
        // Both the line and the description are wrong here. The answer names the missing line,
        // which proves that it is looked up before its values are checked.
        QCOMPARE(cambio(ninguna, QStringLiteral(" ")), QStringLiteral("LA LINEA DE LA NOTA NO EXISTE"));
        QCOMPARE(error(SentenciaBorrarLinea(ninguna)), QStringLiteral("LA LINEA DE LA NOTA NO EXISTE"));

        testsupport::entrar(QStringLiteral("ventas1"));
        // ventas1 lacks the right, and gets the same [VM8] for a real line and for a missing one:
        // the right is checked first, so the answer does not reveal whether the line exists.
        QVERIFY(cambio(id, QStringLiteral("OTRA")).contains(QStringLiteral("[VM8]")));
        QVERIFY(cambio(ninguna, QStringLiteral("OTRA")).contains(QStringLiteral("[VM8]")));
        QVERIFY(error(SentenciaBorrarLinea(id)).contains(QStringLiteral("[VM8]")));
        testsupport::entrar(QStringLiteral("factura1"));
        QCOMPARE(q(QStringLiteral("SELECT concat_ws('|', cantidad, descripcion, valor) FROM ventasnotacreditodet1 WHERE idtabla = %1").arg(id)), antes);
        QCOMPARE(error(SentenciaBorrarLinea(id)), QString());
        // Deleting twice is not a silent success: the second call finds no line and says so.
        QCOMPARE(error(SentenciaBorrarLinea(id)), QStringLiteral("LA LINEA DE LA NOTA NO EXISTE"));
    }

    // Each row breaks one condition of the issue. FEL-1 allows 180.00, so 180.01 is the smallest
    // excess; in the credit row neither line passes the limit alone, only their sum 100.00 + 80.01
    // does.
    void refusedIssuesTakeNoNumber_data()
    {
        QTest::addColumn<QStringList>("valores");
        QTest::addColumn<QString>("transaccion");
        QTest::addColumn<QString>("serie");
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("esperado");
        const QString cero = QStringLiteral("El Valor de la nota de credito/debito no puede ser cero.");
        const QString sinSerie = QStringLiteral("Seleccione una serie para nota de credito/debito");
        QTest::newRow("lines summing to zero") << QStringList{"0.00", "0"} << "NCR" << "FEL" << "1" << cero;
        QTest::newRow("no lines") << QStringList{} << "NCR" << "FEL" << "1" << cero;
        QTest::newRow("no transaction") << QStringList{"5.00"} << "" << "FEL" << "1" << sinSerie;
        QTest::newRow("an invoice transaction") << QStringList{"5.00"} << "FAC" << "FEL" << "1" << sinSerie;
        QTest::newRow("another currency") << QStringList{"5.00"} << "NCRD" << "FEL" << "1"
                                          << "LA TRANSACCION NCRD NO ES DE LA MONEDA DE LA FACTURA (Q)";
        QTest::newRow("unknown invoice") << QStringList{"5.00"} << "NCR" << "FEL" << "999" << "LA FACTURA FEL-999 NO EXISTE";
        QTest::newRow("credit above the invoice") << QStringList{"100.00", "80.01"} << "NCR" << "FEL" << "1"
                                                  << "EL VALOR DE LA NOTA (180.01) EXCEDE LO QUE PERMITE LA FACTURA FEL-1 (180.00)";
        QTest::newRow("payment above the invoice") << QStringList{"180.01"} << "NAB" << "FEL" << "1"
                                                   << "EL VALOR DE LA NOTA (180.01) EXCEDE LO QUE PERMITE LA FACTURA FEL-1 (180.00)";
    }

    void refusedIssuesTakeNoNumber()
    {
        QFETCH(QStringList, valores);
        QFETCH(QString, transaccion);
        QFETCH(QString, serie);
        QFETCH(QString, numero);
        QFETCH(QString, esperado);
        // Earlier cases leave issued notes on FEL-1: the invoice starts whole here.
        q(QStringLiteral("UPDATE ventasnotacredito SET estado = 'A' WHERE serie_f = 'FEL' AND numero_f = 1 AND estado = 'E'"));
        // The update above only works because notes in state 'A' no longer weigh on the invoice;
        // otherwise the limit in the expected messages would not be 180.00.
        const int nota = nuevaNota();
        for (const QString& v : valores)
            QCOMPARE(linea(nota, v), QString());
        // Takes the correlatives of all transactions, not just the one being issued, so a number
        // spent on the wrong one is noticed too. The ORDER BY makes the two texts comparable.
        const QString correlativos = q(QStringLiteral("SELECT string_agg(correlativo::text, ',' ORDER BY codigo) FROM sistema_xop.cxc_transacciones"));
        QCOMPARE(emitir(nota, transaccion, serie, numero), esperado);
        // A refused note stays in state 'B', still being built, and is not lost or left half
        // issued.
        QCOMPARE(q(QStringLiteral("SELECT estado FROM ventasnotacredito WHERE idncr = %1").arg(nota)), QStringLiteral("B"));
        QCOMPARE(q(QStringLiteral("SELECT string_agg(correlativo::text, ',' ORDER BY codigo) FROM sistema_xop.cxc_transacciones")), correlativos);
    }

    // What an invoice still allows: its total, plus its debit notes, less its credit and payment notes.
    void creditsAreWeighedAgainstWhatTheInvoiceStillAllows()
    {
        // Returns the invoice to its full 180.00; the amounts below follow from that start.
        q(QStringLiteral("UPDATE ventasnotacredito SET estado = 'A' WHERE serie_f = 'FEL' AND numero_f = 1 AND estado = 'E'"));
        // The answer to the line is not looked at, because a note left without its line would be
        // refused for a zero value and show up in the comparison.
        const auto emitirPor = [](const QString& transaccion, const QString& valor) {
            const int nota = nuevaNota();
            linea(nota, valor);
            return emitir(nota, transaccion);
        };
        // The balance goes 180.00 - 150.00 = 30.00, then + 20.00 = 50.00. A payment of 50.01 is
        // refused and takes nothing, so 50.00 still fits exactly and leaves 0.00, where even 0.01
        // is too much.
        QCOMPARE(emitirPor(QStringLiteral("NCR"), QStringLiteral("150.00")), QString());
        QCOMPARE(emitirPor(QStringLiteral("NDB"), QStringLiteral("20.00")), QString());
        QCOMPARE(emitirPor(QStringLiteral("NAB"), QStringLiteral("50.01")), QStringLiteral("EL VALOR DE LA NOTA (50.01) EXCEDE LO QUE PERMITE LA FACTURA FEL-1 (50.00)"));
        QCOMPARE(emitirPor(QStringLiteral("NAB"), QStringLiteral("50.00")), QString());
        QCOMPARE(emitirPor(QStringLiteral("NCR"), QStringLiteral("0.01")), QStringLiteral("EL VALOR DE LA NOTA (0.01) EXCEDE LO QUE PERMITE LA FACTURA FEL-1 (0.00)"));
    }

    // Two clerks issuing notes of one transaction at the same moment get consecutive, distinct numbers.
    void twoClerksGetConsecutiveDistinctNumbers()
    {
        constexpr int porClerk = 15;
        // Debit notes suit this case because they raise what the invoice allows: thirty of 3.00
        // never meet the limit that would stop credit notes.
        const int primero = correlativo(QStringLiteral("NDB"));
        std::vector<int> numeros;
        std::vector<QString> errores;
        // Guards numeros and errores, which both threads write.
        std::mutex guarda;
        std::vector<std::thread> hilos;
        for (const char* usuario : {"admin", "factura1"}) {
            // usuario is captured by value because the loop changes it while the thread runs. The
            // rest is by reference and stays alive until the joins below.
            hilos.emplace_back([&, usuario] {
                // An exception that leaves a std::thread ends the whole process, so errors are
                // stored as text and checked on the main thread.
                try {
                    SesionPropia s{QLatin1String(usuario)};
                    for (int i = 0; i < porClerk; ++i) {
                        const int nota = int(s.llamar(SentenciaNumeroNota(false, QLatin1String(usuario))).field(QStringLiteral("IdNC")).toInt());
                        s.llamar(SentenciaLinea(true, nota, 0, QStringLiteral("1"), QStringLiteral("INTERESES"), QStringLiteral("3.00")));
                        const QString e = db::leerRespuesta(s.llamar(SentenciaEmision(QStringLiteral("FEL"), QStringLiteral("1"),
                                                                                    QStringLiteral("NDB"), nota, QLatin1String(usuario))))
                                              .texto;
                        if (!e.isEmpty()) throw std::runtime_error(e.toStdString());
                        // Read back from the table before taking the lock, so the clerks wait for
                        // each other only in the server and while storing the result.
                        const int n = q(QStringLiteral("SELECT numero FROM ventasnotacredito WHERE idncr = %1").arg(nota)).toInt();
                        std::lock_guard<std::mutex> l(guarda);
                        numeros.push_back(n);
                    }
                } catch (const std::exception& e) {
                    std::lock_guard<std::mutex> l(guarda);
                    errores.push_back(QString::fromUtf8(e.what()));
                }
                // Outside the try, so each thread reaches it whether its loop finished or failed.
                db::closeIdleSessions();
            });
        }
        // The joins come before any check: QVERIFY leaves the function on failure, and destroying
        // a thread that was not joined ends the process.
        for (auto& h : hilos) h.join();
        QVERIFY2(errores.empty(), errores.empty() ? "" : qPrintable(errores.front()));
        // The threads store their numbers interleaved, so the order of arrival says nothing. Once
        // sorted, starting from 5 the thirty values must be exactly 5 to 34: a repeated number or
        // a gap shifts one and fails.
        std::sort(numeros.begin(), numeros.end());
        QCOMPARE(int(numeros.size()), 2 * porClerk);
        for (int i = 0; i < int(numeros.size()); ++i)
            QCOMPARE(numeros[size_t(i)], primero + i);
        // No number was spent beyond those found on the notes.
        QCOMPARE(correlativo(QStringLiteral("NDB")), primero + 2 * porClerk);
    }

    // The reprint finds an issued note by transaction and number, and offers the transactions that
    // issue an electronic document; the note form offers those of the invoice's currency.
    void reprintLookUps()
    {
        const int nota = nuevaNota();
        linea(nota, QStringLiteral("1.00"));
        // A second note stays unissued on purpose, so that a search without a number has something
        // it could wrongly find.
        const int enCurso = nuevaNota();
        linea(enCurso, QStringLiteral("1.00"));
        QCOMPARE(emitir(nota, QStringLiteral("NDB")), QString());
        const QString numero = q(QStringLiteral("SELECT numero FROM ventasnotacredito WHERE idncr = %1").arg(nota));

        // Tells two outcomes apart: -1 is no row at all, 0 is a row saying that no such note was
        // issued. The checks below require the row.
        const auto buscar = [](const QString& transaccion, const QString& numero) {
            db::RecordSet rs;
            Funciones::Consultar(SentenciaNotaEmitida(transaccion, numero), rs);
            return rs.eof() ? -1 : int(rs.field(QStringLiteral("IdNCR")).toInt());
        };
        QCOMPARE(buscar(QStringLiteral("NDB"), numero), nota);
        // Appending "0" turns 33 into 330, a number not reached by the notes of these cases.
        QCOMPARE(buscar(QStringLiteral("NCR"), numero + QStringLiteral("0")), 0);
        QCOMPARE(buscar(QStringLiteral("NDB"), QString()), 0);

        // Keeps the order of the rows, so the comparisons below also fix the order in which the
        // codes are offered.
        const auto codigos = [](const db::Statement& s, const char* columna) {
            db::RecordSet rs;
            Funciones::Consultar(s, rs);
            QStringList c;
            for (; !rs.eof(); rs.next()) c << rs.text(QLatin1String(columna));
            return c;
        };
        QCOMPARE(codigos(SentenciaTransacciones(QStringLiteral("Q")), "Codigo"), (QStringList{"NAB", "NCR", "NDB"}));
        QCOMPARE(codigos(SentenciaTransacciones(QStringLiteral("USD")), "Codigo"), (QStringList{"NCRD"}));
        // Where the key SAP exists (whatever its value), only its debit documents are reprinted here.
        QCOMPARE(codigos(SentenciaTransaccionesReimpresion(), "CODIGO"), (QStringList{"NDB"}));
        // Removing the key, not changing its value, is what brings back the credit and payment
        // documents. It is inserted again afterwards so the change does not outlast this check.
        q(QStringLiteral("DELETE FROM parametros WHERE parametro = 'SAP'"));
        QCOMPARE(codigos(SentenciaTransaccionesReimpresion(), "CODIGO"), (QStringList{"NAB", "NCR", "NDB"}));
        q(QStringLiteral("INSERT INTO parametros (parametro, valor) VALUES ('SAP', 'N')"));
        // Neither the searches that found nothing nor the lists may show the user a message box.
        QVERIFY2(messages.boxes.isEmpty(), qPrintable(messages.lastText()));
    }
};

QTEST_MAIN(tst_NotasServidor)
#include "tst_NotasServidor.moc"
