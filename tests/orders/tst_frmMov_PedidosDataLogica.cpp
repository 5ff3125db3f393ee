#include "orders/frmmov_pedidosdata_logica.h"
#include "support/llamadasmemoria.h"
#include "support/messagerecorder.h"

#include <QtTest>

using namespace frmMov_PedidosDataLogica;
using testsupport::filas;
using testsupport::LlamadasMemoria;

namespace {

using db::ColumnaMemoria;
namespace tipo = db::tipo;

// Database function names, used both as keys for the scripted answers and as the expected entries
// in the call log. A name that differs from the one the logic calls would leave its answer unused.
const QString kSaldo = QStringLiteral("xopgetsaldocliente");
const QString kPagos = QStringLiteral("xopgetpedidos_tp");
const QString kVendedor = QStringLiteral("xopgetvendedores_d");
const QString kDirecciones = QStringLiteral("xopgetclientesdirecciones_04");
const QString kIntercompania = QStringLiteral("xopgetpedidos_ic");
const QString kBodegas = QStringLiteral("xopgetpedidos_bi");
const QString kLineas = QStringLiteral("xopgetpedidos_o");
const QString kTasa = QStringLiteral("xopgettasas_a");
const QString kExportacion = QStringLiteral("xopgetseriesfacturas_16");
const QString kExencion = QStringLiteral("xopgetfel_03");
const QString kNuevo = QStringLiteral("xopsetpedidos_a");
const QString kCambio = QStringLiteral("xopsetpedidos_b");

// One customer row with a limit, a balance and seller 001. Only the Bloqueado column varies: "0"
// lets the order through and "2" is the value the blocked case uses.
db::RecordSet cliente(const char* bloqueado = "0")
{
    return filas({{"Nit", tipo::texto}, {"Nombre", tipo::texto}, {"Direccion", tipo::texto}, {"Dias", tipo::int4},
                  {"Vendedor", tipo::texto}, {"Estado", tipo::texto}, {"Limite", tipo::numeric}, {"Disponible", tipo::numeric},
                  {"Bloqueado", tipo::int4}},
                 {{"1234567-8", "COMERCIAL LA ESTRELLA, S.A.", "5 AVENIDA 10-20", "30", "001", "ACTIVO", "10000.00", "9820.00",
                   QString::fromLatin1(bloqueado)}});
}

// A single int4 cell under the given column name, enough for yes or no answers such as Existe = 0
// or 1.
db::RecordSet numero(const char* columna, const char* valor)
{
    return filas({{QLatin1String(columna), tipo::int4}}, {{QLatin1String(valor)}});
}

// The same row shape serves the rate, the export check and the exemption check, but ERROR means
// something different in each. A 1 from kTasa stops the save, while a 1 from kExportacion marks an
// export series and the save goes on.
db::RecordSet respuesta(const char* error, const char* desc = nullptr)
{
    // Without a description ERRDESC is a database null, not an empty text. TASA is 7.75 in every
    // answer, so a rate of 7.75 in a result can be traced back to here.
    return filas({{"ERROR", tipo::int4}, {"ERRDESC", tipo::texto}, {"TASA", tipo::numeric}},
                 {{QLatin1String(error), desc ? db::ValorMemoria(QString::fromUtf8(desc)) : std::nullopt, QStringLiteral("7.75")}});
}

// A database where a new order of PA for customer 00001 goes through every check.
void todoBien(LlamadasMemoria& db)
{
    // Call this before a test's own answers: tests script the same function again afterwards to
    // replace one of these. kBodegas is left out because no warehouse list is read while the
    // customer is not a sister company.
    db.responder(kSaldo, cliente());
    db.responder(kPagos, filas({"IDTIPOPAGO", "DESCRIPCION"}, {{"1", "EFECTIVO"}, {"2", "CREDITO 30 DIAS"}}));
    db.responder(kVendedor, filas({"NOMBRE"}, {{"VENDEDOR UNO"}}));
    db.responder(kDirecciones, filas({"IdDireccion", "Direccion"}, {{"1", "BODEGA CENTRAL"}, {"2", "SUCURSAL NORTE"}}));
    // Existe = 0 says the customer is not a sister company, so the save asks for no destination
    // warehouse.
    db.responder(kIntercompania, numero("Existe", "0"));
    db.responder(kLineas, filas({"LINEAS"}, {{"20"}}));
    db.responder(kTasa, respuesta("0"));
    db.responder(kExportacion, respuesta("0"));
    db.responder(kExencion, respuesta("0"));
    db.responder(kNuevo, testsupport::aceptado());
    db.responder(kCambio, testsupport::aceptado());
}

Formulario nuevoPedido()
{
    Formulario f;
    f.nuevo = true;
    f.serie = QStringLiteral("PA");
    f.numero = 12;
    f.idCliente = QStringLiteral("00001");
    f.tipoPrecio = QStringLiteral("I - INCLUYE IMPUESTO");
    f.moneda = QStringLiteral("Q     - QUETZALES");
    f.monedas = QStringList{f.moneda};
    // Has to match a row of the kPagos answer: code 2 and CREDITO 30 DIAS are joined as "2.-
    // CREDITO 30 DIAS". A payment that is not in the list would be replaced by the first row.
    f.pago = QStringLiteral("2.- CREDITO 30 DIAS");
    f.impuesto = QStringLiteral("12.00");
    f.tasaRef = QStringLiteral("0.00000");
    f.idTipoEntrega = QStringLiteral("1");
    // Four days after the server date in entorno, so the date written shows whether the form or
    // the server supplied it.
    f.fechaEntrega = QDate(2026, 12, 24);
    // Typed over the customer's own: the save sends what the database says of the customer.
    f.idVendedor = QStringLiteral("007");
    return f;
}

// Plain surroundings: installation 1 has no deposit rule, and fel, noProgramada and fMode keep
// their defaults. Tests switch on just the one they need.
Entorno entorno()
{
    Entorno e;
    e.instalacion = 1;
    e.fechaServidor = QDate(2026, 12, 20);
    e.usuario = QStringLiteral("ventas1");
    return e;
}

// Looks at the last call of the function only, so after two saves it describes the second. If the
// function was never called it gives a marker text, which makes the comparison fail readably
// instead of following a null pointer.
QString enviado(const LlamadasMemoria& db, const QString& funcion, const char* parametro)
{
    const db::Statement* s = db.ultima(funcion);
    return s ? LlamadasMemoria::parametro(*s, QLatin1String(parametro)) : QStringLiteral("<no enviada>");
}

}  // namespace

