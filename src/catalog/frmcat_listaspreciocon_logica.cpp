/*
 * Holds the rules of the price list window apart from its widgets: reading the lists, their texts
 * and colours in the grid, and which action a toolbar key leads to. Decidir is a pure choice from
 * the key and the selected list, and DespuesDeAutorizar completes it for authorizing once the
 * right has been granted. Resolver, Listar and EliminarLista join these rules with the permission
 * checks, messages and database calls made through shell::Llamadas.
 */
#include "catalog/frmcat_listaspreciocon_logica.h"

#include "shell/llamadas.h"
#include "ui/messages.h"

namespace frmCat_ListasPreciosConLogica {

db::Statement Consulta(const QString& filtro)
{
    return db::Statement::procedure(QStringLiteral("xopGetListasPrecios"), QStringLiteral("OPCION"), QStringLiteral("A"))
        .text(QStringLiteral("Consulta"), filtro);
}

// Reads from the current row to the end and leaves the record set there, so it cannot be passed a
// second time for the same rows.
std::vector<Lista> Filas(db::RecordSet& rs)
{
    std::vector<Lista> out;
    for (; !rs.eof(); rs.next()) {
        Lista l;
        l.id = rs.field(QStringLiteral("IDLISTAPRECIOS")).toInt();
        // Only the value 1 marks a system list; any other number counts as a special one.
        l.sistema = rs.field(QStringLiteral("SISTEMA")).toInt() == 1;
        l.descripcion = rs.text(QStringLiteral("DESCRIPCION"));
        l.moneda = rs.text(QStringLiteral("IDMONEDA"));
        const db::Field u = rs.field(QStringLiteral("IdUsuarioModifica"));
        l.usuario = u.isNull() ? QStringLiteral("N/A") : u.toString();
        l.estado = rs.text(QStringLiteral("ESTADO"));
        l.online = rs.field(QStringLiteral("OnLine")).toInt() == 1;
        l.lineas = rs.field(QStringLiteral("PRET")).toInt();
        l.autorizadas = rs.field(QStringLiteral("PREA")).toInt();
        out.push_back(std::move(l));
    }
    return out;
}

// The order must match Textos value by value, and the window hides and selects columns by their
// position.
QStringList Encabezados()
{
    return {QStringLiteral("IdListaPrecios"), QStringLiteral("Sistema"), QStringLiteral("Descripcion"), QStringLiteral("Moneda"),
            QStringLiteral("Usuario"),        QStringLiteral("Estado"),  QStringLiteral("Servicios en Linea")};
}

// Only the text shown changes case; l.descripcion stays as read, and that is what the delete
// question and the child windows receive.
QStringList Textos(const Lista& l)
{
    return {QString::number(l.id), l.sistema ? QStringLiteral("1") : QStringLiteral("0"), NombrePropio(l.descripcion), l.moneda,
            l.usuario, l.estado, l.online ? QStringLiteral("SI") : QStringLiteral("NO")};
}

// A word starts at the beginning or after white space and nowhere else: "LISTA SUR-ESTE" becomes
// "Lista Sur-este".
QString NombrePropio(const QString& texto)
{
    QString out = texto.toLower();
    bool inicio = true;
    for (QChar& c : out) {
        if (c.isSpace()) {
            inicio = true;
        } else {
            if (inicio) c = c.toUpper();
            inicio = false;
        }
    }
    return out;
}

QColor ColorFila(const Lista& l)
{
    if (l.sistema) return {};
    // With 10 lines, 10 authorized give green, 4 give the light blue and 0 give no colour.
    // Equality has to be tested before "more than zero", or fully authorized lists would take the
    // partial colour.
    if (l.autorizadas == l.lineas) return QColor(0, 128, 0);
    if (l.autorizadas > 0) return QColor(128, 128, 255);
    return {};
}

Accion Decidir(const QString& clave, const Lista* l)
{
    // Keys compare in upper case, so the toolbar's "Ad" and "Au" match "AD" and "AU" and stay
    // distinct from "A".
    const QString k = clave.toUpper();
    if (k == u"N") return Accion::Nuevo;
    if (k == u"AD") return Accion::Auditoria;
    if (k == u"Z") return Accion::Regiones;
    if (k == u"XLS") return Accion::Cargar;
    if (k == u"S") return Accion::Salir;
    // The right comes first; the list is looked at after it (DespuesDeAutorizar).
    if (k == u"AU") return Accion::Autorizar;
    // The keys above work without a selection; everything below reads the list, so this test has
    // to stay between them.
    if (!l) return Accion::Nada;
    // Stands before the system test below because articles is the one key here that a system list
    // also answers, with its own window.
    if (k == u"A") return l->sistema ? Accion::ArticulosSistema : Accion::ArticulosEspecial;
    // A system list is never changed, deleted, printed or given customers here.
    if (l->sistema) return Accion::Nada;
    if (k == u"M") return Accion::Modificar;
    if (k == u"E") return Accion::PreguntarEliminar;
    if (k == u"I") return Accion::Imprimir;
    // A list marked online takes no customers, so the key does nothing for it.
    if (k == u"C") return l->online ? Accion::Nada : Accion::Clientes;
    return Accion::Nada;
}

Accion DespuesDeAutorizar(const Lista* l)
{
    if (!l) return Accion::Nada;
    return l->sistema ? Accion::SoloListasEspeciales : Accion::Autorizar;
}

QString PreguntaEliminar(const Lista& l)
{
    return QStringLiteral("Desea eliminar [") + l.descripcion + QStringLiteral("]?");
}

db::Statement Eliminar(qint64 id, const QString& usuario)
{
    return db::Statement::opcion(QStringLiteral("xopSetListasPrecios"), QStringLiteral("07"))
        .integer(QStringLiteral("IdListaPrecios"), id)
        .text(QStringLiteral("IdUsuario"), usuario);
}

}  // namespace frmCat_ListasPreciosConLogica

