/*
 * Drives the payment and invoicing logic of the cash desk without a server: each test loads canned
 * replies into a LlamadasMemoria, runs one function, then checks its result, the calls recorded
 * and the message shown. The creation of an invoice goes through a separate callable, so Creacion
 * records that statement while db holds just the calls made around it. MessageRecorder is shared
 * by the whole class and emptied before each test. Replies must be loaded before the function that
 * consumes them runs.
 */
#include "base/ini.h"
#include "base/texto.h"
#include "invoicing/frmmov_cobros_logica.h"
#include "invoicing/frmmov_cobrosdata_logica.h"
#include "support/llamadasmemoria.h"
#include "support/messagerecorder.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace frmMov_CobrosDataLogica;
using testsupport::filas;
using testsupport::LlamadasMemoria;

namespace {

// Builds the one-row, one-column answer these procedures give to a check. An empty text stands for
// acceptance and any other text is the refusal the clerk reads, so error(QString()) means
// "passed".
db::RecordSet error(const QString& texto)
{
    return filas({QStringLiteral("Error")}, {{texto}});
}

// The invoice-creating call as a recorder: what it was sent, and what it answers.
struct Creacion {
    std::vector<db::Statement> enviadas;
    CreacionFactura::Respuesta respuesta;
    // The returned callable holds a pointer to this object, so the Creacion must outlive it and
    // must not be moved while it is in use. The answer is read at call time, which lets a test
    // fill respuesta before or after asking for the callable.
    Crear crear()
    {
        return [this](const db::Statement& s) {
            enviadas.push_back(s);
            return respuesta;
        };
    }
};

}  // namespace

// The cash desk's actions answered from memory: FACTURAR's checks and the invoice, the fiscal credit
// receipt the counter asks for, what the document owes, and the payment forms' rate and payments.
class tst_frmMov_CobrosDataLogica : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder mensajes;