// The order header's rules and actions, answered from memory: no window and no server.
class tst_frmMov_PedidosDataLogica : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder mensajes;

    // Title and text are joined so that both are compared. The titles differ in case, "Error" in
    // some messages and "ERROR" in others, and the tests hold each message to its own.
    QStringList textos() const
    {
        QStringList t;
        for (const auto& b : mensajes.boxes) t << b.title + QStringLiteral(": ") + b.text;
        return t;
    }

    // A filled header for the tests of Grabar, with values chosen to show the conversions on the
    // way out. The due date is left unset, so a test that wants one adds it.
    static Encabezado lleno()
    {
        Encabezado e;
        e.serie = QStringLiteral("PA");
        e.numero = 12;
        e.idCliente = QStringLiteral("000123");
        e.nombre = QStringLiteral("FERRETERIA O'HARA");
        e.nit = QStringLiteral("9876543-2");
        e.direccion = QStringLiteral("12 CALLE");
        e.pago = QStringLiteral("3.- CREDITO 60 DIAS");
        // The eight decimals matter: the statement must carry 7.75000000 and not a shortened 7.75.
        e.tasaG = *base::Decimal::leer(u"7.75000000");
        e.dias = QStringLiteral("60");
        e.usuario = QStringLiteral("ventas1");
        e.entrega = QStringLiteral("BODEGA 4");
        e.fechaEntrega = QDate(2026, 12, 20);
        e.instrucciones = QStringLiteral("LLAMAR ANTES");
        e.moneda = QStringLiteral("USD  - DOLARES");
        e.tipoPrecio = QStringLiteral("V - IMPUESTO VARIABLE");
        // Grouped as the box shows it; the statement must carry 1012.50 without the comma.
        e.impuesto = QStringLiteral("1,012.50");
        e.idVendedor = QStringLiteral("002");
        e.banco = QStringLiteral("BI");
        e.boleta = QStringLiteral("778");
        e.tasaRef = QStringLiteral("7.80000");
        e.desglozar = true;
        e.prensa = true;
        e.idTipoEntrega = QStringLiteral("5");
        e.idTran = QStringLiteral("2");
        // An empty address code is sent as 0, not as an empty text.
        e.idDireccion = QStringLiteral("");
        e.ocCliente = QStringLiteral("OC-1");
        e.textoA01 = QStringLiteral("EXO");
        e.textoA02 = QStringLiteral("SAG");
        e.idBodegaIC = QStringLiteral("HN1");
        e.idTC = QStringLiteral("3");
        // The trailing space must be gone in the statement, which sends Tipo=B.
        e.tipo = QStringLiteral("B ");
        return e;
    }

