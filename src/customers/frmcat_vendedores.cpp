/*
 * Shows a searchable grid of sellers and a tabbed editor for one seller with its commission rates
 * and yearly goals. The widgets hold the state, while the functions of frmCat_VendedoresLogica
 * build the statements, run them and show the messages. The grid opens the editor through
 * abrirDatos and reads its rows again when the editor emits grabado. Inside the editor, codigo()
 * names the seller for the rate and goal calls, so the code box must keep the right code while the
 * window is open. Rates are read together with the seller, but goals only once the Metas tab is
 * shown and a year is chosen.
 */
#include "customers/frmcat_vendedores.h"

#include "base/globales.h"
#include "customers/frmcat_vendedoresmetas.h"
#include "shell/combosdb.h"
#include "shell/llamadas.h"
#include "ui/combos.h"
#include "ui/controles.h"
#include "ui/messages.h"
#include "ui/teclas.h"
#include "ui/ventanadatos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace frmCat_VendedoresLogica;

namespace {

// Used for the commission and goal columns: their cells arrive as formatted text, so right
// alignment has to be requested.
constexpr Qt::Alignment kDerecha = Qt::AlignRight;

// The button has an icon and no caption, so the tooltip is the only text that says what it does.
// The caller still has to connect it and place it in a layout.
QToolButton* botonImagen(QWidget* padre, const char* nombre, QStyle::StandardPixmap icono, const QString& ayuda)
{
    auto* b = ui::control<QToolButton>(padre, nombre);
    b->setIcon(padre->style()->standardIcon(icono));
    b->setToolTip(ayuda);
    b->setAutoRaise(true);
    return b;
}

}  // namespace

// Each column pairs a heading with a function that takes the cell text from a FilaVendedor, so a
// new column needs no change in the loading code. No seller is read here; getVendedoresData does
// that.
frmCat_VendedoresCon::frmCat_VendedoresCon(const shell::ArgumentosVentana& a)
    : vsData_(this, "vsData",
              {{QStringLiteral("Codigo"), [](const FilaVendedor& v) { return v.idVendedor; }},
               {QStringLiteral("Vendedor"), [](const FilaVendedor& v) { return v.nombre; }},
               {QStringLiteral("Estado"), [](const FilaVendedor& v) { return v.estado; }}},
              true)
{
    setObjectName(QStringLiteral("frmCat_VendedoresCon"));
    setWindowTitle(QStringLiteral("Vendedores"));
    // Qt destroys the window once it closes, so a pointer to it must not be kept beyond that.
    setAttribute(Qt::WA_DeleteOnClose);
    // No close box: the window closes through "Salir".
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowMinimizeButtonHint);
    setTag(a.tag);
    // Nothing disables Modificar or Eliminar while no row is chosen; both slots test the selection
    // themselves.
    QToolBar* barra = ui::barraAcciones(
        this, "Toolbar1",
        {{.clave = QStringLiteral("N"), .texto = QStringLiteral("Nuevo"), .ayuda = QStringLiteral("Agregar Vendedor"),
          .icono = QStyle::SP_FileIcon, .ejecutar = [this] { Nuevo(); }},
         {.clave = QStringLiteral("M"), .texto = QStringLiteral("Modificar"), .ayuda = QStringLiteral("Modificar Vendedor"),
          .icono = QStyle::SP_FileDialogDetailedView, .ejecutar = [this] { Modificar(); }},
         {.clave = QStringLiteral("E"), .texto = QStringLiteral("Eliminar"), .ayuda = QStringLiteral("Eliminar Vendedor"),
          .icono = QStyle::SP_TrashIcon, .ejecutar = [this] { Eliminar(); }},
         {.clave = QStringLiteral("S"), .texto = QStringLiteral("Salir"), .ayuda = QStringLiteral("Menu Principal"),
          .icono = QStyle::SP_ArrowBack, .ejecutar = [this] { close(); }, .separadorAntes = true}},
        ui::EstiloBarra::IconoSobreTexto, true);
    tConsulta_ = ui::control<QLineEdit>(this, "tConsulta");
    tConsulta_->setMaxLength(100);
    ui::FiltrarMayusculas(tConsulta_);
    ui::SeleccionarAlEntrar(tConsulta_);
    // Escape does nothing in the search box, while in the grid it brings the focus back to this
    // box.
    ui::teclasBusqueda(tConsulta_, {.buscar = [this] { getVendedoresData(); }, .escape = [] {}, .lista = vsData_.vista()});
    // Choosing a row in the grid takes the same path as the Modificar button.
    connect(vsData_.vista(), &ui::VistaTabla::elegida, this, &frmCat_VendedoresCon::Modificar);
    connect(vsData_.vista(), &ui::VistaTabla::escape, tConsulta_, [this] { tConsulta_->setFocus(); });

    auto* fila = new QHBoxLayout;
    fila->setContentsMargins(8, 6, 8, 6);
    fila->addWidget(new QLabel(QStringLiteral("Buscar:"), this));
    fila->addWidget(tConsulta_, 1);
    auto* layout = ui::cuerpoLista(this, barra, false);
    layout->addLayout(fila);
    layout->addWidget(vsData_.vista(), 1);
    // The grid follows the search box in the focus order.
    setTabOrder(tConsulta_, vsData_.vista());
    resize(620, 440);
}

