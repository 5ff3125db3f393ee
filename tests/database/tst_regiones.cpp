/*
 * Runs price lookups and region writes against a freshly created test database and compares the
 * answers as text. The shared login is filled in once before the first test, and each statement
 * then goes through one helper that opens its own connection with it. Lookup results are flattened
 * to strings, so values, decimals and row order are checked together. The acting user is reset to
 * admin before each test and each data row, and a test that needs another user switches after
 * that. The tests share one database, so a line saved by one stays there for those that follow.
 */
#include "catalog/precios.h"
#include "catalog/regiones_fixture.h"
#include "db/connection.h"
#include "orders/frmmov_pedidosartdata_logica.h"
#include "orders/lineas_fixture.h"
#include "support/testdb.h"

#include <QtTest>

namespace art = frmMov_PedidosArtDataLogica;

// Price regions as the database applies them: which region a document falls in, what its family
// increment does to the candidates 'L' offers, that the order-line save accepts exactly those, and
// the region procedures' refusals.
class tst_Regiones : public QObject {
    Q_OBJECT

    db::ConnectionInfo login;

    // Opens a connection for this one statement and lets it close on return, so callers read the
    // returned rows after the connection is gone. It needs login, which initTestCase fills in.
    db::RecordSet llamar(const db::Statement& s)
    {
        db::Connection c;
        c.open(login);
        return c.execute(s);
    }

    // "list:PRECIO:FINAL" of every candidate, in the order offered.
    QString candidatos(const db::Statement& s)
    {
        // An empty result gives an empty string, so a lookup that offers nothing fails against
        // every expected value in the table below.
        db::RecordSet rs = llamar(s);
        QStringList out;
        for (; !rs.eof(); rs.next())
            out << rs.text(QStringLiteral("IDLISTAPRECIOS")) + u':' + rs.field(QStringLiteral("PRECIO")).toDecimal().texto() + u':'
                       + rs.field(QStringLiteral("FINAL")).toDecimal().texto();
        return out.join(u',');
    }

    // Static so that the lambdas in theRegionWritesRefuse, which capture nothing, can call it. The
    // selector picks the operation: "01" takes a region's code and name, "03" a family increment
    // and "06" a series.
    static db::Statement set(const char* selector)
    {
        return db::Statement::opcion(QStringLiteral("xopSetListasPreciosZonas"), QLatin1String(selector));
    }

private slots:
    void initTestCase()
    {
        // Has to come first: it yields the login that llamar uses for every connection.
        login = testsupport::freshDatabase();
        lineastest::arreglar();
        regionestest::arreglar();
    }

    // QtTest calls this before each data row as well as each plain test, so a switch to ventas1
    // does not carry over to the next one.
    void init() { testsupport::entrar(QStringLiteral("admin")); }

