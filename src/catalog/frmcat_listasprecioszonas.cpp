/*
 * Maintains the price regions: a list of regions, a form for one region, the lists of families and
 * order series tied to a region, and one picker class that adds to either list. The region id
 * links the windows: the region list passes it as a tag, the family and series lists hand the tag
 * on to the picker, and region() turns it into a number. The form gets the id as a named value
 * instead. Grid rows count from 1 and row 0 means none, while the tick column counts from 0.
 */
#include "catalog/frmcat_listasprecioszonas.h"

#include "base/globales.h"
#include "catalog/comun.h"
#include "catalog/frmcat_listasprecioszonas_logica.h"
#include "shell/conexion.h"
#include "shell/servidor.h"
#include "ui/columnamarca.h"
#include "ui/controles.h"
#include "ui/grilla.h"
#include "ui/messages.h"
#include "ui/teclas.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

using namespace frmCat_ListasPreciosZonasLogica;

namespace {

// The list and picker windows all build their grid here, so they share the object name vsData and
// differ in the headings.
ui::Grilla* grilla(QWidget* w, const QStringList& encabezados)
{
    auto* g = new ui::Grilla(w);
    g->setObjectName(QStringLiteral("vsData"));
    g->setEncabezados(encabezados);
    return g;
}

// Stretch 1 gives the spare height to the grid, below the toolbar. The layout belongs to w.
QVBoxLayout* cuerpo(QWidget* w, QToolBar* barra, ui::Grilla* g)
{
    auto* layout = new QVBoxLayout(w);
    layout->setContentsMargins(6, 0, 6, 6);
    layout->addWidget(barra);
    layout->addWidget(g, 1);
    return layout;
}

// The current data row of a grid that has some, else 0: buttons bound to a row do nothing without one.
int filaElegida(const ui::Grilla* g) { return g->filasDatos() > 0 ? g->filaActual() : 0; }

// The tag is text; one that is empty or not a number gives 0.
qint64 region(const QWidget* w) { return ui::tag(w).toLongLong(); }

}  // namespace

// ---------------------------------------------------------------------------------------------------
// The regions

frmCat_ListasPreciosZonasCon::frmCat_ListasPreciosZonasCon(const shell::ArgumentosVentana&)
{
    setObjectName(QStringLiteral("frmCat_ListasPreciosZonasCon"));
    setWindowTitle(QStringLiteral("Regiones Geograficas para Precios"));
    setAttribute(Qt::WA_DeleteOnClose);
    // The first text of each entry is the key that Toolbar1_ButtonClick compares, so a renamed key
    // needs the same change there.
    const catalog::BotonIcono botones[] = {
        {"N", "Agregar", "", QStyle::SP_FileIcon},
        {"M", "Modificar", "", QStyle::SP_FileDialogDetailedView},
        {"E", "Eliminar", "", QStyle::SP_TrashIcon},
        {"F", "Familias", "", QStyle::SP_FileDialogListView},
        {"SE", "Series", "Series de Pedidos Afectas", QStyle::SP_FileDialogContentsView},
        {"S", "Salida", "Regresa a pantalla anterior", QStyle::SP_DialogCloseButton},
    };
    QToolBar* t = catalog::BarraIconos(this, "Toolbar1", botones, [this](const QString& c) { Toolbar1_ButtonClick(c); });
    // A region is never removed: its customers and documents keep naming it.
    t->findChild<QAction*>(QStringLiteral("E"))->setEnabled(false);
    // These headings and the values getListasPreciosZonas passes to agregarFila describe the same
    // columns in the same order and must change together.
    vsData_ = grilla(this, {QStringLiteral("IdZona"), QStringLiteral("Codigo"), QStringLiteral("Nombre"), QStringLiteral("Descripcion"),
                            QStringLiteral("Estado")});
    // Picking a row acts as the edit button; the handler looks up the current row itself, so the
    // signal's argument is not passed on.
    connect(vsData_, &ui::Grilla::filaElegida, this, [this] { Toolbar1_ButtonClick(QStringLiteral("M")); });
    cuerpo(this, t, vsData_);
    resize(640, 380);
}

