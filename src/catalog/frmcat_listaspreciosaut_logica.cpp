/*
 * Reads and writes the authorization state of a price list's lines and the customers bound to it,
 * through the shell::Llamadas the caller passes in. Reads turn record sets into plain rows whose
 * prices and dates are already formatted, so a window only has to place them. Writes name one line
 * by its IdTabla or the whole list by its number. AutorizarTodo and QuitarCliente ask the user
 * first, and their result reports the answer so that the caller knows when to read again.
 */
#include "catalog/frmcat_listaspreciosaut_logica.h"

#include "catalog/frmcat_listaspreciosesp_logica.h"
#include "print/format.h"
#include "shell/llamadas.h"
#include "ui/messages.h"

namespace frmCat_ListasPreciosAutLogica {

// A list without lines gives an empty vector, which is not the same as nullopt: the caller can
// tell an empty list from a failed or refused read.
std::optional<std::vector<Linea>> Lineas(shell::Llamadas& db, const QString& idListaPrecios)
{
    using namespace frmCat_ListasPreciosEspLogica;
    db::RecordSet rs;
    if (!db.consultar(Consulta(idListaPrecios), rs)) return std::nullopt;
    // A refusal arrives as an ordinary row with text in Error, so it has to be tested before that
    // row is taken for a line.
    if (!rs.eof() && !rs.text(QStringLiteral("Error")).isEmpty()) {
        Funciones::MostrarError(rs.text(QStringLiteral("Error")));
        return std::nullopt;
    }
    const QString f = QStringLiteral("##,##0.00");
    std::vector<Linea> filas;
    for (; !rs.eof(); rs.next()) {
        // A null column stays empty instead of becoming 0, so a missing price shows as a blank
        // cell and not as 0.00.
        const auto num = [&](const char* c) -> std::optional<base::Decimal> {
            const db::Field x = rs.field(QLatin1String(c));
            if (x.isNull()) return std::nullopt;
            return x.toDecimal();
        };
        const auto texto = [&](const std::optional<base::Decimal>& v) { return v ? print::format(*v, f) : QString(); };
        // These stay optional because the steps below treat a missing value differently. In the
        // red test a missing cost counts as 0, while a missing special price is never red: 95.00
        // against a cost of 95.00 leaves 0 and is red, 95.00 without a cost is not.
        const auto costo = num("COSTO"), lista = num("PrecioOriginal"), especial = num("PrecioEspecial");
        Linea l;
        l.idTabla = rs.field(QStringLiteral("IdTabla")).toInt();
        l.idTablaTexto = rs.text(QStringLiteral("IdTabla"));
        l.autorizada = rs.text(QStringLiteral("Estado")) == u"A";
        l.codigo = rs.text(QStringLiteral("IdArticulo"));
        l.articulo = rs.text(QStringLiteral("Descripcion"));
        l.proveedor = rs.text(QStringLiteral("Proveedor"));
        l.costo = texto(costo);
        l.lista = texto(lista);
        l.especial = texto(especial);
        // An amount, not a percentage: 120.00 and 100.00 give 20.00. A special price above the
        // list price gives a negative figure.
        l.descuento = lista && especial ? print::format(*lista - *especial, f) : QString();
        l.ganancia = Ganancia(especial, costo, 2);
        l.margen = Margen(especial, costo, 2);
        const QDate vence = rs.field(QStringLiteral("Vence")).toDate();
        l.vence = vence.isValid() ? print::format(vence, QStringLiteral("dd-MMM-yyyy")) : QString();
        // At or below cost: the whole row in red.
        l.roja = especial && *especial - costo.value_or(base::Decimal(0)) <= base::Decimal(0);
        filas.push_back(std::move(l));
    }
    return filas;
}

bool Autorizar(shell::Llamadas& db, qint64 idTabla, bool autorizada, const QString& usuario)
{
    return db.grabar(db::Statement::procedure(QStringLiteral("xopSetListasPrecios"), QStringLiteral("Opcion"),
                                              autorizada ? QStringLiteral("03") : QStringLiteral("04"))
                         .integer(QStringLiteral("IdTabla"), idTabla)
                         .text(QStringLiteral("IdUsuario"), usuario));
}

bool AutorizarTodo(shell::Llamadas& db, const QString& idListaPrecios, const QString& usuario)
{
    if (ui::messages().box(QStringLiteral("Autorizar"), QStringLiteral("Desea autorizar toda la lista?"), ui::Icon::Question,
                           ui::Buttons::YesNo)
        != ui::Answer::Yes)
        return false;
    db.grabar(db::Statement::procedure(QStringLiteral("xopSetListasPrecios"), QStringLiteral("Opcion"), QStringLiteral("05"))
                  .integer(QStringLiteral("IdListaPrecios"), idListaPrecios.toLongLong())
                  .text(QStringLiteral("IdUsuario"), usuario));
    return true;
}

void MostrarClientes(shell::Llamadas& db, const QString& idListaPrecios)
{
    db::RecordSet rs;
    if (!db.consultar(db::Statement::procedure(QStringLiteral("xopGetListasPrecios"), QStringLiteral("Opcion"), QStringLiteral("04"))
                          .integer(QStringLiteral("IdListaPrecios"), idListaPrecios.toLongLong()),
                      rs))
        return;
    QStringList clientes;
    // A list without customers still opens the box, with no text in it; a failed read has already
    // returned.
    for (; !rs.eof(); rs.next()) clientes << rs.text(QStringLiteral("Cliente"));
    ui::messages().box(QStringLiteral("Clientes del Listado"), clientes.join(u'\n'), ui::Icon::Information, ui::Buttons::Ok);
}

std::optional<std::vector<Cliente>> Clientes(shell::Llamadas& db, const QString& consulta, const QString& idListaPrecios)
{
    db::RecordSet rs;
    if (!db.consultar(db::Statement::procedure(QStringLiteral("xopGetListasPrecios"), QStringLiteral("OPCION"), QStringLiteral("G"))
                          .text(QStringLiteral("CONSULTA"), consulta)
                          .integer(QStringLiteral("IDLISTAPRECIOS"), idListaPrecios.toLongLong()),
                      rs))
        return std::nullopt;
    std::vector<Cliente> filas;
    // The braces fill Cliente in the order of its declaration. The last three members are all
    // strings, so reordering the struct would swap them without a compile error.
    for (; !rs.eof(); rs.next())
        filas.push_back({rs.field(QStringLiteral("IDTABLA")).toInt(), rs.text(QStringLiteral("IDTABLA")), rs.text(QStringLiteral("IDCLIENTE")),
                         rs.text(QStringLiteral("NOMBRE"))});
    return filas;
}

bool QuitarCliente(shell::Llamadas& db, const Cliente& c)
{
    if (ui::messages().box(QStringLiteral("ELIMINAR?"),
                           QStringLiteral("DESEA ELIMINAR AL CLIENTE >>") + c.nombre + QStringLiteral("<< DE ESTA LISTA DE PRECIOS?"),
                           ui::Icon::Question, ui::Buttons::YesNo)
        != ui::Answer::Yes)
        return false;
    // The key is that of the binding read by Clientes, not the customer's own code.
    db.grabar(db::Statement::procedure(QStringLiteral("xopSetListasPrecios"), QStringLiteral("OPCION"), QStringLiteral("L"))
                  .integer(QStringLiteral("IDTABLA"), c.idTabla));
    return true;
}

}  // namespace frmCat_ListasPreciosAutLogica
