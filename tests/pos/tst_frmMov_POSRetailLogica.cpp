/*
 * Calls the counter's decision functions and actions with no window and no server, then checks
 * their results, the statements they send and the boxes they show. The functions that only decide
 * are compared directly. For an action, a test first loads an in-memory database with answers
 * keyed by statement name, makes the call, and then reads back the recorded calls and parameters.
 * What the user is told lands in a message recorder shared by the whole class, so it is emptied
 * before each test. The table-driven tests also set answers for statements a row should not reach,
 * so one sent too far shows up in the call list.
 */
#include "pos/frmmov_poscon_logica.h"
#include "pos/frmmov_posretail_logica.h"
#include "support/llamadasmemoria.h"
#include "support/messagerecorder.h"

#include <QCoreApplication>
#include <QtTest>

using namespace frmMov_POSRetailLogica;
using testsupport::filas;
using testsupport::LlamadasMemoria;

namespace {

// The sale most of the action tests work on. Its series, number and lock code are looked for again
// in the parameters of the statements sent, so changing them here means changing those
// expectations too.
const Venta kVenta{QStringLiteral("POS"), 41, QStringLiteral("LOCK0000000041"), QStringLiteral("6")};

// xopGetBarras '06' answering the article of presentation 1234, batch 4567.
db::RecordSet articulo()
{
    using db::tipo::numeric;
    // One row with an empty Error, which is how the look-up says the article can be sold. The
    // values are given as text, and 1.00000 keeps its five decimals so a test can see that a rate
    // reaches the write unrounded.
    return filas({{QStringLiteral("Error"), db::tipo::varchar}, {QStringLiteral("IdArticulo"), db::tipo::varchar},
                  {QStringLiteral("IdBodega"), db::tipo::varchar}, {QStringLiteral("PrecioS"), numeric}, {QStringLiteral("PrecioF"), numeric},
                  {QStringLiteral("MonedaV"), db::tipo::varchar}, {QStringLiteral("MonedaP"), db::tipo::varchar}, {QStringLiteral("TasaT"), numeric},
                  {QStringLiteral("TasaG"), numeric}},
                 {{QStringLiteral(""), QStringLiteral("A006"), QStringLiteral("01"), QStringLiteral("22.50"), QStringLiteral("22.50"),
                   QStringLiteral("Q"), QStringLiteral("Q"), QStringLiteral("1"), QStringLiteral("1.00000")}});
}

// An ErrorCodigo answer: ERROR and, when given, ERRDESC.
db::RecordSet errorCodigo(const char* error, const char* desc = nullptr)
{
    // Without a description the ERRDESC cell holds no value at all, which is not the same as an
    // empty text. What ERROR 0 and ERROR 1 mean depends on the procedure: the scan's write stores
    // with 1, the take-over refuses with 1.
    return filas({{QStringLiteral("ERROR"), db::tipo::int4}, {QStringLiteral("ERRDESC"), db::tipo::varchar}},
                 {{QString::fromLatin1(error), desc ? db::ValorMemoria(QString::fromUtf8(desc)) : std::nullopt}});
}

// One row with one column. An empty text is the accepted answer, so the same helper serves both
// outcomes; a result with the column but no row is a third case, built by hand where the terminal
// is read.
db::RecordSet error(const QString& texto)
{
    return filas({QStringLiteral("Error")}, {{texto}});
}

}  // namespace

// What the counter decides without a window: how a scanned code splits, the quantity answers, the
// payment switch, the perception question and what a chosen counter customer writes; and its actions
// answered from memory: which statements each sends, in which order, and what the counter shows after.
class tst_frmMov_POSRetailLogica : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder mensajes;

