/*
 * Drives the stored procedures behind invoice series, order series, resolutions and lost sales,
 * and checks both their answers and the rows they leave. Statements come from the windows' logic
 * namespaces or from db::Statement::opcion, go through Funciones::Consultar under the user that
 * testsupport::entrar logged in, and respuesta turns the outcome into one text, empty for success.
 * campo then reads the tables outside those rights. Writes stay in the database, so the cases lean
 * on the declaration order in which Qt Test runs them, and init brings back the admin session
 * before each one.
 */
#include "base/globales.h"
#include "catalog/frmcat_seriesfacturasdata_logica.h"
#include "catalog/frmcat_seriesfacturasresoluciones_logica.h"
#include "catalog/frmcat_seriespedidosdata_logica.h"
#include "db/respuesta.h"
#include "shell/conexion.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"

#include <QFile>
#include <QtTest>

namespace F = frmCat_SeriesFacturasDataLogica;
namespace P = frmCat_SeriesPedidosDataLogica;
namespace R = frmCat_SeriesFacturasResolucionesLogica;

// The server's side of the series, resolutions and lost sales: what it refuses whatever a window sends,
// and what it stamps. Called as the program calls, through the login and a session.
class tst_Series : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder messages;

    // The write's answer: its Error text, or the box a failed call showed.
    QString respuesta(const db::Statement& s)
    {
        // Emptied first, so that a text found after a failed call belongs to this call and not to
        // an earlier one.
        messages.clear();
        db::RecordSet rs;
        // The prefix keeps a call that failed apart from a procedure that answered with an error.
        // No expected answer starts with it, so an exact comparison fails on a broken call; the
        // cases that accept either form use contains.
        if (!Funciones::Consultar(s, rs)) return QStringLiteral("<falla> ") + messages.lastText();
        return db::leerRespuesta(rs).texto;
    }

    // A series as the edit window would send it after loading it with '07'.
    static F::Valores cargada(const QString& serie, qint64* oCorrelativo)
    {
        // One load gives both halves of an edit: the values to send back, and the correlative as
        // loaded, which SentenciaGrabar takes apart from them so that the two can be compared.
        db::RecordSet rs;
        // With no row or a failed read the result is empty and oCorrelativo is left untouched,
        // which is why callers start theirs at 0.
        if (!Funciones::Consultar(F::SentenciaLeer(serie), rs) || rs.eof()) return {};
        auto t = [&rs](const char* c) { return rs.text(QLatin1String(c)); };
        F::Valores v;
        v.serie = t("Serie");
        v.descripcion = t("Descripcion");
        v.correlativo = t("Correlativo");
        v.tipo = t("Tipo");
        v.moneda = t("Moneda");
        v.cxcTransaccion = t("Cxc_Transaccion");
        v.seriePedido = t("Serie_Pedido");
        v.formato = t("Formato");
        v.largo = t("Largo");
        v.tipoR = t("TipoR");
        v.anula = t("Anula");
        v.checklist = t("Checklist");
        v.agencia = t("IdAgencia");
        v.ccNC = t("ccNC");
        v.ccNA = t("ccNA");
        v.face = t("FACE");
        v.establecimiento = t("Establecimiento");
        v.razonSocial = t("RazonSocial");
        v.nombreComercial = t("NombreComercial");
        v.direccion = t("Direccion");
        v.municipio = t("Municipio");
        v.departamento = t("Departamento");
        v.nit = t("Nit");
        // nueva passes nullptr, as a series not yet saved has no loaded correlative.
        if (oCorrelativo) *oCorrelativo = rs.field(QStringLiteral("Correlativo")).toInt();
        return v;
    }

    // Starts from series A, so the fields it does not replace hold the values of a saved row. The
    // transaction has to change because a series may not take one that another holds; FAC2 is free
    // until the last row of the first case saves it. The order series is cleared so that a case
    // sets it only when it needs one.
    static F::Valores nueva(const QString& serie)
    {
        F::Valores v = cargada(QStringLiteral("A"), nullptr);
        v.serie = serie;
        v.cxcTransaccion = QStringLiteral("FAC2");
        v.seriePedido.clear();
        return v;
    }

    // Reads with more rights than the program's login: the last case shows that login refused
    // series_facturas.correlativo, which campo reads.
    static QString campo(const QString& consulta) { return testsupport::sql(consulta); }

    static void tomarNumero(const QString& serie)
    {
        // The number is handed out inside the INSERT, so the invoice and the advance of the
        // correlative are saved together or not at all. %1 appears twice and arg replaces both.
        testsupport::sql(QStringLiteral("INSERT INTO facturas_enc (serie, numero, idcliente, tnombre, tnit, idmoneda, idtipopago, idusuario)"
                                        " VALUES ('%1', tomar_numero_factura('%1'), '00002', 'CONSUMIDOR FINAL', 'C/F', 'Q', 1, 'factura1')")
                             .arg(serie));
    }

    static db::Statement ventaPerdida(const char* selector)
    {
        // Selectors as the cases use them: 01 records a counter sale, 02 one from an order series,
        // 03 adds a reason, 04 renames it and 05 deletes it.
        return db::Statement::opcion(QStringLiteral("xopSetVentaPerdida"), QLatin1String(selector));
    }

