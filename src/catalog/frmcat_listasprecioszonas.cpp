#include "catalog/frmcat_listasprecioszonas.h"

#include "base/globales.h"
#include "shell/llamadas.h"
#include "ui/columnamarca.h"
#include "ui/controles.h"
#include "ui/grilla.h"
#include "ui/messages.h"
#include "ui/teclas.h"
#include "ui/ventanalista.h"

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

ui::Grilla* grilla(QWidget* w, const QStringList& encabezados)
{
    auto* g = new ui::Grilla(w);
    g->setObjectName(QStringLiteral("vsData"));
    g->setEncabezados(encabezados);
    return g;
}

QVBoxLayout* cuerpo(QWidget* w, QToolBar* t, ui::Grilla* g)
{
    auto* layout = new QVBoxLayout(w);
    layout->setContentsMargins(6, 0, 6, 6);
    layout->addWidget(t);
    layout->addWidget(g, 1);
    return layout;
}

// The current data row of a grid that has some, else 0: buttons bound to a row do nothing without one.
int filaElegida(const ui::Grilla* g) { return g->filasDatos() > 0 ? g->filaActual() : 0; }

template <typename W>
W* abrir(QWidget* origen, W* w)
{
    ui::abrirHija(origen, w);
    return w;
}

// The toolbars' buttons, each {key, caption, tip (none when empty), picture}, running `accion` with its key.
QToolBar* barra(QWidget* w, std::initializer_list<std::tuple<const char*, const char*, const char*, QStyle::StandardPixmap>> botones,
                const std::function<void(const QString&)>& accion)
{
    std::vector<ui::Accion> acciones;
    for (const auto& [clave, texto, ayuda, icono] : botones) {
        const QString k = QLatin1String(clave);
        acciones.push_back({k, QString::fromUtf8(texto), QString::fromUtf8(ayuda), icono, [accion, k] { accion(k); }});
    }
    return ui::barraAcciones(w, "Toolbar1", acciones, ui::EstiloBarra::IconoSobreTexto);
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// The regions

frmCat_ListasPreciosZonasCon* frmCat_ListasPreciosZonasCon::Abrir(QWidget* origen)
{
    return abrir(origen, new frmCat_ListasPreciosZonasCon());
}

frmCat_ListasPreciosZonasCon::frmCat_ListasPreciosZonasCon()
{
    setObjectName(QStringLiteral("frmCat_ListasPreciosZonasCon"));
    setWindowTitle(QStringLiteral("Regiones Geograficas para Precios"));
    setAttribute(Qt::WA_DeleteOnClose);
    QToolBar* t = barra(this,
                        {{"N", "Agregar", "", QStyle::SP_FileIcon},
                         {"M", "Modificar", "", QStyle::SP_FileDialogDetailedView},
                         {"E", "Eliminar", "", QStyle::SP_TrashIcon},
                         {"F", "Familias", "", QStyle::SP_FileDialogListView},
                         {"SE", "Series", "Series de Pedidos Afectas", QStyle::SP_FileDialogContentsView},
                         {"S", "Salida", "Regresa a pantalla anterior", QStyle::SP_DialogCloseButton}},
                        [this](const QString& c) { Toolbar1_ButtonClick(c); });
    // A region is never removed: its customers and documents keep naming it.
    if (QAction* eliminar = ui::accionDe(t, QStringLiteral("E"))) eliminar->setEnabled(false);
    vsData_ = grilla(this, {QStringLiteral("IdZona"), QStringLiteral("Codigo"), QStringLiteral("Nombre"), QStringLiteral("Descripcion"),
                            QStringLiteral("Estado")});
    connect(vsData_, &ui::Grilla::filaElegida, this, [this] { Toolbar1_ButtonClick(QStringLiteral("M")); });
    cuerpo(this, t, vsData_);
    resize(640, 380);
}

void frmCat_ListasPreciosZonasCon::getListasPreciosZonas()
{
    vsData_->vaciar();
    const auto regiones = LeerRegiones(shell::Llamadas::Reales());
    if (!regiones) return;
    for (const RegionFila& r : *regiones) {
        const int fila = vsData_->agregarFila({r.idZonaTexto, r.codigo, r.nombre, r.descripcion, r.estado});
        vsData_->setValor(fila, kColIdZona, r.idZona, r.idZonaTexto);
    }
    vsData_->ajustarColumnas();
}

int frmCat_ListasPreciosZonasCon::seleccionada() const { return filaElegida(vsData_); }

void frmCat_ListasPreciosZonasCon::Toolbar1_ButtonClick(const QString& clave)
{
    const QString k = clave.toUpper();
    const int fila = seleccionada();
    const qint64 idZona = fila ? vsData_->valor(fila, kColIdZona).toLongLong() : 0;
    const auto titulo = [this, fila](const QString& caption) { return caption + vsData_->texto(fila, kColNombre) + u']'; };
    if (k == u"N" || k == u"M") {
        const bool nuevo = k == u"N";
        if (!nuevo && !fila) return;
        auto* w = frmCat_ListasPreciosZonasData::Abrir(this, {.nuevo = nuevo, .idZona = nuevo ? 0 : idZona});
        connect(w, &frmCat_ListasPreciosZonasData::grabado, this, &frmCat_ListasPreciosZonasCon::getListasPreciosZonas);
    } else if (k == u"F") {
        if (fila) frmCat_ListasPreciosZonasFamiliasCon::Abrir(this, {idZona, titulo(QStringLiteral("Familias Region ["))});
    } else if (k == u"SE") {
        if (fila) frmCat_ListasPreciosZonasPedidosCon::Abrir(this, {idZona, titulo(QStringLiteral("Series Region ["))});
    } else if (k == u"S") {
        close();
    }
}

// ---------------------------------------------------------------------------------------------------
// The region form

frmCat_ListasPreciosZonasData* frmCat_ListasPreciosZonasData::Abrir(QWidget* origen, const Apertura& apertura)
{
    return abrir(origen, new frmCat_ListasPreciosZonasData(apertura));
}

frmCat_ListasPreciosZonasData::frmCat_ListasPreciosZonasData(const Apertura& a) : nuevo_(a.nuevo), idZona_(a.nuevo ? 0 : a.idZona)
{
    setObjectName(QStringLiteral("frmCat_ListasPreciosZonasData"));
    setWindowTitle(QStringLiteral("Regiones Geograficas para Precios"));
    setAttribute(Qt::WA_DeleteOnClose);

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
    auditoria_ = new ui::Auditoria(this, ui::Auditoria::Estilo::Lineas);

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

void frmCat_ListasPreciosZonasData::alAbrir()
{
    if (!nuevo_) cargar();
    CodigoZona_->setFocus();
}

void frmCat_ListasPreciosZonasData::alReactivar()
{
    if (!nuevo_) cargar();
}

void frmCat_ListasPreciosZonasData::cargar()
{
    const auto d = LeerRegion(shell::Llamadas::Reales(), idZona_);
    if (!d) return;
    CodigoZona_->setText(d->region.codigo);
    NombreZona_->setText(d->region.nombre);
    Descripcion_->setText(d->region.descripcion);
    Estado_->setChecked(d->region.activa);
    auditoria_->mostrar(d->auditoria);
}

void frmCat_ListasPreciosZonasData::Grabar()
{
    frmCat_ListasPreciosZonasLogica::Region r;
    r.codigo = CodigoZona_->text();
    r.nombre = NombreZona_->text();
    r.descripcion = Descripcion_->text();
    r.activa = Estado_->isChecked();
    const Guardado g = GrabarRegion(shell::Llamadas::Reales(), nuevo_, idZona_, r, Sesion::gIdUsuario);
    if (g.aviso) {
        Funciones::MostrarError(g.aviso->texto);
        (g.aviso->campo == Campo::Codigo ? CodigoZona_ : NombreZona_)->setFocus();
        return;
    }
    if (!g.grabado) return;
    emit grabado(nuevo_ ? QString() : QString::number(idZona_));
    close();
}

// ---------------------------------------------------------------------------------------------------
// A region's families

frmCat_ListasPreciosZonasFamiliasCon* frmCat_ListasPreciosZonasFamiliasCon::Abrir(QWidget* origen, const Apertura& apertura)
{
    return abrir(origen, new frmCat_ListasPreciosZonasFamiliasCon(apertura));
}

frmCat_ListasPreciosZonasFamiliasCon::frmCat_ListasPreciosZonasFamiliasCon(const Apertura& a) : idZona_(a.idZona)
{
    setObjectName(QStringLiteral("frmCat_ListasPreciosZonasFamiliasCon"));
    setWindowTitle(a.titulo.isEmpty() ? QStringLiteral("Familias Region") : a.titulo);
    setAttribute(Qt::WA_DeleteOnClose);
    setTag(QString::number(a.idZona));
    QToolBar* t = barra(this,
                        {{"N", "Agregar", "", QStyle::SP_FileIcon},
                         {"M", "Modificar", "", QStyle::SP_FileDialogDetailedView},
                         {"E", "Eliminar", "", QStyle::SP_TrashIcon},
                         {"S", "Salida", "Regresa a pantalla anterior", QStyle::SP_DialogCloseButton}},
                        [this](const QString& c) { Toolbar1_ButtonClick(c); });
    vsData_ = grilla(this, {QStringLiteral("IdTabla"), QStringLiteral("Codigo"), QStringLiteral("Familia"), QStringLiteral("Incremento"),
                            QStringLiteral("Usuario"), QStringLiteral("Fecha")});
    vsData_->setAlineacion(kColIncremento, Qt::AlignRight);
    connect(vsData_, &ui::Grilla::filaElegida, this, &frmCat_ListasPreciosZonasFamiliasCon::CambiarIncremento);
    cuerpo(this, t, vsData_);
    resize(640, 380);
}

void frmCat_ListasPreciosZonasFamiliasCon::GetData()
{
    vsData_->vaciar();
    const auto familias = LeerFamilias(shell::Llamadas::Reales(), idZona_);
    if (!familias) return;
    for (const FamiliaRegion& f : *familias) {
        const int fila = vsData_->agregarFila({f.idTablaTexto, f.idFamilia, f.descripcion, QString(), f.usuario, f.fecha});
        vsData_->setValor(fila, kColIdTabla, f.idTabla, f.idTablaTexto);
        // The fraction stays behind the percentage shown, for the box that proposes it.
        vsData_->setValor(fila, kColIncremento, f.incremento.texto(), TextoIncremento(f.incremento));
    }
    vsData_->ajustarColumnas();
}

void frmCat_ListasPreciosZonasFamiliasCon::Toolbar1_ButtonClick(const QString& clave)
{
    const QString k = clave.toUpper();
    if (k == u"N") {
        frmCat_ListasPreciosZonasFamiliasAdd::Abrir(this, {idZona_, windowTitle()});
    } else if (k == u"M") {
        CambiarIncremento(filaElegida(vsData_));
    } else if (k == u"E") {
        const int fila = filaElegida(vsData_);
        if (fila && EliminarFamilia(shell::Llamadas::Reales(), vsData_->valor(fila, kColIdTabla).toLongLong(), Sesion::gIdUsuario)) GetData();
    } else if (k == u"S") {
        close();
    }
}

void frmCat_ListasPreciosZonasFamiliasCon::CambiarIncremento(int fila)
{
    if (fila < 1 || fila > vsData_->filasDatos()) return;
    const auto fraccion = base::Decimal::leer(vsData_->valor(fila, kColIncremento).toString());
    const auto nuevo = PedirIncremento(shell::Llamadas::Reales(), vsData_->valor(fila, kColIdTabla).toLongLong(),
                                       fraccion.value_or(base::Decimal(0)), Sesion::gIdUsuario);
    if (!nuevo) return;
    vsData_->setValor(fila, kColIncremento, nuevo->fraccion.texto(), TextoIncremento(nuevo->fraccion));
    vsData_->setTexto(fila, kColUsuario, Sesion::gIdUsuario);
    vsData_->setTexto(fila, kColFecha, nuevo->fecha);
}

// ---------------------------------------------------------------------------------------------------
// A region's order series

frmCat_ListasPreciosZonasPedidosCon* frmCat_ListasPreciosZonasPedidosCon::Abrir(QWidget* origen, const Apertura& apertura)
{
    return abrir(origen, new frmCat_ListasPreciosZonasPedidosCon(apertura));
}

frmCat_ListasPreciosZonasPedidosCon::frmCat_ListasPreciosZonasPedidosCon(const Apertura& a) : idZona_(a.idZona)
{
    setObjectName(QStringLiteral("frmCat_ListasPreciosZonasPedidosCon"));
    setWindowTitle(a.titulo.isEmpty() ? QStringLiteral("Series Region") : a.titulo);
    setAttribute(Qt::WA_DeleteOnClose);
    setTag(QString::number(a.idZona));
    QToolBar* t = barra(this,
                        {{"N", "Agregar", "", QStyle::SP_FileIcon},
                         {"E", "Eliminar", "", QStyle::SP_TrashIcon},
                         {"S", "Salida", "Regresa a pantalla anterior", QStyle::SP_DialogCloseButton}},
                        [this](const QString& c) { Toolbar1_ButtonClick(c); });
    vsData_ = grilla(this, {QStringLiteral("IdTabla"), QStringLiteral("Serie"), QStringLiteral("Descripcion"), QStringLiteral("Usuario"),
                            QStringLiteral("Fecha")});
    cuerpo(this, t, vsData_);
    resize(600, 360);
}

void frmCat_ListasPreciosZonasPedidosCon::GetData()
{
    vsData_->vaciar();
    const auto series = LeerSeries(shell::Llamadas::Reales(), idZona_);
    if (!series) return;
    for (const SerieRegion& r : *series) {
        const int fila = vsData_->agregarFila({r.idTablaTexto, r.serie, r.descripcion, r.usuario, r.fecha});
        vsData_->setValor(fila, kColIdTabla, r.idTabla, r.idTablaTexto);
    }
    vsData_->ajustarColumnas();
}

void frmCat_ListasPreciosZonasPedidosCon::Toolbar1_ButtonClick(const QString& clave)
{
    const QString k = clave.toUpper();
    if (k == u"N") {
        frmCat_ListasPreciosZonasPedidosAdd::Abrir(this, {idZona_, windowTitle()});
    } else if (k == u"E") {
        const int fila = filaElegida(vsData_);
        if (fila && EliminarSerie(shell::Llamadas::Reales(), vsData_->valor(fila, kColIdTabla).toLongLong(), Sesion::gIdUsuario)) GetData();
    } else if (k == u"S") {
        close();
    }
}

// ---------------------------------------------------------------------------------------------------
// The pickers

frmCat_ListasPreciosZonasFamiliasAdd* frmCat_ListasPreciosZonasFamiliasAdd::Abrir(QWidget* origen, const Apertura& apertura)
{
    return abrir(origen, new frmCat_ListasPreciosZonasFamiliasAdd(apertura));
}

frmCat_ListasPreciosZonasPedidosAdd* frmCat_ListasPreciosZonasPedidosAdd::Abrir(QWidget* origen, const Apertura& apertura)
{
    return abrir(origen, new frmCat_ListasPreciosZonasPedidosAdd(apertura));
}

frmCat_ListasPreciosZonasAdd::frmCat_ListasPreciosZonasAdd(const Apertura& a, bool familias) : familias_(familias), idZona_(a.idZona)
{
    setObjectName(familias ? QStringLiteral("frmCat_ListasPreciosZonasFamiliasAdd") : QStringLiteral("frmCat_ListasPreciosZonasPedidosAdd"));
    // The caption is the detail window's own: the region's name.
    setWindowTitle(!a.titulo.isEmpty() ? a.titulo : familias ? QStringLiteral("Familias Region") : QStringLiteral("Series Region"));
    setAttribute(Qt::WA_DeleteOnClose);
    setTag(QString::number(a.idZona));

    Consulta_ = ui::control<QLineEdit>(this, "Consulta");
    Consulta_->setMaxLength(50);
    Consulta_->setPlaceholderText(QStringLiteral("Ingrese su consulta y presione Enter"));
    ui::FiltrarMayusculas(Consulta_);
    ui::SeleccionarAlEntrar(Consulta_);
    ui::teclasBusqueda(Consulta_, {.buscar = [this] { Buscar(); }, .escape = [] {}});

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
    for (QPushButton* b : {cMarcar, cDesmarcar, cAgregar}) b->setAutoDefault(false);
    auto* botones = new QHBoxLayout;
    botones->addWidget(cMarcar);
    botones->addWidget(cDesmarcar);
    botones->addStretch();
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

void frmCat_ListasPreciosZonasAdd::Buscar()
{
    vsData_->vaciar();
    const auto candidatos = Candidatos(shell::Llamadas::Reales(), familias_, Consulta_->text());
    if (!candidatos) return;
    for (const Candidato& c : *candidatos) {
        const int fila = familias_ ? vsData_->agregarFila({QString(), c.codigo, c.descripcion})
                                   : vsData_->agregarFila({QString(), c.codigo, c.descripcion, c.tipo});
        vsData_->setValor(fila, 2, c.codigo, c.codigo);
        marca_->poner(fila - 1, false);
    }
    vsData_->ajustarColumnas();
}

void frmCat_ListasPreciosZonasAdd::Marcar(bool marcada)
{
    for (int r = 0; r < vsData_->filasDatos(); ++r) marca_->poner(r, marcada);
}

void frmCat_ListasPreciosZonasAdd::Agregar()
{
    QStringList codigos;
    for (int fila = 1; fila <= vsData_->filasDatos(); ++fila)
        if (marca_->marcada(fila - 1)) codigos << vsData_->valor(fila, 2).toString();
    if (AgregarElegidos(shell::Llamadas::Reales(), familias_, idZona_, codigos, Incremento_ ? Incremento_->text() : QString(),
                        Sesion::gIdUsuario))
        close();
}
