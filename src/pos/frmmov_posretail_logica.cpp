/*
 * Runs the retail counter's conversation with the database: it builds each statement, sends it
 * through shell::Llamadas, shows refusals to the user and returns plain results for the form to
 * apply. PrepararVenta obtains the series, number and lock code, RegistrarVenta records the sale,
 * and the line, payment and closing calls then work on it with that same lock code. The first half
 * holds small rules and statement builders that touch no database; the second half holds the
 * operations that use them. No sale is remembered here, so the caller must pass current values on
 * every call.
 */
#include "pos/frmmov_posretail_logica.h"

#include "base/texto.h"
#include "db/respuesta.h"
#include "print/format.h"
#include "shell/llamadas.h"
#include "ui/consulta.h"
#include "ui/messages.h"

#include <QCoreApplication>
#include <stdexcept>

namespace frmMov_POSRetailLogica {

using base::Decimal;

Pago PagoTarjeta()
{
    return {QStringLiteral("6"), kTarjeta, kColorTarjeta};
}

// Toggles between two types: "1" gives "6", and "6" gives "1". Any other tag, an empty one
// included, also ends in cash.
Pago SiguientePago(const QString& tagActual)
{
    if (tagActual == QLatin1String("1")) return PagoTarjeta();
    return {QStringLiteral("1"), kEfectivo, kColorEfectivo};
}

// Texts of six characters or fewer are rejected before parsing. Only std::invalid_argument is
// turned into an empty result; another exception would pass through.
std::optional<CodigoBarra> LeerCodigoBarra(const QString& texto)
{
    if (texto.size() <= 6) return std::nullopt;
    try {
        return CodigoBarra{Funciones::ParteCodigoBarra(texto, 1), Funciones::ParteCodigoBarra(texto, 2)};
    } catch (const std::invalid_argument&) {
        // 7 characters leave no presentation digits; letters have no number: neither reaches the server.
        return std::nullopt;
    }
}

// The limit counts as reached when the sale already holds that many lines: with a limit of 10, "9"
// still admits one more and "10" does not.
bool LimiteAlcanzado(const QString& lineas, int limite)
{
    return Funciones::ANumero(lineas) >= limite;
}

// A cancelled or unacceptable answer falls back to one unit instead of stopping the entry.
QString CantidadPedida(const std::optional<QString>& respuesta)
{
    const std::optional<QString> n = ui::numeroAceptable(respuesta);
    return n ? *n : QStringLiteral("1");
}

// Nothing is returned when there is nothing to change: the prompt was cancelled, the answer is
// zero, or it equals the present quantity. The comparison is between decimals, not texts. With "3"
// on the line, "3" gives nothing and "5" gives 5.
std::optional<Decimal> NuevaCantidad(const std::optional<QString>& respuesta, const QString& actual)
{
    const Decimal nueva = respuesta ? Funciones::ADecimal(*respuesta) : Decimal(0);
    if (nueva.esCero() || nueva == Funciones::ADecimal(actual)) return std::nullopt;
    return nueva;
}

// "S" needs both a credit sale and a customer who is not a perceptor; the other three combinations
// give "N".
QString Percibir(bool credito, bool perceptor)
{
    return credito && !perceptor ? QStringLiteral("S") : QStringLiteral("N");
}

// Both a missing row and a filled Error column end as error, with the sale fields left at their
// defaults. A caller therefore has one thing to test before using the series or lock code.
Terminal LeerTerminal(db::RecordSet& rs)
{
    Terminal t;
    if (rs.eof()) {
        t.error = QStringLiteral("EL EQUIPO NO ESTA DEFINIDO COMO PUNTO DE VENTA");
        return t;
    }
    t.error = rs.text(QStringLiteral("Error"));
    if (!t.error.isEmpty()) return t;
    t.serie = rs.text(QStringLiteral("Serie"));
    t.numero = int(rs.field(QStringLiteral("CORRELATIVO")).toInt());
    t.lineas = int(rs.field(QStringLiteral("LINEAS")).toInt());
    t.idCaja = int(rs.field(QStringLiteral("IdCaja")).toInt());
    t.lockCode = rs.text(QStringLiteral("LockCode"));
    return t;
}

// Takes the prices, currencies and rates of the barcode lookup from the current row, so that
// GrabarBarra can send the same values back with the line.
Articulo LeerArticulo(db::RecordSet& rs)
{
    Articulo a;
    a.idArticulo = rs.text(QStringLiteral("IdArticulo"));
    a.idBodega = rs.text(QStringLiteral("IdBodega"));
    a.precioS = rs.field(QStringLiteral("PrecioS")).toDecimal();
    a.precioF = rs.field(QStringLiteral("PrecioF")).toDecimal();
    a.monedaV = rs.text(QStringLiteral("MonedaV"));
    a.monedaP = rs.text(QStringLiteral("MonedaP"));
    a.tasaT = rs.field(QStringLiteral("TasaT")).toDecimal();
    a.tasaG = rs.field(QStringLiteral("TasaG")).toDecimal();
    return a;
}

db::Statement DocumentosReceptor()
{
    return db::Statement::opcion(QStringLiteral("xopGetFEReceptorDocumentos"), 1);
}

db::Statement Vendedor(const QString& usuario)
{
    return db::Statement::opcion(QStringLiteral("xopGetUsuarios"), QStringLiteral("F")).text(QStringLiteral("IDUSUARIO"), usuario);
}

// Looks the workstation up by its name; the row is read by the overload that takes a RecordSet.
db::Statement LeerTerminal(const QString& equipo)
{
    return db::Statement::opcion(QStringLiteral("xopGetVentasPOS"), QStringLiteral("08")).text(QStringLiteral("IdEquipo"), equipo);
}

// The payment type is a tag kept as text and is converted to a number here, as in CambiarPago.
db::Statement Registrar(const QString& serie, const QString& usuario, int numero, const QString& vendedor,
                        const QString& lockCode, const QString& tipoPago)
{
    return db::Statement::opcion(QStringLiteral("xopSetPedidosPos"), QStringLiteral("A"))
        .text(QStringLiteral("SERIE"), serie.trimmed())
        .text(QStringLiteral("USUARIO"), usuario)
        .integer(QStringLiteral("NUMERO"), numero)
        .text(QStringLiteral("IDVENDEDOR"), vendedor)
        .text(QStringLiteral("lockCode"), lockCode)
        .integer(QStringLiteral("IDTIPOPAGO"), qint64(Funciones::ANumero(tipoPago)));
}

// Reading needs no lock code; the statements that change lines do.
db::Statement Lineas(const QString& serie, int numero)
{
    return db::Statement::opcion(QStringLiteral("xopGetPedidosPos"), QStringLiteral("D"))
        .text(QStringLiteral("SERIE"), serie)
        .integer(QStringLiteral("NUMERO"), numero);
}

db::Statement Barra(const CodigoBarra& c, const QString& serie)
{
    return db::Statement::opcion(QStringLiteral("xopGetBarras"), QStringLiteral("06"))
        .integer(QStringLiteral("IdPresentacion"), c.idPresentacion)
        .integer(QStringLiteral("IdLote"), c.idLote)
        .text(QStringLiteral("pSerie"), serie);
}

// Combines the two ids of the scanned code with the article data from the lookup; the price type
// and price list are fixed for scanned lines. The quantity arrives as typed text and becomes a
// decimal only here.
db::Statement GrabarBarra(const QString& serie, int numero, const CodigoBarra& c, const Articulo& a, const QString& cantidad,
                          const QString& usuario, const QString& lockCode)
{
    return db::Statement::opcion(QStringLiteral("xopSetPedidos"), QStringLiteral("C"))
        .text(QStringLiteral("SERIE"), serie)
        .integer(QStringLiteral("NUMERO"), numero)
        .text(QStringLiteral("IDARTICULO"), a.idArticulo)
        .integer(QStringLiteral("IDPRESENTACION"), c.idPresentacion)
        .integer(QStringLiteral("IDLOTE"), c.idLote)
        .text(QStringLiteral("IDBODEGA"), a.idBodega)
        .text(QStringLiteral("IDTIPOPRECIO"), QStringLiteral("I"))
        .integer(QStringLiteral("IDLISTAPRECIOS"), 0)
        .decimal(QStringLiteral("CANTIDAD"), Funciones::ADecimal(cantidad))
        .decimal(QStringLiteral("PRECIO_SISTEMA"), a.precioS)
        .decimal(QStringLiteral("PRECIO_FINAL"), a.precioF)
        .text(QStringLiteral("MONEDA_V"), a.monedaV)
        .text(QStringLiteral("MONEDA_P"), a.monedaP)
        .decimal(QStringLiteral("TASA_T"), a.tasaT)
        .decimal(QStringLiteral("TASA_G"), a.tasaG)
        .text(QStringLiteral("Usuario"), usuario)
        .text(QStringLiteral("lockCode"), lockCode);
}

// The line is identified by its IDTABLA value from LeerLineas, so series and number are not
// needed; the lock code still is.
db::Statement CambiarCantidad(qint64 idTabla, const Decimal& cantidad, const QString& lockCode)
{
    return db::Statement::opcion(QStringLiteral("xopSetPedidosPos"), QStringLiteral("E"))
        .integer(QStringLiteral("IdTabla"), idTabla)
        .decimal(QStringLiteral("NCantidad"), cantidad)
        .text(QStringLiteral("lockCode"), lockCode);
}

// Uses xopSetPedidos, where "D" deletes a line. The same letter in xopSetPedidosPos changes the
// payment type, so procedure and option must be changed together.
db::Statement BorrarLinea(const QString& lockCode, qint64 idTabla)
{
    return db::Statement::opcion(QStringLiteral("xopSetPedidos"), QStringLiteral("D"))
        .text(QStringLiteral("lockCode"), lockCode)
        .integer(QStringLiteral("IDTABLA"), idTabla);
}

db::Statement CambiarPago(const QString& lockCode, const QString& tipoPago, const QString& serie, int numero)
{
    return db::Statement::opcion(QStringLiteral("xopSetPedidosPos"), QStringLiteral("D"))
        .text(QStringLiteral("lockCode"), lockCode)
        .integer(QStringLiteral("IdTipoPago"), qint64(Funciones::ANumero(tipoPago)))
        .text(QStringLiteral("Serie"), serie)
        .integer(QStringLiteral("Numero"), numero);
}

db::Statement Percepcion(const QString& serie, int numero, const QString& percibir)
{
    return db::Statement::opcion(QStringLiteral("xopGetPercepcion"), 1)
        .text(QStringLiteral("Serie"), serie)
        .integer(QStringLiteral("Numero"), numero)
        .text(QStringLiteral("Percibir"), percibir);
}

db::Statement NuevoCliente()
{
    return db::Statement::opcion(QStringLiteral("xopGetClientes"), QStringLiteral("G"));
}

db::Statement RevisarVendedor(const QString& idVendedor)
{
    return db::Statement::opcion(QStringLiteral("xopGetVendedores"), QStringLiteral("D")).text(QStringLiteral("IDVENDEDOR"), idVendedor);
}

// Gives up a sale that the counter leaves, as SoltarVenta does; closing with an invoice or for
// pick-up goes through CerrarPedido instead.
db::Statement Cerrar(const QString& serie, int numero, const QString& lockCode)
{
    return db::Statement::opcion(QStringLiteral("xopSetPedidos"), QStringLiteral("M"))
        .text(QStringLiteral("SERIE"), serie.trimmed())
        .integer(QStringLiteral("NUMERO"), numero)
        .text(QStringLiteral("lockCode"), lockCode);
}

}  // namespace frmMov_POSRetailLogica