// The first show does the reading. Later show events, such as a restore from minimized, must not
// rebuild the grid and lose the user's place in it.
void frmCat_ListasPreciosZonasCon::showEvent(QShowEvent* e)
{
    ui::Ventana::showEvent(e);
    if (mostrada_) return;
    mostrada_ = true;
    getListasPreciosZonas();
}

// Empties the grid before the read, so a failed call leaves no rows rather than stale ones. The
// region form calls this after a save to bring the list up to date.
void frmCat_ListasPreciosZonasCon::getListasPreciosZonas()
{
    vsData_->vaciar();
    db::RecordSet rs;
    if (!Funciones::Consultar(Regiones(), rs)) return;
    for (; !rs.eof(); rs.next())
        vsData_->agregarFila({rs.text(QStringLiteral("IdZona")), rs.text(QStringLiteral("CodigoZona")), rs.text(QStringLiteral("NombreZona")),
                              rs.text(QStringLiteral("Descripcion")), rs.text(QStringLiteral("Estado"))});
    vsData_->ajustarColumnas();
}

int frmCat_ListasPreciosZonasCon::seleccionada() const { return filaElegida(vsData_); }

// Opens a window that belongs to the selected region, or does nothing without one. The caller's
// caption ends in an open bracket that is closed here: "Familias Region [" and a region named
// Norte give "Familias Region [Norte]".
void frmCat_ListasPreciosZonasCon::abrirDetalle(const char* ventana, const QString& caption)
{
    const int fila = seleccionada();
    if (!fila) return;
    shell::ArgumentosVentana a{this};
    // The id travels as the tag, which the family and series lists read through region().
    a.tag = vsData_->texto(fila, kColIdZona);
    QWidget* w = shell::CrearVentana(QLatin1String(ventana), a);
    if (!w) return;
    // Set after creation, since the constructors give a title of their own.
    w->setWindowTitle(caption + vsData_->texto(fila, kColNombre) + u']');
    abrirHija(w);
}

// Turns a button key, in upper or lower case, into its action. "E" has no branch, in keeping with
// the disabled button.
void frmCat_ListasPreciosZonasCon::Toolbar1_ButtonClick(const QString& clave)
{
    const QString k = clave.toUpper();
    if (k == u"N" || k == u"M") {
        shell::ArgumentosVentana a{this};
        // Adding and editing share one form. For a new region IdZona is not passed, so the form's
        // idZona_ is 0 and nuevo_ decides how it behaves.
        a.nuevo = k == u"N";
        if (!a.nuevo) {
            const int fila = seleccionada();
            if (!fila) return;
            a.valores.insert(QStringLiteral("IdZona"), vsData_->texto(fila, kColIdZona).toLongLong());
        }
        if (QWidget* w = shell::CrearVentana(QStringLiteral("frmCat_ListasPreciosZonasData"), a)) abrirHija(w);
    } else if (k == u"F") {
        abrirDetalle("frmCat_ListasPreciosZonasFamiliasCon", QStringLiteral("Familias Region ["));
    } else if (k == u"SE") {
        abrirDetalle("frmCat_ListasPreciosZonasPedidosCon", QStringLiteral("Series Region ["));
    } else if (k == u"S") {
        close();
    }
}

// ---------------------------------------------------------------------------------------------------
// The region form

