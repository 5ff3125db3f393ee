#include "customers/frmcat_agenciasmm.h"

#include "base/globales.h"
#include "customers/libros.h"
#include "shell/llamadas.h"
#include "ui/cajafecha.h"
#include "ui/controles.h"
#include "ui/messages.h"
#include "ui/teclas.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace maxmin;

namespace {

// The hourglass while a long task runs on the window's thread.
struct Espera {
    Espera() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Espera() { QApplication::restoreOverrideCursor(); }
};

constexpr Qt::Alignment kDerecha = Qt::AlignRight;

QString textoNumero(const std::optional<base::Decimal>& n)
{
    return n ? n->conMiles(2) : QString();
}

QVariant valorNumero(const std::optional<base::Decimal>& n)
{
    return n ? QVariant::fromValue(*n) : QVariant();
}

template <typename F>
void mostrar(ui::Lista<F, ui::VistaTabla>& lista, std::vector<F> filas)
{
    lista.mostrar(std::move(filas));
    if (!lista.vacia()) lista.vista()->seleccionar(0, 1);
    // Fitted to their contents, the last one too: these grids leave the rest empty.
    lista.vista()->resizeColumnsToContents();
}

}  // namespace

frmCat_AgenciasMM* frmCat_AgenciasMM::Abrir(QWidget* origen, const Apertura& apertura)
{
    auto* w = new frmCat_AgenciasMM(apertura);
    ui::abrirHija(origen, w);
    return w;
}