    // OCCIDENTE (2, series PB) raises LIMPIEZA (1001, 1002) 5 %, over its own general line where it has
    // one; CAPITAL (1) is inactive, so QUIMICOS (3001) keeps its price; ORIENTE (3, series BO) raises
    // ALIMENTOS (2001, 2002) 8 %. Special prices are never raised.
    void theLookupRaisesTheGeneralPriceOfTheDocumentsRegion_data()
    {
        // Not every document uses every column: zona reaches only the quotation, serie is left out
        // of it, and cliente is not passed to the counter sale.
        QTest::addColumn<QString>("documento");
        QTest::addColumn<qint64>("presentacion");
        QTest::addColumn<QString>("cliente");
        QTest::addColumn<QString>("serie");
        QTest::addColumn<qint64>("zona");
        QTest::addColumn<QString>("espera");
        using catalog::precios::Pedido;
        // List 0 carries the general price, here region 2's own 15.50 x 1.05 = 16.275. The special
        // 13.75 of list 1 comes first and stays as it is.
        QTest::newRow("a region-2 customer: its own line raised") << "pedido" << 1001LL << "00004" << "PA" << 0LL
                                                                  << "1:13.750000:13.750000,0:16.275000:16.275000";
        // 170.00 x 1.05 = 178.50, taken from the general line because region 2 has none of its own
        // for 1002.
        QTest::newRow("a region-2 customer: the every-region line raised") << "pedido" << 1002LL << "00004" << "PA" << 0LL
                                                                           << "0:178.500000:178.500000";
        // PRECIO and FINAL differ only here: list 2 gives 8.00 and a final 62.00, which is 70.00
        // less 8.00. This is why candidatos prints both.
        QTest::newRow("a family region 2 does not raise") << "pedido" << 2002LL << "00004" << "PA" << 0LL << "2:8.000000:62.000000,0:70.000000:70.000000";
        QTest::newRow("an inactive region raises nothing") << "pedido" << 3001LL << "00001" << "PA" << 0LL << "0:45.000000:45.000000";
        QTest::newRow("no region") << "pedido" << 1001LL << "00002" << "PA" << 0LL << "0:15.000000:15.000000";
        QTest::newRow("a series of region 2, a customer of none") << "pedido" << 1001LL << "00002" << "PB" << 0LL
                                                                  << "0:16.275000:16.275000";
        // Region 3 does not raise 1001, and region 2's own 15.50 is not used either, so the
        // general price falls back to 15.00. The customer's special 13.75 is still offered.
        QTest::newRow("the series' region before the customer's: none of 2's increment")
            << "pedido" << 1001LL << "00004" << "BO" << 0LL << "1:13.750000:13.750000,0:15.000000:15.000000";
        // 20.00 x 1.08 = 21.60. Region 2, the customer's own, does not raise this family, so the
        // increment can only come from the series.
        QTest::newRow("the series' region before the customer's: 3's increment") << "pedido" << 2001LL << "00004" << "BO" << 0LL
                                                                                 << "0:21.600000:21.600000";
        // PB is passed in, yet the price stays at 15.00, where the same customer and series on an
        // order get 16.275.
        QTest::newRow("direct entry sends no series") << "directa" << 1001LL << "00002" << "PB" << 0LL << "0:15.000000:15.000000";
        // The customer belongs to region 2, so 21.60 shows that the region given in the quotation
        // decides.
        QTest::newRow("a quotation's region first") << "cotizacion" << 2001LL << "00004" << "" << 3LL << "0:21.600000:21.600000";
        QTest::newRow("a quotation without a region") << "cotizacion" << 1001LL << "00002" << "" << 0LL << "0:15.000000:15.000000";
        QTest::newRow("the counter: one price, whatever its series") << "mostrador" << 1001LL << "" << "PB" << 0LL << "0:15.000000:15.000000";
    }

    // Builds the request for the row's kind of document and compares the whole candidate list, so
    // an extra, missing or reordered candidate fails as well as a wrong price.
    void theLookupRaisesTheGeneralPriceOfTheDocumentsRegion()
    {
        QFETCH(QString, documento);
        QFETCH(qint64, presentacion);
        QFETCH(QString, cliente);
        QFETCH(QString, serie);
        QFETCH(qint64, zona);
        QFETCH(QString, espera);
        using namespace catalog::precios;
        const QString q = QStringLiteral("Q     - QUETZALES"), pago = QStringLiteral("2 - CREDITO 30 DIAS");
        // A starting value only, since one of the branches below always replaces it. The last
        // branch takes whatever is not named before it, which in this table is "mostrador".
        db::Statement s = db::Statement::sql(QStringLiteral("SELECT 1"));
        if (documento == u"pedido")
            s = solicitudPedido(Pedido{presentacion, cliente, q, pago, serie, 1});
        else if (documento == u"directa")
            s = solicitudDirecta(Pedido{presentacion, cliente, q, pago, serie, 1});
        else if (documento == u"cotizacion")
            s = solicitudCotizacion(Cotizacion{presentacion, cliente, q, pago, 7, zona});
        else
            s = solicitudMostrador(Mostrador::Estandar, VentaMostrador{presentacion, QStringLiteral("Q"), 1, serie, 1});
        QCOMPARE(candidatos(s), espera);
    }

    // The article query's price per region raises as the lookup does.
    void theArticleQueryShowsEachRegionsRaisedPrice()
    {
        // Prices come with two decimals here, so 15.50 x 1.05 = 16.275 shows as 16.28. The
        // inactive CAPITAL is still listed, at the unraised 15.00, and so is ORIENTE, whose
        // increment is for another family.
        db::RecordSet rs = llamar(db::Statement::opcion(QStringLiteral("xopGetArticulosPrecios"), QStringLiteral("02"))
                                      .integer(QStringLiteral("IdPresentacion"), 1001));
        QStringList precios;
        for (; !rs.eof(); rs.next()) precios << rs.text(QStringLiteral("NombreZona")) + u'=' + rs.field(QStringLiteral("Precio_Local")).toDecimal().texto();
        QCOMPARE(precios, (QStringList{"GENERAL=15.00", "CAPITAL=15.00", "OCCIDENTE=16.28", "ORIENTE=15.00"}));
    }

