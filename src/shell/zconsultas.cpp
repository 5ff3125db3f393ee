/*
 * Lets the user search a list and sends the chosen row back to the window that asked. The
 * request's kind number selects a title, columns and a query builder; Buscar runs that query and
 * fills the list, and Elegir gathers the cells and passes them to escribirRetorno. Depending on
 * the return style, the row is written into the caller's widgets or saved as a relation in the
 * database. Styles read cells by position, so the column order of a kind is a contract with them.
 * An unknown kind still gives a window, but one that does not query.
 */
#include "shell/zconsultas.h"

#include "base/globales.h"
#include "base/texto.h"
#include "shell/conexion.h"
#include "shell/consultas_comun.h"

#include <QLineEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace zConsultasLogica {

namespace {
// For the kinds whose procedure takes the typed text as Consulta. Kinds 11 and 16 build their own
// statement: the first sends no text and the second names its parameters OPCION and CONSULTA.
db::Statement conConsulta(const char* proc, const char* sel, const QString& consulta)
{
    return db::Statement::opcion(QLatin1String(proc), QLatin1String(sel)).text(QStringLiteral("Consulta"), consulta);
}
}  // namespace

std::optional<Tipo> tipo(int numero)
{
    using C = ui::Columna;
    switch (numero) {
    // The zero-width columns are carried for their cells: the "CLV" style reads the seller's id
    // from cell 2 and the name from cell 3. Removing or moving them would break that style.
    case 2:
        return Tipo{QStringLiteral("Consulta de Clientes"),
                    {C{"Codigo", 1200, "Codigo"}, C{"Cliente", 5500, "Nombre"}, C{"IdVendedor", 0, "IdVendedor"},
                     C{"Vendedor", 0, "Vendedor"}},
                    false, 0, [](const QString& c) { return conConsulta("xopGetClientes", "K", c); }};
    case 9:
        return Tipo{QStringLiteral("Consulta"),
                    {C{"Codigo", 1200, "Codigo"}, C{"Cliente", 5500, "Nombre"}, C{"NIT", 1500, "Nit"}},
                    false, 0, [](const QString& c) { return conConsulta("xopGetClientesI", "A", c); }};
    case 10:
        return Tipo{QStringLiteral("Consulta"), {C{"Codigo", 1200, "IdVendedor"}, C{"Vendedor", 5500, "Nombre"}},
                    false, 0, [](const QString& c) { return conConsulta("xopGetVendedores", "B", c); }};
    // The typed text is ignored: the list fills on opening, and pressing Enter loads the same
    // series again.
    case 11:
        return Tipo{QStringLiteral("Consulta"), {C{"Serie", 1200, "Serie"}, C{"Descripcion", 5500, "Descripcion"}},
                    true, 0, [](const QString&) { return db::Statement::opcion(QStringLiteral("xopGetFacturas"), QStringLiteral("6")); }};
    // The kind's id in cell 2 and its name in cell 3 are the places where the "ESP3" style looks
    // for them.
    case 13:
        return Tipo{QStringLiteral("Consulta de Articulos por Tipo"),
                    {C{"Codigo", 1200, "IdArticulo"}, C{"Articulo", 4500, "Articulo"}, C{"IdTipo", 0, "IdTipoArticulo"},
                     C{"Tipo", 2500, "Tipo"}},
                    false, 0, [](const QString& c) { return conConsulta("xopGetArt", "C", c); }};
    case 14:
        return Tipo{QStringLiteral("Consulta de Clientes"),
                    {C{"Codigo", 800, "IdCliente"}, C{"Cliente", 3000, "Cliente"}, C{"Nit", 1500, "Nit"}, C{"Tipo", 1500, "Tipo"}},
                    false, 8, [](const QString& c) { return conConsulta("xopGetClientesI", "E", c); }};
    case 16:
        return Tipo{QStringLiteral("Consulta de Estudiantes Universitarios"),
                    {C{"IdEstudiante", 0, "IdEstudiante"}, C{"Estudiante", 5500, "Nombre"}}, false, 0,
                    [](const QString& c) {
                        return db::Statement::procedure(QStringLiteral("xopGetcrmEstudiantes"), QStringLiteral("OPCION"), QStringLiteral("01"))
                            .text(QStringLiteral("CONSULTA"), c);
                    }};
    // Cell 0 is IdPresentacion, so the styles hand back that id as the code, not the EAN on view,
    // which is cell 1.
    case 31:
        return Tipo{QStringLiteral("Consulta de Articulos"),
                    {C{"ID", 0, "IdPresentacion"}, C{"Codigo", 2000, "EAN"}, C{"Articulo", 5000, "Descripcion"}},
                    false, 0, [](const QString& c) { return conConsulta("xopGetArticulos", "44", c); }};
    default:
        return std::nullopt;
    }
}

