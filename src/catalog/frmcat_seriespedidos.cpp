#include "catalog/frmcat_seriespedidos.h"

#include "base/globales.h"
#include "catalog/frmcat_seriespedidosdata.h"
#include "shell/frmpermisoscon.h"
#include "shell/llamadas.h"
#include "ui/controles.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>
#include <QVBoxLayout>

using namespace frmCat_SeriesPedidosLogica;

frmCat_SeriesPedidos::frmCat_SeriesPedidos(const shell::ArgumentosVentana&)
    : vsData_(this, "vsData",
              {{QStringLiteral("Serie"), [](const Serie& s) { return s.serie; }},
               {QStringLiteral("Descripción"), [](const Serie& s) { return s.descripcion; }},
               {QStringLiteral("Tipo"), [](const Serie& s) { return s.tipo; }}})
{
    setObjectName(QStringLiteral("frmCat_SeriesPedidos"));
    setWindowTitle(QStringLiteral("Series Pedidos"));
    setAttribute(Qt::WA_DeleteOnClose);

    const auto accion = [this](const char* clave) { return [this, clave] { Accion(QLatin1String(clave)); }; };
    QToolBar* toolbar = ui::barraAcciones(
        this, "Toolbar1",
        {{QStringLiteral("N"), QStringLiteral("Nuevo"), QStringLiteral("Agregar Rango"), {}, accion("N")},
         {QStringLiteral("M"), QStringLiteral("Modificar"), QStringLiteral("Modificar Rango"), {}, accion("M")},
         {QStringLiteral("E"), QStringLiteral("Eliminar"), QStringLiteral("Eliminar Rango"), {}, accion("E")},
         {QStringLiteral("U"), QStringLiteral("Usuarios"), QStringLiteral("Usuarios con acceso a facturar"), {}, accion("U")},
         {QStringLiteral("B"), QStringLiteral("Bodegas"), QStringLiteral("Bodegas de las que puede vender"), {}, accion("B")},
         {QStringLiteral("S"), QStringLiteral("Salir"), QStringLiteral("Menu Principal"), {}, accion("S")}});
    nuevo_ = ui::accionDe(toolbar, QStringLiteral("N"));
    eliminar_ = ui::accionDe(toolbar, QStringLiteral("E"));
    if (eliminar_) eliminar_->setEnabled(false);

    consulta_ = ui::control<QLineEdit>(this, "Consulta");
    consulta_->setMaxLength(50);
    ui::teclasBusqueda(consulta_, {.buscar = [this] { GetSeriesPed(); }, .escape = [] {}});

    auto* filtro = new QHBoxLayout;
    filtro->addWidget(new QLabel(QStringLiteral("Buscar:"), this));
    filtro->addWidget(consulta_, 1);
    QVBoxLayout* cuerpo = ui::cuerpoLista(this, toolbar);
    cuerpo->addLayout(filtro);
    cuerpo->addWidget(vsData_.vista(), 1);
    // The grid is built before the search box; the box still comes first, so the window opens in it.
    setTabOrder(consulta_, vsData_.vista());
    resize(520, 420);

    connect(vsData_.vista(), &QAbstractItemView::doubleClicked, this, [this] { Accion(QStringLiteral("M")); });
}

void frmCat_SeriesPedidos::alAbrir()
{
    // Single-series mode: the one series in use is changed here, never a new one made.
    if (SerieUnica(shell::Llamadas::Reales())) {
        for (QAction* a : {nuevo_, eliminar_}) {
            if (!a) continue;
            a->setEnabled(false);
            a->setVisible(false);
        }
    }
    GetSeriesPed();
}

void frmCat_SeriesPedidos::GetSeriesPed()
{
    vsData_.mostrar(Listar(shell::Llamadas::Reales(), consulta_->text()).value_or(std::vector<Serie>{}));
    vsData_.vista()->ajustarColumnas();
}

void frmCat_SeriesPedidos::abrirEditor(bool nuevo, const QString& serie)
{
    auto* w = frmCat_SeriesPedidosData::Abrir(this, {.nuevo = nuevo, .serie = serie});
    connect(w, &frmCat_SeriesPedidosData::grabado, this, &frmCat_SeriesPedidos::GetSeriesPed);
}

void frmCat_SeriesPedidos::Accion(const QString& clave)
{
    const Serie elegida = vsData_.elegida() ? *vsData_.elegida() : Serie{};
    if (clave == QLatin1String("N")) {
        if (!nuevo_ || !nuevo_->isEnabled()) return;
        abrirEditor(true, QString());
    } else if (clave == QLatin1String("M")) {
        if (!elegida.serie.isEmpty()) abrirEditor(false, elegida.serie);
    } else if (clave == QLatin1String("U")) {
        auto p = Usuarios(elegida);
        if (!p) return;
        p->origen = this;
        frmPermisosCon::Mostrar(std::move(*p));
    } else if (clave == QLatin1String("B")) {
        if (elegida.serie.isEmpty()) return;
        frmCat_SeriesPedidosBodegas::Abrir(this, {.serie = elegida.serie, .descripcion = elegida.descripcion});
    } else if (clave == QLatin1String("S")) {
        close();
    }
}

frmCat_SeriesPedidosBodegas* frmCat_SeriesPedidosBodegas::Abrir(QWidget* origen, const Apertura& apertura)
{
    auto* w = new frmCat_SeriesPedidosBodegas(apertura);
    ui::abrirHija(origen, w);
    return w;
}

frmCat_SeriesPedidosBodegas::frmCat_SeriesPedidosBodegas(const Apertura& a)
    : apertura_(a),
      vsData_(this, "vsData",
              {{QString(), [](const Bodega&) { return QString(); }, {}, {}, {}, {}, {}, [](const Bodega& b) { return b.marcada; },
                [this](Bodega& b, bool marcada) {
                    // Refused (its text already shown): the tick stays as the server holds it.
                    if (!MarcarBodega(shell::Llamadas::Reales(), apertura_.serie, b.idBodega, marcada, Sesion::gIdUsuario)) return false;
                    b.marcada = marcada;
                    return true;
                }},
               {QStringLiteral("IdBodega"), [](const Bodega& b) { return b.idBodega; }},
               {QStringLiteral("Bodega"), [](const Bodega& b) { return b.nombre; }}})
{
    setObjectName(QStringLiteral("frmCat_SeriesPedidosBodegas"));
    setWindowTitle(QStringLiteral("Bodegas de las que puede Vender"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* lSerie = ui::control<QLabel>(this, "lSerie", a.serie + QStringLiteral(" - ") + a.descripcion);
    QFont negrita = lSerie->font();
    negrita.setBold(true);
    lSerie->setFont(negrita);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(lSerie);
    lay->addWidget(vsData_.vista(), 1);
    resize(420, 360);
}

void frmCat_SeriesPedidosBodegas::Llenar()
{
    vsData_.mostrar(Bodegas(shell::Llamadas::Reales(), apertura_.serie).value_or(std::vector<Bodega>{}));
    vsData_.vista()->ajustarColumnas();
}