// Listar tells a failure from an empty result: a search that matches nobody returns an empty
// vector and clears the grid, while a failed read returns no vector at all and the old rows stay.
void frmCat_VendedoresCon::getVendedoresData()
{
    // A failed read leaves the grid as it was.
    const auto filas = Listar(shell::Llamadas::Reales(), tConsulta_->text());
    if (!filas) return;
    vsData_.mostrar(*filas);
    vsData_.vista()->ajustarColumnas();
}

void frmCat_VendedoresCon::abrirDatos(bool nuevo, const QString& codigo)
{
    auto* d = frmCat_VendedoresData::Abrir(this, {.nuevo = nuevo, .idVendedor = codigo});
    // The connection is made after Abrir returns, so opening the child must not wait until it
    // closes, or grabado would be emitted with nothing connected. The slot ignores the seller code
    // that the signal carries.
    connect(d, &frmCat_VendedoresData::grabado, this, &frmCat_VendedoresCon::getVendedoresData);
}

void frmCat_VendedoresCon::Nuevo()
{
    // The blank code leaves the code box of the editor empty for the user to fill in.
    abrirDatos(true, QString());
}

void frmCat_VendedoresCon::Modificar()
{
    // With no row chosen the pointer is null and nothing opens. Apertura holds its own copy of the
    // code, so a later reload of the grid does not affect the open editor.
    if (const FilaVendedor* v = vsData_.elegida()) abrirDatos(false, v->idVendedor);
}

void frmCat_VendedoresCon::Eliminar()
{
    // A seller still named by customers, orders or invoices stays; the grid is left as it was.
    const FilaVendedor* v = vsData_.elegida();
    // The test of v must come first, since v is null when no row is chosen. v comes from the list
    // that the reload fills again, so nothing should read it afterwards.
    if (v && Quitar(shell::Llamadas::Reales(), v->idVendedor)) getVendedoresData();
}

// The window frees itself on closing through WA_DeleteOnClose. The returned pointer is meant for
// connecting signals right after opening, not for keeping.
frmCat_VendedoresData* frmCat_VendedoresData::Abrir(QWidget* origen, const Apertura& apertura)
{
    auto* w = new frmCat_VendedoresData(apertura);
    ui::abrirHija(origen, w);
    return w;
}