QString textoBusqueda(int numero, const QString& texto)
{
    if (numero != 31 || Funciones::EnLista(texto, QStringLiteral("%"))) return texto;
    // So "leche" is searched as "%leche%", while a lone "%" passes unchanged.
    return QLatin1Char('%') + texto + QLatin1Char('%');
}

}  // namespace zConsultasLogica

zConsultas::zConsultas(ui::ProtocoloConsulta protocolo) : p_(std::move(protocolo))
{
    setObjectName(QStringLiteral("zConsultas"));
    // escribirRetorno compares the style with upper-case names, so a caller may write "tag" or
    // "TAG".
    p_.modoRetorno = p_.modoRetorno.toUpper();
    tipo_ = zConsultasLogica::tipo(p_.tipo);

    consulta_ = new QLineEdit(this);
    consulta_->setObjectName(QStringLiteral("Consulta"));
    consultas::prepararBusqueda(consulta_, 100, true);
    lvData_ = ui::nuevaLista(this, QStringLiteral("lvData"));
    lvData_->setUniformRowHeights(true);

    auto* lay = new QVBoxLayout(this);
    lay->addWidget(consulta_);
    lay->addWidget(lvData_);
    resize(620, 400);

    setWindowTitle(tipo_ ? tipo_->caption : QStringLiteral("Consulta"));
    if (tipo_) {
        ui::prepararLista(lvData_, tipo_->columnas);
        if (tipo_->puntos > 0) {
            QFont f = lvData_->font();
            f.setPointSize(tipo_->puntos);
            lvData_->setFont(f);
        }
    }

    connect(consulta_, &QLineEdit::returnPressed, this, &zConsultas::Buscar);
    connect(lvData_, &QTreeWidget::itemDoubleClicked, this, [this] { Elegir(); });
    consultas::teclasDeBusqueda(consulta_, this, lvData_);
    consultas::teclasDeLista(lvData_, [this] { Elegir(); }, [this] { consulta_->setFocus(); });
}

zConsultas* zConsultas::Mostrar(ui::ProtocoloConsulta protocolo)
{
    // Read before the request is moved into the window; afterwards the local copy can no longer be
    // relied on.
    QWidget* origen = protocolo.origen;
    auto* w = new zConsultas(std::move(protocolo));
    w->mostrar(origen);
    w->consulta_->setFocus();
    return w;
}

void zConsultas::activar()
{
    // Built once per request; coming back to it later keeps what it shows.
    if (abierta_) return;
    // Set before the search, so an activation arriving while the query runs does not start a
    // second one.
    abierta_ = true;
    if (tipo_ && (tipo_->llenarAlAbrir || p_.buscarAlAbrir)) {
        p_.buscarAlAbrir = false;
        Buscar();
    }
}

void zConsultas::Buscar()
{
    // Emptied before anything can fail, so a refused query leaves an empty list and not rows from
    // an earlier search.
    lvData_->clear();
    if (!tipo_) return;
    const QString texto = zConsultasLogica::textoBusqueda(p_.tipo, consulta_->text());
    // The box shows the text really searched for. It is rewritten only on a difference, because
    // setText moves the cursor to the end.
    if (texto != consulta_->text()) consulta_->setText(texto);
    db::RecordSet rs;
    if (!Funciones::Consultar(tipo_->sentencia(texto), rs)) return;
    ui::llenarLista(lvData_, tipo_->columnas, rs);
}

void zConsultas::Elegir()
{
    QTreeWidgetItem* item = ui::filaElegida(lvData_);
    if (!item) return;
    QStringList fila;
    // Zero-width columns are included, so an index in the row equals the column's index in the
    // kind.
    for (int i = 0; i < lvData_->columnCount(); ++i) fila << item->text(i);
    // A false answer keeps the window open with its rows, and the user can try again or pick
    // another.
    if (!escribirRetorno(fila)) return;
    close();
}