frmCat_AgenciasMM::frmCat_AgenciasMM(const Apertura& a)
    : apertura_(a),
      vsData_(this, "vsData",
              {{QStringLiteral("IdPresentacion"), [](const FilaMM& f) { return QString::number(f.idPresentacion); }, {}, {}, {},
                [](const FilaMM& f) { return QVariant(f.idPresentacion); }},
               {QStringLiteral("Codigo"), [](const FilaMM& f) { return f.idArticulo; }},
               {QStringLiteral("Articulo"), [](const FilaMM& f) { return f.descripcion; }},
               {QStringLiteral("Presentacion"), [](const FilaMM& f) { return f.presentacion; }},
               {QStringLiteral("Proveedor"), [](const FilaMM& f) { return f.proveedor; }},
               {QStringLiteral("Minimo"), [](const FilaMM& f) { return textoNumero(f.minimo); }, {}, {}, kDerecha,
                [](const FilaMM& f) { return valorNumero(f.minimo); }},
               {QStringLiteral("Maximo"), [](const FilaMM& f) { return textoNumero(f.maximo); }, {}, {}, kDerecha,
                [](const FilaMM& f) { return valorNumero(f.maximo); }},
               {QStringLiteral("Usuario"), [](const FilaMM& f) { return f.usuario; }},
               {QStringLiteral("Fecha"), [](const FilaMM& f) { return f.fecha; }}},
              true),
      vsExcel_(this, "vsExcel",
               {{QStringLiteral("IdPresentacion"), [](const Sugerencia& f) { return QString::number(f.idPresentacion); }, {}, {}, {},
                 [](const Sugerencia& f) { return QVariant(f.idPresentacion); }},
                {QStringLiteral("Codigo"), [](const Sugerencia& f) { return f.idArticulo; }},
                {QStringLiteral("Articulo"), [](const Sugerencia& f) { return f.descripcion; }},
                {QStringLiteral("Presentacion"), [](const Sugerencia& f) { return f.presentacion; }},
                {QStringLiteral("Proveedor"), [](const Sugerencia& f) { return f.proveedor; }},
                {QStringLiteral("Promedio"), [](const Sugerencia& f) { return textoNumero(f.promedio); }, {}, {}, kDerecha,
                 [](const Sugerencia& f) { return valorNumero(f.promedio); }},
                {QStringLiteral("Minimo"), [](const Sugerencia& f) { return textoNumero(f.promedio); }, {}, {}, kDerecha,
                 [](const Sugerencia& f) { return valorNumero(f.promedio); }},
                {QStringLiteral("Maximo"), [](const Sugerencia& f) { return textoNumero(f.maximo); }, {}, {}, kDerecha,
                 [](const Sugerencia& f) { return valorNumero(f.maximo); }}})
{
    setObjectName(QStringLiteral("frmCat_AgenciasMM"));
    setWindowTitle(QStringLiteral("Maximos y Minimos =>") + a.nombre);
    setAttribute(Qt::WA_DeleteOnClose);
    setTag(QString::number(a.idAgencia));
    auto boton = [this](const char* nombre, const QString& texto, const QString& ayuda) {
        auto* b = ui::control<QPushButton>(this, nombre, texto);
        b->setToolTip(ayuda);
        b->setAutoDefault(false);
        return b;
    };
    auto* cmdInsertar = boton("cmdInsertar", QStringLiteral("Insertar"), QStringLiteral("Adicionar una presentacion"));
    auto* cmdDescargar = boton("cmdDescargar", QStringLiteral("Descargar"), QStringLiteral("Exporta a Excel el archivo actual de Maximos y Minimos"));
    auto* cmdGenerar = boton("cmdGenerar", QStringLiteral("Generar"), QStringLiteral("Generar Reporte y Exportar a Excel"));
    auto* cmdCargar = boton("cmdCargar", QStringLiteral("Cargar"), QStringLiteral("Cargar Archivo con Maximos y Minimos"));
    connect(cmdInsertar, &QPushButton::clicked, this, &frmCat_AgenciasMM::Insertar);
    connect(cmdDescargar, &QPushButton::clicked, this, &frmCat_AgenciasMM::Descargar);
    connect(cmdGenerar, &QPushButton::clicked, this, &frmCat_AgenciasMM::Generar);
    connect(cmdCargar, &QPushButton::clicked, this, &frmCat_AgenciasMM::Cargar);
    cbP_ = ui::control<QComboBox>(this, "cbP");
    cbP_->addItems({QStringLiteral("S - Semanal"), QStringLiteral("M - Mensual")});
    cbP_->setCurrentIndex(0);
    FechaInicial_ = new ui::CajaFecha(this, QLatin1Char('/'));
    FechaInicial_->setObjectName(QStringLiteral("FechaInicial"));
    FechaFinal_ = new ui::CajaFecha(this, QLatin1Char('/'));
    FechaFinal_->setObjectName(QStringLiteral("FechaFinal"));
    PMaximo_ = ui::control<QLineEdit>(this, "PMaximo");
    PMaximo_->setMaxLength(3);
    PMaximo_->setMaximumWidth(60);
    ui::FiltrarSoloDigitos(PMaximo_);
    Periodos_ = ui::control<QLabel>(this, "Periodos");
    Periodos_->setFrameShape(QFrame::StyledPanel);
    Periodos_->setMinimumWidth(40);
    Asterisco_ = ui::control<QLabel>(this, "Asterisco");
    Asterisco_->setMinimumWidth(60);
    Asterisco_->hide();

    vsData_.vista()->setColumnHidden(0, true);
    // A double click opens the row's form; Enter on the grid does nothing of its own.
    connect(vsData_.vista(), &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) {
        if (const FilaMM* f = vsData_.modelo()->fila(i.row())) Editar(f->idPresentacion);
    });
    // The suggestion's rows only travel to the workbook.
    vsExcel_.vista()->hide();

    auto* g = new QHBoxLayout;
    g->addWidget(cmdInsertar);
    g->addWidget(cmdDescargar);
    g->addSpacing(16);
    g->addWidget(new QLabel(QStringLiteral("Fecha Inicial"), this));
    g->addWidget(FechaInicial_);
    g->addWidget(new QLabel(QStringLiteral("Fecha Final"), this));
    g->addWidget(FechaFinal_);
    g->addWidget(new QLabel(QStringLiteral("Periodo"), this));
    g->addWidget(cbP_);
    g->addWidget(new QLabel(QStringLiteral("% para Maximo"), this));
    g->addWidget(PMaximo_);
    g->addWidget(new QLabel(QStringLiteral("Periodos"), this));
    g->addWidget(Periodos_);
    g->addWidget(cmdGenerar);
    g->addWidget(cmdCargar);
    g->addWidget(Asterisco_);
    g->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(g);
    layout->addWidget(vsData_.vista(), 1);
    // The grids follow the boxes of the suggestion in the focus order.
    setTabOrder(PMaximo_, vsData_.vista());
    setTabOrder(vsData_.vista(), vsExcel_.vista());
    resize(1100, 520);
}

void frmCat_AgenciasMM::GetMM()
{
    Asterisco_->hide();
    mostrar(vsData_, ListarMM(shell::Llamadas::Reales(), apertura_.idAgencia).value_or(std::vector<FilaMM>{}));
}

void frmCat_AgenciasMM::Editar(qint64 idPresentacion)
{
    frmCat_AgenciasMMData::Abrir(this, {.idAgencia = apertura_.idAgencia, .idPresentacion = idPresentacion});
}

void frmCat_AgenciasMM::Insertar()
{
    frmCat_AgenciasMMAdd::Abrir(this, {.idAgencia = apertura_.idAgencia});
}

void frmCat_AgenciasMM::Descargar()
{
    customers::AbrirComoLibro(vsData_.modelo(), 0, QStringLiteral("MaximosMinimos"));
}