frmCat_ListasPreciosZonasData::frmCat_ListasPreciosZonasData(const shell::ArgumentosVentana& a)
    : lista_(a.origen), nuevo_(a.nuevo), idZona_(a.valores.value(QStringLiteral("IdZona")).toLongLong())
{
    setObjectName(QStringLiteral("frmCat_ListasPreciosZonasData"));
    setWindowTitle(QStringLiteral("Regiones Geograficas para Precios"));
    setAttribute(Qt::WA_DeleteOnClose);

    // Hidden, and blank for a new region, which has no id yet.
    auto* IdZona = ui::control<QLabel>(this, "IdZona", nuevo_ ? QString() : QString::number(idZona_));
    IdZona->setVisible(false);
    CodigoZona_ = ui::control<QLineEdit>(this, "CodigoZona");
    CodigoZona_->setMaxLength(5);
    CodigoZona_->setMaximumWidth(90);
    CodigoZona_->setToolTip(QString::fromUtf8("Obligatorio, 5 Caracteres Máximo, Identifica a la Agencia en los reportes."));
    ui::FiltrarMayusculas(CodigoZona_);
    NombreZona_ = ui::control<QLineEdit>(this, "NombreZona");
    NombreZona_->setMaxLength(50);
    Descripcion_ = ui::control<QLineEdit>(this, "Descripcion");
    Descripcion_->setMaxLength(200);
    Estado_ = ui::control<QCheckBox>(this, "Estado");
    for (QLineEdit* c : {CodigoZona_, NombreZona_, Descripcion_}) ui::SeleccionarAlEntrar(c);

    auto* grid = new QGridLayout;
    int r = 0;
    auto fila = [&](const QString& texto, QWidget* w) {
        grid->addWidget(new QLabel(texto, this), r, 0);
        grid->addWidget(w, r++, 1);
    };
    fila(QStringLiteral("Codigo:"), CodigoZona_);
    fila(QStringLiteral("Nombre:"), NombreZona_);
    fila(QStringLiteral("Descripcion:"), Descripcion_);
    fila(QStringLiteral("Activa:"), Estado_);
    grid->setColumnStretch(1, 1);
    auditoria_ = new catalog::PanelAuditoria(this);

    auto* cGrabar = ui::control<QPushButton>(this, "cGrabar", QStringLiteral("Grabar"));
    auto* cSalir = ui::control<QPushButton>(this, "cSalir", QStringLiteral("Salir"));
    for (QPushButton* b : {cGrabar, cSalir}) b->setAutoDefault(false);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cGrabar);
    botones->addWidget(cSalir);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(auditoria_);
    layout->addStretch();
    layout->addLayout(botones);
    resize(480, 260);

    ui::EnterAvanza(this);
    connect(cGrabar, &QPushButton::clicked, this, &frmCat_ListasPreciosZonasData::Grabar);
    connect(cSalir, &QPushButton::clicked, this, &QWidget::close);
}

// Fills the boxes for an existing region on the first show; a new one starts as constructed. The
// code box takes the focus after the load.
void frmCat_ListasPreciosZonasData::showEvent(QShowEvent* e)
{
    ui::Ventana::showEvent(e);
    if (mostrada_) return;
    mostrada_ = true;
    if (!nuevo_) cargar();
    CodigoZona_->setFocus();
}

// Reads an existing region again, replacing what was typed. A new region has nothing stored to
// read, so its entries stay.
void frmCat_ListasPreciosZonasData::alReactivar()
{
    if (!nuevo_) cargar();
}

// Leaves the boxes untouched if the call fails or finds no region.
void frmCat_ListasPreciosZonasData::cargar()
{
    db::RecordSet rs;
    if (!Funciones::Consultar(UnaRegion(idZona_), rs) || rs.eof()) return;
    CodigoZona_->setText(rs.text(QStringLiteral("CodigoZona")));
    NombreZona_->setText(rs.text(QStringLiteral("NombreZona")));
    Descripcion_->setText(rs.text(QStringLiteral("Descripcion")));
    // Only "A" ticks the box. Another state shows as inactive, and Grabar later takes the state
    // from the tick alone.
    Estado_->setChecked(rs.text(QStringLiteral("Estado")) == u"A");
    auditoria_->mostrar(rs);
}

// Collects, checks, writes, then refreshes the opener and closes. A failed check puts the focus in
// the code box or, for another field, in the name box, and nothing is written.
void frmCat_ListasPreciosZonasData::Grabar()
{
    frmCat_ListasPreciosZonasLogica::Region r;
    r.codigo = CodigoZona_->text();
    r.nombre = NombreZona_->text();
    r.descripcion = Descripcion_->text();
    r.activa = Estado_->isChecked();
    if (const auto aviso = Revisar(r)) {
        Funciones::MostrarError(aviso->texto);
        (aviso->campo == Campo::Codigo ? CodigoZona_ : NombreZona_)->setFocus();
        return;
    }
    // A refusal is shown and the form keeps what was typed.
    if (!Funciones::Grabar(frmCat_ListasPreciosZonasLogica::Grabar(nuevo_, idZona_, r, Sesion::gIdUsuario))) return;
    // The refresh happens only if the opener is still there and is the region list; qobject_cast
    // gives null otherwise.
    if (auto* lista = qobject_cast<frmCat_ListasPreciosZonasCon*>(lista_.data())) lista->getListasPreciosZonas();
    close();
}