// nuevo_ is fixed here and decides three things later: whether the Metas tab is visible, whether
// alAbrir loads a record, and whether Grabar creates or changes. Both list views start as children
// of the window and move to their own page when a layout there takes them in.
frmCat_VendedoresData::frmCat_VendedoresData(const Apertura& a)
    : nuevo_(a.nuevo),
      lvComisiones_(this, "lvComisiones",
                    {{QStringLiteral("IdTabla"), [](const FilaComision& c) { return QString::number(c.idTabla); }},
                     {QStringLiteral("Inicial"), [](const FilaComision& c) { return c.desde; }},
                     {QStringLiteral("Final"), [](const FilaComision& c) { return c.hasta; }},
                     {QStringLiteral("Comision (%)"), [](const FilaComision& c) { return c.comision; }, {}, {}, kDerecha, {}, {}, {}, {}, {},
                      kDerecha},
                     {QStringLiteral("Cliente"), [](const FilaComision& c) { return c.cliente; }},
                     {QStringLiteral("Usuario"), [](const FilaComision& c) { return c.usuario; }},
                     {QStringLiteral("Fecha"), [](const FilaComision& c) { return c.fecha; }}}),
      vsData_(this, "vsData",
              {{QStringLiteral("ID"), [](const FilaMeta& m) { return QString::number(m.idMeta); }},
               {QStringLiteral("Mes"), [](const FilaMeta& m) { return m.mes; }},
               {QStringLiteral("Meta"), [](const FilaMeta& m) { return m.meta; }, {}, {}, kDerecha},
               {QStringLiteral("Tabla"), [](const FilaMeta& m) { return m.tabla; }},
               {QStringLiteral("Modificado Por"), [](const FilaMeta& m) { return m.usuario; }},
               {QStringLiteral("Fecha"), [](const FilaMeta& m) { return m.fecha; }}},
              true)
{
    setObjectName(QStringLiteral("frmCat_VendedoresData"));
    setWindowTitle(QStringLiteral("Vendedores"));
    setAttribute(Qt::WA_DeleteOnClose);
    setTag(a.idVendedor);

    tabs_ = ui::control<QTabWidget>(this, "SSTab1");
    auto* generales = ui::control<QWidget>(tabs_, "tabGenerales");
    tabMetas_ = ui::control<QWidget>(tabs_, "tabMetas");

    IDVENDEDOR_ = ui::control<QLineEdit>(generales, "IDVENDEDOR");
    // The limit also cuts text set by code. A stored code of six characters such as ABC123 would
    // become ABC12 on the setText below, and codigo() would then name another seller, so the limit
    // must not be shorter than the longest code in use.
    IDVENDEDOR_->setMaxLength(5);
    IDVENDEDOR_->setMaximumWidth(90);
    IDVENDEDOR_->setText(a.idVendedor);
    NOMBRE_ = ui::control<QLineEdit>(generales, "NOMBRE");
    EMAIL_ = ui::control<QLineEdit>(generales, "EMAIL");
    TELEFONOS_ = ui::control<QLineEdit>(generales, "TELEFONOS");
    MOVIL_ = ui::control<QLineEdit>(generales, "MOVIL");
    TELCASA_ = ui::control<QLineEdit>(generales, "TELCASA");
    for (QLineEdit* c : {NOMBRE_, EMAIL_, TELEFONOS_, MOVIL_, TELCASA_}) c->setMaxLength(100);
    // The e-mail box is left out of this list because it gets the lower-case filter instead.
    for (QLineEdit* c : {IDVENDEDOR_, NOMBRE_, TELEFONOS_, MOVIL_, TELCASA_}) ui::FiltrarMayusculas(c);
    ui::FiltrarMinusculas(EMAIL_);
    chkActivo_ = ui::control<QCheckBox>(generales, "chkActivo", QStringLiteral("Vendedor ACTIVO"));
    // A new seller starts as active; for an existing one cargar sets the box from the record.
    chkActivo_->setChecked(true);
    IdSegmento_ = ui::control<QComboBox>(generales, "IdSegmento");
    IdCanal_ = ui::control<QComboBox>(generales, "IdCanal");
    // Grabar takes the ids from ui::tag and not from the text on show, so a choice made by the
    // user has to reach the tag of the combo.
    ui::tagAlElegir(IdSegmento_);
    ui::tagAlElegir(IdCanal_);

    auto* telefonos = ui::control<QGroupBox>(generales, "fraTelefonos");
    telefonos->setTitle(QStringLiteral("TELEFONOS"));
    auto* gt = new QGridLayout(telefonos);
    gt->addWidget(new QLabel(QStringLiteral("OFICINA:"), telefonos), 0, 0);
    gt->addWidget(TELEFONOS_, 0, 1);
    gt->addWidget(new QLabel(QStringLiteral("MOVIL:"), telefonos), 1, 0);
    gt->addWidget(MOVIL_, 1, 1);
    gt->addWidget(new QLabel(QStringLiteral("CASA:"), telefonos), 2, 0);
    gt->addWidget(TELCASA_, 2, 1);

    auto* comisiones = ui::control<QGroupBox>(generales, "fraComisiones");
    comisiones->setTitle(QStringLiteral("COMISIONES (%)"));
    auto* cmdNuevo = botonImagen(comisiones, "cmdNuevo", QStyle::SP_FileIcon, QStringLiteral("Agregar rango de comision"));
    auto* cmdEditar = botonImagen(comisiones, "cmdEditar", QStyle::SP_FileDialogDetailedView, QStringLiteral("Editar rango de comision"));
    auto* cmdEliminar = botonImagen(comisiones, "cmdEliminar", QStyle::SP_TrashIcon, QStringLiteral("Eliminar rango de comision"));
    connect(cmdNuevo, &QToolButton::clicked, this, &frmCat_VendedoresData::NuevaComision);
    connect(cmdEditar, &QToolButton::clicked, this, &frmCat_VendedoresData::EditarComision);
    connect(cmdEliminar, &QToolButton::clicked, this, &frmCat_VendedoresData::EliminarComision);
    auto* gc = new QHBoxLayout(comisiones);
    gc->addWidget(lvComisiones_.vista(), 1);
    auto* bc = new QVBoxLayout;
    bc->addWidget(cmdNuevo);
    bc->addWidget(cmdEditar);
    bc->addWidget(cmdEliminar);
    bc->addStretch();
    gc->addLayout(bc);

    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("CODIGO:"), generales), 0, 0);
    g->addWidget(IDVENDEDOR_, 0, 1, Qt::AlignLeft);
    g->addWidget(chkActivo_, 0, 2, Qt::AlignRight);
    g->addWidget(new QLabel(QStringLiteral("NOMBRE:"), generales), 1, 0);
    g->addWidget(NOMBRE_, 1, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("e-mail:"), generales), 2, 0);
    g->addWidget(EMAIL_, 2, 1, 1, 2);
    g->addWidget(telefonos, 3, 0, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Segmento:"), generales), 4, 0);
    g->addWidget(IdSegmento_, 4, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Canal:"), generales), 5, 0);
    g->addWidget(IdCanal_, 5, 1, 1, 2);
    g->setColumnStretch(1, 1);
    auto* lg = new QVBoxLayout(generales);
    lg->addLayout(g);
    lg->addWidget(comisiones, 1);

    IdAno_ = ui::control<QComboBox>(tabMetas_, "IdAno");
    IdAno_->setMinimumWidth(100);
    auto* cNMeta = botonImagen(tabMetas_, "cNMeta", QStyle::SP_FileIcon, QStringLiteral("Agregar Meta"));
    auto* cEMeta = botonImagen(tabMetas_, "cEMeta", QStyle::SP_TrashIcon, QStringLiteral("Eliminar Meta Seleccionada"));
    connect(cNMeta, &QToolButton::clicked, this, &frmCat_VendedoresData::NuevaMeta);
    connect(cEMeta, &QToolButton::clicked, this, &frmCat_VendedoresData::EliminarMeta);
    // activated fires only when the user picks an entry, not when code changes the combo, so
    // LlenarAnios and MetaGrabada can refill and select without a second read. The index is
    // dropped because CargarMetas looks at the combo itself.
    connect(IdAno_, &QComboBox::activated, this, [this](int) { CargarMetas(); });
    auto* fm = new QHBoxLayout;
    fm->addWidget(new QLabel(QStringLiteral("Año:"), tabMetas_));
    fm->addWidget(IdAno_);
    fm->addStretch();
    fm->addWidget(cNMeta);
    fm->addWidget(cEMeta);
    auto* lm = new QVBoxLayout(tabMetas_);
    lm->addLayout(fm);
    lm->addWidget(vsData_.vista(), 1);

    tabs_->addTab(generales, QStringLiteral("Generales"));
    tabs_->addTab(tabMetas_, QStringLiteral("Metas"));
    // Goals are left unread until the tab is shown, and the year list is refilled on each return
    // to it. Comparing the page rather than the index keeps this working if the tabs change
    // places.
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int i) {
        if (tabs_->widget(i) == tabMetas_) LlenarAnios();
    });

    auto* cmdGrabar = ui::control<QPushButton>(this, "cmdGrabar", QStringLiteral("Grabar"));
    auto* cmdSalir = ui::control<QPushButton>(this, "cmdSalir", QStringLiteral("Salir"));
    // In a dialog, Enter would press an auto-default button, so both buttons give that up to keep
    // Enter in a field from saving or closing.
    cmdGrabar->setAutoDefault(false);
    cmdSalir->setAutoDefault(false);
    connect(cmdGrabar, &QPushButton::clicked, this, &frmCat_VendedoresData::Grabar);
    connect(cmdSalir, &QPushButton::clicked, this, &QWidget::close);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdGrabar);
    botones->addWidget(cmdSalir);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_, 1);
    layout->addLayout(botones);

    // A new seller has no goals yet.
    // Each list takes its place in the focus order after the controls laid out before it.
    setTabOrder(IdCanal_, lvComisiones_.vista());
    setTabOrder(IdAno_, vsData_.vista());
    // Index 1 is the Metas page only because it is added second above; changing the order of the
    // addTab calls would hide the wrong tab.
    tabs_->setTabVisible(1, !nuevo_);
    tabs_->setCurrentIndex(0);
    // Both combos are filled before cargar puts the seller's own segment and channel in them;
    // filling them afterwards would rebuild the lists under that choice.
    Funciones::LlenarCombo(IdSegmento_, QStringLiteral("SegmentoVenta"), QStringLiteral("IdSegmentoVenta"),
                           db::Statement::opcion(QStringLiteral("xopGetSegmentoVenta"), QStringLiteral("03")));
    Funciones::LlenarCombo(IdCanal_, QStringLiteral("CanalVenta"), QStringLiteral("IdCanalVenta"),
                           db::Statement::opcion(QStringLiteral("xopGetCanalVenta"), QStringLiteral("03")));
    resize(700, 560);
    ui::EnterAvanza(this);
}