namespace frmMov_POSRetailLogica {

namespace {

// Also used to round amounts in LeerPercepcion, so changing the decimals here changes the computed
// total as well as its look.
const QString kFormatoMonto = QStringLiteral("##,##0.00");

// A procedure's Error column as text: "" when it answered no row.
QString error(const db::RecordSet& rs)
{
    return db::leerRespuesta(rs).texto;
}

}  // namespace

// Takes the time from the database server, so the clock of the workstation does not affect the
// date of the sale.
db::Statement Reloj()
{
    return db::Statement::sql(QStringLiteral("SELECT localtimestamp AS \"FECHA\""));
}

// Only an exact "S" turns a setting on; an empty or different value leaves it off.
frmMov_POSRetailCierre::Ajustes LeerAjustes(shell::Llamadas& db)
{
    frmMov_POSRetailCierre::Ajustes a;
    a.ccf = shell::LeerParametro(db, QStringLiteral("CCF")) == QLatin1String("S");
    a.feDocumentos = shell::LeerParametro(db, QStringLiteral("FEDocumentos")) == QLatin1String("S");
    a.fel = shell::LeerParametro(db, QStringLiteral("FEL")) == QLatin1String("S");
    return a;
}

// Each step fills its own part of the result, and a failure in the clock, documents or seller does
// not stop the rest. The terminal is assigned only when accepted, so the caller must check it
// before registering a sale.
NuevaVenta PrepararVenta(shell::Llamadas& db, const QString& usuario, const QString& equipo)
{
    NuevaVenta v;
    // A failed query or an empty answer gives an invalid QDateTime, which callers have to allow
    // for.
    const auto reloj = [&db] {
        db::RecordSet rs;
        if (!db.consultar(Reloj(), rs) || rs.eof()) return QDateTime();
        return rs.field(QStringLiteral("FECHA")).toDateTime();
    };
    // The clock is asked twice, so date and time come from two separate moments and can differ
    // slightly.
    v.fecha = reloj();
    v.hora = reloj();

    db::RecordSet d;
    if (db.consultar(DocumentosReceptor(), d)) {
        try {
            for (; !d.eof(); d.next())
                v.documentos.push_back({d.text(QStringLiteral("FEIdTipoDocumento")), d.text(QStringLiteral("FETipoDocumento"))});
        } catch (const db::Error& e) {
            // The rows read so far stay, as a data combo keeps them.
            Funciones::MostrarError(e.message());
        }
    }

    // A user without a seller row is no error here; the seller stays unset.
    db::RecordSet s;
    if (db.consultar(Vendedor(usuario), s) && !s.eof())
        v.vendedor = Opcion{s.text(QStringLiteral("IDVENDEDOR")), s.text(QStringLiteral("VENDEDOR"))};

    db::RecordSet t;
    if (!db.consultar(LeerTerminal(equipo), t)) return v;
    Terminal terminal = LeerTerminal(t);
    if (!terminal.error.isEmpty()) {
        Funciones::MostrarError(terminal.error);
        return v;
    }
    v.terminal = terminal;
    return v;
}

// Expects the series, number and lock code that PrepararVenta returned, because later line changes
// present the same lock code.
void RegistrarVenta(shell::Llamadas& db, const Venta& v, const QString& usuario, const QString& idVendedor)
{
    db.ejecutar(Registrar(v.serie, usuario, v.numero, idVendedor, v.lockCode, v.tipoPago));
}

// No value means that the query failed, while an empty vector is a sale without lines; callers
// should not treat them alike. A db::Error raised while reading rows is not caught here, unlike in
// the document list of PrepararVenta.
std::optional<std::vector<Linea>> LeerLineas(shell::Llamadas& db, const QString& serie, int numero)
{
    db::RecordSet rs;
    if (!db.consultar(Lineas(serie, numero), rs)) return std::nullopt;
    std::vector<Linea> out;
    for (; !rs.eof(); rs.next())
        out.push_back({rs.field(QStringLiteral("IDTABLA")).toInt(), rs.text(QStringLiteral("IDARTICULO")), rs.text(QStringLiteral("ARTICULO")),
                       rs.text(QStringLiteral("PRESENTACION")), rs.field(QStringLiteral("CANTIDAD")).toDecimal(),
                       rs.field(QStringLiteral("PRECIO_FINAL")).toDecimal(), rs.field(QStringLiteral("TOTAL")).toDecimal()});
    return out;
}

// lineas counts rows and items adds quantities. Two lines with quantities 2 and 1.5 and totals
// 20.00 and 7.50 give 2 lines, 3.5 items and 27.50. An empty list gives zeros.
Totales Sumar(const std::vector<Linea>& lineas)
{
    Totales t{Decimal(0), Decimal(0), Decimal(0)};
    for (const Linea& l : lineas) {
        t.lineas += Decimal(1);
        t.items += l.cantidad;
        t.total += l.total;
    }
    return t;
}

// The server computes the three parts, and the total is added up here. It returns nothing when the
// query fails or answers no row.
std::optional<Montos> LeerPercepcion(shell::Llamadas& db, const QString& serie, int numero, bool credito, bool perceptor)
{
    db::RecordSet rs;
    if (!db.consultar(Percepcion(serie, numero, Percibir(credito, perceptor)), rs) || rs.eof()) return std::nullopt;
    Montos m;
    m.percepcion = rs.field(QStringLiteral("Percepcion")).toDecimal();
    m.subTotal = rs.field(QStringLiteral("SubTotal")).toDecimal();
    m.iva = rs.field(QStringLiteral("IVA")).toDecimal();
    // Each part is rounded as displayed before adding, so the total matches the figures on screen.
    // With 10.004 and 1.204 and no perception, 10.00 + 1.20 gives 11.20, while the unrounded sum
    // 11.208 would show as 11.21. The format groups thousands, so ADecimal has to read that
    // grouping back.
    const auto mostrado = [](const Decimal& d) { return Funciones::ADecimal(print::format(d, kFormatoMonto)); };
    m.total = mostrado(m.subTotal) + mostrado(m.iva) + mostrado(m.percepcion);
    return m;
}

// True means stop: the limit is reached and the user has already been told.
bool RevisarLimite(const QString& lineas, int limite)
{
    if (!LimiteAlcanzado(lineas, limite)) return false;
    Funciones::Mensaje(kLimiteLineas, kTituloError, ui::Icon::Information);
    return true;
}

// Handles one scan from text to stored line. The code is parsed and the line limit checked before
// any query, so an unreadable code or a full sale costs no server call. The flags in the result
// tell the form what to do next; an early return with none set asks for no clearing and no reload.
ResultadoBarra LeerBarra(shell::Llamadas& db, const Escaneo& e, const Venta& v, const QString& usuario)
{
    const std::optional<CodigoBarra> codigo = LeerCodigoBarra(e.texto);
    if (!codigo) {
        Funciones::MostrarError(kBarraInvalida);
        return {.limpiar = true};
    }
    if (RevisarLimite(e.lineas, e.limite)) return {};
    db::RecordSet rs;
    if (!db.consultar(Barra(*codigo, v.serie), rs)) return {};
    if (const QString no = error(rs); !no.isEmpty()) {
        Funciones::MostrarError(no);
        return {};
    }
    const Articulo articulo = LeerArticulo(rs);
    // Once the article is found, clearing and the return to quantity one are requested whether or
    // not the line is stored. Only a stored line sets recargar.
    ResultadoBarra r{.limpiar = true, .cantidadUno = true};
    db::RecordSet g;
    if (db.consultar(GrabarBarra(v.serie, v.numero, *codigo, articulo, e.cantidad, usuario, v.lockCode), g)) {
        // xopSetPedidos 'C' answers ERROR 1 when the line is stored; 0 (or nothing) refuses with ERRDESC.
        const db::Respuesta resp = db::leerRespuesta(g);
        // The sense is the reverse of the lookup above, where any Error text is a refusal. Testing
        // this answer with error() would misread the stored line as a failure.
        if (!resp.presente || resp.codigo == 0)
            Funciones::Mensaje(resp.descripcion, kTituloError, ui::Icon::Information);
        else
            r.recargar = true;
    }
    return r;
}

// True means the server accepted the change and the lines need reading again. Cancelling the
// prompt ends in the same message as typing zero or the same quantity, because NuevaCantidad
// returns nothing in all three cases.
bool ModificarCantidad(shell::Llamadas& db, qint64 idTabla, const QString& actual, const QString& lockCode)
{
    const auto respuesta = Funciones::PedirTexto(QStringLiteral("Cantidad"), QStringLiteral("Ingrese Cantidad"), actual);
    const std::optional<Decimal> nueva = NuevaCantidad(respuesta, actual);
    if (!nueva) {
        Funciones::MostrarError(kCantidadIgual);
        return false;
    }
    db::RecordSet rs;
    if (!db.consultar(CambiarCantidad(idTabla, *nueva, lockCode), rs)) return false;
    if (const QString no = error(rs); !no.isEmpty()) {
        Funciones::MostrarError(no);
        return false;
    }
    return true;
}

// Separates three outcomes: a query that failed changes nothing, an accepted deletion asks for a
// reload, and a refusal from the server is shown and answered with Cerrar.
Borrado QuitarLinea(shell::Llamadas& db, qint64 idTabla, const QString& lockCode)
{
    db::RecordSet rs;
    if (!db.consultar(BorrarLinea(lockCode, idTabla), rs)) return Borrado::Nada;
    const QString no = error(rs);
    if (no.isEmpty()) return Borrado::Recargar;
    Funciones::MostrarError(no);
    return Borrado::Cerrar;
}

// v must already carry the new payment type, since its tipoPago is what gets sent.
void CambiarFormaPago(shell::Llamadas& db, const Venta& v)
{
    db.ejecutar(CambiarPago(v.lockCode, v.tipoPago, v.serie, v.numero));
}

// A failed query and an unknown seller both return nothing, but only the unknown seller produces a
// message here.
std::optional<QString> NombreVendedor(shell::Llamadas& db, const QString& idVendedor)
{
    db::RecordSet rs;
    if (!db.consultar(RevisarVendedor(idVendedor), rs)) return std::nullopt;
    if (rs.eof()) {
        Funciones::Mensaje(kVendedorInvalido, kTituloError, ui::Icon::Information);
        return std::nullopt;
    }
    return rs.text(QStringLiteral("NOMBRE"));
}

std::optional<QString> CodigoClienteNuevo(shell::Llamadas& db)
{
    db::RecordSet rs;
    if (!db.consultar(NuevoCliente(), rs) || rs.eof()) return std::nullopt;
    return rs.text(QStringLiteral("CORRELATIVO"));
}

// An empty series means no terminal sale was obtained, as after a refusal in LeerTerminal, so
// there is nothing to release on the server.
void SoltarVenta(shell::Llamadas& db, const Venta& v)
{
    if (!v.serie.isEmpty()) db.ejecutar(Cerrar(v.serie, v.numero, v.lockCode));
}

// The local checks run first, so a customer that fails them is never sent. Only such a failure
// names a field for the cursor; a failed query or a server refusal returns neither hecho nor
// campo.
Guardado GuardarCliente(shell::Llamadas& db, const frmMov_POSRetailCierre::Cliente& c, const frmMov_POSRetailCierre::Ajustes& a)
{
    using namespace frmMov_POSRetailCierre;
    if (const std::optional<Falla> falla = RevisarCliente(c, a)) {
        if (falla->tituloError)
            Funciones::Mensaje(falla->mensaje, kTituloError, ui::Icon::Information);
        else
            Funciones::MostrarError(falla->mensaje);
        return {.campo = falla->campo};
    }
    db::RecordSet rs;
    if (!db.consultar(frmMov_POSRetailCierre::GrabarCliente(c), rs)) return {};
    if (const QString no = error(rs); !no.isEmpty()) {
        Funciones::MostrarError(no);
        return {};
    }
    return {.hecho = true};
}

// The checks run from the terminal to the lines to the cash desk, and each one that fails stops
// the close before the order is touched. The terminal comes first, so its refusal is shown even
// when the sale has no lines. The cash desk is asked only when revisarCaja is set.
FinCierre CerrarVenta(shell::Llamadas& db, const frmMov_POSRetailCierre::Cierre& c, bool sinLineas, bool revisarCaja, int idCaja)
{
    using namespace frmMov_POSRetailCierre;
    db::RecordSet t;
    if (!db.consultar(RevisarTerminal(), t)) return FinCierre::Detenido;
    if (const QString no = error(t); !no.isEmpty()) {
        Funciones::MostrarError(no);
        return FinCierre::Detenido;
    }
    if (sinLineas) {
        Funciones::Mensaje(kSinArticulos, kTituloError, ui::Icon::Information);
        return FinCierre::Detenido;
    }
    if (revisarCaja) {
        db::RecordSet k;
        if (!db.consultar(RevisarCaja(idCaja), k)) return FinCierre::Detenido;
        if (const QString no = error(k); !no.isEmpty()) {
            Funciones::MostrarError(no);
            return FinCierre::Detenido;
        }
    }
    db::RecordSet rs;
    if (!db.consultar(CerrarPedido(c), rs)) return FinCierre::Detenido;
    // error() also gives an empty text when no row came back, and LeerCierre takes an empty text
    // as closed.
    const QString respuesta = error(rs);
    switch (LeerCierre(respuesta)) {
    case Resultado::Cerrado:
        return FinCierre::Cerrado;
    // The order is not closed in this case: it waits for price approval and has to be loaded again
    // afterwards, so it gets its own result instead of Detenido.
    case Resultado::Autorizacion:
        Funciones::Mensaje(kAutorizacion, QCoreApplication::applicationName(), ui::Icon::Information);
        return FinCierre::Autorizacion;
    case Resultado::Rechazo:
        Funciones::MostrarError(respuesta);
        return FinCierre::Detenido;
    }
    // Each enumerator returns inside the switch; this covers a value outside them.
    return FinCierre::Detenido;
}

// The statement builder has the same name in the other namespace, so the call is qualified. As in
// LeerLineas, no value is a failed query and an empty vector means no held orders.
std::optional<std::vector<PedidoAbierto>> PedidosAbiertos(shell::Llamadas& db, const QString& serie)
{
    db::RecordSet rs;
    if (!db.consultar(frmMov_POSRetailCierre::PedidosAbiertos(serie), rs)) return std::nullopt;
    std::vector<PedidoAbierto> out;
    for (; !rs.eof(); rs.next())
        out.push_back({rs.text(QStringLiteral("Serie")), int(rs.field(QStringLiteral("Numero")).toInt()), rs.text(QStringLiteral("tNombre")),
                       rs.text(QStringLiteral("Estado"))});
    return out;
}

// Reads another order's lines for viewing only; it sends no lock code and takes nothing over.
std::optional<std::vector<LineaAbierta>> LineasAbiertas(shell::Llamadas& db, const QString& serie, int numero)
{
    db::RecordSet rs;
    if (!db.consultar(frmMov_POSRetailCierre::LineasPedido(serie, numero), rs)) return std::nullopt;
    std::vector<LineaAbierta> out;
    for (; !rs.eof(); rs.next())
        out.push_back({rs.text(QStringLiteral("IdPresentacion")), rs.text(QStringLiteral("IdArticulo")), rs.text(QStringLiteral("Descripcion")),
                       rs.text(QStringLiteral("Presentacion")), rs.field(QStringLiteral("Cantidad")).toDecimal()});
    return out;
}

// Returns a value only when the order was really taken, so the caller can keep its present sale
// and lock code otherwise. On success it must switch to the lockCode in the result.
std::optional<frmMov_POSRetailCierre::Tomado> Tomar(shell::Llamadas& db, const QString& lockCode, const QString& serie, int numero)
{
    db::RecordSet rs;
    if (!db.consultar(frmMov_POSRetailCierre::TomarPedido(lockCode, serie, numero), rs)) return std::nullopt;
    frmMov_POSRetailCierre::Tomado t = frmMov_POSRetailCierre::LeerToma(rs);
    // The refusal is shown here, so the caller needs no message of its own for it.
    if (!t.error.isEmpty()) {
        Funciones::Mensaje(t.error, kTituloError, ui::Icon::Critical);
        return std::nullopt;
    }
    return t;
}

}  // namespace frmMov_POSRetailLogica
