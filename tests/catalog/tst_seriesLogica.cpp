/*
 * Checks the rules of the invoice series, order series, resolution and lost-sales windows as plain
 * functions, without opening a window or a database. The table tests of the first three start from
 * values that pass and apply one small change per row, then compare the first notice: its text
 * and, where the rule gives them, the control and the tab. Other tests read the saved statements
 * back by parameter name to check the selector, the order and the values sent. When a row breaks
 * two rules at once, it fixes which of them is reported first.
 */
#include "catalog/frmcat_seriesfacturasdata_logica.h"
#include "catalog/frmcat_seriesfacturasresoluciones_logica.h"
#include "catalog/frmcat_seriespedidosdata_logica.h"
#include "catalog/frmcon_ventaperdida_logica.h"

#include <QtTest>
#include <functional>

namespace F = frmCat_SeriesFacturasDataLogica;
namespace P = frmCat_SeriesPedidosDataLogica;
namespace R = frmCat_SeriesFacturasResolucionesLogica;
namespace V = frmCon_VentaPerdidaLogica;

// QtTest keeps row data in QVariant, which needs the function types registered. The macro must
// stand at global scope and before the types are first used as columns.
Q_DECLARE_METATYPE(std::function<void(F::Valores&)>)
Q_DECLARE_METATYPE(std::function<void(P::Valores&)>)
Q_DECLARE_METATYPE(std::function<void(R::Valores&)>)

namespace {

// An invoice series every check accepts.
F::Valores serieValida()
{
    // The starting point for the invoice tests. Fields not set here keep their defaults, and a new
    // mandatory check needs its value added here or the rows expecting no notice will fail.
    F::Valores v;
    v.serie = QStringLiteral("FEL2");
    v.descripcion = QStringLiteral("FACTURA ELECTRONICA DOS");
    v.correlativo = QStringLiteral("1");
    v.tipo = QStringLiteral("T");
    v.moneda = QStringLiteral("Q");
    v.cxcTransaccion = QStringLiteral("FAC2");
    v.seriePedido = QStringLiteral("PB");
    v.formato = QStringLiteral("247");
    v.largo = QStringLiteral("11");
    v.tipoR = QStringLiteral("SVTA");
    v.anula = QStringLiteral("A");
    v.checklist = QStringLiteral("S");
    v.agencia = QStringLiteral("1");
    v.face = QStringLiteral("N");
    v.razonSocial = QStringLiteral("EMPRESA DE PRUEBA, S.A.");
    v.nombreComercial = QStringLiteral("PRUEBA");
    v.direccion = QStringLiteral("DIRECCION 1");
    v.municipio = QStringLiteral("GUATEMALA");
    v.departamento = QStringLiteral("GUATEMALA");
    v.nit = QStringLiteral("1234567-8");
    return v;
}

// The first refusal of the whole save, as the window meets them (the order-series question aside).
std::optional<F::Aviso> primerAviso(const F::Valores& v)
{
    // Chains the three groups of checks in the order of a save and stops at the first notice. The
    // receivables transaction is looked at only if the order-series question applies; the key is
    // passed empty here, so that is decided by the series type. A counter series therefore goes
    // straight to the final checks.
    if (auto a = F::RevisarInicio(v)) return a;
    if (F::PreguntaSeriePedido(v, QString()))
        if (auto a = F::RevisarTransaccion(v)) return a;
    return F::RevisarFinal(v);
}

// Keeps the order in which the parameters were added, so a test can compare the sequence as well
// as the set.
QStringList nombres(const db::Statement& s)
{
    QStringList n;
    for (const auto& p : s.params()) n << p.name;
    return n;
}

QString valor(const db::Statement& s, const QString& nombre)
{
    for (const auto& p : s.params())
        if (p.name == nombre) return QString::fromUtf8(p.value.wire());
    return QStringLiteral("<none>");
}

}  // namespace