// Reads the box, not a stored copy. For an existing seller cargar locks the box, so the value
// stays fixed; for a new one it is whatever has been typed so far.
QString frmCat_VendedoresData::codigo() const
{
    return IDVENDEDOR_->text();
}

// The focus is set after cargar because that call disables the code box, and a disabled control
// cannot take the focus. An existing seller therefore starts on the name and a new one on the
// code.
void frmCat_VendedoresData::alAbrir()
{
    if (!nuevo_) cargar();
    (nuevo_ ? IDVENDEDOR_ : NOMBRE_)->setFocus();
}

void frmCat_VendedoresData::cargar()
{
    // Locked before the read, so the code cannot be edited even if the read fails; the change
    // statement finds the seller by it.
    IDVENDEDOR_->setEnabled(false);
    const auto d = LeerVendedor(shell::Llamadas::Reales(), IDVENDEDOR_->text());
    // LeerVendedor returns nothing both when the read fails and when no row has this code.
    if (!d) return;
    NOMBRE_->setText(d->v.nombre);
    TELEFONOS_->setText(d->v.telefonos);
    EMAIL_->setText(d->v.email);
    MOVIL_->setText(d->v.movil);
    TELCASA_->setText(d->v.telCasa);
    chkActivo_->setChecked(d->v.activo);
    // The caption comes from the same record as the id. An id stored as 0 arrives here blank,
    // which stands for no segment or channel.
    ui::mostrarEnCombo(IdSegmento_, d->v.idSegmento, d->segmento);
    ui::mostrarEnCombo(IdCanal_, d->v.idCanal, d->canal);
    GetComisiones();
}

