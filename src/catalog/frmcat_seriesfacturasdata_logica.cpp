/*
 * Checks, loads and saves one invoice series without touching a widget. The Sentencia functions
 * only build statements; Leer and Grabar run them through the shell::Llamadas they are given.
 * Grabar goes through the early checks, then, for some series, a warning the user must accept,
 * then the remaining checks, and sends the save last, stopping at the first step that refuses.
 * Leer fills the same Valores that Grabar takes, together with display names and the correlative
 * that the caller hands back in Entorno.
 */
#include "catalog/frmcat_seriesfacturasdata_logica.h"

#include "base/decimal.h"
#include "catalog/comun.h"
#include "db/respuesta.h"
#include "shell/llamadas.h"
#include "ui/messages.h"

namespace frmCat_SeriesFacturasDataLogica {

namespace {

// Tab names carried in Aviso::pestana. Only the refusals of RevisarFinal for the printing texts
// and the Honduras dates set one; the others leave the current tab showing.
const QString kImpresion = QStringLiteral("Impresion");
const QString kFECA = QStringLiteral("F.E. C.A.");

// A number box left empty, or holding only zeros, reads 0.
qint64 entero(const QString& texto)
{
    // toLongLong gives 0 for text that is not a whole number or does not fit 64 bits, so "12a"
    // reads 0 just like an empty box. The checks use that 0 as the sign of a missing entry.
    return texto.trimmed().toLongLong();
}

bool sinDecimal(const QString& texto)
{
    // Text that cannot be read and a readable zero count the same, so "0.00" is refused just like
    // an empty box.
    const auto d = base::Decimal::leer(texto);
    return !d || d->esCero();
}

// For codes that are text: only blanks count as missing, so "0" passes here. Codes that are
// numbers, such as the format and the agency, are tested with entero instead, where "0" is
// refused.
bool sinCodigo(const QString& codigo)
{
    return codigo.trimmed().isEmpty();
}

}  // namespace

// Returns at the first entry that fails, so the order of the lines decides which message the user
// sees. With both the type and the currency empty, only the type is reported, and the currency
// comes up on the next try.
std::optional<Aviso> RevisarInicio(const Valores& v)
{
    if (v.serie.trimmed().isEmpty()) return Aviso{QStringLiteral("Ingrese una Serie"), QStringLiteral("Serie")};
    if (v.descripcion.trimmed().size() < 5)
        return Aviso{QStringLiteral("La Descripcion debe tener mas de 5 caracteres"), QStringLiteral("Descripcion")};
    if (sinCodigo(v.tipo)) return Aviso{QStringLiteral("Debe seleccionar Tipo"), QStringLiteral("Tipo")};
    if (sinCodigo(v.moneda)) return Aviso{QStringLiteral("Debe seleccionar una moneda"), QStringLiteral("IdMoneda")};
    if (entero(v.formato) == 0)
        return Aviso{QStringLiteral("Debe seleccionar un formato de impresion"), QStringLiteral("Formato")};
    if (sinDecimal(v.largo))
        return Aviso{QStringLiteral("Debe ingresar el largo de la hoja, la hoja carta es de 8.5"), QStringLiteral("Largo")};
    if (entero(v.correlativo) == 0) return Aviso{QStringLiteral("Debe ingresar un correlativo"), QStringLiteral("Correlativo")};
    if (sinCodigo(v.tipoR)) return Aviso{QStringLiteral("Debe seleccionar un tipo de venta"), QStringLiteral("TipoR")};
    if (sinCodigo(v.anula)) return Aviso{QStringLiteral("Debe seleccionar de que manera se anulara"), QStringLiteral("Anula")};
    return std::nullopt;
}

bool PreguntaSeriePedido(const Valores& v, const QString& sfUnica)
{
    // Any sfUnica that is not blank turns the question off, whatever its value. The type must be
    // exactly "T"; it is compared without trimming.
    return v.tipo == QLatin1String("T") && sfUnica.trimmed().isEmpty();
}

// Kept out of RevisarInicio because it applies only when PreguntaSeriePedido says yes; other
// series can be saved with no transaction.
std::optional<Aviso> RevisarTransaccion(const Valores& v)
{
    if (sinCodigo(v.cxcTransaccion))
        return Aviso{QStringLiteral("Debe seleccionar un tipo de transaccion de cuenta por cobrar"), QStringLiteral("CXC_Transaccion")};
    return std::nullopt;
}

std::optional<Aviso> RevisarFinal(const Valores& v)
{
    if (sinCodigo(v.checklist)) return Aviso{QStringLiteral("Seleccione si imprime checklist"), QStringLiteral("Checklist")};
    if (entero(v.agencia) == 0) return Aviso{QStringLiteral("Debe seleccionar una Agencia"), QStringLiteral("IdAgencia")};
    // The rows are tested from top to bottom, so their order is the order of refusal. `valor` is a
    // reference into v, which costs no copy and holds because the table does not outlive the call.
    const struct {
        const QString& valor;
        const char* texto;
        const char* control;
    } impresion[] = {
        {v.razonSocial, "Debe ingresar una razon social válida", "RazonSocial"},
        {v.nombreComercial, "Debe ingresar un nombre comercial válido", "NombreComercial"},
        {v.direccion, "Debe ingresar una direccion válida", "Direccion"},
        {v.departamento, "Debe ingresar un departamento válido", "Departamento"},
        {v.municipio, "Debe ingresar un municipio válido", "Municipio"},
        {v.nit, "Debe ingresar un nit válido", "Nit"},
    };
    // The messages carry accents and are UTF-8 in the source; read as Latin-1, the "á" of "válida"
    // would show as two characters. The control names are plain ASCII, so Latin-1 is enough for
    // them.
    for (const auto& c : impresion)
        if (c.valor.trimmed().isEmpty()) return Aviso{QString::fromUtf8(c.texto), QLatin1String(c.control), kImpresion};
    // A date that is not a real one never reaches the server; an empty box is simply not sent.
    if (!v.hnFechaInicial.vacia && !v.hnFechaInicial.fecha)
        return Aviso{QStringLiteral("Ingrese una fecha valida"), QStringLiteral("hnFechaInicial"), kFECA};
    if (!v.hnFechaFinal.vacia && !v.hnFechaFinal.fecha)
        return Aviso{QStringLiteral("Ingrese una fecha valida"), QStringLiteral("hnFechaFinal"), kFECA};
    return std::nullopt;
}

db::Statement SentenciaAviso(const Valores& v)
{
    return db::Statement::opcion(QStringLiteral("xopSetSeriesFacturas"), QStringLiteral("08"))
        .text(QStringLiteral("Serie"), v.serie.trimmed())
        .text(QStringLiteral("Serie_PEdido"), v.seriePedido);
}

db::Statement SentenciaGrabar(const Valores& v, bool nuevo, qint64 oCorrelativo, const QString& usuario)
{
    // One statement serves both cases: the option code and oCorrelativo are the only parts that
    // depend on `nuevo`.
    auto s = db::Statement::opcion(QStringLiteral("xopSetSeriesFacturas"), nuevo ? QStringLiteral("04") : QStringLiteral("05"));
    // The zero fallback is not reached from Grabar, since RevisarInicio has already refused a
    // length that cannot be read. It matters only to a caller that builds the statement without
    // the checks.
    const auto largo = base::Decimal::leer(v.largo).value_or(base::Decimal());
    // The number boxes pass through entero, so an optional one left empty, such as Establecimiento
    // or hnCorrelativoInicial, is sent as 0 and not as empty text.
    s.text(QStringLiteral("Serie"), v.serie.trimmed())
        .integer(QStringLiteral("Correlativo"), entero(v.correlativo))
        .integer(QStringLiteral("oCorrelativo"), nuevo ? 0 : oCorrelativo)
        .text(QStringLiteral("CXC_Transaccion"), v.cxcTransaccion)
        .text(QStringLiteral("IdMoneda"), v.moneda)
        .text(QStringLiteral("Serie_Pedido"), v.seriePedido)
        .integer(QStringLiteral("Formato"), entero(v.formato))
        .decimal(QStringLiteral("Largo"), largo)
        .text(QStringLiteral("Descripcion"), v.descripcion.trimmed())
        .text(QStringLiteral("TipoR"), v.tipoR)
        .text(QStringLiteral("Anula"), v.anula)
        .text(QStringLiteral("cCaja"), v.cuentaCaja)
        .text(QStringLiteral("cClientes"), v.cuentaClientes)
        .text(QStringLiteral("cIva"), v.cuentaIva)
        .text(QStringLiteral("cVentas"), v.cuentaVentas)
        .text(QStringLiteral("Checklist"), v.checklist)
        .text(QStringLiteral("Tipo"), v.tipo)
        .text(QStringLiteral("IdSucursalConta"), v.sucursal)
        .text(QStringLiteral("IdCentroCosto"), v.centroCosto)
        .text(QStringLiteral("IdSeccion"), v.seccion)
        .text(QStringLiteral("IdUsuario"), usuario)
        .text(QStringLiteral("RazonSocial"), v.razonSocial)
        .text(QStringLiteral("NombreComercial"), v.nombreComercial)
        .text(QStringLiteral("Direccion"), v.direccion)
        .text(QStringLiteral("DireccionRS"), v.direccionRS)
        .text(QStringLiteral("Municipio"), v.municipio)
        .text(QStringLiteral("Departamento"), v.departamento)
        .text(QStringLiteral("Nit"), v.nit)
        .text(QStringLiteral("Face"), v.face)
        .integer(QStringLiteral("IdAgencia"), entero(v.agencia))
        .integer(QStringLiteral("Establecimiento"), entero(v.establecimiento))
        .text(QStringLiteral("Exportacion"), v.exportacion ? QStringLiteral("S") : QStringLiteral("N"))
        .text(QStringLiteral("CodigoPostal"), v.codigoPostal)
        .text(QStringLiteral("Cai"), v.cai)
        .text(QStringLiteral("hnEstablecimiento"), v.hnEstablecimiento)
        .text(QStringLiteral("hnPEmision"), v.hnPEmision)
        .text(QStringLiteral("hnCodigoDoc"), v.hnCodigoDoc)
        .integer(QStringLiteral("hnCorrelativoInicial"), entero(v.hnCorrelativoInicial))
        .integer(QStringLiteral("hnCorrelativoFinal"), entero(v.hnCorrelativoFinal))
        .text(QStringLiteral("FESVTipoEstablecimiento"), v.fesvTipoEstablecimiento)
        .text(QStringLiteral("FESVCodigoEstablecimiento"), v.fesvCodigoEstablecimiento)
        .text(QStringLiteral("FESVCodigoPOS"), v.fesvCodigoPOS)
        .text(QStringLiteral("FESVZip"), v.fesvZip)
        .text(QStringLiteral("FESVTipoDTE"), v.fesvTipoDTE)
        .text(QStringLiteral("sapCuentaEfectivo"), v.sapCuentaEfectivo)
        .text(QStringLiteral("sapCuentaTarjeta"), v.sapCuentaTarjeta)
        .text(QStringLiteral("sapcc1"), v.sapcc1)
        .text(QStringLiteral("sapcc2"), v.sapcc2)
        .text(QStringLiteral("sapcc3"), v.sapcc3)
        .text(QStringLiteral("sapcc4"), v.sapcc4)
        .text(QStringLiteral("ccNC"), v.ccNC)
        .text(QStringLiteral("ccNA"), v.ccNA);
    // Added after the chain because they are conditional: without a real date the parameter is
    // left out of the statement altogether. The format is fixed with the year first, so it does
    // not follow the display order of the window.
    if (v.hnFechaInicial.fecha)
        s.text(QStringLiteral("hnFechaInicial"), v.hnFechaInicial.fecha->toString(QStringLiteral("yyyy-MM-dd")));
    if (v.hnFechaFinal.fecha)
        s.text(QStringLiteral("hnFechaFinal"), v.hnFechaFinal.fecha->toString(QStringLiteral("yyyy-MM-dd")));
    return s;
}

db::Statement SentenciaLeer(const QString& serie)
{
    return db::Statement::opcion(QStringLiteral("xopGetSeriesFacturas"), QStringLiteral("07")).text(QStringLiteral("Serie"), serie);
}

db::Statement SentenciaFormatos()
{
    // The id is cast to text because Valores keeps its codes as text. The aliases are quoted since
    // PostgreSQL folds unquoted names to lower case. LIMIT 1 keeps the subquery to a single value;
    // if sysdata is empty it yields null and the list comes back with no rows.
    return db::Statement::sql(QStringLiteral(
        "SELECT idformato::text AS \"IDFORMATO\", descripcion AS \"DESCRIPCION\" FROM formatosfacturas"
        " WHERE idcliente = (SELECT idcliente FROM sysdata LIMIT 1) ORDER BY idformato"));
}

db::Statement SentenciaMonedas()
{
    return db::Statement::sql(QStringLiteral(
        "SELECT idmoneda AS \"IDMONEDA\", descripcion AS \"DESCRIPCION\" FROM monedas ORDER BY descripcion"));
}

db::Statement SentenciaAgencias()
{
    return db::Statement::sql(QStringLiteral(
        "SELECT idagencia::text AS \"IDAGENCIA\", nombre AS \"NOMBRE\" FROM ventasagencias ORDER BY nombre"));
}

db::Statement SentenciaSeriesPedido(const QString& tipo)
{
    // The kind is bound as $1. Every type other than "M", an empty one included, gets the VTA
    // series.
    return db::Statement::sql(QStringLiteral(
                                  "SELECT serie AS \"Serie\", serie || ' - ' || descripcion AS \"Texto\" FROM series_pedidos"
                                  " WHERE tipo = $1 ORDER BY serie"))
        .bind(db::Value::text(tipo == QLatin1String("M") ? QStringLiteral("POS") : QStringLiteral("VTA")));
}

db::Statement SentenciaTransacciones(const QString& moneda, const QString& propia)
{
    // NOT EXISTS drops each code already held by a row of series_facturas, and the test on $2 lets
    // the series' own code back in. With F1 held by another series, F2 by this one and F3 free,
    // the list offers F2 and F3. The currency test applies to the own code too, so choosing
    // another currency removes it from the list.
    return db::Statement::sql(QStringLiteral(
                                  "SELECT t.codigo AS \"Codigo\", t.codigo || ' - ' || t.descripcion AS \"Texto\""
                                  " FROM sistema_xop.cxc_transacciones t"
                                  " WHERE t.tipo2 = 'F' AND t.moneda = $1 AND (t.codigo = $2 OR NOT EXISTS"
                                  " (SELECT 1 FROM series_facturas s WHERE coalesce(s.cxc_transaccion, '') = t.codigo))"
                                  " ORDER BY t.codigo"))
        .bind(db::Value::text(moneda))
        .bind(db::Value::text(propia));
}

db::Statement SentenciaNotas(const QString& tipo2)
{
    // Unlike the invoice transactions, these are not narrowed by currency or by use, so several
    // series can share one note transaction.
    return db::Statement::sql(QStringLiteral(
                                  "SELECT codigo AS \"CODIGO\", descripcion AS \"DESCRIPCION\" FROM sistema_xop.cxc_transacciones"
                                  " WHERE tipo2 = $1 ORDER BY descripcion"))
        .bind(db::Value::text(tipo2));
}

}  // namespace frmCat_SeriesFacturasDataLogica

