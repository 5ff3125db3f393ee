/*
 * Builds the classification windows: a main list, an editor for one classification, and a member
 * window that serves both articles and customers. Button clicks reach slots that take the chosen
 * row and either open a child window or call the logic functions with the real database calls.
 * After a confirmed removal the list is read again, and a failed read leaves the rows already on
 * screen. Child windows receive what they need in an `Apertura` at construction and keep their own
 * copy, so they do not depend on the parent's selection afterwards.
 */
#include "customers/frmcat_clasificaciones.h"

#include "shell/frmcat_listaspreciosclinew.h"
#include "shell/llamadas.h"
#include "ui/consulta.h"
#include "ui/controles.h"
#include "ui/teclas.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

using namespace frmCat_ClasificacionesLogica;

namespace {

// Qt can let an auto-default button in a dialog answer the Enter key. Switching that off keeps
// Enter free for the other key handling in these windows.
QPushButton* boton(QWidget* w, const char* nombre, const QString& texto)
{
    auto* b = ui::control<QPushButton>(w, nombre, texto);
    b->setAutoDefault(false);
    return b;
}

// The size is scaled from the label's own font, so it follows the application font: 10 points
// become 13.
QLabel* encabezado(QWidget* w, const QString& texto)
{
    auto* l = new QLabel(texto, w);
    QFont f = l->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.3);
    l->setFont(f);
    return l;
}

// Shows what a read answered, the first row current and every column fitted; a failed read leaves
// the list as it was.
template <typename F>
bool mostrar(ui::Lista<F>& lista, std::optional<std::vector<F>> filas)
{
    // Must come before the dereference below. The `false` result also lets `Buscar()` know that
    // the search did not succeed.
    if (!filas) return false;
    // `filas` was taken by value, so its rows can be moved into the list without a copy. It must
    // not be read after this line.
    lista.mostrar(std::move(*filas));
    lista.vista()->ajustarColumnas();
    return true;
}

// Being a template, it returns the window's own type, so each `Abrir()` can pass it on without a
// cast. The windows delete themselves on close, so the returned pointer must not be used after
// that.
template <typename W>
W* abrir(QWidget* origen, W* w)
{
    ui::abrirHija(origen, w);
    return w;
}

}  // namespace

// The list is declared with its columns, each a heading and a function that draws the cell text
// from a `Clasificacion`. No data is read here; `alAbrir()` fills the list through `Llenar()`.
frmCat_ClasificacionesCon::frmCat_ClasificacionesCon(const shell::ArgumentosVentana& a)
    : lvData_(this, "lvData",
              {{QStringLiteral("CODIGO"), [](const Clasificacion& c) { return QString::number(c.id); }},
               {QStringLiteral("DESCRIPCION"), [](const Clasificacion& c) { return c.descripcion; }}})
{
    setObjectName(QStringLiteral("frmCat_ClasificacionesCon"));
    setWindowTitle(QStringLiteral("Clasificaciones de Negocios"));
    // Qt deletes the window once it closes, so it has to be created with `new` and never on the
    // stack.
    setAttribute(Qt::WA_DeleteOnClose);
    setTag(a.tag);
    lvData_.vista()->setAlternatingRowColors(true);
    // A double click opens the classification; Enter on the list does nothing of its own.
    connect(lvData_.vista(), &QAbstractItemView::doubleClicked, this, [this] { Consultar(); });
    auto* cmdAgregar = boton(this, "cmdAgregar", QStringLiteral("Agregar"));
    auto* cmdConsultar = boton(this, "cmdConsultar", QStringLiteral("Consultar"));
    auto* cmdArticulos = boton(this, "cmdArticulos", QStringLiteral("Articulos"));
    auto* cmdClientes = boton(this, "cmdClientes", QStringLiteral("Clientes"));
    auto* cmdEliminar = boton(this, "cmdEliminar", QStringLiteral("Eliminar"));
    auto* cmdSalida = boton(this, "cmdSalida", QStringLiteral("Salida"));
    connect(cmdAgregar, &QPushButton::clicked, this, &frmCat_ClasificacionesCon::Agregar);
    connect(cmdConsultar, &QPushButton::clicked, this, &frmCat_ClasificacionesCon::Consultar);
    connect(cmdArticulos, &QPushButton::clicked, this, &frmCat_ClasificacionesCon::Articulos);
    connect(cmdClientes, &QPushButton::clicked, this, &frmCat_ClasificacionesCon::Clientes);
    connect(cmdEliminar, &QPushButton::clicked, this, &frmCat_ClasificacionesCon::Eliminar);
    connect(cmdSalida, &QPushButton::clicked, this, &QWidget::close);
    auto* botones = new QVBoxLayout;
    // The order in this list is the order on screen, top to bottom. The stretch after it keeps the
    // buttons together at the top.
    for (QPushButton* b : {cmdAgregar, cmdConsultar, cmdArticulos, cmdClientes, cmdEliminar, cmdSalida}) botones->addWidget(b);
    botones->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(lvData_.vista(), 1);
    layout->addLayout(botones);
    resize(560, 380);
}