// ---------------------------------------------------------------------------------------------------
// A region's families

frmCat_ListasPreciosZonasFamiliasCon::frmCat_ListasPreciosZonasFamiliasCon(const shell::ArgumentosVentana&)
{
    setObjectName(QStringLiteral("frmCat_ListasPreciosZonasFamiliasCon"));
    setWindowTitle(QStringLiteral("Familias Region"));
    setAttribute(Qt::WA_DeleteOnClose);
    const catalog::BotonIcono botones[] = {
        {"N", "Agregar", "", QStyle::SP_FileIcon},
        {"M", "Modificar", "", QStyle::SP_FileDialogDetailedView},
        {"E", "Eliminar", "", QStyle::SP_TrashIcon},
        {"S", "Salida", "Regresa a pantalla anterior", QStyle::SP_DialogCloseButton},
    };
    QToolBar* t = catalog::BarraIconos(this, "Toolbar1", botones, [this](const QString& c) { Toolbar1_ButtonClick(c); });
    vsData_ = grilla(this, {QStringLiteral("IdTabla"), QStringLiteral("Codigo"), QStringLiteral("Familia"), QStringLiteral("Incremento"),
                            QStringLiteral("Usuario"), QStringLiteral("Fecha")});
    vsData_->setAlineacion(kColIncremento, Qt::AlignRight);
    // The picked row goes straight to the handler, whose range check turns away a row outside the
    // data.
    connect(vsData_, &ui::Grilla::filaElegida, this, &frmCat_ListasPreciosZonasFamiliasCon::CambiarIncremento);
    cuerpo(this, t, vsData_);
    resize(640, 380);
}

void frmCat_ListasPreciosZonasFamiliasCon::showEvent(QShowEvent* e)
{
    ui::Ventana::showEvent(e);
    if (mostrada_) return;
    mostrada_ = true;
    GetData();
}

// Rebuilds the grid from the server's rows for this region. The increment cell is added empty and
// filled in a second step, because it needs a value behind its text.
void frmCat_ListasPreciosZonasFamiliasCon::GetData()
{
    vsData_->vaciar();
    db::RecordSet rs;
    if (!Funciones::Consultar(Familias(region(this)), rs)) return;
    for (; !rs.eof(); rs.next()) {
        const int fila = vsData_->agregarFila({rs.text(QStringLiteral("IdTabla")), rs.text(QStringLiteral("IdFamilia")),
                                               rs.text(QStringLiteral("Descripcion")), QString(), rs.text(QStringLiteral("IdUsuario")),
                                               TextoFecha(rs.field(QStringLiteral("Fecha")).toDateTime())});
        // The fraction stays behind the percentage shown, for the box that proposes it.
        const base::Decimal incremento = rs.field(QStringLiteral("Incremento")).toDecimal();
        // Two forms of one figure: for 0.05 the cell's value is 0.05, while its text comes from
        // TextoIncremento. CambiarIncremento reads the value, not the text.
        vsData_->setValor(fila, kColIncremento, incremento.texto(), TextoIncremento(incremento));
    }
    vsData_->ajustarColumnas();
}

void frmCat_ListasPreciosZonasFamiliasCon::Toolbar1_ButtonClick(const QString& clave)
{
    const QString k = clave.toUpper();
    if (k == u"N") {
        shell::ArgumentosVentana a{this};
        // The picker works on the same region, so the tag is handed on unchanged.
        a.tag = ui::tag(this);
        if (QWidget* w = shell::CrearVentana(QStringLiteral("frmCat_ListasPreciosZonasFamiliasAdd"), a)) {
            // Replaces the picker's general title with this window's, which names the region when
            // abrirDetalle has set it.
            w->setWindowTitle(windowTitle());
            abrirHija(w);
        }
    } else if (k == u"M") {
        // Without a selected row this passes 0, which CambiarIncremento turns away.
        CambiarIncremento(filaElegida(vsData_));
    } else if (k == u"E") {
        const int fila = filaElegida(vsData_);
        if (!fila) return;
        if (ui::messages().box(QStringLiteral("Eliminar?"), QStringLiteral("Desea eliminar la familia seleccionada"), ui::Icon::Question,
                               ui::Buttons::YesNo)
            != ui::Answer::Yes)
            return;
        // The grid is read again whether or not the delete succeeded, so it shows what the server
        // holds.
        Funciones::Grabar(QuitarFamilia(vsData_->texto(fila, kColIdTabla).toLongLong(), Sesion::gIdUsuario));
        GetData();
    } else if (k == u"S") {
        close();
    }
}