void frmCat_AgenciasMM::Generar()
{
    Pedido p;
    p.inicial = FechaInicial_->fecha();
    p.final_ = FechaFinal_->fecha();
    p.textoInicial = FechaInicial_->textoSQL();
    p.textoFinal = FechaFinal_->textoSQL();
    p.tipoPeriodo = cbP_->currentText().left(1);
    p.idAgencia = apertura_.idAgencia;
    p.pMaximo = base::Decimal(PMaximo_->text().toLongLong());
    std::optional<Espera> espera;
    const Generado g = maxmin::Generar(shell::Llamadas::Reales(), p, [&espera] { espera.emplace(); });
    if (!g.foco.isEmpty()) (g.foco == QLatin1String("FechaInicial") ? FechaInicial_ : FechaFinal_)->setFocus();
    if (g.periodos) Periodos_->setText(QString::number(*g.periodos));
    if (!g.filas) return;
    mostrar(vsExcel_, *g.filas);
    customers::AbrirComoLibro(vsExcel_.modelo(), 0, QStringLiteral("SugeridoMaximosMinimos"));
}

void frmCat_AgenciasMM::avanzar()
{
    Asterisco_->setText(Asterisco(paso_++));
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void frmCat_AgenciasMM::Cargar()
{
    Funciones::MostrarInfo(AvisoCarga());
    const auto hoja = customers::LeerLibroElegido();
    if (!hoja) return;
    setEnabled(false);
    paso_ = 0;
    Asterisco_->show();
    Carga c;
    {
        Espera espera;
        c = maxmin::Cargar(shell::Llamadas::Reales(), *hoja, apertura_.idAgencia, Sesion::gIdUsuario, [this] { avanzar(); });
    }
    setEnabled(true);
    // After the last row the notice goes without a title, as it always has.
    if (!c.fallo) Funciones::Mensaje(QStringLiteral("Carga finalizada"), c.completa ? QStringLiteral("Info") : QString());
    GetMM();
}

frmCat_AgenciasMMAdd* frmCat_AgenciasMMAdd::Abrir(QWidget* origen, const Apertura& apertura)
{
    auto* w = new frmCat_AgenciasMMAdd(origen, apertura);
    ui::abrirHija(origen, w);
    return w;
}

frmCat_AgenciasMMAdd::frmCat_AgenciasMMAdd(QWidget* origen, const Apertura& a)
    : origen_(origen),
      apertura_(a),
      vsArticulos_(this, "vsArticulos",
                   {{QStringLiteral("IdPresentacion"), [](const Articulo& f) { return QString::number(f.idPresentacion); }},
                    {QStringLiteral("Codigo"), [](const Articulo& f) { return f.idArticulo; }},
                    {QStringLiteral("Descripcion"), [](const Articulo& f) { return f.articulo; }},
                    {QStringLiteral("Presentacion"), [](const Articulo& f) { return f.presentacion; }},
                    {QStringLiteral("Marca"), [](const Articulo& f) { return f.marca; }},
                    {QStringLiteral("Proveedor"), [](const Articulo& f) { return f.proveedor; }}},
                   true)
{
    setObjectName(QStringLiteral("frmCat_AgenciasMMAdd"));
    setWindowTitle(QStringLiteral("Adicionar MM"));
    setAttribute(Qt::WA_DeleteOnClose);
    setTag(QString::number(a.idAgencia));
    Consulta_ = ui::control<QLineEdit>(this, "Consulta");
    Consulta_->setMaxLength(100);
    ui::teclasBusqueda(Consulta_, {.buscar = [this] { Buscar(); }, .lista = vsArticulos_.vista(), .columna = 1});
    vsArticulos_.vista()->setColumnHidden(0, true);
    connect(vsArticulos_.vista(), &ui::VistaTabla::elegida, this, &frmCat_AgenciasMMAdd::Elegir);
    connect(vsArticulos_.vista(), &ui::VistaTabla::escape, Consulta_, [this] { Consulta_->setFocus(); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Ingrese un criterio de Busqueda y presione Enter"), this));
    layout->addWidget(Consulta_);
    layout->addWidget(vsArticulos_.vista(), 1);
    // The search box comes first in the focus order, the grid after it.
    setTabOrder(Consulta_, vsArticulos_.vista());
    resize(820, 420);
}

void frmCat_AgenciasMMAdd::Buscar()
{
    vsArticulos_.mostrar(BuscarArticulos(shell::Llamadas::Reales(), Consulta_->text()).value_or(std::vector<Articulo>{}));
    vsArticulos_.vista()->ajustarColumnas();
    vsArticulos_.vista()->resizeRowsToContents();
}

void frmCat_AgenciasMMAdd::Elegir()
{
    const Articulo* f = vsArticulos_.elegida();
    if (!f || !origen_) return;
    // The edit form opens once this picker is gone, so the main window stays disabled until the form closes.
    QPointer<QWidget> origen = origen_;
    const frmCat_AgenciasMMData::Apertura datos{.idAgencia = apertura_.idAgencia, .idPresentacion = f->idPresentacion};
    connect(this, &QObject::destroyed, origen, [origen, datos] {
        if (origen) frmCat_AgenciasMMData::Abrir(origen, datos);
    });
    close();
}

frmCat_AgenciasMMData* frmCat_AgenciasMMData::Abrir(QWidget* origen, const Apertura& apertura)
{
    auto* w = new frmCat_AgenciasMMData(apertura);
    ui::abrirHija(origen, w);
    return w;
}

frmCat_AgenciasMMData::frmCat_AgenciasMMData(const Apertura& a) : apertura_(a)
{
    setObjectName(QStringLiteral("frmCat_AgenciasMMData"));
    setWindowTitle(QString::fromUtf8("Modificar Máximos y Mínimos"));
    setAttribute(Qt::WA_DeleteOnClose);
    setTag(QString::number(a.idPresentacion));
    auto etiqueta = [this](const char* nombre) {
        auto* l = ui::control<QLabel>(this, nombre);
        l->setFrameShape(QFrame::StyledPanel);
        l->setMinimumWidth(120);
        return l;
    };
    auto numero = [this](const char* nombre) {
        auto* c = ui::control<QLineEdit>(this, nombre);
        c->setAlignment(Qt::AlignRight);
        c->setMaximumWidth(140);
        ui::FiltrarNumero(c);
        ui::SeleccionarAlEntrar(c);
        connect(c, &QLineEdit::editingFinished, c, [c] {
            if (const auto n = base::Decimal::leer(c->text())) c->setText(n->conMiles(2));
        });
        return c;
    };
    IdArticulo_ = etiqueta("IdArticulo");
    Articulo_ = etiqueta("Articulo");
    Presentacion_ = etiqueta("Presentacion");
    Proveedor_ = etiqueta("Proveedor");
    const std::pair<const char*, QLabel*> filas[] = {
        {"Codigo:", IdArticulo_}, {"Articulo:", Articulo_}, {"Presentacion:", Presentacion_}, {"Proveedor:", Proveedor_}};
    auto* g = new QGridLayout;
    for (int i = 0; i < 4; ++i) {
        g->addWidget(new QLabel(QLatin1String(filas[i].first), this), i, 0);
        g->addWidget(filas[i].second, i, 1, 1, 2);
    }
    Maximo_ = numero("Maximo");
    Minimo_ = numero("Minimo");
    g->addWidget(new QLabel(QString::fromUtf8("Máximo:"), this), 4, 0);
    g->addWidget(Maximo_, 4, 1, Qt::AlignLeft);
    g->addWidget(new QLabel(QString::fromUtf8("Mínimo:"), this), 5, 0);
    g->addWidget(Minimo_, 5, 1, Qt::AlignLeft);
    g->addWidget(new QLabel(QStringLiteral("Generado Por:"), this), 6, 0);
    IdUsuario_ = etiqueta("IdUsuario");
    Fecha_ = etiqueta("Fecha");
    g->addWidget(IdUsuario_, 6, 1);
    g->addWidget(Fecha_, 6, 2);
    g->setColumnStretch(2, 1);
    armar(g, nullptr, 520, 300);
}

void frmCat_AgenciasMMData::alAbrir()
{
    Maximo_->setFocus();
    const auto d = LeerMM(shell::Llamadas::Reales(), apertura_.idPresentacion, apertura_.idAgencia);
    if (!d) return;
    IdArticulo_->setText(d->idArticulo);
    Articulo_->setText(d->articulo);
    Presentacion_->setText(d->presentacion);
    Proveedor_->setText(d->proveedor);
    IdUsuario_->setText(d->usuario);
    Fecha_->setText(d->fecha);
    Maximo_->setText(d->maximo);
    Minimo_->setText(d->minimo);
}

void frmCat_AgenciasMMData::Grabar()
{
    const GuardadoMM g = GuardarMM(shell::Llamadas::Reales(), apertura_.idAgencia, apertura_.idPresentacion, Maximo_->text(), Minimo_->text(),
                                   Sesion::gIdUsuario);
    if (g.enfocarMaximo) Maximo_->setFocus();
    if (!g.grabado) return;
    emit grabado(tag());
    close();
}