private slots:
    // Qt Test runs this before each test and before each data row, so a message from one row can't
    // be counted in the next.
    void init() { mensajes.clear(); }

    // A new order: the customer checked again (payments, seller, addresses, sister company), the seller,
    // the series' lines, the rate, the export check, the sister company again, then 'A' with what the
    // database said of the customer.
    void aNewOrderIsCheckedReadAndWrittenInOrder()
    {
        LlamadasMemoria db;
        todoBien(db);
        Formulario f = nuevoPedido();
        const Grabacion g = GrabaEnc(db, f, entorno());
        // Comes before the check of the result so that a refused save reports the messages it
        // showed rather than a bare false.
        QVERIFY2(mensajes.boxes.isEmpty(), qPrintable(textos().join(QLatin1Char('\n'))));
        QVERIFY(g.grabado);
        // The whole call log is compared, so an extra, absent or moved read fails the test. The
        // seller and the sister company appear twice because the customer check reads them and the
        // save reads them again. kExencion is absent since FEL is off, and kBodegas since Existe
        // is 0.
        QCOMPARE(db.llamadas(), (QStringList{kSaldo, kPagos, kVendedor, kDirecciones, kIntercompania, kVendedor, kLineas, kTasa, kExportacion,
                                             kIntercompania, kNuevo}));
        // A value that was not returned turns into an empty text here and fails the comparison,
        // instead of being read from an empty optional.
        QCOMPARE(g.maxLineas.value_or(QString()), QStringLiteral("20"));
        QCOMPARE(g.tasaG.value_or(base::Decimal(0)), *base::Decimal::leer(u"7.75"));
        // No tab means the save has no page to take the user to.
        QVERIFY(!g.tab);
        QCOMPARE(g.cliente.idVendedor, QStringLiteral("001"));
        // pago is an index into pagos, not a payment code. Here it is 1, the second row, and
        // value() gives an empty text if the index is out of range.
        QCOMPARE(g.cliente.pagos.value(g.cliente.pago), QStringLiteral("2.- CREDITO 30 DIAS"));
        // The rate is asked for with codes cut from the combo texts: "Q     - QUETZALES" gives Q
        // and "2.- CREDITO 30 DIAS" gives 2.
        QCOMPARE(enviado(db, kTasa, "DE"), QStringLiteral("Q"));
        QCOMPARE(enviado(db, kTasa, "IDTIPOPAGO"), QStringLiteral("2"));
        QCOMPARE(enviado(db, kNuevo, "TNOMBRE"), QStringLiteral("COMERCIAL LA ESTRELLA, S.A."));
        QCOMPARE(enviado(db, kNuevo, "IDVENDEDOR"), QStringLiteral("001"));
        QCOMPARE(enviado(db, kNuevo, "TASA_G"), QStringLiteral("7.75"));
        QCOMPARE(enviado(db, kNuevo, "DIAS"), QStringLiteral("30"));
        QCOMPARE(enviado(db, kNuevo, "USUARIO"), QStringLiteral("ventas1"));
        // The delivery date is the server's unless the user may set it.
        QCOMPARE(enviado(db, kNuevo, "FECHA_ENTREGA"), QStringLiteral("2026-12-20"));
        // Saves the same form again as a change, now with noProgramada set. The write moves from
        // kNuevo to kCambio and takes the form's 24 December instead of the server's 20 December.
        Entorno programada = entorno();
        programada.noProgramada = true;
        f.nuevo = false;
        QVERIFY(GrabaEnc(db, f, programada).grabado);
        QCOMPARE(enviado(db, kCambio, "FECHA_ENTREGA"), QStringLiteral("2026-12-24"));
    }

    // Each check in its order: the first that fails says so, takes the user where the form shows it,
    // and nothing is written.
    void theChecksStopTheSaveInTheirOrder_data()
    {
        // caso is a key that the test body turns into one broken condition. The remaining columns
        // are the expected messages, the tab to open (-1 for none) and the control to focus.
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QStringList>("avisos");
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("foco");
        // This local hides the helper function cliente inside the data function; here the name
        // stands for the customer tab's index.
        const int ninguno = -1, cliente = kTabCliente;
        const QString invalido = QStringLiteral("ERROR: ") + kClienteInvalido;
        QTest::newRow("no price type") << "tipo" << QStringList{"Error: " + kSinTipoPrecio} << ninguno << int(Foco::Ninguno);
        QTest::newRow("unknown customer") << "desconocido" << QStringList{invalido} << cliente << int(Foco::IdCliente);
        // Two messages are expected: the block is reported first, and then the customer is refused
        // as invalid like an unknown one.
        QTest::newRow("blocked customer") << "bloqueado" << QStringList{"ERROR: " + kClienteBloqueado, invalido} << cliente
                                          << int(Foco::IdCliente);
        QTest::newRow("no such seller") << "vendedor" << QStringList{"ERROR: " + kVendedorInvalido} << cliente << int(Foco::IdVendedor);
        QTest::newRow("customs mode without a rate") << "tasaRef" << QStringList{"Error: " + kTasaObligatoria} << cliente << int(Foco::TasaRef);
        QTest::newRow("a deposit without bank") << "deposito" << QStringList{"Error: " + kDepositoIncompleto} << cliente << int(Foco::Banco);
        QTest::newRow("a carrier without transport") << "transporte" << QStringList{"Error: " + kSinTransporte} << ninguno << int(Foco::Ninguno);
        QTest::newRow("home delivery without address") << "direccion" << QStringList{"Error: " + kSinDireccion} << ninguno
                                                       << int(Foco::Ninguno);
        QTest::newRow("a due date that is none") << "vence" << QStringList{"Error: " + kVencimientoInvalido} << kTabAdicionales
                                                 << int(Foco::fVencimiento);
        QTest::newRow("no rate for the currency") << "sinTasa" << QStringList{"ERROR: NO HAY TASA DE CAMBIO"} << ninguno << int(Foco::Ninguno);
        QTest::newRow("a sister company without warehouse") << "bodega" << QStringList{"Error: " + kSinBodegaDestino} << cliente
                                                            << int(Foco::IdBodegaIC);
    }

    void theChecksStopTheSaveInTheirOrder()
    {
        QFETCH(QString, caso);
        QFETCH(QStringList, avisos);
        QFETCH(int, tab);
        QFETCH(int, foco);
        // Each case starts from a save that would succeed and breaks one condition, so the message
        // seen can only come from that condition.
        LlamadasMemoria db;
        todoBien(db);
        Formulario f = nuevoPedido();
        Entorno e = entorno();
        if (caso == u"tipo") f.tipoPrecio.clear();
        // Columns without rows: an empty result is how the database says that the code is unknown.
        // The seller case below works the same way.
        if (caso == u"desconocido") db.responder(kSaldo, filas({"Nit"}));
        if (caso == u"bloqueado") db.responder(kSaldo, cliente("2"));
        if (caso == u"vendedor") db.responder(kVendedor, filas({"NOMBRE"}));
        // The form's tasaRef is "0.00000", and with this mode a zero rate counts as none given.
        if (caso == u"tasaRef") e.fMode = QStringLiteral("F");
        // The form's payment 2 is not in the new list, so the customer check falls back to the
        // first row, the deposit. At installation 23 that needs a bank, and "BI" is too short,
        // while the voucher is long enough; hence the focus on Banco.
        if (caso == u"deposito") {
            e.instalacion = 23;
            db.responder(kPagos, filas({"IDTIPOPAGO", "DESCRIPCION"}, {{"4", "DEPOSITO"}}));
            f.banco = QStringLiteral("BI");
            f.boleta = QStringLiteral("12345");
        }
        // Delivery type 4 needs a transport and "0" counts as none chosen. Type 2 needs an
        // address, and the form has neither a delivery text nor a chosen address to take it from.
        if (caso == u"transporte" || caso == u"direccion") {
            f.nuevo = false;
            f.idTipoEntrega = caso == u"transporte" ? QStringLiteral("4") : QStringLiteral("2");
            f.idTransporte = QStringLiteral("0");
        }
        // The box is not empty but holds no valid date. An empty box is accepted, as the other
        // cases show, so both fields have to be set to reach this check.
        if (caso == u"vence") {
            f.vencimientoVacio = false;
            f.vencimiento.reset();
        }
        if (caso == u"sinTasa") db.responder(kTasa, respuesta("1", "NO HAY TASA DE CAMBIO"));
        // Existe = 1 makes the customer a sister company. A warehouse is on offer but the form has
        // chosen none, and the save does not pick the only row by itself.
        if (caso == u"bodega") {
            db.responder(kIntercompania, numero("Existe", "1"));
            db.responder(kBodegas, filas({"IDBODEGA", "BODEGA"}, {{"HN1", "BODEGA HERMANA NORTE"}}));
        }
        const Grabacion g = GrabaEnc(db, f, e);
        QCOMPARE(textos(), avisos);
        QVERIFY(!g.grabado);
        // Both write functions are checked because some cases save a new order and others a
        // change.
        QVERIFY(!db.ultima(kNuevo) && !db.ultima(kCambio));
        QCOMPARE(g.tab.value_or(-1), tab);
        QCOMPARE(int(g.foco), foco);
    }

    // A home delivery with no text takes the address chosen; the export series and the exemption come
    // after it.
    void aHomeDeliveryTakesTheChosenAddress()
    {
        LlamadasMemoria db;
        todoBien(db);
        Formulario f = nuevoPedido();
        f.nuevo = false;
        f.idTipoEntrega = QStringLiteral("2");
        // The code and the text disagree on purpose. Code 2 is looked up in the addresses just
        // read, which gives SUCURSAL NORTE, and the old text is dropped.
        f.direccionEntrega = {QStringLiteral("2"), QStringLiteral("DIRECCION VIEJA")};
        const Grabacion g = GrabaEnc(db, f, entorno());
        QVERIFY(g.grabado);
        QCOMPARE(g.entrega.value_or(QString()), QStringLiteral("SUCURSAL NORTE"));
        QCOMPARE(enviado(db, kCambio, "ENTREGA"), QStringLiteral("SUCURSAL NORTE"));
        QCOMPARE(enviado(db, kCambio, "IdDireccion"), QStringLiteral("2"));
    }

    // The database refuses the write: its text is shown once, nothing of the form is taken as saved,
    // and the order is still new, so the next save sends 'A' again.
    void aRefusedWriteKeepsTheOrderNew()
    {
        LlamadasMemoria db;
        todoBien(db);
        db.responderUnaVez(kNuevo, testsupport::rechazado(QStringLiteral("LA SERIE PA ESTA INACTIVA")));
        // Being const, the form goes into both saves unchanged with nuevo still true. The second
        // save therefore has to send kNuevo again and not kCambio.
        const Formulario f = nuevoPedido();
        QVERIFY(!GrabaEnc(db, f, entorno()).grabado);
        QCOMPARE(textos(), QStringList{"Error: LA SERIE PA ESTA INACTIVA"});
        QVERIFY(GrabaEnc(db, f, entorno()).grabado);
        QCOMPARE(db.llamadas().count(kNuevo), 2);
        QVERIFY(!db.ultima(kCambio));
    }

    // A failed read stops the save where it fails, after its one message.
    void aFailedReadStopsTheSave()
    {
        LlamadasMemoria db;
        todoBien(db);
        // The line count is read after the customer and seller but before the rate, so a failure
        // here shows that later reads are skipped as well as the write.
        db.fallar(kLineas, QStringLiteral("se perdio la conexion"));
        const Grabacion g = GrabaEnc(db, nuevoPedido(), entorno());
        QVERIFY(!g.grabado);
        QCOMPARE(textos(), QStringList{"Error: se perdio la conexion"});
        QCOMPARE(db.llamadas().last(), kLineas);
        // Neither value may come back, or the form would take over part of a save that did not
        // happen.
        QVERIFY(!g.maxLineas && !g.tasaG);
    }

    // An export series goes without tax and in dollars whatever the form chose: its dollar row, or the
    // system's own text when the series offers none.
    void anExportSeriesForcesDollarsAndNoTax_data()
    {
        QTest::addColumn<QStringList>("monedas");
        QTest::addColumn<QString>("moneda");
        // With a dollar row among the form's currencies that row is returned as it stands, so the
        // combo can select it. Without one the fixed export text is used.
        QTest::newRow("the series offers dollars") << QStringList{"Q     - QUETZALES", "USD   - DOLARES"} << "USD   - DOLARES";
        QTest::newRow("it does not") << QStringList{"Q     - QUETZALES"} << kMonedaExportacion;
    }

    void anExportSeriesForcesDollarsAndNoTax()
    {
        QFETCH(QStringList, monedas);
        QFETCH(QString, moneda);
        LlamadasMemoria db;
        todoBien(db);
        // The form begins with quetzales and price type I, so both values have to be replaced for
        // the checks below to pass.
        db.responder(kExportacion, respuesta("1"));
        Formulario f = nuevoPedido();
        f.monedas = monedas;
        const Grabacion g = GrabaEnc(db, f, entorno());
        QVERIFY(g.grabado);
        QCOMPARE(g.moneda.value_or(QString()), moneda);
        QCOMPARE(g.tipoPrecio.value_or(QString()), kTipoPrecioN);
        // The forced choices must reach the write as well as the form: the currency as the code
        // USD and the price type as the letter N.
        QCOMPARE(enviado(db, kNuevo, "IDMONEDA"), QStringLiteral("USD"));
        QCOMPARE(enviado(db, kNuevo, "IDTIPOPRECIO"), QStringLiteral("N"));
    }

    // Under FEL a new order asks whether its customer may buy as it does (the price type after the
    // export check); a change never asks again.
    void theExemptCheckIsForANewOrderOnly_data()
    {
        QTest::addColumn<bool>("nuevo");
        QTest::addColumn<bool>("fel");
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("pregunta");
        QTest::addColumn<bool>("grabado");
        // The two rows that must not ask still script a refusal, error 2. If the save did ask, it
        // would be turned down and the row would fail twice over.
        QTest::newRow("new, exempt") << true << true << "0" << true << true;
        QTest::newRow("new, not designated exempt") << true << true << "2" << true << false;
        QTest::newRow("new, no exemption kind") << true << true << "3" << true << false;
        QTest::newRow("new, without FEL") << true << false << "2" << false << true;
        QTest::newRow("a change under FEL") << false << true << "2" << false << true;
    }

    void theExemptCheckIsForANewOrderOnly()
    {
        QFETCH(bool, nuevo);
        QFETCH(bool, fel);
        QFETCH(QString, error);
        QFETCH(bool, pregunta);
        QFETCH(bool, grabado);
        LlamadasMemoria db;
        todoBien(db);
        db.responder(kExportacion, respuesta("1"));
        // The temporary byte array lives until the end of the statement, so the pointer stays
        // valid while respuesta builds its row.
        db.responder(kExencion, respuesta(error.toLatin1().constData()));
        Formulario f = nuevoPedido();
        f.nuevo = nuevo;
        Entorno e = entorno();
        e.fel = fel;
        const Grabacion g = GrabaEnc(db, f, e);
        QCOMPARE(bool(db.ultima(kExencion)), pregunta);
        if (pregunta) QCOMPARE(enviado(db, kExencion, "IdTipoPrecio"), QStringLiteral("N"));
        QCOMPARE(g.grabado, grabado);
        if (!grabado) {
            // The refusal is worded from the code by MensajeExencion, not from ERRDESC, which is
            // null here. It opens the customer tab but gives no control the focus.
            QCOMPARE(textos(), QStringList{"Error: " + MensajeExencion(error.toInt())});
            QCOMPARE(g.tab.value_or(-1), int(kTabCliente));
            QCOMPARE(int(g.foco), int(Foco::Ninguno));
        }
    }

    // Leaving the customer box: an unknown code is said (nothing for an empty box), a new order takes the
    // seller of a customer newly chosen but keeps one chosen after it, and the price types are read again.
    void theCustomerCheck()
    {
        LlamadasMemoria db;
        todoBien(db);
        db.responder(QStringLiteral("xopleerparametro"), filas({"Valor"}, {{"S"}}));
        db.responder(QStringLiteral("xopgetpedidos_07"), filas({"TipoP"}, {{"I - INCLUYE IMPUESTO"}, {"N - NO INCLUYE IMPUESTO"}}));
        Formulario f = nuevoPedido();
        // This payment is not in the list read for the customer, so the expected selection is
        // index 0, the first row offered.
        f.pago = QStringLiteral("9.- YA NO SE OFRECE");
        ValidacionCliente v = ValidarCliente(db, f, QString(), false);
        QVERIFY(v.valido());
        QCOMPARE(v.idVendedor, QStringLiteral("001"));
        QCOMPARE(v.pago, 0);
        QCOMPARE(v.tiposPrecio.value_or(QStringList()), (QStringList{"I - INCLUYE IMPUESTO", "N - NO INCLUYE IMPUESTO"}));
        QVERIFY(v.vendedor && v.vendedor->nombre == QStringLiteral("VENDEDOR UNO"));
        QCOMPARE(v.textoDireccion, QString());

        // The customer now counts as already checked, so the seller typed afterwards, 007, is kept
        // instead of the customer's 001.
        f.clienteValidado = f.idCliente;
        // Code 9 is not among the customer's addresses. The form's own text is kept rather than
        // cleared.
        f.direccionEntrega = {QStringLiteral("9"), QStringLiteral("FUERA DE LA LISTA")};
        v = ValidarCliente(db, f, QString(), true);
        QCOMPARE(v.idVendedor, QStringLiteral("007"));
        QVERIFY(!v.tiposPrecio);
        QCOMPARE(v.textoDireccion, QStringLiteral("FUERA DE LA LISTA"));

        // From here on the customer is unknown. With the last argument true the check only returns
        // that state; with false it also shows a message, unless the code is blank. The message
        // list is therefore still empty until 000010 is tried.
        db.responder(kSaldo, filas({"Nit"}));
        QCOMPARE(ValidarCliente(db, f, QString(), true).estado, ValidacionCliente::Estado::Desconocido);
        QVERIFY(mensajes.boxes.isEmpty());
        f.idCliente = QStringLiteral("  ");
        ValidarCliente(db, f, QString(), false);
        QVERIFY(mensajes.boxes.isEmpty());
        f.idCliente = QStringLiteral("000010");
        ValidarCliente(db, f, QString(), false);
        QCOMPARE(textos(), QStringList{"ERROR: " + kClienteInvalido});
    }

    // Every parameter, in the system's order, with the value the form's boxes give it.
    void theSaveSendsTheHeaderInItsOrder()
    {
        Encabezado e = lleno();
        e.vencimiento = QDate(2027, 1, 31);
        // Grabar only builds the statement, so no database is needed. Its second argument picks
        // the function: false gives the change, true the new order.
        const db::Statement s = Grabar(e, false);
        QCOMPARE(s.functionName(), QStringLiteral("xopsetpedidos_b"));
        QStringList enviados;
        // Compares the text as it goes over the wire, together with the name, so a wrong format
        // shows up as well as a wrong position.
        for (const auto& p : s.params()) enviados << p.name + QLatin1Char('=') + QString::fromUtf8(p.value.wire());
        // The conversions to keep: combo texts shrink to their codes, so "3.- CREDITO 60 DIAS"
        // gives 3 and "USD  - DOLARES" gives USD. DESGLOZAR is sent as S or N, but Otros as 1 or
        // 0. The due date comes last because it is the one that may be absent.
        QCOMPARE(enviados, (QStringList{
                               "SERIE=PA", "NUMERO=12", "IDCLIENTE=000123", "TNOMBRE=FERRETERIA O'HARA", "TNIT=9876543-2",
                               "TDIRECCION=12 CALLE", "IDTIPOPAGO=3", "TASA_G=7.75000000", "DIAS=60", "USUARIO=ventas1",
                               "ENTREGA=BODEGA 4", "FECHA_ENTREGA=2026-12-20", "INSTRUCCIONES=LLAMAR ANTES", "IDMONEDA=USD",
                               "IDTIPOPRECIO=V", "PIMPUESTO=1012.50", "IDVENDEDOR=002", "BANCO=BI", "BOLETA=778",
                               "TasaRef=7.80000", "DESGLOZAR=S", "Otros=1", "IDTIPOENTREGA=5", "IDTRAN=2", "IdDireccion=0",
                               "OCCliente=OC-1", "TextoA01=EXO", "TextoA02=SAG", "IdBodegaIC=HN1", "IdTC=3", "Tipo=B",
                               "FVencimiento=2027-01-31"}));
    }

    // A due date is sent only when the box holds one, so a change keeps the stored date.
    void aNewOrderWithoutDueDateSendsNone()
    {
        Encabezado e = lleno();
        e.desglozar = false;
        e.prensa = false;
        e.tipo = QString();
        const db::Statement s = Grabar(e, true);
        QCOMPARE(s.functionName(), QStringLiteral("xopsetpedidos_a"));
        QVERIFY(!s.has(QStringLiteral("FVencimiento")));
        // One fewer than the 32 parameters sent when there is a due date.
        QCOMPARE(int(s.params().size()), 31);
        // Gives "?" for a parameter that was not sent. An empty result for Tipo thus means it was
        // sent with an empty value, not left out.
        auto valor = [&s](const char* n) {
            for (const auto& p : s.params())
                if (p.name == QLatin1String(n)) return QString::fromUtf8(p.value.wire());
            return QStringLiteral("?");
        };
        QCOMPARE(valor("DESGLOZAR"), QStringLiteral("N"));
        QCOMPARE(valor("Otros"), QStringLiteral("0"));
        QCOMPARE(valor("Tipo"), QString());
    }

    void comboRowsAndTheCodesTheyGiveBack()
    {
        // The code is padded to six places before the dash: USD gets three spaces and Q gets five.
        // Reading it back does not depend on that width, since the next check cuts USD from a text
        // with only two.
        QCOMPARE(TextoMoneda(QStringLiteral("USD"), QStringLiteral("DOLARES")), QStringLiteral("USD   - DOLARES"));
        QCOMPARE(CodigoMoneda(QStringLiteral("USD  - DOLARES")), QStringLiteral("USD"));
        QCOMPARE(CodigoMoneda(TextoMoneda(QStringLiteral("Q"), QStringLiteral("QUETZALES"))), QStringLiteral("Q"));
        QCOMPARE(TextoPago(QStringLiteral("2"), QStringLiteral("CREDITO 30 DIAS")), QStringLiteral("2.- CREDITO 30 DIAS"));
        QCOMPARE(CodigoPago(QStringLiteral("2.- CREDITO 30 DIAS")), QStringLiteral("2"));
        QCOMPARE(TextoTipoPrecio(QStringLiteral("I")), QStringLiteral("I - INCLUYE IMPUESTO"));
        QCOMPARE(TextoTipoPrecio(QStringLiteral("V")), QStringLiteral("V - IMPUESTO VARIABLE"));
        // A letter other than the known ones falls back to N, the type without tax.
        QCOMPARE(TextoTipoPrecio(QStringLiteral("X")), QStringLiteral("N - NO INCLUYE IMPUESTO"));
        QCOMPARE(LetraTipoPrecio(kTipoPrecioN), QStringLiteral("N"));
    }

    void theTaxPercentOnLeavingItsBox_data()
    {
        QTest::addColumn<QString>("tecleado");
        QTest::addColumn<QString>("queda");
        // The result is capped at 100 and always has two decimals. "1,000" is read as one thousand
        // and then capped, not as 1. Input without digits becomes 0.00, and 12.345 is rounded up
        // to 12.35.
        QTest::newRow("above 100") << "150" << "100.00";
        QTest::newRow("exactly 100") << "100" << "100.00";
        QTest::newRow("a fraction") << "12.5" << "12.50";
        QTest::newRow("empty") << "" << "0.00";
        QTest::newRow("thousands read back") << "1,000" << "100.00";
        QTest::newRow("a lone point") << "." << "0.00";
        QTest::newRow("rounded to cents") << "12.345" << "12.35";
    }

    void theTaxPercentOnLeavingItsBox()
    {
        QFETCH(QString, tecleado);
        QFETCH(QString, queda);
        QCOMPARE(ImpuestoAlSalir(tecleado), queda);
    }

    void whichDeliveryControlsATypeShows_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<bool>("cambia");
        QTest::addColumn<bool>("transporte");
        QTest::addColumn<bool>("direccion");
        // cambia tells the form whether to touch its controls at all. Types 1 and 3 have it true
        // with both others false, which hides transport and address. Types 0 and 6 have it false,
        // so what is on screen stays.
        QTest::newRow("1 customer collects") << 1 << true << false << false;
        QTest::newRow("2 delivered home") << 2 << true << false << true;
        QTest::newRow("3 counter") << 3 << true << false << false;
        QTest::newRow("4 own transport") << 4 << true << true << false;
        QTest::newRow("5 carrier") << 5 << true << true << false;
        QTest::newRow("6 unknown: nothing changes") << 6 << false << false << false;
        QTest::newRow("0 none") << 0 << false << false << false;
    }

    void whichDeliveryControlsATypeShows()
    {
        QFETCH(int, tipo);
        QFETCH(bool, cambia);
        QFETCH(bool, transporte);
        QFETCH(bool, direccion);
        const VistaEntrega v = PorTipoEntrega(tipo);
        QCOMPARE(v.cambia, cambia);
        QCOMPARE(v.transporte, transporte);
        QCOMPARE(v.direccion, direccion);
    }

    void aDepositAtInstallation23NeedsBankAndVoucher_data()
    {
        QTest::addColumn<int>("instalacion");
        QTest::addColumn<QString>("pago");
        QTest::addColumn<QString>("banco");
        QTest::addColumn<QString>("boleta");
        QTest::addColumn<QString>("falta");
        // Spaces don't count: " BI " is four characters but only two after trimming, which is too
        // short. A voucher of two characters is refused and one of three accepted. The payment is
        // recognised by its words in either case, and falta names the first box that falls short.
        QTest::newRow("short bank") << 23 << "5.- Deposito bancario" << " BI " << "12345" << "Banco";
        QTest::newRow("short voucher") << 23 << "5.- DEPOSITO BANCARIO" << "BANRURAL" << "12" << "Boleta";
        QTest::newRow("complete") << 23 << "5.- DEPOSITO BANCARIO" << "BANRURAL" << "123" << "";
        QTest::newRow("another payment") << 23 << "1.- EFECTIVO" << "" << "" << "";
        QTest::newRow("another installation") << 1 << "5.- DEPOSITO BANCARIO" << "" << "" << "";
    }

    void aDepositAtInstallation23NeedsBankAndVoucher()
    {
        QFETCH(int, instalacion);
        QFETCH(QString, pago);
        QFETCH(QString, banco);
        QFETCH(QString, boleta);
        QFETCH(QString, falta);
        QCOMPARE(RevisarDeposito(instalacion, true, pago, banco, boleta).value_or(QString()), falta);
        // With the second argument false nothing is reported as lacking, even for the rows that
        // fail above.
        QVERIFY(!RevisarDeposito(instalacion, false, pago, banco, boleta));
    }

    void theExemptCheckAnswersAsTheUserReadsThem()
    {
        QVERIFY(MensajeExencion(2).startsWith(QLatin1String("El cliente seleccionado no esta designado como excento, no se le puede")));
        QVERIFY(MensajeExencion(3).startsWith(QLatin1String("El cliente seleccionado no tiene definido tipo de excencion")));
        QVERIFY(MensajeExencion(5).contains(QLatin1String("carece de tipo de excencion")));
        // Other codes give an empty text, including 0, the answer for a customer who may buy. The
        // caller can thus tell by the text whether there is anything to say.
        for (int otro : {0, 1, 4, 6}) QCOMPARE(MensajeExencion(otro), QString());
    }
};

// Supplies main() and runs the private slots. The test class is declared in this .cpp, so its moc
// output has to be included after it or the meta-object code would not be linked.
QTEST_MAIN(tst_frmMov_PedidosDataLogica)
#include "tst_frmMov_PedidosDataLogica.moc"