// Asks for a percentage, saves it and updates that one row in place, without reading the list
// again. The cell keeps a fraction and the prompt works in percent: 7.5 typed goes into the
// statement as 7.5 and into the cell as 0.075.
void frmCat_ListasPreciosZonasFamiliasCon::CambiarIncremento(int fila)
{
    // Data rows run from 1 up to and including filasDatos().
    if (fila < 1 || fila > vsData_->filasDatos()) return;
    // A cell value that cannot be read as a decimal makes the prompt propose 0 instead of stopping
    // the edit.
    const auto fraccion = base::Decimal::leer(vsData_->valor(fila, kColIncremento).toString());
    const auto porcentaje = Porcentaje(Funciones::PedirTexto(QStringLiteral("Incremento"), QStringLiteral("Ingrese porcentaje de incremento"),
                                                             Propuesto(fraccion.value_or(base::Decimal(0)))));
    if (!porcentaje) {
        Funciones::MostrarError(kMontoInvalido());
        return;
    }
    // Qualified because the member of the same name would hide the statement builder. The row is
    // identified by its IdTabla, not by the family code.
    if (!Funciones::Grabar(frmCat_ListasPreciosZonasLogica::CambiarIncremento(vsData_->texto(fila, kColIdTabla).toLongLong(), *porcentaje,
                                                                             Sesion::gIdUsuario)))
        return;
    // Six places keep a percentage of up to four decimals exact: 12.3456 becomes 0.123456.
    const base::Decimal nueva = porcentaje->dividido(base::Decimal(100), 6);
    vsData_->setValor(fila, kColIncremento, nueva.texto(), TextoIncremento(nueva));
    // User and date are filled in on this side after the save; the next GetData replaces them with
    // the stored ones.
    vsData_->setTexto(fila, kColUsuario, Sesion::gIdUsuario);
    vsData_->setTexto(fila, kColFecha, TextoFecha(Funciones::FechaServidor()));
}

// ---------------------------------------------------------------------------------------------------
// A region's order series

frmCat_ListasPreciosZonasPedidosCon::frmCat_ListasPreciosZonasPedidosCon(const shell::ArgumentosVentana&)
{
    setObjectName(QStringLiteral("frmCat_ListasPreciosZonasPedidosCon"));
    setWindowTitle(QStringLiteral("Series Region"));
    setAttribute(Qt::WA_DeleteOnClose);
    // No edit key, and the grid's row signal is not connected: a series is added or removed here,
    // not changed.
    const catalog::BotonIcono botones[] = {
        {"N", "Agregar", "", QStyle::SP_FileIcon},
        {"E", "Eliminar", "", QStyle::SP_TrashIcon},
        {"S", "Salida", "Regresa a pantalla anterior", QStyle::SP_DialogCloseButton},
    };
    QToolBar* t = catalog::BarraIconos(this, "Toolbar1", botones, [this](const QString& c) { Toolbar1_ButtonClick(c); });
    vsData_ = grilla(this, {QStringLiteral("IdTabla"), QStringLiteral("Serie"), QStringLiteral("Descripcion"), QStringLiteral("Usuario"),
                            QStringLiteral("Fecha")});
    cuerpo(this, t, vsData_);
    resize(600, 360);
}

void frmCat_ListasPreciosZonasPedidosCon::showEvent(QShowEvent* e)
{
    ui::Ventana::showEvent(e);
    if (mostrada_) return;
    mostrada_ = true;
    GetData();
}

// Same pattern as the family list, without an increment: the grid is emptied first, so a failed
// read shows no rows.
void frmCat_ListasPreciosZonasPedidosCon::GetData()
{
    vsData_->vaciar();
    db::RecordSet rs;
    if (!Funciones::Consultar(Series(region(this)), rs)) return;
    for (; !rs.eof(); rs.next())
        vsData_->agregarFila({rs.text(QStringLiteral("IdTabla")), rs.text(QStringLiteral("Serie")), rs.text(QStringLiteral("Descripcion")),
                              rs.text(QStringLiteral("IdUsuario")), TextoFecha(rs.field(QStringLiteral("Fecha")).toDateTime())});
    vsData_->ajustarColumnas();
}