    // A price the lookup offers in a region is the one the line save takes, and the price without the
    // increment is no longer one it offers.
    void theOrderLineTakesThePriceTheLookupOffersInARegion()
    {
        testsupport::entrar(QStringLiteral("ventas1"));
        art::Pedido p;
        // The series puts the order in region 2. The customer is one of the inactive region 1, so
        // the raised price below comes from the series.
        p.serie = QStringLiteral("PB");
        p.numero = 1;
        p.idCliente = QStringLiteral("00001");
        p.moneda = QStringLiteral("Q     - QUETZALES");
        p.pago = QStringLiteral("2.- CREDITO 30 DIAS");
        p.tipoPrecio = QStringLiteral("I - INCLUYE IMPUESTO");
        p.impuesto = QStringLiteral("12.00");
        art::Origen o;
        o.idPresentacion = 1001;
        o.idArticulo = QStringLiteral("A001");
        o.idBodega = QStringLiteral("02");
        o.idLote = 1;
        db::RecordSet rs = llamar(art::Candidatos(p, o));
        QVERIFY(!rs.eof());
        // The candidate is filled from the first row offered, with its currency and rates
        // untouched, so that the save receives what the lookup gave.
        art::Candidato c;
        c.idListaPrecios = rs.field(QStringLiteral("IDLISTAPRECIOS")).toInt();
        c.precio = rs.field(QStringLiteral("PRECIO")).toDecimal();
        c.monedaP = rs.text(QStringLiteral("MONEDA_P"));
        c.tasaT = rs.field(QStringLiteral("TASA_T")).toDecimal();
        c.tasaG = rs.field(QStringLiteral("TASA_G")).toDecimal();
        c.final_ = rs.field(QStringLiteral("FINAL")).toDecimal();
        QCOMPARE(c.precio.texto(), QStringLiteral("16.275000"));

        // Differs from the offered candidate in the price alone: 15.00 is the general price
        // without the increment, so the refusal can only be due to it.
        art::Candidato viejo = c;
        viejo.precio = base::Decimal(15);
        // Returns "ERROR/ERRDESC". In this answer 1 means saved, with an empty description, and 0
        // means refused.
        const auto grabar = [&](const art::Candidato& x) {
            const db::RecordSet r = llamar(art::GrabarLinea(p, o, x, QStringLiteral("1"), QStringLiteral("16.28"), QStringLiteral("ventas1")));
            return r.text(QStringLiteral("ERROR")) + u'/' + r.text(QStringLiteral("ERRDESC"));
        };
        // The refused save goes first, so the newest line read afterwards is the one from the
        // accepted save.
        QCOMPARE(grabar(viejo), QStringLiteral("0/EL PRECIO DEL LISTADO CAMBIO, SELECCIONE DE NUEVO EL LISTADO DE PRECIOS"));
        QCOMPARE(grabar(c), QStringLiteral("1/"));
        // The line keeps both figures: the exact 16.275 of the candidate and the 16.28 passed to
        // the save.
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT concat_ws('/', precio_sistema, precio_final) FROM pedidos_det "
                                                 "WHERE serie = 'PB' AND numero = 1 ORDER BY idtabla DESC LIMIT 1")),
                 QStringLiteral("16.275000/16.280000"));
        // The price approval measures the line against the minimum of the region it was priced in.
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT minimo FROM lineas_aprobacion('PB', 1) ORDER BY idtabla DESC LIMIT 1")),
                 QStringLiteral("14.000000"));
    }

    // The writes answer their refusal in Error, and store nothing.
    void theRegionWritesRefuse_data()
    {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("espera");
        const QString sinPermiso = QStringLiteral("NO POSEE ACCESO A ESTA OPCION [VC2], CONSULTE CON EL ADMINISTRADOR DEL SISTEMA");
        QTest::newRow("a region without the right") << "ventas1" << "crear" << sinPermiso;
        QTest::newRow("a family without the right") << "ventas1" << "familia" << sinPermiso;
        QTest::newRow("a series without the right") << "ventas1" << "serie" << sinPermiso;
        QTest::newRow("a code of 2") << "admin" << "codigo2" << "El codigo de la region debe ser mayor a 3 caracteres";
        QTest::newRow("a code of 6") << "admin" << "codigo6" << "El codigo de la region no puede ser mayor a 5 caracteres";
        QTest::newRow("a name of 4") << "admin" << "nombre4" << "El nombre de la region debe ser mayor a 5 caracteres";
        // Sent as "occ" and answered with "OCC", so the code is matched without regard to case.
        QTest::newRow("a code in use, in other letters") << "admin" << "repetido" << "YA EXISTE UNA REGION CON EL CODIGO OCC";
        QTest::newRow("an increment of 0") << "admin" << "cero" << QString::fromUtf8("Monto inválido");
        QTest::newRow("a negative increment") << "admin" << "negativo" << QString::fromUtf8("Monto inválido");
        QTest::newRow("region 0 holds no families") << "admin" << "zona0" << "LA REGION NO EXISTE";
        QTest::newRow("an unknown series") << "admin" << "serieX" << "LA SERIE DE PEDIDOS NO EXISTE";
    }

    // Sends one write per row, then checks both the refusal text and that the region tables read
    // the same as before.
    void theRegionWritesRefuse()
    {
        QFETCH(QString, usuario);
        QFETCH(QString, caso);
        QFETCH(QString, espera);
        testsupport::entrar(usuario);
        const auto region = [](const char* codigo, const char* nombre) {
            return set("01")
                .text(QStringLiteral("CodigoZona"), QLatin1String(codigo))
                .text(QStringLiteral("NombreZona"), QLatin1String(nombre))
                .text(QStringLiteral("Descripcion"), QString())
                .text(QStringLiteral("Estado"), QStringLiteral("A"));
        };
        // The family is fixed at 2, so the rows vary only the region and the increment.
        const auto familia = [](qint64 zona, const char* incremento) {
            return set("03").integer(QStringLiteral("IdZona"), zona).integer(QStringLiteral("IdFamilia"), 2).decimal(QStringLiteral("Incremento"),
                                                                                                                     QLatin1String(incremento));
        };
        const auto serie = [](const char* s) { return set("06").integer(QStringLiteral("IdZona"), 3).text(QStringLiteral("Serie"), QLatin1String(s)); };
        // The "crear" case, which has no line of its own below. A case name that matches none of
        // them would also send this statement.
        db::Statement s = region("NOR", "NORTE");
        if (caso == u"familia") s = familia(2, "4");
        if (caso == u"serie") s = serie("PA");
        if (caso == u"codigo2") s = region("NO", "NORTE");
        if (caso == u"codigo6") s = region("NORTE1", "NORTE");
        if (caso == u"nombre4") s = region("NOR", "NORT");
        if (caso == u"repetido") s = region("occ", "OCCIDENTE DOS");
        if (caso == u"cero") s = familia(2, "0");
        if (caso == u"negativo") s = familia(2, "-5");
        if (caso == u"zona0") s = familia(0, "4");
        if (caso == u"serieX") s = serie("ZZ");
        // Regions are compared by count, family increments and series by content in idtabla order.
        // The query after the write must stay identical to this one, or the two strings would
        // differ without any change in the data.
        const QString antes = testsupport::sql(QStringLiteral(
            "SELECT concat_ws('/', (SELECT count(*) FROM zonas), (SELECT string_agg(concat(idzona, idfamilia, incremento), ',' ORDER BY idtabla) "
            "FROM zonas_familias), (SELECT string_agg(concat(idzona, serie), ',' ORDER BY idtabla) FROM zonas_series))"));
        QCOMPARE(llamar(s).text(QStringLiteral("Error")), espera);
        QCOMPARE(testsupport::sql(QStringLiteral(
                     "SELECT concat_ws('/', (SELECT count(*) FROM zonas), (SELECT string_agg(concat(idzona, idfamilia, incremento), ',' ORDER BY idtabla) "
                     "FROM zonas_familias), (SELECT string_agg(concat(idzona, serie), ',' ORDER BY idtabla) FROM zonas_series))")),
                 antes);
    }

    // Region 0 stands for every region: neither listed nor offered to a quotation, nor are inactive ones.
    void theQuotationChoosesAmongTheActiveRegions()
    {
        // The list holds just the active regions, in order: CAPITAL is left out as inactive and
        // region 0 as the general one. Asking for region 0 by its id, below, also gives no row.
        db::RecordSet rs = llamar(db::Statement::opcion(QStringLiteral("xopGetListasPreciosZonas"), QStringLiteral("05")));
        QStringList zonas;
        for (; !rs.eof(); rs.next()) zonas << rs.text(QStringLiteral("IdZona")) + u'=' + rs.text(QStringLiteral("NombreZona"));
        QCOMPARE(zonas, (QStringList{"2=OCCIDENTE", "3=ORIENTE"}));
        QVERIFY(llamar(db::Statement::opcion(QStringLiteral("xopGetListasPreciosZonas"), QStringLiteral("02")).integer(QStringLiteral("IdZona"), 0)).eof());
    }
};

// Supplies main() and runs the private slots in the order they are declared. The class has
// Q_OBJECT inside a .cpp, so the moc file must be included after it or the program will not link.
QTEST_MAIN(tst_Regiones)
#include "tst_regiones.moc"