private slots:
    // Qt Test runs this before each test function and again before each data row. Without it, a
    // box from the previous row would upset the counts and the last text of the next one.
    void init() { mensajes.clear(); }

    void aScannedCodeSplitsIntoPresentationAndBatch_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("espera");  // "presentation/batch", empty when refused
        // Counted from the right: the last character is dropped, the six before it, 004567, are
        // the batch and lose their zeros as a number, and what is left, 1234, is the presentation.
        QTest::newRow("the printed sample") << "1234004567X" << "1234/4567";
        QTest::newRow("8 characters") << "71234569" << "7/123456";
        QTest::newRow("6 characters") << "123456" << "";
        // Dropping the last character and giving six to the batch uses up all seven, so nothing is
        // left for the presentation. Eight characters is the shortest length that works, as the
        // row with 71234569 shows.
        QTest::newRow("7 characters: no presentation") << "1234567" << "";
        QTest::newRow("a letter in the presentation") << "12A4004567X" << "";
        QTest::newRow("a blank in the batch") << "1234 04567X" << "";
        QTest::newRow("empty") << "" << "";
    }

    void aScannedCodeSplitsIntoPresentationAndBatch()
    {
        QFETCH(QString, codigo);
        QFETCH(QString, espera);
        const auto c = LeerCodigoBarra(codigo);
        // A refused code comes back without a value and is turned into a null QString, which
        // compares equal to the empty text of the table. Both halves are printed as numbers, so
        // leading zeros do not appear.
        QCOMPARE(c ? QStringLiteral("%1/%2").arg(c->idPresentacion).arg(c->idLote) : QString(), espera);
    }

    void theQuantityAnswers()
    {
        // The fallback to 1 covers text that is no number, an empty box and a cancelled one, so a
        // scan has a usable quantity whatever the user does with the question.
        QCOMPARE(CantidadPedida(QStringLiteral("3")), QStringLiteral("3"));
        QCOMPARE(CantidadPedida(QStringLiteral("abc")), QStringLiteral("1"));
        QCOMPARE(CantidadPedida(QString()), QStringLiteral("1"));
        QCOMPARE(CantidadPedida(std::nullopt), QStringLiteral("1"));

        // Compared as numbers and not as text: 2 equals 2.00, so there is no new quantity to send.
        // Zero, letters and a cancelled box give no value either, and the caller treats the four
        // cases alike.
        QVERIFY(!NuevaCantidad(QStringLiteral("2"), QStringLiteral("2.00")));
        QVERIFY(!NuevaCantidad(QStringLiteral("0"), QStringLiteral("2.00")));
        QVERIFY(!NuevaCantidad(QStringLiteral("abc"), QStringLiteral("2.00")));
        QVERIFY(!NuevaCantidad(std::nullopt, QStringLiteral("2.00")));
        // The comma is read as a thousands separator and leaves the result, so 1,200 becomes 1200
        // and not 1.2.
        QCOMPARE(NuevaCantidad(QStringLiteral("1,200"), QStringLiteral("2.00"))->texto(), QStringLiteral("1200"));
        // The limit counts as reached when the caption equals it, so with a limit of 3 the third
        // line is the last one. An empty caption counts as 0 lines: below 3, but already at a
        // limit of 0.
        QVERIFY(LimiteAlcanzado(QStringLiteral("3"), 3));
        QVERIFY(LimiteAlcanzado(QStringLiteral("4"), 3));
        QVERIFY(!LimiteAlcanzado(QString(), 3));
        QVERIFY(LimiteAlcanzado(QString(), 0));
    }

    void thePaymentSwitchAndThePerception()
    {
        QCOMPARE(SiguientePago(QStringLiteral("1")).tag, QStringLiteral("6"));
        QCOMPARE(SiguientePago(QStringLiteral("6")).caption, QStringLiteral("EFECTIVO"));
        QCOMPARE(SiguientePago(QString()).color, QColor(192, 255, 192));
        // Two steps from 6 lead back to 6, so repeated presses alternate. The tag of one step is
        // the input of the next, which is why the result carries it along with the caption and the
        // colour.
        QCOMPARE(SiguientePago(SiguientePago(QStringLiteral("6")).tag).tag, QStringLiteral("6"));
        // S needs the first flag set and the second clear. The second one vetoes, so with both set
        // the answer is N.
        QCOMPARE(Percibir(true, false), QStringLiteral("S"));
        QCOMPARE(Percibir(true, true), QStringLiteral("N"));
        QCOMPARE(Percibir(false, false), QStringLiteral("N"));
    }

    // El Salvador: the registration number replaces the tax number, even when it is empty, and a
    // customer without the perception mark unticks it.
    void aChosenCustomerFillsTheBlock()
    {
        // Cells are found by position, so the row needs its full width even though only five are
        // filled. The cells left empty matter too: one of them supplies the empty nit expected for
        // El Salvador.
        ui::Fila f(17);
        f[0] = QStringLiteral("2");
        f[1] = QStringLiteral("MARIA GOMEZ");
        f[2] = QStringLiteral("C/F");
        f[9] = QStringLiteral("N");
        f[10] = QStringLiteral("CUI");
        const auto gt = frmMov_POSConLogica::DeFila(f, false, false);
        QCOMPARE(gt.nit, QStringLiteral("C/F"));
        QCOMPARE(gt.idTipoDocumento, QString());
        // The second flag chooses El Salvador's rules for nit and the perception mark, the third
        // whether the document type is taken over. With both clear, the CUI in cell 10 is ignored,
        // as the call above shows.
        const auto sv = frmMov_POSConLogica::DeFila(f, true, true);
        QCOMPARE(sv.nit, QString());
        QVERIFY(!sv.perceptor);
        QCOMPARE(sv.idTipoDocumento, QStringLiteral("CUI"));
        // Only the mark changes from N to S. It is honoured with the second flag set and ignored
        // with it clear, so a stray S in the row has no effect outside El Salvador.
        f[9] = QStringLiteral("S");
        QVERIFY(frmMov_POSConLogica::DeFila(f, true, false).perceptor);
        QVERIFY(!frmMov_POSConLogica::DeFila(f, false, false).perceptor);
    }

    // The scan, step by step: the code the counter cannot read, the line limit, the article's read and
    // its refusal, the line's write and its ERROR 1 / ERROR 0 answer. Each row says what was sent, what
    // the user was told and what the counter does with its boxes after.
    void aScanReadsTheCodeTheArticleAndWritesTheLine_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("lineas");     // LINEAS's caption; the limit is 3
        QTest::addColumn<int>("respuesta");      // the write's answer: 1 stored, 0 refused, -1 the article's Error, -2 the read failed
        QTest::addColumn<QStringList>("enviadas");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QString>("hecho");      // limpiar / cantidadUno / recargar as "L U R", "-" for each not done
        // The article is read before the line is written. The list is compared as a whole with the
        // recorded calls, so a swapped order, a missing call or an extra one fails the row.
        const QStringList ambas{QStringLiteral("xopgetbarras_06"), QStringLiteral("xopsetpedidos_c")};
        QTest::newRow("stored") << "1234004567X" << "2" << 1 << ambas << "" << "L U R";
        // Box and quantity are reset as after a stored line, but there is no reload, because the
        // refused write left the lines as they were.
        QTest::newRow("refused by the write") << "1234004567X" << "2" << 0 << ambas << "LA CANTIDAD SOLICITADA EXCEDE LA EXISTENCIA" << "L U -";
        QTest::newRow("the article's refusal keeps the box") << "9999000001X" << "2" << -1 << QStringList{QStringLiteral("xopgetbarras_06")}
                                                             << "EL PRODUCTO 9999 NO EXISTE O NO ESTA ACTIVO" << "- - -";
        QTest::newRow("a failed read keeps the box") << "1234004567X" << "2" << -2 << QStringList{QStringLiteral("xopgetbarras_06")}
                                                     << "sin servidor" << "- - -";
        // A code that cannot be read is cleared so the next scan starts in an empty box; the
        // quantity stays as it was, since no line was attempted. After a refused or failed article
        // read the box is kept instead.
        QTest::newRow("unreadable: cleared, nothing sent") << "123456" << "2" << 1 << QStringList() << "Barra Inválida" << "L - -";
        QTest::newRow("letters: cleared, nothing sent") << "12A4004567X" << "2" << 1 << QStringList() << "Barra Inválida" << "L - -";
        // The caption 3 meets the limit of 3, so the scan stops before anything is sent. The code
        // is good and stays in the box.
        QTest::newRow("at the limit: kept, nothing sent") << "1234004567X" << "3" << 1 << QStringList() << kLimiteLineas << "- - -";
    }
    void aScanReadsTheCodeTheArticleAndWritesTheLine()
    {
        QFETCH(QString, codigo);
        QFETCH(QString, lineas);
        QFETCH(int, respuesta);
        QFETCH(QStringList, enviadas);
        QFETCH(QString, mensaje);
        QFETCH(QString, hecho);
        LlamadasMemoria db;
        // The two negative codes differ in kind: with -1 the server answers and its Error column
        // holds the reason, with -2 the call itself fails. Both must end the scan before the
        // write.
        if (respuesta == -1)
            db.responder(QStringLiteral("xopgetbarras_06"), error(QStringLiteral("EL PRODUCTO 9999 NO EXISTE O NO ESTA ACTIVO")));
        else if (respuesta == -2)
            db.fallar(QStringLiteral("xopgetbarras_06"), QStringLiteral("sin servidor"));
        else
            db.responder(QStringLiteral("xopgetbarras_06"), articulo());
        // Set for every row, even those that must stop earlier. If such a row did send the write,
        // it would be answered quietly and then caught by the comparison of the calls.
        db.responder(QStringLiteral("xopsetpedidos_c"),
                     respuesta == 0 ? errorCodigo("0", "LA CANTIDAD SOLICITADA EXCEDE LA EXISTENCIA") : errorCodigo("1"));

        const ResultadoBarra r = LeerBarra(db, {codigo, lineas, 3, QStringLiteral("1")}, kVenta, QStringLiteral("ventas1"));
        QCOMPARE(db.llamadas(), enviadas);
        // The count is checked before the text, so a message shown twice fails as well as one that
        // is missing.
        QCOMPARE(mensajes.boxes.size(), mensaje.isEmpty() ? 0 : 1);
        if (!mensaje.isEmpty()) QCOMPARE(mensajes.lastText(), mensaje);
        // The three flags are folded into one text, so a failing row shows them together: a stored
        // line gives "L U R", a refused one "L U -".
        const QString visto = QStringList{r.limpiar ? QStringLiteral("L") : QStringLiteral("-"), r.cantidadUno ? QStringLiteral("U") : QStringLiteral("-"),
                                          r.recargar ? QStringLiteral("R") : QStringLiteral("-")}
                                  .join(QLatin1Char(' '));
        QCOMPARE(visto, hecho);
    }

    // The line written is the scanned presentation and batch with the article's prices, currencies and
    // rates exactly as read, the quantity of this scan, the user and the sale's lock code; a refusal
    // with ERROR 0 is titled "ERROR".
    void theScannedLineCarriesTheArticleAndTheSale()
    {
        LlamadasMemoria db;
        db.responder(QStringLiteral("xopgetbarras_06"), articulo());
        db.responder(QStringLiteral("xopsetpedidos_c"), errorCodigo("0", "EL PEDIDO ESTA SIENDO MODIFICADO EN OTRO EQUIPO"));
        // An empty caption stands for no lines yet, so the limit of 999 does not stop the scan.
        // The quantity goes in as 1,200 and must reach the write as 1200.
        LeerBarra(db, {QStringLiteral("1234004567X"), QStringLiteral(""), 999, QStringLiteral("1,200")}, kVenta, QStringLiteral("ventas1"));
        const db::Statement* b = db.ultima(QStringLiteral("xopgetbarras_06"));
        QCOMPARE(LlamadasMemoria::parametro(*b, QStringLiteral("IdPresentacion")), QStringLiteral("1234"));
        QCOMPARE(LlamadasMemoria::parametro(*b, QStringLiteral("IdLote")), QStringLiteral("4567"));
        QCOMPARE(LlamadasMemoria::parametro(*b, QStringLiteral("pSerie")), QStringLiteral("POS"));
        const db::Statement* w = db.ultima(QStringLiteral("xopsetpedidos_c"));
        const auto p = [w](const char* n) { return LlamadasMemoria::parametro(*w, QLatin1String(n)); };
        QCOMPARE(QStringList({p("SERIE"), p("NUMERO"), p("IDARTICULO"), p("IDPRESENTACION"), p("IDLOTE"), p("IDBODEGA"), p("CANTIDAD")}),
                 QStringList({"POS", "41", "A006", "1234", "4567", "01", "1200"}));
        QCOMPARE(QStringList({p("PRECIO_SISTEMA"), p("PRECIO_FINAL"), p("TASA_G"), p("IDTIPOPRECIO"), p("IDLISTAPRECIOS")}),
                 QStringList({"22.50", "22.50", "1.00000", "I", "0"}));
        QCOMPARE(QStringList({p("Usuario"), p("lockCode")}), QStringList({"ventas1", "LOCK0000000041"}));
        QCOMPARE(mensajes.lastText(), QStringLiteral("EL PEDIDO ESTA SIENDO MODIFICADO EN OTRO EQUIPO"));
        QCOMPARE(mensajes.lastTitle(), QStringLiteral("ERROR"));
    }

    // A new sale reads the server's clock twice, the document types, the seller and the terminal, in
    // that order; no terminal (refused, or none) closes the counter after its reason.
    void aNewSaleReadsInItsOrderAndNeedsATerminal()
    {
        LlamadasMemoria db;
        // The clock is a plain query, so its answer is keyed by its SQL text; procedures are keyed
        // by their name in lower case followed by the option. The one answer serves both clock
        // reads.
        db.responder(QString::fromUtf8(Reloj().sqlText()),
                     filas({{QStringLiteral("FECHA"), db::tipo::timestamp}}, {{QStringLiteral("2026-03-15 09:30:00")}}));
        db.responder(QStringLiteral("xopgetusuarios_f"), filas({QStringLiteral("IDVENDEDOR"), QStringLiteral("VENDEDOR")},
                                                               {{QStringLiteral("001"), QStringLiteral("ANA LOPEZ")}}));
        db.responder(QStringLiteral("xopgetfereceptordocumentos_1"),
                     filas({QStringLiteral("FEIdTipoDocumento"), QStringLiteral("FETipoDocumento")},
                           {{QStringLiteral("NIT"), QStringLiteral("NUMERO DE IDENTIFICACION TRIBUTARIA")}, {QStringLiteral("CUI"), QStringLiteral("DPI")}}));
        // Three answers to be used once each, in this order: a complete terminal, a refusal with
        // its text, and a result with no row. The three calls of PrepararVenta below consume them
        // one by one, so adding a call in between would shift the rest.
        db.responderUnaVez(QStringLiteral("xopgetventaspos_08"),
                           filas({{QStringLiteral("Error"), db::tipo::varchar}, {QStringLiteral("Serie"), db::tipo::varchar},
                                  {QStringLiteral("CORRELATIVO"), db::tipo::int4}, {QStringLiteral("LINEAS"), db::tipo::int4},
                                  {QStringLiteral("IdCaja"), db::tipo::int4}, {QStringLiteral("LockCode"), db::tipo::varchar}},
                                 {{QStringLiteral(""), QStringLiteral("POS"), QStringLiteral("42"), QStringLiteral("25"), QStringLiteral("1"),
                                   QStringLiteral("LOCK0000000042")}}));
        db.responderUnaVez(QStringLiteral("xopgetventaspos_08"), error(QStringLiteral("EL EQUIPO POS01 ESTA INACTIVO")));
        db.responderUnaVez(QStringLiteral("xopgetventaspos_08"), filas({QStringLiteral("Error")}));

        const NuevaVenta v = PrepararVenta(db, QStringLiteral("ventas1"), QStringLiteral("POS01"));
        const QString reloj = QString::fromUtf8(Reloj().sqlText());
        QCOMPARE(db.llamadas(), (QStringList{reloj, reloj, QStringLiteral("xopgetfereceptordocumentos_1"), QStringLiteral("xopgetusuarios_f"),
                                             QStringLiteral("xopgetventaspos_08")}));
        QCOMPARE(LlamadasMemoria::parametro(*db.ultima(QStringLiteral("xopgetventaspos_08")), QStringLiteral("IdEquipo")), QStringLiteral("POS01"));
        QCOMPARE(v.fecha, QDateTime(QDate(2026, 3, 15), QTime(9, 30)));
        // QCOMPARE wants the same type on both sides, hence the size_t around the literal.
        QCOMPARE(v.documentos.size(), size_t(2));
        QCOMPARE(v.documentos[1].codigo + QLatin1Char('=') + v.documentos[1].texto, QStringLiteral("CUI=DPI"));
        QCOMPARE(v.vendedor->codigo, QStringLiteral("001"));
        QVERIFY(v.terminal);
        QCOMPARE(QStringLiteral("%1-%2 %3 %4 %5").arg(v.terminal->serie).arg(v.terminal->numero).arg(v.terminal->lineas).arg(v.terminal->idCaja)
                     .arg(v.terminal->lockCode),
                 QStringLiteral("POS-42 25 1 LOCK0000000042"));
        // This check has to stand before the next two calls, which do show boxes; the recorder is
        // not emptied between them.
        QVERIFY(mensajes.boxes.isEmpty());

        // The clock, seller and document answers stay in force, so only the terminal's answer
        // differs between the calls. The refusal's own text is shown here; the result without a
        // row, next, has no text to show and gets the counter's own message.
        QVERIFY(!PrepararVenta(db, QStringLiteral("ventas1"), QStringLiteral("POS01")).terminal);
        QCOMPARE(mensajes.lastText(), QStringLiteral("EL EQUIPO POS01 ESTA INACTIVO"));
        QVERIFY(!PrepararVenta(db, QStringLiteral("ventas1"), QStringLiteral("OTRO")).terminal);
        QCOMPARE(mensajes.lastText(), QStringLiteral("EL EQUIPO NO ESTA DEFINIDO COMO PUNTO DE VENTA"));
    }

    // Closing the sale: each check stops what follows; the close's answer "V" is the price approval,
    // told under the program's name, any other text is shown as a refusal.
    void closingTheSaleChecksInOrder_data()
    {
        // terminal, caja and cierre are the Error texts of the three procedures, empty when they
        // accept. The outcome travels as an int because a data column needs a type registered with
        // Qt's meta-type system, which a plain enum is not.
        QTest::addColumn<QString>("terminal");
        QTest::addColumn<bool>("sinLineas");
        QTest::addColumn<bool>("credito");
        QTest::addColumn<QString>("caja");
        QTest::addColumn<QString>("cierre");
        QTest::addColumn<int>("fin");
        QTest::addColumn<QString>("enviadas");
        QTest::addColumn<QString>("mensaje");
        using F = FinCierre;
        // The longest path: terminal, cash box, close. The other rows are this list with the cash
        // box left out or cut off after the call that stopped the sale.
        const QString todo = QStringLiteral("xopgetventaspos_07 xopgetcajas19_25 xopsetpedidospos_b");
        QTest::newRow("closed") << "" << false << true << "" << "" << int(F::Cerrado) << todo << "";
        QTest::newRow("no tax credit: no cash box check") << "" << false << false << "" << "" << int(F::Cerrado)
                                                          << "xopgetventaspos_07 xopsetpedidospos_b" << "";
        QTest::newRow("the terminal refused") << "EL EQUIPO NO ESTA ACTIVO" << false << true << "" << "" << int(F::Detenido)
                                              << "xopgetventaspos_07" << "EL EQUIPO NO ESTA ACTIVO";
        // The terminal is asked even when the sale has no lines, and only then is the empty sale
        // refused, so one statement is sent and not none.
        QTest::newRow("no lines") << "" << true << true << "" << "" << int(F::Detenido) << "xopgetventaspos_07"
                                  << "NO SE PUEDE INGRESAR UN PEDIDO SIN ARTICULOS";
        QTest::newRow("the cash box refused") << "" << false << true << "LA CAJA 1 NO EXISTE O ESTA INACTIVA" << "" << int(F::Detenido)
                                              << "xopgetventaspos_07 xopgetcajas19_25" << "LA CAJA 1 NO EXISTE O ESTA INACTIVA";
        // The close answers V in the same column a refusal would use. It must be recognised before
        // the text is treated as a message, or the user would be shown a bare V.
        QTest::newRow("price approval") << "" << false << false << "" << "V" << int(F::Autorizacion) << "xopgetventaspos_07 xopsetpedidospos_b"
                                        << frmMov_POSRetailCierre::kAutorizacion;
        QTest::newRow("refused") << "" << false << false << "" << "EL PEDIDO YA FUE CERRADO" << int(F::Detenido)
                                 << "xopgetventaspos_07 xopsetpedidospos_b" << "EL PEDIDO YA FUE CERRADO";
    }
    void closingTheSaleChecksInOrder()
    {
        QFETCH(QString, terminal);
        QFETCH(bool, sinLineas);
        QFETCH(bool, credito);
        QFETCH(QString, caja);
        QFETCH(QString, cierre);
        QFETCH(int, fin);
        QFETCH(QString, enviadas);
        QFETCH(QString, mensaje);
        LlamadasMemoria db;
        db.responder(QStringLiteral("xopgetventaspos_07"), error(terminal));
        db.responder(QStringLiteral("xopgetcajas19_25"), error(caja));
        db.responder(QStringLiteral("xopsetpedidospos_b"), error(cierre));
        frmMov_POSRetailCierre::Cierre c;
        c.serie = kVenta.serie;
        c.numero = kVenta.numero;
        c.lockCode = kVenta.lockCode;
        c.boton = QStringLiteral("F");
        QCOMPARE(int(CerrarVenta(db, c, sinLineas, credito, 1)), fin);
        QCOMPARE(db.llamadas().join(QLatin1Char(' ')), enviadas);
        // Rows that close the sale expect an empty last text, which holds only if nothing was
        // shown since init emptied the recorder.
        QCOMPARE(mensajes.lastText(), mensaje);
        // Compared with the call and not with a literal, since Qt falls back to the executable's
        // name when no application name has been set.
        if (fin == int(FinCierre::Autorizacion)) QCOMPARE(mensajes.lastTitle(), QCoreApplication::applicationName());
        // The pointer is null when the close was never sent, so rows stopped by an earlier check
        // skip this comparison.
        if (const db::Statement* s = db.ultima(QStringLiteral("xopsetpedidospos_b")))
            QCOMPARE(LlamadasMemoria::parametro(*s, QStringLiteral("Boton")), QStringLiteral("F"));
    }

    // A line's quantity: the same, 0 or a cancelled box sends nothing; a new one goes under the lock
    // code; Delete's refusal closes the counter (the sale is no longer its own).
    void changingAndDeletingALine()
    {
        LlamadasMemoria db;
        // The same amount, zero and a cancelled box, where an empty optional stands for the
        // cancel. The three are told apart from a real change but not from each other: each gets
        // the same message.
        for (const std::optional<QString>& r : {std::optional<QString>(QStringLiteral("2.00")), std::optional<QString>(QStringLiteral("0")),
                                                std::optional<QString>()}) {
            // The answer has to be waiting before the call, because ModificarCantidad asks its
            // question itself.
            mensajes.answerInput(r);
            QVERIFY(!ModificarCantidad(db, 7, QStringLiteral("2.00"), kVenta.lockCode));
            QCOMPARE(mensajes.lastText(), kCantidadIgual);
        }
        // Placed after the loop, so it covers all three answers at once, and before the accepted
        // change, which does send a statement.
        QVERIFY(db.llamadas().isEmpty());
        mensajes.answerInput(QStringLiteral("4"));
        QVERIFY(ModificarCantidad(db, 7, QStringLiteral("2.00"), kVenta.lockCode));
        const db::Statement* s = db.ultima(QStringLiteral("xopsetpedidospos_e"));
        QCOMPARE(LlamadasMemoria::parametro(*s, QStringLiteral("NCantidad")), QStringLiteral("4"));
        QCOMPARE(LlamadasMemoria::parametro(*s, QStringLiteral("lockCode")), kVenta.lockCode);

        // The answer for this procedure is set again between the calls, and the newest one counts:
        // accepted first, then refused, then failing.
        db.responder(QStringLiteral("xopsetpedidos_d"), error(QString()));
        QCOMPARE(int(QuitarLinea(db, 7, kVenta.lockCode)), int(Borrado::Recargar));
        db.responder(QStringLiteral("xopsetpedidos_d"), error(QStringLiteral("EL PEDIDO ESTA SIENDO MODIFICADO EN OTRO EQUIPO")));
        QCOMPARE(int(QuitarLinea(db, 7, kVenta.lockCode)), int(Borrado::Cerrar));
        QCOMPARE(mensajes.lastText(), QStringLiteral("EL PEDIDO ESTA SIENDO MODIFICADO EN OTRO EQUIPO"));
        // A failed call says nothing about who holds the sale, so the counter neither reloads nor
        // closes. Only a refusal that the server did answer closes it.
        db.fallar(QStringLiteral("xopsetpedidos_d"), QStringLiteral("sin servidor"));
        QCOMPARE(int(QuitarLinea(db, 7, kVenta.lockCode)), int(Borrado::Nada));
    }

    // The lines' totals, and El Salvador's total as the sum of the three amounts as they are shown.
    void theTotalsAndThePerception()
    {
        LlamadasMemoria db;
        using db::tipo::numeric;
        db.responder(QStringLiteral("xopgetpedidospos_d"),
                     filas({{QStringLiteral("IDTABLA"), db::tipo::int8}, {QStringLiteral("IDARTICULO"), db::tipo::varchar},
                            {QStringLiteral("ARTICULO"), db::tipo::varchar}, {QStringLiteral("PRESENTACION"), db::tipo::varchar},
                            {QStringLiteral("CANTIDAD"), numeric}, {QStringLiteral("PRECIO_FINAL"), numeric}, {QStringLiteral("TOTAL"), numeric}},
                           {{QStringLiteral("7"), QStringLiteral("A001"), QStringLiteral("DETERGENTE"), QStringLiteral("BOLSA"), QStringLiteral("1.5"),
                             QStringLiteral("15.00"), QStringLiteral("22.50")},
                            {QStringLiteral("8"), QStringLiteral("A002"), QStringLiteral("JABON"), QStringLiteral("BARRA"), QStringLiteral("2"),
                             QStringLiteral("0.10"), QStringLiteral("0.20")}}));
        const auto lineas = LeerLineas(db, kVenta.serie, kVenta.numero);
        QVERIFY(lineas);
        QCOMPARE((*lineas)[1].idTabla, qint64(8));
        const Totales t = Sumar(*lineas);
        // Two rows give 2 lines, 1.5 + 2 gives 3.5 items, and 22.50 + 0.20 gives 22.70. The
        // quantities are fractional, so items is not a count of rows.
        QCOMPARE(t.lineas.texto() + QLatin1Char('/') + t.items.texto() + QLatin1Char('/') + t.total.texto(), QStringLiteral("2/3.5/22.70"));

        // Each amount is rounded to two decimals first: 1.07 + 107.14 + 12.86 = 121.07. Adding the
        // raw values would give 121.0714, and rounding only at the end can drift a cent from the
        // figures on the screen.
        db.responder(QStringLiteral("xopgetpercepcion_1"),
                     filas({{QStringLiteral("Percepcion"), numeric}, {QStringLiteral("SubTotal"), numeric}, {QStringLiteral("IVA"), numeric}},
                           {{QStringLiteral("1.0714"), QStringLiteral("107.1429"), QStringLiteral("12.8571")}}));
        const std::optional<Montos> m = LeerPercepcion(db, kVenta.serie, kVenta.numero, true, false);
        QCOMPARE(m->total.texto(), QStringLiteral("121.07"));
        QCOMPARE(LlamadasMemoria::parametro(*db.ultima(QStringLiteral("xopgetpercepcion_1")), QStringLiteral("Percibir")), QStringLiteral("S"));
        // A failed read gives no value, while a sale without lines would be an empty list. The
        // caller needs the difference so that a lost server does not look like an empty sale.
        db.fallar(QStringLiteral("xopgetpedidospos_d"), QStringLiteral("sin servidor"));
        QVERIFY(!LeerLineas(db, kVenta.serie, kVenta.numero));
    }

    // F9's take-over refused by the server: its text with the error icon, titled "ERROR".
    void aRefusedTakeOverIsTold()
    {
        LlamadasMemoria db;
        // Here ERROR 1 is the refusal, the reverse of the scan's write, where 1 means stored and 0
        // refused. The two answers share their columns but cannot share one check.
        db.responder(QStringLiteral("xopgetpedidospos_a"), errorCodigo("1", "EL PEDIDO POS-9 ESTA SIENDO MODIFICADO EN OTRO EQUIPO"));
        QVERIFY(!Tomar(db, kVenta.lockCode, kVenta.serie, 9));
        QCOMPARE(mensajes.lastText(), QStringLiteral("EL PEDIDO POS-9 ESTA SIENDO MODIFICADO EN OTRO EQUIPO"));
        QCOMPARE(mensajes.lastTitle(), QStringLiteral("ERROR"));
        QCOMPARE(mensajes.boxes.last().icon, ui::Icon::Critical);
    }
};

// This main creates a QCoreApplication and no GUI application, so nothing reached from these tests
// may open a real window. The moc include below has to follow the class, because a Q_OBJECT class
// defined in a .cpp file needs its generated code in the same file.
QTEST_GUILESS_MAIN(tst_frmMov_POSRetailLogica)
#include "tst_frmMov_POSRetailLogica.moc"