// Adding opens the picker for this region; deleting needs a selected row and a yes to the
// question.
void frmCat_ListasPreciosZonasPedidosCon::Toolbar1_ButtonClick(const QString& clave)
{
    const QString k = clave.toUpper();
    if (k == u"N") {
        shell::ArgumentosVentana a{this};
        a.tag = ui::tag(this);
        if (QWidget* w = shell::CrearVentana(QStringLiteral("frmCat_ListasPreciosZonasPedidosAdd"), a)) {
            w->setWindowTitle(windowTitle());
            abrirHija(w);
        }
    } else if (k == u"E") {
        const int fila = filaElegida(vsData_);
        if (!fila) return;
        if (ui::messages().box(QStringLiteral("Eliminar?"), QStringLiteral("Desea eliminar la serie seleccionada"), ui::Icon::Question,
                               ui::Buttons::YesNo)
            != ui::Answer::Yes)
            return;
        // Deletes by the row's IdTabla. The read that follows does not depend on the result, so a
        // series the server refused to delete shows up again.
        Funciones::Grabar(QuitarSerie(vsData_->texto(fila, kColIdTabla).toLongLong(), Sesion::gIdUsuario));
        GetData();
    } else if (k == u"S") {
        close();
    }
}

// ---------------------------------------------------------------------------------------------------
// The pickers