private slots:
    // QtTest runs this before each test function and each data row, so lastText() cannot return a
    // message left by an earlier row.
    void init() { mensajes.clear(); }

    // Where the checks run: the counter's payments for a counter sale, the cash box in Guatemala's
    // installation 1 only; a refusal stops what follows.
    void facturarChecksBeforeTheInvoice_data()
    {
        QTest::addColumn<int>("instalacion");
        QTest::addColumn<QString>("fParam");
        QTest::addColumn<QString>("pais");
        QTest::addColumn<QString>("cobro");   // xopValidaCobroCaja's Error
        QTest::addColumn<bool>("pasa");
        // Names of the calls expected, in order and joined by single spaces; an empty text means
        // that nothing may be sent.
        QTest::addColumn<QString>("enviadas");
        QTest::newRow("counter, Guatemala") << 1 << "POS" << "gt" << "" << true << "xopvalidacobrocaja xopvalidafacturaegt_01";
        QTest::newRow("counter, Honduras") << 1 << "POS" << "hn" << "" << true << "xopvalidacobrocaja";
        // The refusal comes from the first check, so the cash box check is missing from the
        // expected calls although the country is gt.
        QTest::newRow("counter owing") << 1 << "POS" << "gt" << "EL DOCUMENTO TIENE SALDO PENDIENTE" << false << "xopvalidacobrocaja";
        // With an empty fParam the counter's payments are not checked, and installation 23 skips
        // the cash box too, so the invoice is allowed without one call.
        QTest::newRow("queue of installation 23") << 23 << "" << "gt" << "" << true << "";
    }
    void facturarChecksBeforeTheInvoice()
    {
        QFETCH(int, instalacion);
        QFETCH(QString, fParam);
        QFETCH(QString, pais);
        QFETCH(QString, cobro);
        QFETCH(bool, pasa);
        QFETCH(QString, enviadas);
        LlamadasMemoria db;
        db.responder(QStringLiteral("xopvalidacobrocaja"), error(cobro));
        // Loaded for every row, even those that must not ask for it; a needless call would still
        // show up in the list of calls compared below.
        db.responder(QStringLiteral("xopvalidafacturaegt_01"), error(QString()));
        QCOMPARE(RevisarFacturar(db, {instalacion, fParam}, QStringLiteral("POS"), 9, instalacion, pais, 7), pasa);
        QCOMPARE(db.llamadas().join(QLatin1Char(' ')), enviadas);
        // The recorder was emptied for this row, so an accepted row compares empty with empty and
        // proves that no message appeared.
        QCOMPARE(mensajes.lastText(), cobro);
        // Just the first row reaches the cash box check. There the 7 given as last argument must
        // arrive as IdCaja, which catches a mix-up with the document number 9 or the installation
        // 1.
        if (const db::Statement* s = db.ultima(QStringLiteral("xopvalidafacturaegt_01")))
            QCOMPARE(LlamadasMemoria::parametro(*s, QStringLiteral("IdCaja")), QStringLiteral("7"));
    }

    // The payments pass and the cash box alone refuses, so the false result can come from the
    // second check only. The country is written GT here and gt in the table above: the check runs
    // for either case.
    void theCashBoxRefusalStops()
    {
        LlamadasMemoria db;
        db.responder(QStringLiteral("xopvalidacobrocaja"), error(QString()));
        db.responder(QStringLiteral("xopvalidafacturaegt_01"), error(QStringLiteral("LA CAJA 7 NO EXISTE O ESTA INACTIVA")));
        QVERIFY(!RevisarFacturar(db, {1, QStringLiteral("POS")}, QStringLiteral("POS"), 9, 1, QStringLiteral("GT"), 7));
        QCOMPARE(mensajes.lastText(), QStringLiteral("LA CAJA 7 NO EXISTE O ESTA INACTIVA"));
    }

    // The counter's invoice carries the desk's cash box and document kind; the queue's gets its
    // receipt afterwards; a refusal is shown and nothing follows it; a lost call says nothing more.
    void theInvoiceIsMadeThenItsReceipt()
    {
        using E = CreacionFactura::Respuesta::Estado;
        {
            LlamadasMemoria db;
            Creacion c;
            // Answers with a series and number unlike the order's POS 9, so the TK-15 expected
            // below can come from the reply alone.
            c.respuesta = {E::Creada, QStringLiteral("TK"), 15};
            const auto f = CrearFactura(db, c.crear(), QStringLiteral("POS"), 9, QStringLiteral("caja1"), QStringLiteral("run-1"),
                                        {1, QStringLiteral("POS")}, QStringLiteral("1"), QStringLiteral("C"));
            QCOMPARE(f->serie + QLatin1Char('-') + QString::number(f->numero), QStringLiteral("TK-15"));
            QCOMPARE(c.enviadas.size(), size_t(1));
            const db::Statement& s = c.enviadas[0];
            QCOMPARE(s.functionName(), QStringLiteral("xopsetpedidos_k"));
            // Shortens the parameter look-ups and keeps a reference to s, which stays valid
            // because c.enviadas does not grow again in this block.
            const auto p = [&s](const char* n) { return LlamadasMemoria::parametro(s, QLatin1String(n)); };
            // The order's own key goes out as SERIE and NUMERO. POS is sent as 1 for the counter,
            // while the box and the document kind pass through unchanged.
            QCOMPARE(QStringList({p("SERIE"), p("NUMERO"), p("USUARIO"), p("IdCorrida"), p("POS"), p("IdCaja"), p("DocFactura")}),
                     QStringList({"POS", "9", "caja1", "run-1", "1", "1", "C"}));
            // The creating call went to the recorder, so an empty list here means that the
            // counter's sale asked for no receipt.
            QVERIFY(db.llamadas().isEmpty());
        }
        {
            LlamadasMemoria db;
            Creacion c;
            c.respuesta = {E::Creada, QStringLiteral("FF"), 3};
            QVERIFY(CrearFactura(db, c.crear(), QStringLiteral("PF"), 10, QStringLiteral("factura1"), QStringLiteral("run-2"),
                                 {23, QString()}, QStringLiteral("1"), QStringLiteral("F")));
            // For the queue the POS parameter is left out altogether, not sent empty, hence the
            // check on its presence rather than its value.
            QVERIFY(!LlamadasMemoria::tieneParametro(c.enviadas[0], QStringLiteral("POS")));
            QCOMPARE(db.llamadas(), QStringList{QStringLiteral("xopsetcobrosrecibos_05")});
            const db::Statement* r = db.ultima(QStringLiteral("xopsetcobrosrecibos_05"));
            // The receipt is asked for by the order, PF 10, and not by the new invoice FF 3; with
            // box 1 the three values join to PF101.
            QCOMPARE(LlamadasMemoria::parametro(*r, QStringLiteral("Serie")) + LlamadasMemoria::parametro(*r, QStringLiteral("Numero"))
                         + LlamadasMemoria::parametro(*r, QStringLiteral("Caja")),
                     QStringLiteral("PF101"));
        }
        // Both states carry the same description, so the second pass shows that the state decides:
        // Rechazada displays the text, while Fallo displays nothing even though a text is there.
        for (const auto& [estado, mensaje] : {std::pair{E::Rechazada, QStringLiteral("LA CAJA 7 NO EXISTE O ESTA INACTIVA")}, std::pair{E::Fallo, QString()}}) {
            // init() does not run between passes of this loop; without clearing, the refusal of
            // the first pass would still be the last text in the second.
            mensajes.clear();
            LlamadasMemoria db;
            Creacion c;
            c.respuesta.estado = estado;
            c.respuesta.descripcion = QStringLiteral("LA CAJA 7 NO EXISTE O ESTA INACTIVA");
            QVERIFY(!CrearFactura(db, c.crear(), QStringLiteral("PF"), 10, QStringLiteral("factura1"), QStringLiteral("run-3"), {23, QString()},
                                  QStringLiteral("7"), QStringLiteral("F")));
            QVERIFY(db.llamadas().isEmpty());
            QCOMPARE(mensajes.lastText(), mensaje);
        }
    }

    // The counter asks a fiscal credit receipt; the company's CCF setting decides, read only then.
    void theFiscalCreditReceiptNeedsTheSetting()
    {
        LlamadasMemoria db;
        // When no fiscal credit receipt is asked for the answer is F at once, and the empty call
        // list shows that the setting was not read.
        QCOMPARE(Documento(db, false), QStringLiteral("F"));
        QVERIFY(db.llamadas().isEmpty());
        // A one-time reply, so the second call with true has to read the setting again and meets
        // the N loaded further down; a value kept from the first read would still give C.
        db.responderUnaVez(QStringLiteral("xopleerparametro"), filas({QStringLiteral("Valor")}, {{QStringLiteral("S")}}));
        QCOMPARE(Documento(db, true), QStringLiteral("C"));
        QCOMPARE(LlamadasMemoria::parametro(*db.ultima(QStringLiteral("xopleerparametro")), QStringLiteral("Parametro")), QStringLiteral("CCF"));
        db.responderUnaVez(QStringLiteral("xopleerparametro"), filas({QStringLiteral("Valor")}, {{QStringLiteral("N")}}));
        QCOMPARE(Documento(db, true), QStringLiteral("F"));
    }

    // What the document owes, with its payment type as the desk shows it.
    void theDocumentsBalance()
    {
        LlamadasMemoria db;
        using db::tipo::numeric;
        // The columns carry their database types because the amounts are read as decimals and the
        // payment type as an integer column.
        db.responder(QStringLiteral("xopgetpedidos_08"),
                     filas({{QStringLiteral("fPago"), db::tipo::varchar}, {QStringLiteral("IdTipoPago"), db::tipo::int4},
                            {QStringLiteral("VALOR"), numeric}, {QStringLiteral("COBRADO"), numeric}},
                           {{QStringLiteral("Efectivo"), QStringLiteral("1"), QStringLiteral("250.00"), QStringLiteral("260.00")}}));
        const auto c = LeerCobro(db, QStringLiteral("POS"), 4);
        // The server says Efectivo and the desk shows EFECTIVO, so the payment name is put in
        // capitals on reading.
        QCOMPARE(c->fPago + QLatin1Char(' ') + c->idTipoPago, QStringLiteral("EFECTIVO 1"));
        // 260.00 collected against 250.00 leaves 10.00 of change; the balance stops at 0.00
        // instead of going to -10.00.
        QCOMPARE(c->montos.saldo.texto() + QLatin1Char('/') + c->montos.cambio.texto(), QStringLiteral("0.00/10.00"));
        // Columns without a row: a document that is not found must give no result, rather than a
        // balance of zero.
        db.responder(QStringLiteral("xopgetpedidos_08"), filas({QStringLiteral("VALOR")}));
        QVERIFY(!LeerCobro(db, QStringLiteral("POS"), 4));
    }

    // The payment forms: a rate the server refuses is told titled "ERROR" (the form closes); the
    // payments listed read the columns of their form.
    void theFormsRateAndPayments()
    {
        using namespace CobrosLogica;
        const CobrosLogica::Documento d{QStringLiteral("POS"), 2, QStringLiteral("POS")};
        LlamadasMemoria db;
        db.responderUnaVez(QStringLiteral("xopgettasas_01"),
                           filas({{QStringLiteral("ERROR"), db::tipo::int4}, {QStringLiteral("ERRDESC"), db::tipo::varchar},
                                  {QStringLiteral("TASA"), db::tipo::numeric}, {QStringLiteral("MONEDA_V"), db::tipo::varchar}},
                                 {{QStringLiteral("0"), QString(), QStringLiteral("7.50000"), QStringLiteral("USD")}}));
        // Second reply in the queue: the first LeerTasa consumes the rate above and the next one
        // meets this refusal. TASA and MONEDA_V are absent here, so ERROR has to be looked at
        // before them.
        db.responderUnaVez(QStringLiteral("xopgettasas_01"),
                           filas({{QStringLiteral("ERROR"), db::tipo::int4}, {QStringLiteral("ERRDESC"), db::tipo::varchar}},
                                 {{QStringLiteral("1"), QStringLiteral("NO HAY TASA DEL DIA")}}));
        const TasaLeida t = LeerTasa(db, QStringLiteral("Q"), d);
        QCOMPARE(int(t.estado), int(TasaLeida::Estado::Leida));
        QCOMPARE(t.tasa.texto() + QLatin1Char(' ') + t.monedaV, QStringLiteral("7.50000 USD"));
        QCOMPARE(int(LeerTasa(db, QStringLiteral("Q"), d).estado), int(TasaLeida::Estado::Rechazada));
        QCOMPARE(mensajes.lastText(), QStringLiteral("NO HAY TASA DEL DIA"));
        QCOMPARE(mensajes.lastTitle(), QStringLiteral("ERROR"));

        // The card number is a database null, and it must come out as an empty text: that is the
        // gap between the slashes in 5//12.00.
        db.responder(QStringLiteral("xopgetpedidospos_e"),
                     filas({{QStringLiteral("IDTABLA"), db::tipo::int8}, {QStringLiteral("TCNumero"), db::tipo::varchar},
                            {QStringLiteral("Valor"), db::tipo::numeric}},
                           {{QStringLiteral("5"), std::nullopt, QStringLiteral("12.00")}}));
        const auto pagos = LeerPagos(db, Forma::Tarjeta, d);
        QCOMPARE(pagos->size(), size_t(1));
        QCOMPARE((*pagos)[0].idTabla + QLatin1Char('/') + (*pagos)[0].tarjeta + QLatin1Char('/') + (*pagos)[0].pago.texto(), QStringLiteral("5//12.00"));
        // Applying a card payment can still be refused by the server after the form's own checks;
        // Aplicar then returns false and shows the server's words.
        db.responder(QStringLiteral("xopsetcajas_13"), error(QStringLiteral("EL SALDO DEL DOCUMENTO CAMBIO, VERIFIQUE")));
        QVERIFY(!Aplicar(db, Tarjeta(d, std::nullopt, base::Decimal(12), QStringLiteral("caja1"), QStringLiteral("4455"), base::Decimal(112))));
        QCOMPARE(mensajes.lastText(), QStringLiteral("EL SALDO DEL DOCUMENTO CAMBIO, VERIFIQUE"));
    }
    // "Aplicar" of each form: which check refuses first, its text, its box's title and the box that
    // takes the focus; nothing when the payment may go.
    void thePaymentFormsChecks_data()
    {
        QTest::addColumn<int>("forma");
        QTest::addColumn<QString>("numeroCh");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("saldo");
        QTest::addColumn<QString>("autorizacion");
        // An expected refusal packs three things in one text, so a single comparison covers the
        // message, the box's title and the field to focus.
        QTest::addColumn<QString>("rechazo");   // "text|title|focus", "" when accepted
        const int efe = int(CobrosLogica::Forma::Efectivo), che = int(CobrosLogica::Forma::Cheque), tc = int(CobrosLogica::Forma::Tarjeta);
        QTest::newRow("cash of nothing") << efe << "" << "0.00" << "" << "" << "EL COBRO NO PUEDE SER CERO|ERROR|CobroC";
        // One hundredth is the smallest amount above zero at two decimals, and it is enough for
        // cash; no balance is given because cash is not checked against one.
        QTest::newRow("cash taken") << efe << "" << "0.01" << "" << "" << "";
        // The number is a single space, which counts as missing. The value of 0 and the empty
        // authorisation are wrong as well, so the row fixes that the number is checked first.
        QTest::newRow("cheque without number before its value") << che << " " << "0" << "10" << "" << "DEBE INGRESAR UN NUMERO DE CHEQUE|ERROR|Numero_Ch";
        QTest::newRow("cheque of nothing") << che << "12" << "0" << "10" << "9" << "EL VALOR DEL CHEQUE NO PUEDE SER CERO|ERROR|Valor";
        QTest::newRow("cheque over the balance") << che << "12" << "10.01" << "10" << "9" << "EL VALOR DEL CHEQUE NO PUEDE SER MAYOR AL SALDO|ERROR|Valor";
        // An authorisation of 0 counts as none for a cheque. The value equals the balance, which
        // is allowed, so nothing else can refuse the row.
        QTest::newRow("cheque unauthorised") << che << "12" << "10" << "10" << "0" << "La autorización es Obligatoria|Error|Autorizacion";
        QTest::newRow("cheque of the whole balance") << che << "12" << "10" << "10" << "9" << "";
        // The authorisation is empty too, yet the balance is the reason given: for a card the
        // amount is compared with the balance before the authorisation is looked at.
        QTest::newRow("card over the balance before nothing") << tc << "" << "10.01" << "10" << "" << "No puede cobrar mas del saldo actual en esta forma de pago|Error|Valor";
        QTest::newRow("card of nothing") << tc << "" << "0" << "10" << "77" << "EL COBRO NO PUEDE SER CERO|Error|Valor";
        QTest::newRow("card unauthorised") << tc << "" << "5" << "10" << "" << "El numero de autorizacion es obligatorio|Error|TCAutorizacion";
        QTest::newRow("card authorised") << tc << "" << "5" << "10" << "77" << "";
    }
    void thePaymentFormsChecks()
    {
        using namespace CobrosLogica;
        QFETCH(int, forma);
        QFETCH(QString, numeroCh);
        QFETCH(QString, valor);
        QFETCH(QString, saldo);
        QFETCH(QString, autorizacion);
        QFETCH(QString, rechazo);
        // Amounts pass through the program's own conversion from text. Cash rows leave the balance
        // empty, and s is then not used.
        const base::Decimal v = Funciones::ADecimal(valor), s = Funciones::ADecimal(saldo);
        std::optional<Rechazo> r;
        switch (Forma(forma)) {
        case Forma::Efectivo: r = RevisarEfectivo(v); break;
        case Forma::Cheque: r = RevisarCheque(numeroCh, v, s, autorizacion); break;
        case Forma::Tarjeta: r = RevisarTarjeta(v, s, autorizacion); break;
        }
        // Acceptance is an empty optional and turns into an empty text, matching the rows whose
        // last column is blank.
        QCOMPARE(r ? r->texto + QLatin1Char('|') + r->titulo + QLatin1Char('|') + r->foco : QString(), rechazo);
    }

    // The workstation's cash box goes with a payment in installation 23 only; the cheque and card forms
    // send it for an order of the invoicing queue, not for the counter's sale.
    void theCashBoxSentWithAPayment()
    {
        using namespace CobrosLogica;
        QTemporaryDir dir;
        const QString ini = dir.filePath(QStringLiteral("Vexa.ini"));
        // Writes box 4 to a settings file in a temporary directory, so the result does not depend
        // on the settings of the machine running the test.
        QVERIFY(Funciones::EscribirIni(ini, QStringLiteral("CAJA"), QStringLiteral("CAJA"), QStringLiteral("4")));
        // Cash sends the box even for the counter's sale. The card with the same POS argument, two
        // lines below, sends none, and the cheque sends it because its argument is empty.
        QCOMPARE(CajaDelPago(Forma::Efectivo, 23, QStringLiteral("POS"), ini), std::optional<int>(4));
        QCOMPARE(CajaDelPago(Forma::Cheque, 23, QString(), ini), std::optional<int>(4));
        QCOMPARE(CajaDelPago(Forma::Tarjeta, 23, QStringLiteral("POS"), ini), std::nullopt);
        QCOMPARE(CajaDelPago(Forma::Efectivo, 1, QString(), ini), std::nullopt);
        // No box in the settings: box 0 is sent, as the desk always did.
        QCOMPARE(CajaDelPago(Forma::Efectivo, 23, QString(), dir.filePath(QStringLiteral("otro.ini"))), std::optional<int>(0));

        const CobrosLogica::Documento d{QStringLiteral("PF"), 10, QString()};
        LlamadasMemoria db;
        db.responder(QStringLiteral("xopsetcajas_07"), error(QString()));
        // Cash of 120 against 100 gives 20 of change, all at a rate of 1. The two payments differ
        // in the box alone: 4 here, none in the next.
        QVERIFY(Aplicar(db, Efectivo(d, 4, QStringLiteral("Q"), base::Decimal(1), base::Decimal(100), base::Decimal(120), base::Decimal(20),
                                     QStringLiteral("caja1"))));
        QVERIFY(Aplicar(db, Efectivo(d, std::nullopt, QStringLiteral("Q"), base::Decimal(1), base::Decimal(100), base::Decimal(120),
                                     base::Decimal(20), QStringLiteral("caja1"))));
        // In this call NUMERO is the cash box and NUMERO_F the document's number. Swapping them
        // would still send two valid integers, so both names are checked.
        QCOMPARE(LlamadasMemoria::parametro(db.enviadas()[0], QStringLiteral("NUMERO")), QStringLiteral("4"));
        QVERIFY(!LlamadasMemoria::tieneParametro(db.enviadas()[1], QStringLiteral("NUMERO")));
        QCOMPARE(LlamadasMemoria::parametro(db.enviadas()[1], QStringLiteral("NUMERO_F")), QStringLiteral("10"));
    }
};

// Nothing here opens a window, so the test runs on a core application and needs no display.
QTEST_GUILESS_MAIN(tst_frmMov_CobrosDataLogica)
#include "tst_frmMov_CobrosDataLogica.moc"