private slots:
    void initTestCase()
    {
        // The extra rows go in on top of the fresh database, so this call has to come first. If
        // the file cannot be opened, QVERIFY ends the setup and Qt Test runs none of the cases.
        testsupport::freshDatabase();
        QFile f(QStringLiteral(MV_FIXTURES_DIR "/series/honduras.sql"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        testsupport::sql(QString::fromUtf8(f.readAll()));
    }
    void init()
    {
        // Qt Test calls init before each test function and each data row, so cases that log in as
        // ventas1 or caja1 need not log back in as admin.
        testsupport::entrar(QStringLiteral("admin"));
        messages.clear();
    }

    void aNewInvoiceSeriesIsCheckedAgainstWhatItNames_data()
    {
        QTest::addColumn<QString>("serie");
        // campo names what to alter in a series that would otherwise pass, and valor is what goes
        // into it. Empty leaves the series whole, so that only its key is on trial.
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("error");
        QTest::newRow("a transaction another series holds") << "X1" << "cxc" << "FAC" << "LA TRANSACCION FAC YA ESTA ASIGNADA A OTRA SERIE";
        QTest::newRow("a transaction of another currency")
            << "X2" << "cxc" << "FUSD" << "LA TRANSACCION FUSD NO ES DE FACTURAS EN LA MONEDA DE LA SERIE";
        QTest::newRow("a counter series fed by order series")
            << "X3" << "tipoM" << "PA" << "LA SERIE DE PEDIDOS PA NO CORRESPONDE AL TIPO DE SERIE";
        QTest::newRow("a format of another installation")
            << "X4" << "formato" << "999" << "EL FORMATO DE IMPRESION NO EXISTE EN ESTA INSTALACION";
        QTest::newRow("no paper length") << "X5" << "largo" << "0" << "EL LARGO DE LA HOJA DEBE SER MAYOR A CERO";
        QTest::newRow("an existing key") << "FEL" << "" << "" << "LA SERIE FEL YA EXISTE";
        // The one row that is saved, and it keeps FAC2 from then on. It stays last because a row
        // after it that still carried FAC2 could be refused for the transaction instead of its own
        // fault.
        QTest::newRow("a free transaction of its currency") << "X6" << "" << "" << "";
    }
    void aNewInvoiceSeriesIsCheckedAgainstWhatItNames()
    {
        QFETCH(QString, serie);
        QFETCH(QString, campo);
        QFETCH(QString, valor);
        QFETCH(QString, error);
        F::Valores v = nueva(serie);
        if (campo == QLatin1String("cxc")) v.cxcTransaccion = valor;
        // A counter series needs several fields changed together: kind M, checklist N and no
        // transaction. With those in place, the order series is what gets refused.
        if (campo == QLatin1String("tipoM")) {
            v.tipo = QStringLiteral("M");
            v.checklist = QStringLiteral("N");
            v.cxcTransaccion.clear();
            v.seriePedido = valor;
        }
        if (campo == QLatin1String("formato")) v.formato = valor;
        if (campo == QLatin1String("largo")) v.largo = valor;
        // The 0 fills the place of the loaded correlative, as this series was not loaded.
        QCOMPARE(respuesta(F::SentenciaGrabar(v, true, 0, QStringLiteral("admin"))), error);
        // FEL is in the table whatever the answer, so the count below would not tell whether this
        // save wrote anything.
        if (serie == QLatin1String("FEL")) return;
        // The class name is needed because QFETCH declared a local campo that hides the method.
        // Filtering by idusuariocrea also checks the stamp on the row that is saved.
        QCOMPARE(tst_Series::campo(QStringLiteral("SELECT count(*) FROM series_facturas WHERE serie = '%1' AND idusuariocrea = 'admin'").arg(serie)),
                 error.isEmpty() ? QStringLiteral("1") : QStringLiteral("0"));
    }

    void aSeriesWithInvoicesKeepsItsKindCurrencyAndTransaction()
    {
        // FEL has invoices, so its read answers Modifica1 N, while TK answers S. The window can
        // learn from the load what the save would refuse.
        qint64 o = 0;
        F::Valores v = cargada(QStringLiteral("FEL"), &o);
        db::RecordSet rs;
        QVERIFY(Funciones::Consultar(F::SentenciaLeer(QStringLiteral("FEL")), rs));
        QCOMPARE(rs.text(QStringLiteral("Modifica1")), QStringLiteral("N"));
        QVERIFY(Funciones::Consultar(F::SentenciaLeer(QStringLiteral("TK")), rs));
        QCOMPARE(rs.text(QStringLiteral("Modifica1")), QStringLiteral("S"));

        // Currency and transaction move together, as FUSD was refused above for a series in
        // another currency. Changing only one of them could be refused for that mismatch and not
        // for the invoices.
        F::Valores otra = v;
        otra.moneda = QStringLiteral("USD");
        otra.cxcTransaccion = QStringLiteral("FUSD");
        QVERIFY(respuesta(F::SentenciaGrabar(otra, false, o, QStringLiteral("admin"))).startsWith(QStringLiteral("LA SERIE YA TIENE FACTURAS")));
        // This edit starts from v, not otra, so currency and transaction go back as loaded. The
        // description and the length stay open, and 8.5 is read back as 8.50.
        v.descripcion = QStringLiteral("FACTURA ELECTRONICA CAMBIADA");
        v.largo = QStringLiteral("8.5");
        QCOMPARE(respuesta(F::SentenciaGrabar(v, false, o, QStringLiteral("admin"))), QString());
        QCOMPARE(campo(QStringLiteral("SELECT descripcion || '|' || largo || '|' || cxc_transaccion || '|' || idusuariomodifica FROM series_facturas WHERE serie = 'FEL'")),
                 QStringLiteral("FACTURA ELECTRONICA CAMBIADA|8.50|FAC|admin"));
    }

    // Numbers are never handed out twice: the correlative moves only from what the window loaded, and
    // never to a number the series already issued.
    void theCorrelativeMovesOnlyFromWhatWasLoaded()
    {
        // If A loads at 10, for example, the two invoices take 10 and 11 and the row moves to 12,
        // while v and o still say 10.
        qint64 o = 0;
        F::Valores v = cargada(QStringLiteral("A"), &o);
        tomarNumero(QStringLiteral("A"));
        tomarNumero(QStringLiteral("A"));
        const QString ahora = campo(QStringLiteral("SELECT correlativo FROM series_facturas WHERE serie = 'A'"));
        QCOMPARE(ahora.toLongLong(), o + 2);

        // In the same example this asks for 60 with 10 as the loaded value while the row holds 12.
        // The mismatch is what gets refused, not the size of the jump: o + 10 passes further down,
        // after a reload.
        v.correlativo = QString::number(o + 50);
        QCOMPARE(respuesta(F::SentenciaGrabar(v, false, o, QStringLiteral("admin"))),
                 QStringLiteral("EL CORRELATIVO DE LA SERIE CAMBIO MIENTRAS SE EDITABA, VUELVA A CARGARLA"));
        // Saving other fields from the stale load leaves the correlative where the numbers took it.
        v.correlativo = QString::number(o);
        // The correlative sent and the one loaded are equal here, 10 and 10, which counts as no
        // change asked for, so the save passes and the row stays at 12.
        v.descripcion = QStringLiteral("FACTURA PREIMPRESA CAMBIADA");
        QCOMPARE(respuesta(F::SentenciaGrabar(v, false, o, QStringLiteral("admin"))), QString());
        QCOMPARE(campo(QStringLiteral("SELECT correlativo FROM series_facturas WHERE serie = 'A'")), ahora);

        // After the reload o is 12 and the last invoice is 11, so o - 1 asks for a number already
        // issued. The message quotes that last number.
        v = cargada(QStringLiteral("A"), &o);
        v.correlativo = QString::number(o - 1);
        QCOMPARE(respuesta(F::SentenciaGrabar(v, false, o, QStringLiteral("admin"))),
                 QStringLiteral("EL CORRELATIVO DEBE SER MAYOR A LA ULTIMA FACTURA EMITIDA DE LA SERIE (%1)").arg(o - 1));
        // Jumping ahead is accepted although it leaves a gap. In the example 22 is saved and the
        // next number taken is 22 itself: the correlative holds the number to hand out next, not
        // the last one used.
        v.correlativo = QString::number(o + 10);
        QCOMPARE(respuesta(F::SentenciaGrabar(v, false, o, QStringLiteral("admin"))), QString());
        QCOMPARE(campo(QStringLiteral("SELECT tomar_numero_factura('A')")).toLongLong(), o + 10);
    }

    void singleSeriesModeSavesUnicaAndMakesNoOrderSeries()
    {
        // The mode is a row in parametros, so it holds for whatever runs until the DELETE at the
        // end of this case.
        testsupport::sql("INSERT INTO parametros (parametro, valor) VALUES ('SFUnica', 'S')");
        F::Valores v = nueva(QStringLiteral("UN1"));
        v.cxcTransaccion = QStringLiteral("UNICA");
        v.seriePedido = QStringLiteral("UNICO");
        QCOMPARE(respuesta(F::SentenciaGrabar(v, true, 0, QStringLiteral("admin"))), QString());
        QCOMPARE(campo(QStringLiteral("SELECT cxc_transaccion || '/' || serie_pedido FROM series_facturas WHERE serie = 'UN1'")),
                 QStringLiteral("UNICA/UNICO"));

        // Valores is filled by position and with texts throughout, so a change in the order of its
        // members would alter what these values mean without a compiler error.
        P::Valores p{QStringLiteral("PZ"), QStringLiteral("PEDIDOS ZETA"), QStringLiteral("10"), QStringLiteral("11"),
                     QStringLiteral("1"), QStringLiteral("VTA"), QString()};
        QCOMPARE(respuesta(P::SentenciaGrabar(p, true, QStringLiteral("admin"))),
                 QStringLiteral("EN MODO DE SERIE UNICA NO SE CREAN SERIES DE PEDIDOS"));
        // The same values are now sent as an edit, with false, of a series that exists. The edit
        // would change its description, which this mode does not allow.
        p.serie = QStringLiteral("PB");
        QCOMPARE(respuesta(P::SentenciaGrabar(p, false, QStringLiteral("admin"))),
                 QStringLiteral("EN MODO DE SERIE UNICA NO SE CAMBIAN LA DESCRIPCION NI EL TIPO DE LA SERIE"));
        // orderSeriesRules creates an order series, which this mode refuses, so the parameter has
        // to go.
        testsupport::sql("DELETE FROM parametros WHERE parametro = 'SFUnica'");
    }

    void theRightsAreTheSessionUsers()
    {
        // Replaces the admin session that init opened. In the first save the user named and the
        // session's user agree, so what is refused is the missing right.
        testsupport::entrar(QStringLiteral("ventas1"));
        F::Valores v = nueva(QStringLiteral("X9"));
        QCOMPARE(respuesta(F::SentenciaGrabar(v, true, 0, QStringLiteral("ventas1"))),
                 QStringLiteral("NO POSEE ACCESO A ESTA OPCION [VC9], CONSULTE CON EL ADMINISTRADOR DEL SISTEMA"));
        // Naming another user does not borrow that user's rights.
        QVERIFY(respuesta(F::SentenciaGrabar(v, true, 0, QStringLiteral("admin"))).contains(QStringLiteral("EL USUARIO NO CORRESPONDE A LA SESION")));
        // The warehouses of an order series need a right as well: selector 03 is refused under
        // VC10, where the invoice series above gave VC9.
        QCOMPARE(respuesta(db::Statement::opcion(QStringLiteral("xopSetSeriesPedidos"), QStringLiteral("03"))
                               .text(QStringLiteral("IdUsuario"), QStringLiteral("ventas1"))
                               .text(QStringLiteral("IdBodega"), QStringLiteral("02"))
                               .text(QStringLiteral("Serie"), QStringLiteral("PA"))),
                 QStringLiteral("NO POSEE ACCESO A ESTA OPCION [VC10], CONSULTE CON EL ADMINISTRADOR DEL SISTEMA"));
        // A read is checked too, here under VO7. Only the option's code is looked for, so the text
        // around it may vary.
        QVERIFY(respuesta(db::Statement::opcion(QStringLiteral("xopGetVentaPerdida"), QStringLiteral("01"))
                              .integer(QStringLiteral("IdAgencia"), 0)
                              .text(QStringLiteral("fechaInicial"), QStringLiteral("2026-01-01"))
                              .text(QStringLiteral("fechaFinal"), QStringLiteral("2026-12-31")))
                    .contains(QStringLiteral("[VO7]")));
        // Confirms that the refused call above left no row behind.
        QCOMPARE(campo(QStringLiteral("SELECT count(*) FROM series_pedidos_bodegas WHERE serie = 'PA' AND idbodega = '02'")),
                 QStringLiteral("0"));
    }

    void orderSeriesRules()
    {
        // Each save has one thing wrong, which is put right before the next. ABCDE has 5
        // characters and more than 5 are asked for, so ABCDEF is the shortest description that
        // passes.
        P::Valores p{QStringLiteral("pc"), QStringLiteral("ABCDE"), QStringLiteral("10"), QStringLiteral("0"), QStringLiteral("1"),
                     QStringLiteral("VTA"), QString()};
        QCOMPARE(respuesta(P::SentenciaGrabar(p, true, QStringLiteral("admin"))), QStringLiteral("LA DESCRIPCION DEBE TENER MAS DE 5 CARACTERES"));
        p.descripcion = QStringLiteral("ABCDEF");
        p.lineas = QStringLiteral("0");
        QCOMPARE(respuesta(P::SentenciaGrabar(p, true, QStringLiteral("admin"))), QStringLiteral("INGRESE UN NUMERO DE LINEAS"));
        p.lineas = QStringLiteral("10");
        QCOMPARE(respuesta(P::SentenciaGrabar(p, true, QStringLiteral("admin"))), QString());
        // The series went in as pc and is found as PC, so its key is turned to upper case on the
        // way.
        QCOMPARE(campo(QStringLiteral("SELECT descripcion || '|' || largo || '|' || maxd FROM series_pedidos WHERE serie = 'PC'")),
                 QStringLiteral("ABCDEF|0.00|0.00"));
        // PA has orders: its kind stays.
        P::Valores pa{QStringLiteral("PA"), QStringLiteral("PEDIDOS AGENCIA CENTRAL"), QStringLiteral("20"), QStringLiteral("11"),
                      QStringLiteral("1"), QStringLiteral("POS"), QStringLiteral("10")};
        QCOMPARE(respuesta(P::SentenciaGrabar(pa, false, QStringLiteral("admin"))), QStringLiteral("LA SERIE YA TIENE PEDIDOS: NO SE PUEDE CAMBIAR SU TIPO"));
        db::RecordSet rs;
        // Modifica N tells the window beforehand what the refusal above enforces, and DFormato
        // brings the print format as a text the window can show.
        QVERIFY(Funciones::Consultar(db::Statement::opcion(QStringLiteral("xopGetSeriesPedidos"), QStringLiteral("05"))
                                         .text(QStringLiteral("Serie"), QStringLiteral("PA")), rs));
        QCOMPARE(rs.text(QStringLiteral("Modifica")), QStringLiteral("N"));
        QCOMPARE(rs.text(QStringLiteral("DFormato")), QStringLiteral("PEDIDO CARTA"));
    }

    void activeResolutionsOfASeriesNeverOverlap()
    {
        // Builds the save of a new resolution: std::nullopt stands where an edit gives the
        // resolution's id, as 901 further down. The default CAI is one that passes, so a call
        // names its own only to have it refused.
        auto nuevaResolucion = [](int inicial, int final_, bool activa, const QString& cai = QStringLiteral("AAAAAA-BBBBBB-CCCC")) {
            R::Valores v{QString::number(inicial), QString::number(final_), QString::number(final_), QString(), QStringLiteral("000"),
                         QStringLiteral("001"), QStringLiteral("01"), cai, QDate(2027, 1, 1), QDate(2027, 12, 31), activa};
            return R::SentenciaGrabar(v, std::nullopt, QStringLiteral("HN"), QStringLiteral("F"), QStringLiteral("admin"));
        };
        // The ids come joined by commas, so a number alone means a single active resolution.
        const QString activas = QStringLiteral("SELECT string_agg(idresolucionhn::text, ',') FROM series_facturas_resoluciones WHERE serie = 'HN' AND estado = '1'");
        // 900 to 1200 shares 900 to 1000 with resolution 902, which runs from 501 to 1000. The
        // message quotes the resolution it ran into.
        QCOMPARE(respuesta(nuevaResolucion(900, 1200, true)),
                 QStringLiteral("EL RANGO 900 AL 1200 SE TRASLAPA CON LA RESOLUCION ACTIVA 902 (501 AL 1000)"));
        // A CAI of ten digits gets the answer for a missing one. The range is not at fault: the
        // same 1001 to 2000 is accepted below with the default CAI.
        QCOMPARE(respuesta(nuevaResolucion(1001, 2000, true, QStringLiteral("0123456789"))), QStringLiteral("EL CAI ES OBLIGATORIO"));
        QCOMPARE(campo(activas), QStringLiteral("902"));
        // Inactive, an overlapping range is kept aside; active past the old range, it replaces it.
        QCOMPARE(respuesta(nuevaResolucion(1, 50, false)), QString());
        // 1001 starts right after 902 ends at 1000, so the two do not overlap. Saving it also
        // turns 902 off and stamps admin as the user who changed it.
        QCOMPARE(respuesta(nuevaResolucion(1001, 2000, true)), QString());
        // With both active this would hold two ids and still differ from 902 alone, so it takes
        // the check of 902's estado further down to prove that the new one replaced it.
        const QString nuevaId = campo(activas);
        QVERIFY(nuevaId != QLatin1String("902"));
        QCOMPARE(campo(QStringLiteral("SELECT estado || idusuariomodifica FROM series_facturas_resoluciones WHERE idresolucionhn = 902")),
                 QStringLiteral("0admin"));

        // The resolution invoice HN-1 was issued under no longer changes, nor goes.
        db::RecordSet rs;
        QVERIFY(Funciones::Consultar(db::Statement::opcion(QStringLiteral("xopGetSeriesFacturas"), QStringLiteral("09"))
                                         .integer(QStringLiteral("IdResolucionHN"), 901), rs));
        QCOMPARE(rs.text(QStringLiteral("Modifica")), QStringLiteral("N"));
        QCOMPARE(rs.text(QStringLiteral("Estado")), QStringLiteral("0"));
        // An edit of resolution 901 through the same Valores. Being inactive does not free it: the
        // invoices issued under it are what count.
        R::Valores cambio{QStringLiteral("1"), QStringLiteral("500"), QStringLiteral("450"), QStringLiteral("30"), QStringLiteral("000"),
                          QStringLiteral("001"), QStringLiteral("01"), QStringLiteral("35A7B2-C91D04-8E6F13"), QDate(2026, 1, 2),
                          QDate(2026, 8, 1), false};
        QCOMPARE(respuesta(R::SentenciaGrabar(cambio, 901, QStringLiteral("HN"), QStringLiteral("F"), QStringLiteral("admin"))),
                 QStringLiteral("LA RESOLUCION 901 YA TIENE FACTURAS EMITIDAS, NO SE PUEDE MODIFICAR"));
        QCOMPARE(respuesta(R::SentenciaEliminar(901, QStringLiteral("HN"), QStringLiteral("admin"))),
                 QStringLiteral("LA RESOLUCION 901 YA TIENE FACTURAS EMITIDAS, NO SE PUEDE ELIMINAR"));
        // The deletion names the series the window shows.
        QCOMPARE(respuesta(R::SentenciaEliminar(902, QStringLiteral("FEL"), QStringLiteral("admin"))),
                 QStringLiteral("LA RESOLUCION 902 NO EXISTE EN LA SERIE FEL"));
        // The same deletion passes once it names HN, the series 902 belongs to.
        QCOMPARE(respuesta(R::SentenciaEliminar(902, QStringLiteral("HN"), QStringLiteral("admin"))), QString());
        // Two resolutions at the start, two added here and one deleted leave three: 2 + 2 - 1.
        QCOMPARE(campo(QStringLiteral("SELECT count(*) FROM series_facturas_resoluciones WHERE serie = 'HN'")), QStringLiteral("3"));
    }

    // Before any sale is recorded today, so the fixture's rows are the whole list.
    void lostSalesAreListedPerStoreBetweenTwoDays_data()
    {
        QTest::addColumn<int>("agencia");
        QTest::addColumn<QString>("desde");
        QTest::addColumn<QString>("hasta");
        QTest::addColumn<QStringList>("filas");
        // agencia 0 asks for all the stores. The same day at both ends still gives rows, so both
        // dates are inclusive.
        QTest::newRow("every store, one day") << 0 << "2026-12-01" << "2026-12-01"
                                              << QStringList{"AGENCIA CENTRAL|1001|00001 - COMERCIAL LA ESTRELLA, S.A.|S",
                                                             "AGENCIA OCCIDENTE|2001|00004 - FERRETERIA O'HARA|N"};
        // The sale without a customer leaves its third field empty. The range reaches 2026-12-03,
        // yet presentation 4001 of that day is absent because it has no store, as the next row
        // shows.
        QTest::newRow("one store") << 1 << "2026-12-01" << "2026-12-03"
                                   << QStringList{"AGENCIA CENTRAL|1001|00001 - COMERCIAL LA ESTRELLA, S.A.|S", "AGENCIA CENTRAL|3001||N"};
        QTest::newRow("no agency only with every store") << 0 << "2026-12-03" << "2026-12-03"
                                                         << QStringList{"|4001|00002 - CONSUMIDOR FINAL|N"};
        QTest::newRow("nothing") << 2 << "2026-12-02" << "2026-12-31" << QStringList{};
    }
    void lostSalesAreListedPerStoreBetweenTwoDays()
    {
        QFETCH(int, agencia);
        QFETCH(QString, desde);
        QFETCH(QString, hasta);
        QFETCH(QStringList, filas);
        db::RecordSet rs;
        QVERIFY(Funciones::Consultar(db::Statement::opcion(QStringLiteral("xopGetVentaPerdida"), QStringLiteral("01"))
                                         .integer(QStringLiteral("IdAgencia"), agencia)
                                         .text(QStringLiteral("fechaInicial"), desde)
                                         .text(QStringLiteral("fechaFinal"), hasta), rs));
        // Each sale becomes one text of four fields, and the lists are compared position by
        // position, so the order the procedure returns is checked as well.
        QStringList vistas;
        for (; !rs.eof(); rs.next())
            vistas << QStringList{rs.text(QStringLiteral("Agencia")), rs.text(QStringLiteral("IdPresentacion")), rs.text(QStringLiteral("Cliente")),
                                  rs.text(QStringLiteral("Discriminar"))}
                          .join(QLatin1Char('|'));
        QCOMPARE(vistas, filas);
    }

    void aLostSaleIsStampedByTheServer()
    {
        // Puts the customer in zone 2 so that the second sale below is priced from another line of
        // the list: 15.50, where customer 00001 gets 15.00.
        testsupport::sql("UPDATE clientes SET idzona = 2 WHERE idcliente = '00004'");
        testsupport::entrar(QStringLiteral("ventas1"));
        // No store, price, total or stock is sent. The rows read back below show that the server
        // filled them in.
        const auto pedido = [](const QString& cliente, const QString& cantidad, int presentacion, const QString& serie) {
            return ventaPerdida("02")
                .text(QStringLiteral("IdCliente"), cliente)
                .decimal(QStringLiteral("Cantidad"), cantidad)
                .integer(QStringLiteral("IdPresentacion"), presentacion)
                .text(QStringLiteral("Serie"), serie)
                .text(QStringLiteral("IdUsuario"), QStringLiteral("ventas1"));
        };
        QCOMPARE(respuesta(pedido(QStringLiteral("00001"), QStringLiteral("3"), 1001, QStringLiteral("PA"))), QString());
        // The customer's price region is priced from its own line of the general list.
        QCOMPARE(respuesta(pedido(QStringLiteral("00004"), QStringLiteral("2"), 1001, QStringLiteral("PA"))), QString());
        // 3 at 15.00 give 45.00 and 2 at 15.50 give 31.00. concat_ws skips nulls, so tcliente,
        // which these sales leave null, takes no place between the customer and the quantity. The
        // one-hour limit keeps older sales out, and ordering by id gives the rows in the order
        // they were sent.
        QCOMPARE(campo(QStringLiteral("SELECT string_agg(concat_ws('|', idagencia, idcliente, tcliente, cantidad, precio, total, existencia, serie, idusuario), ';' ORDER BY idventaperdida)"
                                      " FROM ventas_perdidas WHERE fecha > now() - interval '1 hour'")),
                 QStringLiteral("1|00001|3.0000|15.000000|45.00|140.0000|PA|ventas1;1|00004|2.0000|15.500000|31.00|140.0000|PA|ventas1"));
        // Each of these calls has one bad value among good ones: the quantity, the presentation,
        // the series and the customer, in that order.
        QCOMPARE(respuesta(pedido(QStringLiteral("00001"), QStringLiteral("0"), 1001, QStringLiteral("PA"))), QStringLiteral("LA CANTIDAD DEBE SER MAYOR A CERO"));
        QCOMPARE(respuesta(pedido(QStringLiteral("00001"), QStringLiteral("1"), 9999, QStringLiteral("PA"))), QStringLiteral("LA PRESENTACION 9999 NO EXISTE"));
        QCOMPARE(respuesta(pedido(QStringLiteral("00001"), QStringLiteral("1"), 1001, QStringLiteral("PB"))), QStringLiteral("NO TIENE ACCESO A LA SERIE PB"));
        QCOMPARE(respuesta(pedido(QStringLiteral("99999"), QStringLiteral("1"), 1001, QStringLiteral("PA"))), QStringLiteral("EL CLIENTE 99999 NO EXISTE"));

        testsupport::entrar(QStringLiteral("caja1"));
        // At the counter the customer travels as the number tCliente, not as IdCliente, and the
        // series has to be a point of sale one, which PA is not.
        const auto mostrador = [](int cliente, const QString& serie) {
            return ventaPerdida("01")
                .integer(QStringLiteral("tCliente"), cliente)
                .decimal(QStringLiteral("Cantidad"), QStringLiteral("1.5"))
                .integer(QStringLiteral("IdPresentacion"), 2001)
                .text(QStringLiteral("Serie"), serie)
                .text(QStringLiteral("IdUsuario"), QStringLiteral("caja1"));
        };
        QCOMPARE(respuesta(mostrador(0, QStringLiteral("PA"))), QStringLiteral("LA SERIE PA NO ES DE PUNTO DE VENTA"));
        QCOMPARE(respuesta(mostrador(0, QStringLiteral("POS"))), QString());
        QCOMPARE(respuesta(mostrador(17, QStringLiteral("POS"))), QString());
        // 1.5 units come to 30.00, so each is priced at 20.00. A tCliente of 0 was stored as null
        // and 17 as sent; coalesce turns the null into -1, since concat_ws would drop it and the
        // row would lose its first field. idcliente is null in both, which prints as t.
        QCOMPARE(campo(QStringLiteral("SELECT string_agg(concat_ws('|', coalesce(tcliente, -1), idcliente IS NULL, total), ';' ORDER BY idventaperdida)"
                                      " FROM ventas_perdidas WHERE idusuario = 'caja1' AND fecha > now() - interval '1 hour'")),
                 QStringLiteral("-1|t|30.00;17|t|30.00"));
    }

    void lostSaleReasonsKeepTheirCatalog()
    {
        // The spaces around the text are removed before it is saved, as the query below finds the
        // reason without them.
        QCOMPARE(respuesta(ventaPerdida("03").text(QStringLiteral("Motivo"), QStringLiteral("  CLIENTE SE RETIRO ")).text(QStringLiteral("IdUsuario"), QStringLiteral("admin"))),
                 QString());
        const QString id = campo(QStringLiteral("SELECT idmotivovp FROM motivos_ventaperdida WHERE motivovp = 'CLIENTE SE RETIRO'"));
        QVERIFY(!id.isEmpty());
        QCOMPARE(respuesta(ventaPerdida("04").text(QStringLiteral("Motivo"), QStringLiteral("")).integer(QStringLiteral("IdMotivoVP"), id.toLongLong())),
                 QStringLiteral("INGRESE EL MOTIVO"));
        QCOMPARE(respuesta(ventaPerdida("04").text(QStringLiteral("Motivo"), QStringLiteral("SE FUE")).integer(QStringLiteral("IdMotivoVP"), id.toLongLong())),
                 QString());
        db::RecordSet rs;
        QVERIFY(Funciones::Consultar(db::Statement::opcion(QStringLiteral("xopGetVentaPerdida"), QStringLiteral("02")), rs));
        QStringList motivos;
        // The reasons come sorted by their text: SE FUE, the last one added, falls between the
        // other two.
        for (; !rs.eof(); rs.next()) motivos << rs.text(QStringLiteral("MotivoVP"));
        // The parentheses around the list keep the QCOMPARE macro from reading its commas as
        // separators between arguments.
        QCOMPARE(motivos, (QStringList{"PRECIO ALTO", "SE FUE", "SIN EXISTENCIA"}));
        QCOMPARE(respuesta(ventaPerdida("05").integer(QStringLiteral("IdMotivoVP"), id.toLongLong())), QString());
        // The second deletion finds nothing and says so, unlike the withdrawal of a warehouse
        // below, which may be repeated.
        QCOMPARE(respuesta(ventaPerdida("05").integer(QStringLiteral("IdMotivoVP"), id.toLongLong())), QStringLiteral("EL MOTIVO NO EXISTE"));
    }

    // Who may use a series, the same for invoice and order series: each refusal, in order, and the row kept.
    void aSeriesAccessIsGrantedAndRevokedOnce_data()
    {
        QTest::addColumn<QString>("procedimiento");
        QTest::addColumn<QString>("serie");
        QTest::addColumn<QString>("tabla");
        // Both procedures take the same selectors and parameter names, so one body serves the two
        // rows.
        QTest::newRow("invoice series") << "xopSetSeriesFacturas" << "A" << "series_facturas_usuarios";
        QTest::newRow("order series") << "xopSetSeriesPedidos" << "PB" << "series_pedidos_usuarios";
    }
    void aSeriesAccessIsGrantedAndRevokedOnce()
    {
        QFETCH(QString, procedimiento);
        QFETCH(QString, serie);
        QFETCH(QString, tabla);
        // IdUsuario is the user who gains or loses access and IdUsuarioPermiso the one who grants
        // or revokes it, here the admin of the session.
        auto acceso = [&](const char* selector, const QString& s, const QString& usuario) {
            return respuesta(db::Statement::opcion(procedimiento, QLatin1String(selector))
                                 .text(QStringLiteral("Serie"), s)
                                 .text(QStringLiteral("IdUsuario"), usuario)
                                 .text(QStringLiteral("IdUsuarioPermiso"), QStringLiteral("admin")));
        };
        // Reads 0| when there is no row, since count still gives 0 and coalesce covers the null
        // from min, and 1|admin once access is granted.
        const QString filas = QStringLiteral("SELECT count(*) || '|' || coalesce(min(idusuariocrea), '') FROM %1 WHERE serie = '%2' AND idusuario = 'ventas1'")
                                  .arg(tabla, serie);
        QCOMPARE(acceso("01", QStringLiteral("ZZ"), QStringLiteral("ventas1")), QStringLiteral("LA SERIE NO EXISTE"));
        QCOMPARE(acceso("01", serie, QStringLiteral("nadie")), QStringLiteral("EL USUARIO NO EXISTE O ESTA INACTIVO"));
        QCOMPARE(campo(filas), QStringLiteral("0|"));
        QCOMPARE(acceso("01", serie, QStringLiteral("ventas1")), QString());
        QCOMPARE(campo(filas), QStringLiteral("1|admin"));
        QCOMPARE(acceso("01", serie, QStringLiteral("ventas1")), QStringLiteral("EL USUARIO YA TIENE ACCESO A ESTA SERIE"));
        QCOMPARE(acceso("02", serie, QStringLiteral("ventas1")), QString());
        QCOMPARE(campo(filas), QStringLiteral("0|"));
        QCOMPARE(acceso("02", serie, QStringLiteral("ventas1")), QStringLiteral("EL USUARIO NO TIENE ACCESO A ESTA SERIE"));
        // Revoking does not report an unknown series: ZZ gets the same answer as a series the user
        // has no access to, while granting on it says that the series does not exist.
        QCOMPARE(acceso("02", QStringLiteral("ZZ"), QStringLiteral("ventas1")), QStringLiteral("EL USUARIO NO TIENE ACCESO A ESTA SERIE"));
    }

    // The warehouses an order series sells from: what each side checks, and that adding or withdrawing
    // twice is no error.
    void anOrderSeriesWarehouseIsAddedAndWithdrawn()
    {
        // Here IdUsuario is the one making the change, where the access calls above use that name
        // for the user who receives it.
        auto bodega = [&](const char* selector, const QString& serie, const QString& idBodega) {
            return respuesta(db::Statement::opcion(QStringLiteral("xopSetSeriesPedidos"), QLatin1String(selector))
                                 .text(QStringLiteral("IdUsuario"), QStringLiteral("admin"))
                                 .text(QStringLiteral("IdBodega"), idBodega)
                                 .text(QStringLiteral("Serie"), serie));
        };
        const QString filas = QStringLiteral("SELECT count(*) || '|' || coalesce(min(idusuariocrea), '') FROM series_pedidos_bodegas"
                                             " WHERE serie = 'PB' AND idbodega = '01'");
        // 03 adds a warehouse and 04 withdraws it; both refuse an unknown series and an unknown
        // warehouse with the same texts.
        for (const char* selector : {"03", "04"}) {
            QCOMPARE(bodega(selector, QStringLiteral("ZZ"), QStringLiteral("01")), QStringLiteral("LA SERIE ZZ NO EXISTE"));
            QCOMPARE(bodega(selector, QStringLiteral("PB"), QStringLiteral("99")), QStringLiteral("LA BODEGA 99 NO EXISTE"));
        }
        QCOMPARE(campo(filas), QStringLiteral("0|"));
        QCOMPARE(bodega("03", QStringLiteral("PB"), QStringLiteral("01")), QString());
        // The repeated call answers without an error and adds no second row: the count below is
        // still 1.
        QCOMPARE(bodega("03", QStringLiteral("PB"), QStringLiteral("01")), QString());
        QCOMPARE(campo(filas), QStringLiteral("1|admin"));
        QCOMPARE(bodega("04", QStringLiteral("PB"), QStringLiteral("01")), QString());
        QCOMPARE(bodega("04", QStringLiteral("PB"), QStringLiteral("01")), QString());
        QCOMPARE(campo(filas), QStringLiteral("0|"));
        // Warehouse 02, which this case did not touch, is still there: withdrawing 01 did not
        // empty the series.
        QCOMPARE(campo(QStringLiteral("SELECT string_agg(idbodega, ',') FROM series_pedidos_bodegas WHERE serie = 'PB'")), QStringLiteral("02"));
    }

    // The choice lists are plain reads of the login: those tables, and of the invoice series only the
    // transaction each holds.
    void theSeriesWindowsPlainReadsAreAllTheLoginReads()
    {
        db::RecordSet rs;
        // These selects run directly and not through a procedure, so each needs the login's own
        // read rights. Only success is checked, not the rows, and a failure prints the message of
        // its box.
        for (const db::Statement& s : {F::SentenciaFormatos(), F::SentenciaMonedas(), F::SentenciaAgencias(),
                                       F::SentenciaSeriesPedido(QStringLiteral("T")), F::SentenciaTransacciones(QStringLiteral("Q"), QString()),
                                       F::SentenciaNotas(QStringLiteral("N")), P::SentenciaFormatos()})
            QVERIFY2(Funciones::Consultar(s, rs), qPrintable(messages.lastText()));
        // The transaction list above reads the invoice series with the same login, so what is
        // refused here is the column correlativo, not the whole table.
        QVERIFY(!Funciones::Consultar(db::Statement::sql(QStringLiteral("SELECT correlativo FROM series_facturas")), rs));
        QVERIFY(!Funciones::Consultar(db::Statement::sql(QStringLiteral("SELECT * FROM ventas_perdidas")), rs));
    }
};

// This needs the full application and not the guiless one, since a failed call shows a message
// box, which the recorder picks up.
QTEST_MAIN(tst_Series)
#include "tst_series.moc"