namespace frmCat_SeriesFacturasDataLogica {

QString LeerSerieUnica(shell::Llamadas& db)
{
    return shell::LeerParametro(db, QStringLiteral("SFUnica"));
}

QString NoExiste(const QString& serie)
{
    return QStringLiteral("La serie ") + serie + QStringLiteral(" no existe");
}

// Tells three results apart: the query failed (`leida` false), it ran but found nothing (`leida`
// true, no `registro`), or it found the record. Callers must test `leida` before taking an empty
// `registro` to mean that the series does not exist.
Lectura Leer(shell::Llamadas& db, const QString& serie)
{
    Lectura l;
    db::RecordSet rs;
    if (!db.consultar(SentenciaLeer(serie), rs)) return l;
    // Set before the eof test so that a series that is not there still counts as a read that
    // worked.
    l.leida = true;
    if (rs.eof()) return l;
    auto t = [&rs](const char* c) { return rs.text(QLatin1String(c)); };
    Registro r;
    // v is a reference into r, so filling it fills the record, and it must not be used once r is
    // moved out at the end.
    Valores& v = r.v;
    v.serie = t("Serie");
    v.descripcion = t("Descripcion");
    v.correlativo = t("Correlativo");
    // The correlative is taken twice: as text for the box above, and here as the number that later
    // goes back as oCorrelativo.
    r.correlativo = rs.field(QStringLiteral("Correlativo")).toInt();
    v.largo = rs.field(QStringLiteral("Largo")).toDecimal().texto();
    v.tipo = t("Tipo");
    r.dTipo = t("DTipo");
    // The read and the save name some things differently: Moneda, IdSucursal and IdCuentaCaja here
    // are IdMoneda, IdSucursalConta and cCaja in SentenciaGrabar. A change to one side does not
    // carry over to the other.
    v.moneda = t("Moneda");
    r.dMoneda = t("DMoneda");
    v.formato = t("Formato");
    r.dFormato = t("DFormato");
    v.tipoR = t("TipoR");
    r.dTipoR = t("DTipoR");
    v.anula = t("Anula");
    r.dAnula = t("DAnula");
    v.checklist = t("Checklist");
    v.agencia = t("IdAgencia");
    r.dAgencia = t("Agencia");
    v.ccNC = t("ccNC");
    r.dNC = t("trNC");
    v.ccNA = t("ccNA");
    r.dNA = t("trNA");
    v.cuentaCaja = t("IdCuentaCaja");
    v.cuentaClientes = t("IdCuentaClientes");
    v.cuentaIva = t("IdCuentaIva");
    v.cuentaVentas = t("IdCuentaVentas");
    v.sucursal = t("IdSucursal");
    r.dSucursal = t("Sucursal");
    v.centroCosto = t("IdCentroCosto");
    r.dCentro = t("CentroCosto");
    v.seccion = t("IdSeccion");
    r.dSeccion = t("Seccion");
    v.face = t("FACE");
    v.establecimiento = t("Establecimiento");
    v.exportacion = t("Exportacion") == QLatin1String("S");
    v.razonSocial = t("RazonSocial");
    v.nombreComercial = t("NombreComercial");
    v.direccion = t("Direccion");
    v.direccionRS = t("DireccionRS");
    v.municipio = t("Municipio");
    v.departamento = t("Departamento");
    v.nit = t("Nit");
    v.codigoPostal = t("CodigoPostal");
    v.cai = t("CAI");
    v.hnEstablecimiento = t("hnEstablecimiento");
    v.hnPEmision = t("hnPEmision");
    v.hnCodigoDoc = t("hnCodigoDoc");
    v.hnCorrelativoInicial = t("hnCorrelativoInicial");
    v.hnCorrelativoFinal = t("hnCorrelativoFinal");
    // The dates go to the Registro, not to v, whose two Fecha stay empty. A Valores taken straight
    // from here and saved would send no dates; they have to be read from the date boxes first.
    r.hnFechaInicial = rs.field(QStringLiteral("hnFechaInicial")).toDate();
    r.hnFechaFinal = rs.field(QStringLiteral("hnFechaFinal")).toDate();
    v.fesvTipoEstablecimiento = t("IdTipoE");
    r.dTipoE = t("TipoEstablecimiento");
    v.fesvCodigoEstablecimiento = t("FESVCodigoEstablecimiento");
    v.fesvCodigoPOS = t("FESVCodigoPOS");
    v.fesvZip = t("FESVZip");
    v.fesvTipoDTE = t("FESVTipoDTE");
    r.dTipoDTE = t("TipoDTE");
    v.sapCuentaEfectivo = t("sapCuentaEfectivo");
    v.sapCuentaTarjeta = t("sapCuentaTarjeta");
    v.sapcc1 = t("sapcc1");
    v.sapcc2 = t("sapcc2");
    v.sapcc3 = t("sapcc3");
    v.sapcc4 = t("sapcc4");
    v.seriePedido = t("Serie_Pedido");
    r.dSeriePedido = t("DSerie_Pedido");
    v.cxcTransaccion = t("Cxc_Transaccion");
    r.dTransaccion = t("DCCTran");
    // Only an exact "N" locks the fields; any other text, an empty one included, leaves them open.
    r.modifica = t("Modifica1") != QLatin1String("N");
    r.auditoria = catalog::LeerAuditoria(rs);
    l.registro = std::move(r);
    return l;
}

Guardado Grabar(shell::Llamadas& db, const Valores& v, const Entorno& e)
{
    // A refusal returns at once with its Aviso, before anything is sent to the server.
    if (auto a = RevisarInicio(v)) return {false, std::move(a)};
    if (PreguntaSeriePedido(v, e.sfUnica)) {
        if (auto a = RevisarTransaccion(v)) return {false, std::move(a)};
        db::RecordSet rs;
        // An empty Guardado means not saved and no entry to point at. The same result stands for a
        // failed query here and for a No to the question below.
        if (!db.consultar(SentenciaAviso(v), rs)) return {};
        // Each save asks again, and its own answer decides it: No saves nothing.
        const QString aviso = db::leerRespuesta(rs).texto;
        // With no warning text the test stops at isEmpty and no question appears.
        if (!aviso.isEmpty() && !Funciones::Preguntar(aviso, QStringLiteral("Desea continuar?"))) return {};
    }
    // These checks come after the question, so a Yes can still end in a refusal here; the next try
    // then asks again.
    if (auto a = RevisarFinal(v)) return {false, std::move(a)};
    // When the save itself fails, `grabado` is false and `aviso` is empty, so the caller must not
    // take a missing `aviso` for success.
    return {db.grabar(SentenciaGrabar(v, e.nuevo, e.oCorrelativo, e.usuario)), std::nullopt};
}

}  // namespace frmCat_SeriesFacturasDataLogica