// Shared by opening, returning to the window and a confirmed removal. The result of `mostrar()` is
// not needed, since a failed read simply keeps the old rows.
void frmCat_ClasificacionesCon::Llenar()
{
    mostrar(lvData_, Listar(shell::Llamadas::Reales()));
}

// The id stays at its default 0. It is never sent, because a new classification is written without
// an id.
void frmCat_ClasificacionesCon::Agregar()
{
    frmCat_ClasificacionesData::Abrir(this, {.nuevo = true});
}

// `elegida()` gives null when no row is chosen, and then nothing opens. The same guard is used for
// articles, customers and removal.
void frmCat_ClasificacionesCon::Consultar()
{
    if (const Clasificacion* c = lvData_.elegida()) frmCat_ClasificacionesData::Abrir(this, {.nuevo = false, .idClasificacion = c->id});
}

void frmCat_ClasificacionesCon::Articulos()
{
    if (const Clasificacion* c = lvData_.elegida()) frmCat_ClasificacionesArt::Abrir(this, {c->id, c->descripcion});
}

void frmCat_ClasificacionesCon::Clientes()
{
    if (const Clasificacion* c = lvData_.elegida()) frmCat_ClasificacionesCli::Abrir(this, {c->id, c->descripcion});
}

// The namespace must be spelled out, because inside this method the plain name `Eliminar` finds
// the slot itself and hides the free function. `c` is used only before `Llenar()` replaces the
// rows.
void frmCat_ClasificacionesCon::Eliminar()
{
    const Clasificacion* c = lvData_.elegida();
    if (c && frmCat_ClasificacionesLogica::Eliminar(shell::Llamadas::Reales(), *c)) Llenar();
}

frmCat_ClasificacionesData* frmCat_ClasificacionesData::Abrir(QWidget* origen, const Apertura& apertura)
{
    return abrir(origen, new frmCat_ClasificacionesData(apertura));
}

// Fills in only what the opening data already holds; the description of an existing classification
// is read later, in `alAbrir()`.
frmCat_ClasificacionesData::frmCat_ClasificacionesData(const Apertura& a) : apertura_(a)
{
    setObjectName(QStringLiteral("frmCat_ClasificacionesData"));
    setWindowTitle(QStringLiteral("Clasificaciones de Negocios"));
    setAttribute(Qt::WA_DeleteOnClose);
    IDClasificacion_ = ui::control<QLineEdit>(this, "IDClasificacion");
    IDClasificacion_->setReadOnly(true);
    IDClasificacion_->setMaximumWidth(100);
    // Display only: a new record shows "Auto.." and record 7 shows "7". Saving takes the id from
    // `apertura_` and never parses this box.
    IDClasificacion_->setText(a.nuevo ? QStringLiteral("Auto..") : QString::number(a.idClasificacion));
    Descripcion_ = ui::control<QLineEdit>(this, "Descripcion");
    // This is the upper limit of the description; the lower one, more than three characters, is
    // checked in `Guardar()`.
    Descripcion_->setMaxLength(100);
    ui::FiltrarMayusculas(Descripcion_);
    ui::SeleccionarAlEntrar(Descripcion_);
    // This form names its buttons cmdGrabar and cmdSalir, under a heading of its own.
    auto* btGrabar = boton(this, "cmdGrabar", QStringLiteral("Grabar"));
    auto* btSalir = boton(this, "cmdSalir", QStringLiteral("Salir"));
    connect(btGrabar, &QPushButton::clicked, this, &frmCat_ClasificacionesData::Grabar);
    connect(btSalir, &QPushButton::clicked, this, &QWidget::close);
    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("CODIGO:"), this), 0, 0);
    g->addWidget(IDClasificacion_, 0, 1, Qt::AlignLeft);
    g->addWidget(new QLabel(QStringLiteral("DESCRIPCION:"), this), 1, 0);
    g->addWidget(Descripcion_, 1, 1);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(btGrabar);
    botones->addWidget(btSalir);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(encabezado(this, QString::fromUtf8("• Clasificaciones de Negocios")));
    layout->addLayout(g);
    layout->addStretch();
    layout->addLayout(botones);
    resize(480, 200);
    ui::EnterAvanza(this);
}