namespace frmCat_ListasPreciosConLogica {

// A failed query gives nullopt, while a filter that matches nothing gives an empty vector.
std::optional<std::vector<Lista>> Listar(shell::Llamadas& db, const QString& filtro)
{
    db::RecordSet rs;
    if (!db.consultar(Consulta(filtro), rs)) return std::nullopt;
    return Filas(rs);
}

// Answers the action still to be carried out once rights are checked. A missing right gives Nada,
// and so does a system list sent to be authorized, after its message; callers therefore never
// receive SoloListasEspeciales.
Accion Resolver(shell::Llamadas& db, const QString& clave, const Lista* seleccionada)
{
    Accion accion = Decidir(clave, seleccionada);
    if (accion == Accion::Autorizar) {
        if (!shell::TienePermiso(db, QStringLiteral("VX02"))) return Accion::Nada;
        accion = DespuesDeAutorizar(seleccionada);
        if (accion == Accion::SoloListasEspeciales) {
            Funciones::Mensaje(QStringLiteral("Solo se autorizan listas que no son de sistema"), QStringLiteral("Error"));
            return Accion::Nada;
        }
    }
    if (accion == Accion::ArticulosSistema && !shell::TienePermiso(db, QStringLiteral("AD02"))) return Accion::Nada;
    return accion;
}

// False means either that the user did not answer Yes or that the deletion failed, so reload the
// lists only on true.
bool EliminarLista(shell::Llamadas& db, const Lista& l, const QString& usuario)
{
    if (ui::messages().box(QStringLiteral("Eliminar"), PreguntaEliminar(l), ui::Icon::Question, ui::Buttons::YesNo) != ui::Answer::Yes)
        return false;
    return db.grabar(Eliminar(l.id, usuario));
}

bool ImprimeCostos(shell::Llamadas& db) { return shell::TienePermiso(db, QStringLiteral("COS"), true); }

}  // namespace frmCat_ListasPreciosConLogica