// The checks of the series, resolution and lost-sales windows, in their order, and what their saves send.
class tst_SeriesLogica : public QObject {
    Q_OBJECT

private slots:
    void invoiceSeriesChecksStopAtTheFirstFault_data()
    {
        using M = std::function<void(F::Valores&)>;
        // Each row carries a function that spoils the valid series, so the row shows just what
        // differs from it.
        QTest::addColumn<M>("cambio");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("pestana");
        QTest::newRow("all good") << M([](F::Valores&) {}) << "" << "" << "";
        // Two spaces count as no series, so a length test without trimming would not be enough.
        QTest::newRow("no series") << M([](F::Valores& v) { v.serie = QStringLiteral("  "); }) << "Ingrese una Serie" << "Serie" << "";
        QTest::newRow("description of 4") << M([](F::Valores& v) { v.descripcion = QStringLiteral("ABCD"); })
                                          << "La Descripcion debe tener mas de 5 caracteres" << "Descripcion" << "";
        // Five characters pass here and four do not. The order series further down draws the line
        // one higher.
        QTest::newRow("description of exactly 5") << M([](F::Valores& v) { v.descripcion = QStringLiteral("ABCDE"); }) << "" << "" << "";
        // Both values are missing and the type is reported, which fixes the order of the two
        // checks.
        QTest::newRow("no type before no currency") << M([](F::Valores& v) { v.tipo.clear(); v.moneda.clear(); })
                                                    << "Debe seleccionar Tipo" << "Tipo" << "";
        QTest::newRow("no currency") << M([](F::Valores& v) { v.moneda.clear(); }) << "Debe seleccionar una moneda" << "IdMoneda" << "";
        QTest::newRow("format 0") << M([](F::Valores& v) { v.formato = QStringLiteral("0"); })
                                  << "Debe seleccionar un formato de impresion" << "Formato" << "";
        // The length is judged by its value and not its text: "0.00" is refused like 0, and so is
        // the lone point in the next row.
        QTest::newRow("length 0") << M([](F::Valores& v) { v.largo = QStringLiteral("0.00"); })
                                  << "Debe ingresar el largo de la hoja, la hoja carta es de 8.5" << "Largo" << "";
        QTest::newRow("length a lone point") << M([](F::Valores& v) { v.largo = QStringLiteral("."); })
                                             << "Debe ingresar el largo de la hoja, la hoja carta es de 8.5" << "Largo" << "";
        QTest::newRow("correlative empty") << M([](F::Valores& v) { v.correlativo.clear(); })
                                           << "Debe ingresar un correlativo" << "Correlativo" << "";
        QTest::newRow("no sale kind") << M([](F::Valores& v) { v.tipoR.clear(); }) << "Debe seleccionar un tipo de venta" << "TipoR" << "";
        QTest::newRow("no cancelling") << M([](F::Valores& v) { v.anula.clear(); })
                                       << "Debe seleccionar de que manera se anulara" << "Anula" << "";
        QTest::newRow("no receivables transaction") << M([](F::Valores& v) { v.cxcTransaccion.clear(); })
                                                    << "Debe seleccionar un tipo de transaccion de cuenta por cobrar"
                                                    << "CXC_Transaccion" << "";
        // Type M skips the transaction check, so the same empty field that was refused in the row
        // above is accepted.
        QTest::newRow("a counter series needs none") << M([](F::Valores& v) { v.tipo = QStringLiteral("M"); v.cxcTransaccion.clear(); })
                                                     << "" << "" << "";
        QTest::newRow("no check list") << M([](F::Valores& v) { v.checklist.clear(); })
                                       << "Seleccione si imprime checklist" << "Checklist" << "";
        // "0" is text but not a store, so it is treated as nothing chosen.
        QTest::newRow("agency 0") << M([](F::Valores& v) { v.agencia = QStringLiteral("0"); })
                                  << "Debe seleccionar una Agencia" << "IdAgencia" << "";
        // The fourth column names the tab holding the field. With both fields empty, the business
        // name is reported before the tax number.
        QTest::newRow("printing: business name first")
            << M([](F::Valores& v) { v.razonSocial.clear(); v.nit.clear(); }) << "Debe ingresar una razon social válida" << "RazonSocial"
            << "Impresion";
        // The department is asked for first, although the municipality comes first in the saved
        // statement.
        QTest::newRow("printing: department before municipality")
            << M([](F::Valores& v) { v.municipio.clear(); v.departamento.clear(); }) << "Debe ingresar un departamento válido"
            << "Departamento" << "Impresion";
        QTest::newRow("printing: tax number") << M([](F::Valores& v) { v.nit.clear(); }) << "Debe ingresar un nit válido" << "Nit"
                                              << "Impresion";
        // False with no date stands for a field that was typed in without giving a real date. It
        // is refused, whereas a date field left alone passes, as the first row shows.
        QTest::newRow("half-typed Honduras date")
            << M([](F::Valores& v) { v.hnFechaFinal = F::Fecha{false, std::nullopt}; }) << "Ingrese una fecha valida" << "hnFechaFinal"
            << "F.E. C.A.";
    }
    void invoiceSeriesChecksStopAtTheFirstFault()
    {
        // The type must match the one given to addColumn exactly; M there is an alias of this same
        // type.
        QFETCH(std::function<void(F::Valores&)>, cambio);
        QFETCH(QString, texto);
        QFETCH(QString, control);
        QFETCH(QString, pestana);
        F::Valores v = serieValida();
        cambio(v);
        const auto a = primerAviso(v);
        // With no notice the three comparisons use empty strings, which is what the accepted rows
        // expect.
        QCOMPARE(a ? a->texto : QString(), texto);
        QCOMPARE(a ? a->control : QString(), control);
        QCOMPARE(a ? a->pestana : QString(), pestana);
    }