// Answers whether the window may close. QStringList::value gives an empty string past the end, so
// a style that reads cell 3 of a two-column kind writes an empty text instead of failing. A style
// not named here writes nothing itself and goes straight to ui::devolver.
bool zConsultas::escribirRetorno(const QStringList& fila)
{
    const QString codigo = fila.value(0), nombre = fila.value(1);
    const QString& estilo = p_.modoRetorno;
    // The destination shows the name and carries the code in its Tag; "TXT" instead spreads the
    // two over separate widgets.
    if (estilo == QLatin1String("TAG")) {
        ui::setTag(p_.txtDestino, codigo);
        ui::ponerTexto(p_.txtDestino, nombre);
    } else if (estilo == QLatin1String("TXT")) {
        ui::ponerTexto(p_.txtDestino, codigo);
        ui::ponerTexto(p_.objDestino, nombre);
    } else if (estilo == QLatin1String("CLV")) {
        ui::ponerTexto(p_.txtDestino, codigo);
        ui::ponerTexto(p_.lblDestino, nombre);
        ui::ponerTexto(p_.lblDestino2, fila.value(3));
        ui::setTag(p_.lblDestino2, fila.value(2));
    } else if (estilo == QLatin1String("ESP3")) {
        // The article and its kind: the kind's id behind its name.
        ui::ponerTexto(p_.txtDestino, codigo);
        ui::ponerTexto(p_.objDestino, nombre);
        ui::setTag(p_.lblDestino, fila.value(2));
        ui::ponerTexto(p_.lblDestino, fila.value(3));
    } else if (estilo == QLatin1String("ESP4")) {
        // The record to change comes from the calling window's Tag, so the caller must have set it
        // before this point. Only the first character of cell 3 is sent as Tipo.
        const auto s = db::Statement::opcion(QStringLiteral("xopSetArtRegulados"), QStringLiteral("02"))
                           .text(QStringLiteral("IdCliente"), codigo)
                           .text(QStringLiteral("Tipo"), fila.value(3).left(1))
                           .text(QStringLiteral("IdUsuario"), Sesion::gIdUsuario)
                           .decimal(QStringLiteral("IdRegulado"), Funciones::ANumero(ui::tag(p_.origen)));
        // A refused save returns before ui::devolver, so the caller's follow-up does not run for a
        // change that was not made.
        if (!Funciones::Grabar(s)) return false;
    } else if (estilo == QLatin1String("ESP12")) {
        const auto s = db::Statement::opcion(QStringLiteral("xopSetVentasDV"), QStringLiteral("03"))
                           .decimal(QStringLiteral("IdGrupoDescripcion"), Funciones::ANumero(ui::tag(p_.origen)))
                           .text(QStringLiteral("IdCliente"), codigo)
                           .text(QStringLiteral("IdUsuario"), Sesion::gIdUsuario);
        if (!Funciones::Grabar(s)) return false;
    } else if (estilo == QLatin1String("ESP13")) {
        // Here the answer to the save is the result, and ui::devolver is not called; the same
        // holds for "ESP14".
        const auto s = db::Statement::opcion(QStringLiteral("xopSetVendedores"), QStringLiteral("03"))
                           .text(QStringLiteral("IdBo"), ui::tag(p_.origen))
                           .text(QStringLiteral("IdVendedor"), codigo)
                           .text(QStringLiteral("IdUsuario"), Sesion::gIdUsuario);
        // The back-office window reloads its sellers when the user comes back to it.
        return Funciones::Grabar(s);
    } else if (estilo == QLatin1String("ESP14")) {
        // The same procedure as in "ESP13", but the caller's Tag is sent as the customer and the
        // option differs.
        const auto s = db::Statement::opcion(QStringLiteral("xopSetVendedores"), QStringLiteral("07"))
                           .text(QStringLiteral("IdCliente"), ui::tag(p_.origen))
                           .text(QStringLiteral("IdVendedor"), codigo)
                           .text(QStringLiteral("IdUsuario"), Sesion::gIdUsuario);
        return Funciones::Grabar(s);
    }
    // The caller's own operation afterwards (the group's or the exceptions' reload).
    return ui::devolver(p_, fila);
}
