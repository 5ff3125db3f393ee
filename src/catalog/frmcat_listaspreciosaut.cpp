/*
 * Runs two windows over one price list, whose number arrives in the opening arguments. The first
 * authorizes special prices, line by line or all at once, and the second maintains the customers
 * attached to the list. Each window loads when it is first shown, not while it is built. Changes
 * are saved by stored procedures and then read back, except for an accepted tick, which is already
 * on screen. Both keep the database id of a row in a hidden first column, and the saving methods
 * take it from there.
 */
#include "catalog/frmcat_listaspreciosaut.h"

#include "base/globales.h"
#include "catalog/frmcat_listaspreciosesp_logica.h"
#include "print/format.h"
#include "shell/conexion.h"
#include "shell/frmcat_listaspreciosclinew.h"
#include "shell/permisos.h"
#include "ui/columnamarca.h"
#include "ui/controles.h"
#include "ui/grilla.h"
#include "ui/messages.h"
#include "ui/teclas.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// An argument that was not passed reads as an empty string; for the list number that would become
// 0 once converted for a query.
QString valor(const shell::ArgumentosVentana& a, const char* nombre) { return a.valores.value(QLatin1String(nombre)).toString(); }

// Returns the label it was given, so a label can be created and made bold in one expression. The
// font is copied, changed and set again because a widget's own font cannot be altered in place.
QLabel* negrita(QLabel* l)
{
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Authorization

frmCat_ListasPreciosAut::frmCat_ListasPreciosAut(const shell::ArgumentosVentana& a) : idLista_(valor(a, "IDListaPrecios"))
{
    setObjectName(QStringLiteral("frmCat_ListasPreciosAut"));
    setWindowTitle(QStringLiteral("Autorizacion de Listados de Precios"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto* IDListaPrecios = negrita(ui::control<QLabel>(this, "IDListaPrecios", idLista_));
    auto* Descripcion = negrita(ui::control<QLabel>(this, "Descripcion", valor(a, "Descripcion")));
    auto* IdMoneda = negrita(ui::control<QLabel>(this, "IdMoneda", valor(a, "IdMoneda")));
    auto* impuesto = new QLabel(QStringLiteral("Valores Incluyen Impuesto de Venta"), this);
    impuesto->setStyleSheet(QStringLiteral("color: rgb(0, 0, 192);"));
    auto* encabezado = new QGridLayout;
    encabezado->addWidget(new QLabel(QStringLiteral("Lista No.:"), this), 0, 0);
    encabezado->addWidget(IDListaPrecios, 0, 1);
    encabezado->addWidget(Descripcion, 0, 2);
    encabezado->addWidget(new QLabel(QStringLiteral("Moneda:"), this), 1, 0);
    encabezado->addWidget(IdMoneda, 1, 1);
    encabezado->addWidget(impuesto, 1, 2, Qt::AlignRight);
    encabezado->setColumnStretch(2, 1);

    vsData_ = new ui::Grilla(this);
    vsData_->setObjectName(QStringLiteral("vsData"));
    vsData_->setEncabezados({QStringLiteral("IdTabla"), QStringLiteral("Autorizado"), QStringLiteral("Codigo"), QStringLiteral("Articulo"),
                             QStringLiteral("Proveedor"), QStringLiteral("Costo"), QStringLiteral("Precio Lista"),
                             QStringLiteral("Precio Especial"), QStringLiteral("Descuento"), QStringLiteral("Ganancia"),
                             QStringLiteral("Margen"), QStringLiteral("Vence")});
    // Hidden but needed: alMarcar reads the id of the ticked line from this column.
    vsData_->setColumnaOculta(kColIdTabla, true);
    for (int c = kColCosto; c <= kColMargen; ++c) vsData_->setAlineacion(c, Qt::AlignRight);
    // The grid's own columns count from 0 without the fixed one.
    marca_ = new ui::ColumnaMarca(vsData_, kColAutorizado - 1);
    connect(marca_, &ui::ColumnaMarca::cambiada, this, &frmCat_ListasPreciosAut::alMarcar);

    auto* cTodo = ui::control<QPushButton>(this, "cAutorizarTodo", QStringLiteral("Autorizar lista completa"));
    auto* cClientes = ui::control<QPushButton>(this, "cClientes", QStringLiteral("Ver Clientes Afectos"));
    auto* cSalir = ui::control<QPushButton>(this, "cSalir", QStringLiteral("Salir"));
    for (QPushButton* b : {cTodo, cClientes, cSalir}) b->setAutoDefault(false);
    connect(cTodo, &QPushButton::clicked, this, &frmCat_ListasPreciosAut::AutorizarTodo);
    connect(cClientes, &QPushButton::clicked, this, &frmCat_ListasPreciosAut::VerClientes);
    connect(cSalir, &QPushButton::clicked, this, &QWidget::close);
    auto* rojo = new QLabel(QStringLiteral("Rojo - Precio abajo del costo"), this);
    rojo->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    auto* botones = new QHBoxLayout;
    botones->addWidget(rojo);
    botones->addStretch();
    botones->addWidget(cTodo);
    botones->addWidget(cClientes);
    botones->addWidget(cSalir);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(encabezado);
    layout->addWidget(vsData_, 1);
    layout->addLayout(botones);
    resize(1050, 520);

    // Asked once per window, so a change of rights shows the next time it is opened. It has to be
    // settled before GetData runs, and it is, because the first load waits for showEvent.
    conCostos_ = Funciones::TienePermiso(QStringLiteral("COS"), Sesion::gIdUsuario, true);
    // Gain and margin are hidden together with the cost because either one gives it away: a
    // special price of 100 with a gain of 20 means a cost of 80.
    for (int c : {kColCosto, kColGanancia, kColMargen}) vsData_->setColumnaOculta(c, !conCostos_);
}

void frmCat_ListasPreciosAut::showEvent(QShowEvent* e)
{
    ui::Ventana::showEvent(e);
    // Qt sends a show event each time a hidden window is shown again, and only the first may load.
    // The flag is set before loading, so a show event that arrives during the load does not start
    // another.
    if (mostrada_) return;
    mostrada_ = true;
    GetData();
}

// Rebuilds the grid from the server. In the test for red rows a missing cost counts as 0 and a
// price equal to the cost is red as well: 80 against 80 is painted, 50 with no cost is not. A line
// without a special price is not painted.
void frmCat_ListasPreciosAut::GetData()
{
    using namespace frmCat_ListasPreciosEspLogica;
    // Cleared before the read, so a failure or an error reported by the procedure leaves an empty
    // grid and not outdated lines.
    vsData_->vaciar();
    db::RecordSet rs;
    if (!Funciones::Consultar(Consulta(idLista_), rs)) return;
    // The procedure can answer with a record that holds an error text instead of lines. The end is
    // tested first because an empty result has no record to look at.
    if (!rs.eof() && !rs.text(QStringLiteral("Error")).isEmpty()) {
        Funciones::MostrarError(rs.text(QStringLiteral("Error")));
        return;
    }
    const QString f = QStringLiteral("##,##0.00");
    for (; !rs.eof(); rs.next()) {
        const int fila = vsData_->agregarFila();
        // Keeps null apart from zero: a missing amount leaves its cell blank and takes no part in
        // the discount.
        const auto num = [&](const char* c) -> std::optional<base::Decimal> {
            const db::Field x = rs.field(QLatin1String(c));
            if (x.isNull()) return std::nullopt;
            return x.toDecimal();
        };
        const auto costo = num("COSTO"), lista = num("PrecioOriginal"), especial = num("PrecioEspecial");
        vsData_->setValor(fila, kColIdTabla, rs.field(QStringLiteral("IdTabla")).toInt(), rs.text(QStringLiteral("IdTabla")));
        // The grid counts this row from 1 and the tick column from 0, hence the minus one. Any
        // state other than "A" shows as not authorized.
        marca_->poner(fila - 1, rs.text(QStringLiteral("Estado")) == u"A");
        vsData_->setTexto(fila, 3, rs.text(QStringLiteral("IdArticulo")));
        vsData_->setTexto(fila, 4, rs.text(QStringLiteral("Descripcion")));
        vsData_->setTexto(fila, 5, rs.text(QStringLiteral("Proveedor")));
        const auto texto = [&](const std::optional<base::Decimal>& v) { return v ? print::format(*v, f) : QString(); };
        // Hiding the column would still leave the figures inside the grid, so without the right
        // they are not written at all.
        if (conCostos_) vsData_->setTexto(fila, kColCosto, texto(costo));
        vsData_->setTexto(fila, 7, texto(lista));
        vsData_->setTexto(fila, 8, texto(especial));
        // The discount is an amount of money, not a percentage: a list price of 100 and a special
        // price of 85 give 15. It stays blank when either price is missing.
        vsData_->setTexto(fila, 9, lista && especial ? print::format(*lista - *especial, f) : QString());
        if (conCostos_) {
            vsData_->setTexto(fila, kColGanancia, Ganancia(especial, costo, 2));
            vsData_->setTexto(fila, kColMargen, Margen(especial, costo, 2));
        }
        const QDate vence = rs.field(QStringLiteral("Vence")).toDate();
        // A line without an expiry date gives an invalid QDate, shown as a blank cell.
        vsData_->setTexto(fila, 12, vence.isValid() ? print::format(vence, QStringLiteral("dd-MMM-yyyy")) : QString());
        // At or below cost: the whole row in red.
        if (especial && *especial - costo.value_or(base::Decimal(0)) <= base::Decimal(0))
            vsData_->setColorFila(fila, QColor(255, 0, 0));
    }
    vsData_->ajustarColumnas();
}

void frmCat_ListasPreciosAut::alMarcar(int fila, bool marcada)
{
    // `fila` comes from the tick column and counts from 0, while the grid's own methods count from
    // 1.
    const qint64 idTabla = vsData_->texto(fila + 1, kColIdTabla).toLongLong();
    // The tick is already on screen when this runs. Ticking sends option 03 and clearing sends 04,
    // with the user who did it; if the save is accepted nothing else needs to change.
    const auto s = db::Statement::procedure(QStringLiteral("xopSetListasPrecios"), QStringLiteral("Opcion"),
                                            marcada ? QStringLiteral("03") : QStringLiteral("04"))
                       .integer(QStringLiteral("IdTabla"), idTabla)
                       .text(QStringLiteral("IdUsuario"), Sesion::gIdUsuario);
    if (Funciones::Grabar(s)) return;
    // Refused (its reason already shown): the tick goes back, and the grid is read again once this
    // change has run its course, so it shows what the server holds (another user may have acted).
    marca_->poner(fila, !marcada);
    // A zero timer waits until control is back in the event loop, so the rows are not rebuilt
    // while the grid is still handling the tick. The timer is tied to this window and does nothing
    // if the window is destroyed first.
    QTimer::singleShot(0, this, &frmCat_ListasPreciosAut::GetData);
}

void frmCat_ListasPreciosAut::AutorizarTodo()
{
    // Any answer but Yes, including closing the question, leaves the list untouched.
    if (ui::messages().box(QStringLiteral("Autorizar"), QStringLiteral("Desea autorizar toda la lista?"), ui::Icon::Question,
                           ui::Buttons::YesNo)
        != ui::Answer::Yes)
        return;
    // One call covers the whole list by its number, without going through the rows of the grid.
    Funciones::Grabar(db::Statement::procedure(QStringLiteral("xopSetListasPrecios"), QStringLiteral("Opcion"), QStringLiteral("05"))
                          .integer(QStringLiteral("IdListaPrecios"), idLista_.toLongLong())
                          .text(QStringLiteral("IdUsuario"), Sesion::gIdUsuario));
    // Read again whether or not the save went through, so the ticks show what the server holds.
    GetData();
}

void frmCat_ListasPreciosAut::VerClientes()
{
    db::RecordSet rs;
    // A failed read ends here without opening the box; a list with no customers still opens it,
    // with an empty text.
    if (!Funciones::Consultar(db::Statement::procedure(QStringLiteral("xopGetListasPrecios"), QStringLiteral("Opcion"), QStringLiteral("04"))
                                  .integer(QStringLiteral("IdListaPrecios"), idLista_.toLongLong()),
                              rs))
        return;
    QStringList clientes;
    for (; !rs.eof(); rs.next()) clientes << rs.text(QStringLiteral("Cliente"));
    ui::messages().box(QStringLiteral("Clientes del Listado"), clientes.join(u'\n'), ui::Icon::Information, ui::Buttons::Ok);
}

// ---------------------------------------------------------------------------------------------------
// Customers

frmCat_ListasPreciosCli::frmCat_ListasPreciosCli(const shell::ArgumentosVentana& a) : idLista_(valor(a, "IDListaPrecios"))
{
    setObjectName(QStringLiteral("frmCat_ListasPreciosCli"));
    setWindowTitle(QStringLiteral("Clientes en listado de precios"));
    setAttribute(Qt::WA_DeleteOnClose);

    // Kept as a member because Agregar hands this very label to the customer picker, so its text
    // has to remain the bare list number.
    IDListaPrecios_ = negrita(ui::control<QLabel>(this, "IDListaPrecios", idLista_));
    auto* Descripcion = negrita(ui::control<QLabel>(this, "Descripcion", valor(a, "Descripcion")));
    cConsulta_ = ui::control<QLineEdit>(this, "cConsulta");
    cConsulta_->setPlaceholderText(QStringLiteral("Ingrese su consulta y presione Enter"));
    ui::FiltrarMayusculas(cConsulta_);
    connect(cConsulta_, &QLineEdit::returnPressed, this, &frmCat_ListasPreciosCli::GetData);

    lvData_ = ui::control<QTreeWidget>(this, "lvData");
    lvData_->setRootIsDecorated(false);
    lvData_->setHeaderLabels({QStringLiteral("IDTABLA"), QStringLiteral("CODIGO"), QStringLiteral("CLIENTE")});
    // Column 0 carries the id of the link between customer and list, which Eliminar needs and the
    // user does not.
    lvData_->setColumnHidden(0, true);

    auto* cAgregar = ui::control<QPushButton>(this, "cAgregar", QStringLiteral("Agregar"));
    cAgregar->setToolTip(QStringLiteral("Agregar Sub Familia"));
    auto* cEliminar = ui::control<QPushButton>(this, "cEliminar", QStringLiteral("Eliminar"));
    auto* cSalida = ui::control<QPushButton>(this, "cSalida", QStringLiteral("Salida"));
    // In a QDialog an auto-default button answers the Enter key, and here Enter in the search box
    // has to run the search and nothing else.
    for (QPushButton* b : {cAgregar, cEliminar, cSalida}) b->setAutoDefault(false);
    connect(cAgregar, &QPushButton::clicked, this, &frmCat_ListasPreciosCli::Agregar);
    connect(cEliminar, &QPushButton::clicked, this, &frmCat_ListasPreciosCli::Eliminar);
    connect(cSalida, &QPushButton::clicked, this, &QWidget::close);

    auto* encabezado = new QHBoxLayout;
    encabezado->addWidget(new QLabel(QStringLiteral("Lista No.:"), this));
    encabezado->addWidget(IDListaPrecios_);
    encabezado->addWidget(Descripcion, 1);
    auto* buscar = new QHBoxLayout;
    buscar->addWidget(new QLabel(QStringLiteral("Consulta:"), this));
    buscar->addWidget(cConsulta_, 1);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cAgregar);
    botones->addWidget(cEliminar);
    botones->addWidget(cSalida);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(encabezado);
    layout->addLayout(buscar);
    layout->addWidget(lvData_, 1);
    layout->addLayout(botones);
    resize(620, 440);
}

void frmCat_ListasPreciosCli::showEvent(QShowEvent* e)
{
    ui::Ventana::showEvent(e);
    if (mostrada_) return;
    mostrada_ = true;
    GetData();
}

void frmCat_ListasPreciosCli::GetData()
{
    // Clearing deletes the items, so a pointer to a row taken before a reload is no longer valid
    // after it.
    lvData_->clear();
    db::RecordSet rs;
    // The search text is sent as typed, so the first load, with the box still empty, sends an
    // empty search.
    if (!Funciones::Consultar(db::Statement::procedure(QStringLiteral("xopGetListasPrecios"), QStringLiteral("OPCION"), QStringLiteral("G"))
                                  .text(QStringLiteral("CONSULTA"), cConsulta_->text())
                                  .integer(QStringLiteral("IDLISTAPRECIOS"), idLista_.toLongLong()),
                              rs))
        return;
    // Giving the tree as parent both adds the item to it and makes the tree its owner, so nothing
    // here has to delete it.
    for (; !rs.eof(); rs.next())
        new QTreeWidgetItem(lvData_, {rs.text(QStringLiteral("IDTABLA")), rs.text(QStringLiteral("IDCLIENTE")), rs.text(QStringLiteral("NOMBRE"))});
    // Selects the first customer, so "Eliminar" has a row to act on right after a load.
    if (lvData_->topLevelItemCount() > 0) lvData_->setCurrentItem(lvData_->topLevelItem(0));
    lvData_->resizeColumnToContents(1);
}

void frmCat_ListasPreciosCli::Agregar()
{
    // The picker binds the chosen customer to the list in the label; this window reloads on the return.
    ui::ProtocoloConsulta p;
    p.tipo = 0;
    p.origen = this;
    p.lblDestino = IDListaPrecios_;
    frmCat_ListasPreciosCliNew::Mostrar(p);
}

void frmCat_ListasPreciosCli::Eliminar()
{
    QTreeWidgetItem* item = lvData_->currentItem();
    // Without a current row there is nothing to delete, and reading its texts below would go
    // through a null pointer.
    if (lvData_->topLevelItemCount() == 0 || !item) return;
    if (ui::messages().box(QStringLiteral("ELIMINAR?"),
                           QStringLiteral("DESEA ELIMINAR AL CLIENTE >>") + item->text(2) + QStringLiteral("<< DE ESTA LISTA DE PRECIOS?"),
                           ui::Icon::Question, ui::Buttons::YesNo)
        != ui::Answer::Yes)
        return;
    // The question names the customer from column 2, but the deletion goes by the hidden id in
    // column 0, so two customers with the same name are not confused.
    Funciones::Grabar(db::Statement::procedure(QStringLiteral("xopSetListasPrecios"), QStringLiteral("OPCION"), QStringLiteral("L"))
                          .integer(QStringLiteral("IDTABLA"), item->text(0).toLongLong()));
    // Reloads after success and failure alike, with the search text still applied; `item` must not
    // be used past this point.
    GetData();
}