    void theOrderSeriesQuestionOnlyOutsideSingleSeriesMode_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("sfUnica");
        QTest::addColumn<bool>("pregunta");
        QTest::newRow("with order, no key") << "T" << "" << true;
        // A blank key counts like a missing one and raises the question.
        QTest::newRow("with order, blank key") << "T" << "  " << true;
        // "N" suppresses the question just as "S" does; what matters is whether the key has any
        // value.
        QTest::newRow("with order, N") << "T" << "N" << false;
        QTest::newRow("with order, single series") << "T" << "S" << false;
        // A counter series does not raise the question even when the key is missing.
        QTest::newRow("counter") << "M" << "" << false;
    }
    void theOrderSeriesQuestionOnlyOutsideSingleSeriesMode()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, sfUnica);
        QFETCH(bool, pregunta);
        F::Valores v = serieValida();
        v.tipo = tipo;
        QCOMPARE(F::PreguntaSeriePedido(v, sfUnica), pregunta);
    }

    void theSaveSendsEveryParameterInOrderAndDatesOnlyWhenTyped()
    {
        F::Valores v = serieValida();
        v.largo = QStringLiteral("8.50");
        // Left empty on purpose, to see below that it is sent as 0 and not dropped.
        v.establecimiento.clear();
        // The one date given here, so it must be the one date in the statement.
        v.hnFechaInicial = F::Fecha{false, QDate(2026, 1, 31)};
        // True asks for a new series. The 77 is the correlative as loaded, which a new series must
        // not send.
        const db::Statement nueva = F::SentenciaGrabar(v, true, 77, QStringLiteral("admin"));
        QCOMPARE(nueva.selector(), QStringLiteral("04"));
        // The expected order of the parameters. hnFechaInicial comes last because dates are added
        // after the fixed ones and only when they have a value; hnFechaFinal is absent since it
        // was not typed.
        QStringList esperados{"Serie", "Correlativo", "oCorrelativo", "CXC_Transaccion", "IdMoneda", "Serie_Pedido", "Formato", "Largo",
                              "Descripcion", "TipoR", "Anula", "cCaja", "cClientes", "cIva", "cVentas", "Checklist", "Tipo",
                              "IdSucursalConta", "IdCentroCosto", "IdSeccion", "IdUsuario", "RazonSocial", "NombreComercial",
                              "Direccion", "DireccionRS", "Municipio", "Departamento", "Nit", "Face", "IdAgencia", "Establecimiento",
                              "Exportacion", "CodigoPostal", "Cai", "hnEstablecimiento", "hnPEmision", "hnCodigoDoc",
                              "hnCorrelativoInicial", "hnCorrelativoFinal", "FESVTipoEstablecimiento", "FESVCodigoEstablecimiento",
                              "FESVCodigoPOS", "FESVZip", "FESVTipoDTE", "sapCuentaEfectivo", "sapCuentaTarjeta", "sapcc1", "sapcc2",
                              "sapcc3", "sapcc4", "ccNC", "ccNA", "hnFechaInicial"};
        QCOMPARE(nombres(nueva), esperados);
        // A new series has no earlier correlative, so 0 goes out in spite of the 77 passed in.
        QCOMPARE(valor(nueva, QStringLiteral("oCorrelativo")), QStringLiteral("0"));
        // The length keeps its trailing zero: 8.50 is sent as written.
        QCOMPARE(valor(nueva, QStringLiteral("Largo")), QStringLiteral("8.50"));
        QCOMPARE(valor(nueva, QStringLiteral("Establecimiento")), QStringLiteral("0"));
        // Dates travel as year-month-day, whatever form the window shows.
        QCOMPARE(valor(nueva, QStringLiteral("hnFechaInicial")), QStringLiteral("2026-01-31"));
        // A change sends the correlative as it was loaded.
        const db::Statement cambio = F::SentenciaGrabar(v, false, 77, QStringLiteral("admin"));
        // The same values with the flag turned off give the selector for a change, and the loaded
        // 77 is now sent.
        QCOMPARE(cambio.selector(), QStringLiteral("05"));
        QCOMPARE(valor(cambio, QStringLiteral("oCorrelativo")), QStringLiteral("77"));
    }

    void orderSeriesChecks_data()
    {
        using M = std::function<void(P::Valores&)>;
        QTest::addColumn<M>("cambio");
        QTest::addColumn<QString>("texto");
        QTest::newRow("all good") << M([](P::Valores&) {}) << "";
        // An order series may have length 0, unlike the invoice series, where that is refused.
        QTest::newRow("length 0 is fine") << M([](P::Valores& v) { v.largo = QStringLiteral("0"); }) << "";
        QTest::newRow("no series") << M([](P::Valores& v) { v.serie.clear(); }) << "Ingrese una serie valida";
        // Five characters are too few here and the six of the row after next... are enough, one
        // more than an invoice series asks for.
        QTest::newRow("description of 5") << M([](P::Valores& v) { v.descripcion = QStringLiteral("ABCDE"); })
                                          << "Ingrese una descripcion valida";
        QTest::newRow("description of 6") << M([](P::Valores& v) { v.descripcion = QStringLiteral("ABCDEF"); }) << "";
        QTest::newRow("lines 0") << M([](P::Valores& v) { v.lineas = QStringLiteral("0"); }) << "Ingrese un numero de lineas";
        QTest::newRow("no format") << M([](P::Valores& v) { v.formato.clear(); }) << "Debe seleccionar un formato de impresion";
        QTest::newRow("no kind") << M([](P::Valores& v) { v.tipo.clear(); }) << "Debe seleccionar un tipo de pedido";
    }
    void orderSeriesChecks()
    {
        QFETCH(std::function<void(P::Valores&)>, cambio);
        QFETCH(QString, texto);
        // The values are given by position and are all strings, so moving a member of the struct
        // would shift them without a compile error. The length is written with a thousands comma
        // on purpose.
        P::Valores v{QStringLiteral("PC"), QStringLiteral("PEDIDOS C"), QStringLiteral("20"), QStringLiteral("1,234.50"),
                     QStringLiteral("1"), QStringLiteral("VTA"), QString()};
        cambio(v);
        const auto a = P::Revisar(v);
        QCOMPARE(a ? a->texto : QString(), texto);
        // Only accepted rows go on to build the statement; a refused series would not be saved.
        if (!a) {
            const db::Statement s = P::SentenciaGrabar(v, true, QStringLiteral("admin"));
            QCOMPARE(s.selector(), QStringLiteral("06"));
            // The last value is left empty above, and MaxD is still sent, as 0.
            QCOMPARE(valor(s, QStringLiteral("MaxD")), QStringLiteral("0"));
            // Thousands commas as the window shows them are read exactly.
            QCOMPARE(valor(s, QStringLiteral("Largo")), v.largo == QLatin1String("0") ? QStringLiteral("0") : QStringLiteral("1234.50"));
        }
    }

    void resolutionChecks_data()
    {
        using M = std::function<void(R::Valores&)>;
        QTest::addColumn<M>("cambio");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("control");
        QTest::newRow("all good") << M([](R::Valores&) {}) << "" << "";
        // Establishment and CAI are both empty, and the establishment is reported because it is
        // checked first.
        QTest::newRow("establishment first") << M([](R::Valores& v) { v.establecimiento.clear(); v.cai.clear(); })
                                             << "El Establecimiento es obligatorio" << "Establecimiento";
        // A single space counts as empty, as it does for the invoice series.
        QTest::newRow("issuing point") << M([](R::Valores& v) { v.pEmision = QStringLiteral(" "); })
                                       << "El punto de emision es obligatorio" << "PEmision";
        QTest::newRow("document code") << M([](R::Valores& v) { v.codigoDoc.clear(); }) << "El Codigo de Documento es obligatorio"
                                       << "CodigoDoc";
        QTest::newRow("first 0") << M([](R::Valores& v) { v.inicial = QStringLiteral("0"); })
                                 << "El correlativo inicial no puede ser cero" << "Inicial";
        // 99 is below the first number, 100. The alarm of 900 would now be out of range too, but
        // the order of the numbers is checked first.
        QTest::newRow("last below first") << M([](R::Valores& v) { v.final_ = QStringLiteral("99"); })
                                          << "El correlativo final debe ser mayor al inicial" << "Final";
        // A range of a single number is allowed. The alarm is moved to 100 as well, because 900
        // would lie outside the range 100 to 100.
        QTest::newRow("last equal to first") << M([](R::Valores& v) { v.final_ = v.inicial; v.alarma1 = v.inicial; }) << "" << "";
        QTest::newRow("no receipt date") << M([](R::Valores& v) { v.fechaInicial.reset(); })
                                         << "Ingrese una fecha inicial Válida" << "fechaInicial";
        QTest::newRow("no deadline") << M([](R::Valores& v) { v.fechaFinal.reset(); }) << "Ingrese una fecha final Válida" << "fechaFinal";
        // The deadline must be later than the receipt date; the same day is refused, although
        // equal numbers are accepted.
        QTest::newRow("deadline on the receipt day") << M([](R::Valores& v) { v.fechaFinal = v.fechaInicial; })
                                                     << "La fecha final debe ser mayor a la inicial" << "fechaFinal";
        // Both ends of the range are valid alarms: 100 here and 1000 in the next row, while 1001
        // is refused below.
        QTest::newRow("alarm at the first number") << M([](R::Valores& v) { v.alarma1 = v.inicial; }) << "" << "";
        QTest::newRow("alarm at the last number") << M([](R::Valores& v) { v.alarma1 = v.final_; }) << "" << "";
        // This alarm is required, unlike the day alarm, which the starting values leave empty.
        QTest::newRow("alarm empty") << M([](R::Valores& v) { v.alarma1.clear(); })
                                     << "La Alarma debe estar entre el rango autorizado" << "Alarma1";
        QTest::newRow("alarm past the range") << M([](R::Valores& v) { v.alarma1 = QStringLiteral("1001"); })
                                              << "La Alarma debe estar entre el rango autorizado" << "Alarma1";
        // Ten characters are too few and eleven are enough. The characters themselves are not
        // restricted to digits, as the next row shows.
        QTest::newRow("CAI of 10") << M([](R::Valores& v) { v.cai = QStringLiteral("0123456789"); }) << "El CAI Es Obligatorio" << "CAI";
        QTest::newRow("CAI of 11") << M([](R::Valores& v) { v.cai = QStringLiteral("0123456789A"); }) << "" << "";
    }
    void resolutionChecks()
    {
        QFETCH(std::function<void(R::Valores&)>, cambio);
        QFETCH(QString, texto);
        QFETCH(QString, control);
        // A resolution that passes: numbers 100 to 1000, alarm at 900, no day alarm, then the
        // establishment, issuing point, document code and CAI, and the two dates. The values are
        // given by position, so their order must follow the struct.
        R::Valores v{QStringLiteral("100"), QStringLiteral("1000"), QStringLiteral("900"), QString(), QStringLiteral("000"),
                     QStringLiteral("001"), QStringLiteral("01"), QStringLiteral("35A7B2-C91D04-8E6F13"), QDate(2026, 1, 2),
                     QDate(2027, 1, 1), true};
        cambio(v);
        const auto a = R::Revisar(v);
        QCOMPARE(a ? a->texto : QString(), texto);
        QCOMPARE(a ? a->control : QString(), control);
    }

    void aResolutionSendsZeroForAnEmptyDayAlarm()
    {
        // The fourth value, the day alarm, is empty, and the last one is false; they are the
        // sources of the two zeros checked below.
        R::Valores v{QStringLiteral("1"), QStringLiteral("50"), QStringLiteral("40"), QString(), QStringLiteral("000"),
                     QStringLiteral("001"), QStringLiteral("01"), QStringLiteral("35A7B2-C91D04"), QDate(2026, 1, 2), QDate(2027, 1, 1),
                     false};
        // No id means a new resolution, which uses its own selector and leaves the id parameter
        // out instead of sending it empty.
        const db::Statement nueva = R::SentenciaGrabar(v, std::nullopt, QStringLiteral("HN"), QStringLiteral("F"), QStringLiteral("admin"));
        QCOMPARE(nueva.selector(), QStringLiteral("03"));
        QVERIFY(!nueva.has(QStringLiteral("IdResolucionHN")));
        QCOMPARE(valor(nueva, QStringLiteral("Alarma2")), QStringLiteral("0"));
        QCOMPARE(valor(nueva, QStringLiteral("Estado")), QStringLiteral("0"));
        QCOMPARE(valor(nueva, QStringLiteral("FechaFinal")), QStringLiteral("2027-01-01"));
        // With an id the statement becomes a change, and the id must come first in it.
        const db::Statement cambio = R::SentenciaGrabar(v, 902, QStringLiteral("HN"), QStringLiteral("F"), QStringLiteral("admin"));
        QCOMPARE(cambio.selector(), QStringLiteral("06"));
        QCOMPARE(nombres(cambio).first(), QStringLiteral("IdResolucionHN"));
        // Eight line breaks make nine lines of text, so the confirmation cannot lose or gain a
        // line unnoticed.
        QCOMPARE(R::Confirmacion().count(QLatin1Char('\n')), 8);
    }

    void lostSalesFilterChecks_data()
    {
        QTest::addColumn<QDate>("inicial");
        QTest::addColumn<QDate>("final_");
        QTest::addColumn<int>("agencia");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("control");
        const QDate d(2026, 12, 1);
        // Store 0 is a real choice, all stores, and must pass; it is not the same as no store.
        QTest::newRow("equal dates, every store") << d << d << 0 << "" << "";
        // A default QDate is invalid and stands for a field without a date.
        QTest::newRow("no first date") << QDate() << d << 1 << "Ingrese una fecha inicial válida" << "fechaInicial";
        QTest::newRow("no last date") << d << QDate() << 1 << "Ingrese una fecha final válida" << "fechaFinal";
        // The message speaks of the last date, but the control named is the first one.
        QTest::newRow("last before first") << d << d.addDays(-1) << 1 << "La fecha final debe ser mayor o igual a la inicial"
                                           << "fechaInicial";
        // -1 stands for no store picked and is turned into an empty optional before the check.
        QTest::newRow("no store picked") << d << d << -1 << "Debe seleccionar una agencia" << "IdAgencia";
    }
    void lostSalesFilterChecks()
    {
        QFETCH(QDate, inicial);
        QFETCH(QDate, final_);
        QFETCH(int, agencia);
        QFETCH(QString, texto);
        QFETCH(QString, control);
        // Revisar takes optional dates, so an invalid QDate has to become an empty optional;
        // passed on as it is, it would count as a date that was given.
        auto opcional = [](const QDate& d) { return d.isValid() ? std::optional<QDate>(d) : std::nullopt; };
        // The negative test comes first so that 0 still reaches the check as a chosen store.
        const auto a = V::Revisar(opcional(inicial), opcional(final_), agencia < 0 ? std::nullopt : std::optional<qint64>(agencia));
        QCOMPARE(a ? a->texto : QString(), texto);
        QCOMPARE(a ? a->control : QString(), control);
    }
};

QTEST_MAIN(tst_SeriesLogica)
#include "tst_seriesLogica.moc"