// A new classification starts with an empty box and needs no read. For an existing one, a failed
// read or a missing record also leaves the box empty, and `Guardar()` would refuse that empty
// text.
void frmCat_ClasificacionesData::alAbrir()
{
    Descripcion_->setFocus();
    if (apertura_.nuevo) return;
    if (const auto d = LeerDescripcion(shell::Llamadas::Reales(), apertura_.idClasificacion)) Descripcion_->setText(*d);
}

// There are three outcomes. A description that is too short returns the focus to its box, a failed
// write just leaves the window open with the text intact, and a successful write announces itself
// and closes.
void frmCat_ClasificacionesData::Grabar()
{
    const Resultado r = Guardar(shell::Llamadas::Reales(), apertura_.nuevo, apertura_.idClasificacion, Descripcion_->text());
    if (r.enfocar) Descripcion_->setFocus();
    if (!r.grabado) return;
    // A new record is announced with an empty string, as its number is not known here; an edited
    // one sends its id as text. The signal goes out while the window is still open.
    emit grabado(apertura_.nuevo ? QString() : QString::number(apertura_.idClasificacion));
    close();
}

// One constructor serves both windows, with `articulos` choosing the object names, titles and
// third column. The list is built in the initializer, so the flag must be known by then and cannot
// be set later.
ClasificacionMiembros::ClasificacionMiembros(bool articulos, const Apertura& a)
    : articulos_(articulos),
      apertura_(a),
      lista_(this, articulos ? "lvCab" : "lvData",
             {{QStringLiteral("IDTABLA"), [](const Miembro& m) { return QString::number(m.idTabla); }},
              {QStringLiteral("CODIGO"), [](const Miembro& m) { return m.codigo; }},
              {articulos ? QStringLiteral("DESCRIPCION") : QStringLiteral("CLIENTE"), [](const Miembro& m) { return m.nombre; }}})
{
    setObjectName(articulos ? QStringLiteral("frmCat_ClasificacionesArt") : QStringLiteral("frmCat_ClasificacionesCli"));
    setWindowTitle(articulos ? QStringLiteral("Articulos en Clasificacion") : QStringLiteral("Clientes en Clasificacion"));
    setAttribute(Qt::WA_DeleteOnClose);
    cConsulta_ = ui::control<QLineEdit>(this, "cConsulta");
    cConsulta_->setMaxLength(100);
    ui::FiltrarMayusculas(cConsulta_);
    // The search key handling is given both the action to run and the list that belongs to the
    // box. The lambda captures `this`, so it calls `Buscar()` on this window.
    ui::teclasBusqueda(cConsulta_, {.buscar = [this] { Buscar(); }, .lista = lista_.vista()});
    lista_.vista()->setAlternatingRowColors(true);
    if (articulos) {
        // A click on a heading sorts by it; a second click reverses the order. Unsorted until then.
        lista_.vista()->ordenarPorEncabezado(-1);
        lista_.vista()->header()->setSortIndicator(-1, Qt::AscendingOrder);
    }
    // Kept as a member because `Agregar()` hands this label to the picker. Its text must remain
    // the bare classification number, with no prefix or formatting.
    IDClasificacion_ = ui::control<QLabel>(this, "IDClasificacion", QString::number(a.idClasificacion));
    auto* descripcion = ui::control<QLabel>(this, "Descripcion", a.descripcion);
    for (QLabel* l : {IDClasificacion_, descripcion}) l->setFrameShape(QFrame::StyledPanel);
    auto* cmdAgregar = boton(this, "cmdAgregar", QStringLiteral("Agregar"));
    auto* cmdEliminar = boton(this, "cmdEliminar", QStringLiteral("Eliminar"));
    auto* cmdSalida = boton(this, "cmdSalida", QStringLiteral("Salida"));
    connect(cmdAgregar, &QPushButton::clicked, this, &ClasificacionMiembros::Agregar);
    connect(cmdEliminar, &QPushButton::clicked, this, &ClasificacionMiembros::Eliminar);
    connect(cmdSalida, &QPushButton::clicked, this, &QWidget::close);
    auto* arriba = new QHBoxLayout;
    arriba->addWidget(cConsulta_, 1);
    arriba->addWidget(cmdAgregar);
    arriba->addWidget(cmdEliminar);
    arriba->addWidget(cmdSalida);
    auto* abajo = new QHBoxLayout;
    abajo->addWidget(new QLabel(QStringLiteral("Lista No.:"), this));
    abajo->addWidget(IDClasificacion_);
    abajo->addWidget(descripcion, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(encabezado(this, articulos ? QString::fromUtf8("• Articulos") : QString::fromUtf8("• Clientes")));
    layout->addLayout(arriba);
    layout->addWidget(lista_.vista(), 1);
    layout->addLayout(abajo);
    // The list follows the search box in the focus order.
    setTabOrder(cConsulta_, lista_.vista());
    resize(620, 420);
}

// Spontaneous show events come from the window system, for instance when a minimized window is
// restored. Skipping them avoids moving the focus and repeating the search each time. On a real
// show, customers are searched at once and articles wait for the user.
void ClasificacionMiembros::showEvent(QShowEvent* event)
{
    ui::Ventana::showEvent(event);
    if (event->spontaneous()) return;
    cConsulta_->setFocus();
    if (!articulos_) Buscar();
}

// Customers are always searched again. Articles are searched again only once `buscado_` is set, so
// returning before the first search keeps that list empty.
void ClasificacionMiembros::alReactivar()
{
    if (!articulos_ || buscado_) Buscar();
}

// `buscado_` is set only by a successful read and is never cleared. If the first article search
// fails, coming back to the window does not retry it; a search that finds no rows still counts as
// done.
void ClasificacionMiembros::Buscar()
{
    if (mostrar(lista_, ListarMiembros(shell::Llamadas::Reales(), articulos_, cConsulta_->text(), apertura_.idClasificacion))) buscado_ = true;
}

void ClasificacionMiembros::Agregar()
{
    ui::ProtocoloConsulta p;
    // Type 3 makes the picker work on articles and type 4 on customers, so this must agree with
    // `articulos_`.
    p.tipo = articulos_ ? 3 : 4;
    p.origen = this;
    // The picker binds the chosen article or customer to the number this label shows.
    p.lblDestino = IDClasificacion_;
    frmCat_ListasPreciosCliNew::Mostrar(std::move(p));
}

// Removes the link between the member and this classification, using the link number in the row.
// The search then runs again with whatever text the box holds now.
void ClasificacionMiembros::Eliminar()
{
    const Miembro* m = lista_.elegida();
    if (m && QuitarDe(shell::Llamadas::Reales(), articulos_, *m)) Buscar();
}

// The derived classes only fix the flag: this one passes `true` for articles, the one below
// `false` for customers.
frmCat_ClasificacionesArt* frmCat_ClasificacionesArt::Abrir(QWidget* origen, const Apertura& apertura)
{
    return abrir(origen, new frmCat_ClasificacionesArt(apertura));
}

frmCat_ClasificacionesCli* frmCat_ClasificacionesCli::Abrir(QWidget* origen, const Apertura& apertura)
{
    return abrir(origen, new frmCat_ClasificacionesCli(apertura));
}