frmCat_ListasPreciosZonasAdd::frmCat_ListasPreciosZonasAdd(const shell::ArgumentosVentana& a, bool familias) : familias_(familias)
{
    // One class serves both pickers; familias_ fixes the names, columns, search and statements for
    // the window's lifetime.
    setObjectName(familias ? QStringLiteral("frmCat_ListasPreciosZonasFamiliasAdd") : QStringLiteral("frmCat_ListasPreciosZonasPedidosAdd"));
    setWindowTitle(familias ? QStringLiteral("Familias Region") : QStringLiteral("Series Region"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Agregar takes the region from this tag, so it has to be in place before rows are added.
    if (!a.tag.isEmpty()) setTag(a.tag);

    Consulta_ = ui::control<QLineEdit>(this, "Consulta");
    Consulta_->setMaxLength(50);
    Consulta_->setPlaceholderText(QStringLiteral("Ingrese su consulta y presione Enter"));
    ui::FiltrarMayusculas(Consulta_);
    ui::SeleccionarAlEntrar(Consulta_);
    // Enter in the search box starts the search; the list stays empty until then.
    connect(Consulta_, &QLineEdit::returnPressed, this, &frmCat_ListasPreciosZonasAdd::Buscar);

    // The first heading is blank, for the tick. Both layouts keep the code in column 2, where
    // Agregar reads it, so a column put before it would send the wrong text.
    vsData_ = grilla(this, familias ? QStringList{QString(), QStringLiteral("Codigo"), QStringLiteral("Familia")}
                                    : QStringList{QString(), QStringLiteral("Serie"), QStringLiteral("Descripcion"), QStringLiteral("Tipo")});
    // Column 1, the tick, is the one cell the user may change; the grid's own columns count from 0.
    marca_ = new ui::ColumnaMarca(vsData_, 0);

    auto* buscar = new QHBoxLayout;
    buscar->addWidget(new QLabel(QStringLiteral("Consulta:"), this));
    buscar->addWidget(Consulta_, 1);
    auto* cMarcar = ui::control<QPushButton>(this, "cMarcar", QStringLiteral("Marcar Todas"));
    auto* cDesmarcar = ui::control<QPushButton>(this, "cDesmarcar", QStringLiteral("Desmarcar Todas"));
    auto* cAgregar = ui::control<QPushButton>(this, "cAgregar", QStringLiteral("Agregar"));
    // In a dialog, an auto-default button would answer the Enter that is meant for the search.
    for (QPushButton* b : {cMarcar, cDesmarcar, cAgregar}) b->setAutoDefault(false);
    auto* botones = new QHBoxLayout;
    botones->addWidget(cMarcar);
    botones->addWidget(cDesmarcar);
    botones->addStretch();
    // Incremento_ is created for families alone; code that uses it must test familias_ first.
    if (familias) {
        Incremento_ = ui::control<QLineEdit>(this, "Incremento");
        Incremento_->setMaximumWidth(80);
        Incremento_->setAlignment(Qt::AlignRight);
        ui::FiltrarNumero(Incremento_);
        ui::SeleccionarAlEntrar(Incremento_);
        botones->addWidget(new QLabel(QStringLiteral("% de Incremento:"), this));
        botones->addWidget(Incremento_);
    }
    botones->addWidget(cAgregar);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buscar);
    layout->addWidget(vsData_, 1);
    layout->addLayout(botones);
    resize(familias ? 560 : 600, 420);

    connect(cMarcar, &QPushButton::clicked, this, [this] { Marcar(true); });
    connect(cDesmarcar, &QPushButton::clicked, this, [this] { Marcar(false); });
    connect(cAgregar, &QPushButton::clicked, this, &frmCat_ListasPreciosZonasAdd::Agregar);
}

// Replaces the list with the matches for the typed text. Ticks go with the old rows, so chosen
// rows have to be added before another search.
void frmCat_ListasPreciosZonasAdd::Buscar()
{
    vsData_->vaciar();
    db::RecordSet rs;
    if (!Funciones::Consultar(familias_ ? BuscarFamilias(Consulta_->text()) : BuscarSeries(Consulta_->text()), rs)) return;
    for (; !rs.eof(); rs.next()) {
        const int fila = familias_ ? vsData_->agregarFila({QString(), rs.text(QStringLiteral("IdFamilia")), rs.text(QStringLiteral("Descripcion"))})
                                   : vsData_->agregarFila({QString(), rs.text(QStringLiteral("Serie")), rs.text(QStringLiteral("Descripcion")),
                                                           rs.text(QStringLiteral("Tipo"))});
        // agregarFila returns a row counted from 1 and marca_ counts from 0, hence the minus one.
        // Each row found starts unticked.
        marca_->poner(fila - 1, false);
    }
    vsData_->ajustarColumnas();
}

// Runs from 0 up to but not including filasDatos(), because the index goes to marca_ and not to
// the grid. Only the rows of the last search are affected.
void frmCat_ListasPreciosZonasAdd::Marcar(bool marcada)
{
    for (int r = 0; r < vsData_->filasDatos(); ++r) marca_->poner(r, marcada);
}

// Adds the ticked rows to the region. For families the percentage is checked before a statement is
// sent, and an invalid one keeps the window open; a valid one applies to each ticked family. For
// series a notice is shown instead.
void frmCat_ListasPreciosZonasAdd::Agregar()
{
    std::optional<base::Decimal> porcentaje;
    if (familias_) {
        porcentaje = Porcentaje(Incremento_->text());
        if (!porcentaje) {
            Funciones::MostrarError(kSinIncremento());
            return;
        }
    } else {
        ui::messages().box(QStringLiteral("Series Pedidos"), kAvisoSeries(), ui::Icon::Information, ui::Buttons::Ok);
    }
    const qint64 idZona = region(this);
    // One group: a refusal is shown once and stops the rest.
    Funciones::Conexion cn;
    // Without a connection no row is sent and the picker stays open with its ticks.
    if (!cn) return;
    // Grid rows count from 1 and ticks from 0: with three rows on screen and the second ticked,
    // marcada(1) is true and texto(2, 2) gives its code.
    for (int fila = 1; fila <= vsData_->filasDatos(); ++fila) {
        if (!marca_->marcada(fila - 1)) continue;
        const QString codigo = vsData_->texto(fila, 2);
        // porcentaje holds a value whenever familias_ is true, since the check above returns
        // otherwise; the series branch does not read it.
        const db::Statement s = familias_ ? AgregarFamilia(idZona, codigo, *porcentaje, Sesion::gIdUsuario)
                                          : AgregarSerie(idZona, codigo, Sesion::gIdUsuario);
        if (!cn.Grabar(s)) break;
    }
    // Reached after the last row and after a refusal alike, and also when no row was ticked.
    close();
}
