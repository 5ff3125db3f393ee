/*
 * Builds the statements of the order list and the series choice, turns their answers into plain
 * structs and runs the actions that need several steps. The builders and the state tests touch
 * neither database nor screen, while the functions taking shell::Llamadas run the statements and
 * show refusals. Their return values keep a failed read apart from an empty result or a refusal,
 * so the caller can decide whether to read the list again.
 */
#include "orders/frmmov_pedidoscon_logica.h"

#include "db/respuesta.h"
#include "print/format.h"
#include "shell/llamadas.h"
#include "ui/messages.h"

namespace frmMov_PedidosConLogica {

db::Statement Listar(const QString& tag, const QString& usuario, const QString& consulta)
{
    return db::Statement::opcion(QStringLiteral("xopGetPedidos"), tag.isEmpty() ? QStringLiteral("B") : QStringLiteral("17"))
        .text(QStringLiteral("USUARIO"), usuario)
        .text(QStringLiteral("CONSULTA"), consulta);
}

// Reads from the set's current position to its end, leaving it used up. An empty set gives an
// empty vector.
std::vector<Pedido> Filas(db::RecordSet& rs)
{
    std::vector<Pedido> filas;
    const QString dia = QStringLiteral("dd-MMM-yyyy");
    for (; !rs.eof(); rs.next()) {
        Pedido p;
        p.serie = rs.text(QStringLiteral("SERIE"));
        p.numero = int(rs.field(QStringLiteral("NUMERO")).toInt());
        p.fecha = print::format(rs.field(QStringLiteral("FECHA")).toDate(), dia);
        p.cliente = rs.text(QStringLiteral("CLIENTE"));
        p.vendedor = rs.text(QStringLiteral("VENDEDOR"));
        p.estado = rs.text(QStringLiteral("ESTADO"));
        const db::Field vence = rs.field(QStringLiteral("Vence_Fecha"));
        // An order without a reservation has a null expiry, which must be caught before the value
        // is formatted as a date.
        p.reserva = vence.isNull() ? QStringLiteral("N/A") : print::format(vence.toDate(), dia);
        p.iva = rs.field(QStringLiteral("IVA")).toDecimal().conMiles(2);
        filas.push_back(std::move(p));
    }
    return filas;
}

db::Statement Modificable(const QString& serie, int numero)
{
    return db::Statement::opcion(QStringLiteral("xopGetPedidos"), QStringLiteral("11"))
        .text(QStringLiteral("Serie"), serie)
        .integer(QStringLiteral("Numero"), numero);
}

db::Statement Eliminar(const QString& serie, int numero, const QString& usuario)
{
    return db::Statement::opcion(QStringLiteral("xopSetPedidos"), QStringLiteral("O"))
        .integer(QStringLiteral("NUMERO"), numero)
        .text(QStringLiteral("SERIE"), serie)
        .text(QStringLiteral("USUARIO"), usuario);
}

bool PideConfirmacion(const QString& estado) { return estado != QLatin1String("P"); }

namespace {

// Any answer other than Yes counts as a no.
bool preguntar(const QString& texto)
{
    return ui::messages().box(QStringLiteral("ERROR"), texto, ui::Icon::Information, ui::Buttons::YesNo) == ui::Answer::Yes;
}

}  // namespace

// For state "P" the first half is already true, so no box opens; for any other state the user's
// answer decides.
bool ConfirmarModificacion(const QString& estado) { return !PideConfirmacion(estado) || preguntar(kConfirmarModificacion); }

bool ConfirmarEliminacion() { return preguntar(kConfirmarEliminacion); }

bool CheckListPermitido(const QString& estado) { return estado == QLatin1String("A"); }

bool MuestraCargaMasiva(const QString& tag, bool existeParametro) { return tag.isEmpty() && existeParametro; }

bool PreFacturable(const QString& estado) { return estado == QLatin1String("P"); }

// The comparison is exact, so "GT" does not match. With "gt", installation 3 is checked and
// installation 4 is not.
bool ValidaNit(const QString& agencia, int instalacion)
{
    return agencia == QLatin1String("gt") && (instalacion == 1 || instalacion == 2 || instalacion == 3 || instalacion == 5);
}

db::Statement LeerNit(const QString& serie, int numero)
{
    return db::Statement::opcion(QStringLiteral("xopGetPedidos"), QStringLiteral("03"))
        .text(QStringLiteral("SERIE"), serie)
        .integer(QStringLiteral("NUMERO"), numero);
}

db::Statement PreFacturar(const QString& serie, int numero, const QString& usuario)
{
    return db::Statement::opcion(QStringLiteral("xopSetPedidos"), QStringLiteral("E"))
        .text(QStringLiteral("SERIE"), serie)
        .integer(QStringLiteral("NUMERO"), numero)
        .text(QStringLiteral("USUARIO"), usuario);
}

db::Statement Series(const QString& usuario)
{
    return db::Statement::opcion(QStringLiteral("xopGetPedidos"), QStringLiteral("P")).text(QStringLiteral("IdUsuario"), usuario);
}

db::Statement TomarNumero(const QString& serie)
{
    return db::Statement::opcion(QStringLiteral("xopGetPedidos"), QStringLiteral("A")).text(QStringLiteral("SERIE"), serie);
}

// An empty vector means that no order matched; nullopt means that the read failed, so the caller
// can keep the two apart.
std::optional<std::vector<Pedido>> ListarPedidos(shell::Llamadas& db, const QString& tag, const QString& usuario, const QString& consulta)
{
    db::RecordSet rs;
    if (!db.consultar(Listar(tag, usuario, consulta), rs)) return std::nullopt;
    return Filas(rs);
}

// Shows the server's text when it refuses, but adds no message of its own for a failed read.
Revision RevisarModificable(shell::Llamadas& db, const QString& serie, int numero)
{
    db::RecordSet rs;
    if (!db.consultar(Modificable(serie, numero), rs)) return Revision::SinLectura;
    const QString error = db::leerRespuesta(rs).texto;
    if (error.isEmpty()) return Revision::Modificable;
    Funciones::MostrarError(error);
    return Revision::Rechazado;
}

void EliminarPedido(shell::Llamadas& db, const QString& serie, int numero, const QString& usuario)
{
    db.grabar(Eliminar(serie, numero, usuario));
}

// The result tells whether to read the list again, not whether the order was pre-invoiced. A
// refusal, a wrong state and a sent statement give true; a failed check, a failed NIT read or a
// rejected NIT gives false.
bool PreFacturarPedido(shell::Llamadas& db, const Pedido& p, const EntornoPreFactura& e)
{
    const Revision r = RevisarModificable(db, p.serie, p.numero);
    if (r != Revision::Modificable) return r == Revision::Rechazado;
    if (!PreFacturable(p.estado)) return true;
    if (ValidaNit(e.agencia, e.instalacion)) {
        db::RecordSet rs;
        if (!db.consultar(LeerNit(p.serie, p.numero), rs)) return false;
        // When no row comes back the check still runs, with an empty NIT, so the callback decides
        // what that means.
        if (!e.nitValido(rs.eof() ? QString() : rs.text(QStringLiteral("Nit")))) return false;
    }
    db::RecordSet rs;
    // A failed call shows nothing here but still leads to true, so the list is read again in
    // either case.
    if (db.consultar(PreFacturar(p.serie, p.numero, e.usuario), rs)) Funciones::Mensaje(db::leerRespuesta(rs).descripcion, kTituloPreFactura);
    return true;
}

std::optional<std::vector<SeriePedido>> ListarSeries(shell::Llamadas& db, const QString& usuario)
{
    db::RecordSet rs;
    if (!db.consultar(Series(usuario), rs)) return std::nullopt;
    std::vector<SeriePedido> filas;
    for (; !rs.eof(); rs.next()) filas.push_back({rs.text(QStringLiteral("SERIE")), rs.text(QStringLiteral("DESCRIPCION"))});
    return filas;
}

// A successful call has already taken a number on the server, so it must not be repeated just to
// read the value again.
std::optional<int> TomarNumeroPedido(shell::Llamadas& db, const QString& serie)
{
    db::RecordSet rs;
    if (!db.consultar(TomarNumero(serie), rs)) return std::nullopt;
    const db::Respuesta r = db::leerRespuesta(rs);
    // A missing answer counts as a refusal, as does any code other than 0. CORRELATIVO is read
    // only after both tests pass.
    if (!r.presente || r.codigo != 0) {
        // The server's own description is preferred; rechazo() supplies the text when it is empty.
        Funciones::MostrarError(r.descripcion.isEmpty() ? r.rechazo() : r.descripcion);
        return std::nullopt;
    }
    return int(rs.field(QStringLiteral("CORRELATIVO")).toInt());
}

}  // namespace frmMov_PedidosConLogica