// Collects the fields as they stand and leaves checks and messages to Guardar. When that returns
// false the window stays open with the typed data, so the user can correct it and try again.
void frmCat_VendedoresData::Grabar()
{
    Vendedor v;
    v.idVendedor = IDVENDEDOR_->text();
    v.nombre = NOMBRE_->text();
    v.email = EMAIL_->text();
    v.telefonos = TELEFONOS_->text();
    v.movil = MOVIL_->text();
    v.telCasa = TELCASA_->text();
    v.activo = chkActivo_->isChecked();
    v.idSegmento = ui::tag(IdSegmento_);
    v.idCanal = ui::tag(IdCanal_);
    if (!Guardar(shell::Llamadas::Reales(), nuevo_, v)) return;
    // The signal goes out before closing, while the window still exists, and makes the grid
    // reload. Nothing that needs the window belongs after close().
    emit grabado(v.idVendedor);
    close();
}

// A failed read empties this list, unlike the seller grid, which keeps its old rows. It runs after
// cargar has filled the fields, after a rate is removed and whenever the rate window closes.
void frmCat_VendedoresData::GetComisiones()
{
    lvComisiones_.mostrar(ListarComisiones(shell::Llamadas::Reales(), codigo()).value_or(std::vector<FilaComision>{}));
    // No row is chosen until the user picks one.
    lvComisiones_.vista()->setCurrentIndex({});
    lvComisiones_.vista()->ajustarColumnas();
}

