/*
 * Follows a sale price from the request to the line that is saved. The first tests compare the
 * text of the statements built for each kind of document; the next run such statements against the
 * test database and compare the candidates and their order. Later ones use hand-made candidates to
 * check saving, minimum price, import and tax rules without a query, and the last ones drive the
 * candidate list widget. Database tests need the session that is open after initTestCase.
 */
#include "catalog/candidatosprecio.h"
#include "catalog/precios.h"
#include "support/decimaltest.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"

#include <QSignalSpy>
#include <QtTest>

using namespace catalog::precios;
using testsupport::dec;

namespace {

// The candidates as "list:final" in the order given.
QString resumen(const std::vector<CandidatoPrecio>& cs)
{
    // Rounding to four decimals gives a fixed text to compare, for example "1:13.7500,0:15.5000".
    // The order is kept because it is part of what the database promises, and no candidates give
    // an empty text.
    QStringList out;
    for (const auto& c : cs) out << QStringLiteral("%1:%2").arg(c.idListaPrecios).arg(c.precioFinal.redondeado(4).texto());
    return out.join(u',');
}

std::vector<CandidatoPrecio> pedir(const db::Statement& s)
{
    std::vector<CandidatoPrecio> cs;
    // Throws on a failed query, so that failure cannot pass for a presentation that simply has no
    // prices.
    if (!consultarCandidatos(s, cs)) throw std::runtime_error("la consulta fallo");
    return cs;
}

// Currency and payment type are given as a window's combo shows them, code first and then the
// description. The request builders must send the code alone: "Q     - QUETZALES" goes out as 'Q'
// and "2 - CREDITO 30 DIAS" as 2.
Pedido pedido(qint64 presentacion, const QString& cliente, const QString& moneda = QStringLiteral("Q     - QUETZALES"))
{
    return Pedido{presentacion, cliente, moneda, QStringLiteral("2 - CREDITO 30 DIAS"), QStringLiteral("PA"), 1};
}

// Builds a candidate without the database. The final price is taken as given and is not worked out
// from the price of 10 and the rate of 7.75, so a test can set it freely. Without a second
// argument the candidate has no minimum.
CandidatoPrecio candidato(const char* final, std::optional<base::Decimal> minimo = std::nullopt)
{
    CandidatoPrecio c;
    c.idListaPrecios = 1;
    c.precio = dec("10");
    c.monedaP = QStringLiteral("USD");
    c.tasaT = dec("7.75");
    c.tasaG = dec("1");
    c.precioFinal = dec(final);
    c.finalM = minimo;
    return c;
}

}  // namespace

// The sale-price lookup: what each document asks, what the database answers in the test company
// (special lists first, then the general list), and how a line chooses among the candidates.
class tst_Precios : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder messages;

private slots:
    void initTestCase() { testsupport::freshDatabase(); }
    void init() { messages.clear(); }

    void eachDocumentStatesItsOwnParameters_data()
    {
        QTest::addColumn<db::Statement>("solicitud");
        QTest::addColumn<QString>("llamada");
        // The part the expected calls share; each row adds what its own document sends.
        const QString L = QStringLiteral("EXEC xopGetListasPrecios @OPCION='L', @IDPRESENTACION=1001, ");
        Pedido p = pedido(1001, QStringLiteral("00004"));
        QTest::newRow("order line entry") << solicitudPedido(p)
                                          << L + "@IDCLIENTE='00004', @IDMONEDA='Q', @IDTIPOPAGO=2, @SERIE='PA', @NUMERO=1";
        // Customs mode adds its two parameters after the usual ones and changes nothing before
        // them.
        QTest::newRow("order line entry, customs mode")
            << solicitudPedido(p, Dua{77, 3})
            << L + "@IDCLIENTE='00004', @IDMONEDA='Q', @IDTIPOPAGO=2, @SERIE='PA', @NUMERO=1, @IdDua=77, @LineaDua=3";
        // Direct entry gets the same Pedido but leaves out the series and number.
        QTest::newRow("direct line entry") << solicitudDirecta(p) << L + "@IDCLIENTE='00004', @IDMONEDA='Q', @IDTIPOPAGO=2";
        QTest::newRow("order import") << solicitudImportacion(p)
                                      << L + "@IDCLIENTE='00004', @IDMONEDA='Q', @IDTIPOPAGO=2, @SERIE='PA', @NUMERO=1";
        // Region 0 is still sent, not left out; the database then falls back to the customer's
        // region, as a row of the next test shows.
        QTest::newRow("quotation without a region")
            << solicitudCotizacion({1001, QStringLiteral("00001"), QStringLiteral("USD   - DOLARES"), QStringLiteral("1 - EFECTIVO"), 15, 0})
            << L + "@IDCLIENTE='00001', @IDMONEDA='USD', @IDTIPOPAGO=1, @IdCotizacion=15, @IdZona=0";
        // The trailing space in "Q " must not reach the statement, which is expected to say 'Q'.
        const VentaMostrador v{1001, QStringLiteral("Q "), 1, QStringLiteral("POS"), 4};
        QTest::newRow("standard counter") << solicitudMostrador(Mostrador::Estandar, v)
                                          << L + "@IDMONEDA='Q', @IdTipoPago=1, @SERIE='POS', @POS='S', @IdPos=4";
        QTest::newRow("advanced counter") << solicitudMostrador(Mostrador::Avanzado, v)
                                          << L + "@IDMONEDA='Q', @IdTipoPago=1, @SERIE='POS', @POS='S', @IdPos=4";
        // The retail counter leaves out @IdPos even though v carries a 4.
        QTest::newRow("retail counter") << solicitudMostrador(Mostrador::Retail, v) << L + "@IDMONEDA='Q', @IdTipoPago=1, @SERIE='POS', @POS='S'";
    }

    void eachDocumentStatesItsOwnParameters()
    {
        QFETCH(db::Statement, solicitud);
        QFETCH(QString, llamada);
        // Compares the complete text, so the order of parameters, their spelling and their quoting
        // all count.
        QCOMPARE(solicitud.display(), llamada);
    }

    void theDatabaseOffersSpecialPricesFirst_data()
    {
        QTest::addColumn<db::Statement>("solicitud");
        QTest::addColumn<QString>("candidatos");
        // 00004 is bound to list 1 (and to the online list 3) and buys in region 2.
        QTest::newRow("bound customer: authorized special, then region 2's general")
            << solicitudPedido(pedido(1001, QStringLiteral("00004"))) << "1:13.7500,0:15.5000";
        // The special line is left out and the general list still answers, so the customer gets a
        // price.
        QTest::newRow("a pending special line is never offered") << solicitudPedido(pedido(2001, QStringLiteral("00004"))) << "0:20.0000";
        QTest::newRow("an expired special line is never offered") << solicitudPedido(pedido(1002, QStringLiteral("00004"))) << "0:170.0000";
        // Region 1 has no general price of its own here, so region 0's 15 is used in place of
        // region 2's 15.50.
        QTest::newRow("an unbound customer of region 1 gets region 0's price")
            << solicitudPedido(pedido(1001, QStringLiteral("00001"))) << "0:15.0000";
        QTest::newRow("a quotation in region 2") << solicitudCotizacion({1001, QStringLiteral("00001"), QStringLiteral("Q"), QStringLiteral("2"), 1, 2})
                                                 << "0:15.5000";
        QTest::newRow("a quotation without a region takes the customer's")
            << solicitudCotizacion({1001, QStringLiteral("00004"), QStringLiteral("Q"), QStringLiteral("2"), 1, 0}) << "1:13.7500,0:15.5000";
        // The special price is 8 dollars at 7.75, so it is offered as 8 x 7.75 = 62.
        QTest::newRow("a list in dollars for everyone, converted")
            << solicitudPedido(pedido(2002, QStringLiteral("00001"))) << "2:62.0000,0:70.0000";
        // The same two lists seen from a dollar order: 8 stays as it is and the general 70 becomes
        // 70 / 7.75 = 9.0323.
        QTest::newRow("an order in dollars") << solicitudPedido(pedido(2002, QStringLiteral("00001"), QStringLiteral("USD   - DOLARES")))
                                             << "2:8.0000,0:9.0323";
        QTest::newRow("the counter sells to nobody in particular")
            << solicitudMostrador(Mostrador::Estandar, {1001, QStringLiteral("Q"), 1, QStringLiteral("POS"), 1}) << "0:15.0000";
        // No candidates is a valid answer and not a failure; pedir would have thrown on a failure.
        QTest::newRow("no list prices it") << solicitudPedido(pedido(5002, QStringLiteral("00004"))) << "";
        // A price of 0 does come back as a candidate. Refusing it is left to the save check
        // further down.
        QTest::newRow("priced 0 is still a candidate") << solicitudPedido(pedido(5001, QStringLiteral("00001"))) << "0:0.0000";
    }

    void theDatabaseOffersSpecialPricesFirst()
    {
        QFETCH(db::Statement, solicitud);
        QFETCH(QString, candidatos);
        QCOMPARE(resumen(pedir(solicitud)), candidatos);
    }

    // The values the chosen candidate sends back come with it, exactly.
    void aCandidateCarriesItsListCurrencyAndRates()
    {
        const auto cs = pedir(solicitudPedido(pedido(2002, QStringLiteral("00001"))));
        QCOMPARE(int(cs.size()), 2);
        QCOMPARE(cs[0].listado, QStringLiteral("LISTA DOLARES DISTRIBUIDORES"));
        QCOMPARE(cs[0].monedaP, QStringLiteral("USD"));
        // The list's own 8 dollars and the rates travel unconverted beside the final price of 62.
        QCOMPARE(cs[0].precio, dec("8"));
        QCOMPARE(cs[0].tasaT, dec("7.75"));
        QCOMPARE(cs[0].tasaG, dec("1"));
        QCOMPARE(cs[1].monedaP, QStringLiteral("Q"));

        const auto mostrador = pedir(solicitudMostrador(Mostrador::Retail, {1001, QStringLiteral("Q"), 1, QStringLiteral("POS"), 0}));
        QCOMPARE(int(mostrador.size()), 1);
        // value() throws when the minimum is missing, so this also checks that the counter's
        // candidate has one.
        QCOMPARE(mostrador[0].finalM.value(), dec("13.5"));
        db::Statement linea = db::Statement::opcion(QStringLiteral("xopSetPedidos"), QStringLiteral("C"));
        // The seller's 14.00 goes out as the final price, while the list's 15 is sent beside it as
        // the system price, so the saved line shows both. Prices from the list are written with
        // six decimals and rates with eight.
        agregarPrecio(linea, precioLinea(mostrador[0], dec("14.00"), true));
        QCOMPARE(linea.display(), QStringLiteral("EXEC xopSetPedidos @Opcion='C', @IDLISTAPRECIOS=0, @PRECIO_SISTEMA=15.000000, "
                                                 "@MONEDA_P='Q', @TASA_T=1.00000000, @TASA_G=1.00000000, @PRECIO_FINAL=14.00"));
    }

    void theLookupNeedsASession()
    {
        // Ends the session the other tests share, so that the lookup is refused with a message.
        testsupport::salir();
        std::vector<CandidatoPrecio> cs;
        QVERIFY(!consultarCandidatos(solicitudPedido(pedido(1001, QStringLiteral("00004"))), cs));
        QVERIFY(messages.lastText().contains(QStringLiteral("LA SESION NO ES VALIDA")));
        // The session must be opened again: initTestCase runs once, and tests after this one query
        // the database.
        testsupport::entrar(QStringLiteral("admin"));
    }

    void saveChecks_data()
    {
        QTest::addColumn<QString>("final");
        QTest::addColumn<QString>("precio");
        QTest::addColumn<QString>("linea");
        QTest::addColumn<QString>("cotizacion");
        // The two checks look at different values. A line is refused because the candidate is
        // priced 0, whatever was typed; a quotation is judged by the typed price, so 5 passes.
        QTest::newRow("a candidate priced 0") << "0" << "5" << "NO HAY PRECIO DEFINIDO PARA EL LISTADO SELECCIONADO" << "";
        QTest::newRow("a priced candidate") << "15" << "15" << "" << "";
        // For a quotation zero is refused as well as negative prices.
        QTest::newRow("a quotation at 0") << "15" << "0" << "" << "EL PRECIO DEBE SER MAYOR QUE CERO";
        QTest::newRow("a quotation below 0") << "15" << "-0.01" << "" << "EL PRECIO DEBE SER MAYOR QUE CERO";
    }

    void saveChecks()
    {
        // final is an ordinary variable name here; C++ gives the word a special meaning only in
        // class and virtual function declarations.
        QFETCH(QString, final);
        QFETCH(QString, precio);
        QFETCH(QString, linea);
        QFETCH(QString, cotizacion);
        QCOMPARE(motivoNoGuardar(candidato(qPrintable(final))).value_or(QString()), linea);
        QCOMPARE(motivoNoGuardarCotizacion(dec(qPrintable(precio))).value_or(QString()), cotizacion);
    }

    void retailCounterKeepsToTheMinimum_data()
    {
        QTest::addColumn<QString>("precio");
        QTest::addColumn<QString>("descuentoPos");
        QTest::addColumn<bool>("rechazado");
        QTest::newRow("below the minimum") << "13.49" << "N" << true;
        // The minimum itself may be charged: 13.50 against 13.50 passes, where 13.49 does not.
        QTest::newRow("at the minimum") << "13.50" << "" << false;
        // "S" lifts the limit altogether, so even 1 is accepted against a minimum of 13.50.
        QTest::newRow("below, discounts allowed") << "1" << "S" << false;
    }

    void retailCounterKeepsToTheMinimum()
    {
        QFETCH(QString, precio);
        QFETCH(QString, descuentoPos);
        QFETCH(bool, rechazado);
        const auto motivo = motivoBajoMinimo(dec(qPrintable(precio)), candidato("15", dec("13.50")), descuentoPos);
        QCOMPARE(motivo.has_value(), rechazado);
        // The comparison above has already left the function if the two disagree, so there is a
        // reason to read here.
        if (rechazado) QCOMPARE(*motivo, QStringLiteral("NO SE PUEDE VENDER ABAJO DEL MINIMO ESTABLECIDO"));
    }

    void importsTakeExactlyOneCandidate()
    {
        // An import has nobody to choose, so no candidate and two candidates both give no price.
        QVERIFY(!precioImportacion({}));
        QVERIFY(!precioImportacion({candidato("1"), candidato("2")}));
        // FINAL to 4 decimals, a half to the even digit.
        QCOMPARE(precioImportacion({candidato("9.03225806")})->precioFinal, dec("9.0323"));
        // The fifth decimal is exactly half. 1.23445 goes down to 1.2344 because 4 is even, and
        // the next one, 1.23455, goes up to 1.2346.
        QCOMPARE(precioImportacion({candidato("1.23445")})->precioFinal, dec("1.2344"));
        QCOMPARE(precioImportacion({candidato("1.23455")})->precioFinal, dec("1.2346"));
        const auto p = precioImportacion({candidato("77.5")});
        // Rounding touches the final price alone; list, currency and rate are those of the
        // candidate.
        QCOMPARE(p->idListaPrecios, 1);
        QCOMPARE(p->monedaP, QStringLiteral("USD"));
        QCOMPARE(p->tasaT, dec("7.75"));
    }

    void directEntryShowsThePriceWithoutTax_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("final");
        QTest::addColumn<QString>("mostrado");
        QTest::newRow("tax included") << "I - INCLUYE IMPUESTO" << "15" << "15";
        // With tax at 12 percent the price is divided by 1.12: 15 / 1.12 = 13.3928..., shown as
        // 13.39.
        QTest::newRow("without tax") << "N - NO INCLUYE IMPUESTO" << "15" << "13.39";
        // 0.0056 / 1.12 is exactly 0.005, which goes to the even 0.00. In the next row 0.0168 /
        // 1.12 is 0.015, which goes to 0.02. Both also show that the bare code "N" works like the
        // text with its description.
        QTest::newRow("a half goes to the even cent") << "N" << "0.0056" << "0.00";
        QTest::newRow("a half goes to the even cent, upwards") << "N" << "0.0168" << "0.02";
    }

    void directEntryShowsThePriceWithoutTax()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, final);
        QFETCH(QString, mostrado);
        QCOMPARE(finalDirecta(dec(qPrintable(final)), tipo, dec("12")), dec(qPrintable(mostrado)));
    }

    void theCandidateListShowsAndTakesACandidate()
    {
        catalog::CandidatosPrecio lista(Entrada::Pedido);
        // The spy is connected before loading, so it would also catch a candidate taken without a
        // key press.
        QSignalSpy tomado(&lista, &catalog::CandidatosPrecio::tomado);
        QVERIFY(lista.cargar(solicitudPedido(pedido(1001, QStringLiteral("00004"))), QStringLiteral("Q")));
        QCOMPARE(lista.headerItem()->text(catalog::CandidatosPrecio::Final), QStringLiteral("PRECIO Q"));
        QCOMPARE(lista.topLevelItemCount(), 2);
        QCOMPARE(lista.topLevelItem(0)->text(catalog::CandidatosPrecio::Listado), QStringLiteral("LISTA ESPECIAL FERRETERIAS"));
        QVERIFY(lista.isColumnHidden(catalog::CandidatosPrecio::TasaT));
        // Moves to the second row, the general list, so that taking the first row by mistake would
        // be noticed.
        lista.setCurrentItem(lista.topLevelItem(1));
        QTest::keyClick(&lista, Qt::Key_Return);
        QCOMPARE(tomado.size(), 1);
        // The signal's second argument is the price as text with four decimals, and elegido() must
        // agree with it on the list.
        QCOMPARE(tomado[0][1].toString(), QStringLiteral("15.5000"));
        QCOMPARE(lista.elegido()->idListaPrecios, 0);

        catalog::CandidatosPrecio mostrador(Entrada::Mostrador);
        QVERIFY(mostrador.cargar(solicitudMostrador(Mostrador::Retail, {1001, QStringLiteral("Q"), 1, QStringLiteral("POS"), 0}), QStringLiteral("Q")));
        // The heading depends on where the list is used: an order names the currency, the counter
        // does not.
        QCOMPARE(mostrador.headerItem()->text(catalog::CandidatosPrecio::Final), QStringLiteral("PRECIO"));
        // The counter shows two decimals, where the order's signal carried four.
        QCOMPARE(mostrador.precioMostrado(), QStringLiteral("15.00"));
        QVERIFY(messages.boxes.isEmpty());
    }

    void noCandidateTellsTheUserAndCloses()
    {
        catalog::CandidatosPrecio lista(Entrada::Cotizacion);
        QSignalSpy sin(&lista, &catalog::CandidatosPrecio::sinPrecios);
        // An empty answer makes cargar return false, emit sinPrecios once and tell the user, so
        // the caller need not show a message of its own.
        QVERIFY(!lista.cargar(solicitudPedido(pedido(5002, QStringLiteral("00004"))), QStringLiteral("Q")));
        QCOMPARE(sin.size(), 1);
        QCOMPARE(messages.lastText(), QStringLiteral("NO HAY PRECIOS DEFINIDOS PARA ESTA PRESENTACION"));
        QCOMPARE(messages.lastTitle(), QStringLiteral("ERROR"));
    }
};

QTEST_MAIN(tst_Precios)
#include "tst_precios.moc"