void frmCat_VendedoresData::LlenarAnios()
{
    // Taken before the refill, which replaces the entries and with them the current year.
    const QString anterior = IdAno_->currentText();
    Funciones::LlenarCombo(IdAno_, QStringLiteral("Año"), QStringLiteral("Año"), Anios(codigo()));
    // SeleccionarCodigoCombo both selects the year and reports whether it was found. On the first
    // visit there is no earlier year, so the goals stay empty until the user picks one. Later, if
    // 2023 was shown and is still listed, it is selected again and its goals are read; if it has
    // gone, the grid is cleared.
    if (anterior.isEmpty() || !Funciones::SeleccionarCodigoCombo(IdAno_, anterior)) {
        vsData_.mostrar({});
        return;
    }
    CargarMetas();
}

void frmCat_VendedoresData::CargarMetas()
{
    // LlenarAnios can call back into this method, but not endlessly: an empty combo has no current
    // text, so it clears the grid and returns without calling here.
    if (IdAno_->count() == 0) {
        LlenarAnios();
        return;
    }
    // Cleared before the checks below, so that a missing year or a failed read leaves an empty
    // grid and not the goals of another year.
    vsData_.mostrar({});
    if (IdAno_->currentIndex() < 0) return;
    const auto filas = ListarMetas(shell::Llamadas::Reales(), IdAno_->currentText(), codigo());
    if (!filas) return;
    vsData_.mostrar(*filas);
    // No row is chosen until the user picks one.
    vsData_.vista()->setCurrentIndex({});
    vsData_.vista()->ajustarColumnas();
}

void frmCat_VendedoresData::NuevaMeta()
{
    auto* m = frmCat_VendedoresMetas::Abrir(this, {.idVendedor = codigo()});
    // grabada carries the year of the saved goal, which MetaGrabada needs to select it.
    connect(m, &frmCat_VendedoresMetas::grabada, this, &frmCat_VendedoresData::MetaGrabada);
}

void frmCat_VendedoresData::MetaGrabada(const QString& anio)
{
    // The year of a first goal joins the list, and the goals shown are those of the year just saved.
    Funciones::LlenarCombo(IdAno_, QStringLiteral("Año"), QStringLiteral("Año"), Anios(codigo()));
    // The saved year is selected here instead of the year shown before, which is why LlenarAnios
    // is not used. CargarMetas then reads whatever year is current in the combo.
    Funciones::SeleccionarCodigoCombo(IdAno_, anio);
    CargarMetas();
}

void frmCat_VendedoresData::EliminarMeta()
{
    const FilaMeta* m = vsData_.elegida();
    // QuitarMeta asks the user first and returns false when the answer is no, so the list is read
    // again only after a removal was sent.
    if (m && QuitarMeta(shell::Llamadas::Reales(), m->idMeta, Sesion::gIdUsuario)) CargarMetas();
}

// The seller code is passed along with the rate id, because a saved rate is stored under its
// seller.
void frmCat_VendedoresData::abrirComision(bool nueva, qint64 idTabla)
{
    auto* w = frmCat_VendedoresComision::Abrir(this, {.nuevo = nueva, .idTabla = idTabla, .idVendedor = codigo()});
    // Closing the rate window by any path shows the rates again.
    connect(w, &ui::Ventana::cerrada, this, &frmCat_VendedoresData::GetComisiones);
}

void frmCat_VendedoresData::NuevaComision()
{
    // 0 fills the place of an id that does not exist yet; GrabarComision likewise sends 0 for a
    // new rate.
    abrirComision(true, 0);
}

void frmCat_VendedoresData::EditarComision()
{
    // GetComisiones leaves no row current, so after a reload this does nothing until the user
    // picks a rate.
    if (const FilaComision* c = lvComisiones_.elegida()) abrirComision(false, c->idTabla);
}

void frmCat_VendedoresData::EliminarComision()
{
    const FilaComision* c = lvComisiones_.elegida();
    // c comes from the list that GetComisiones fills again, so its id has to be used before that
    // call.
    if (c && QuitarComision(shell::Llamadas::Reales(), c->idTabla)) GetComisiones();
}
