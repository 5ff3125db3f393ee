#include "catalog/frmcat_seriesfacturas.h"

#include "base/globales.h"
#include "catalog/frmcat_seriesfacturasdata.h"
#include "catalog/frmcat_seriesfacturasresoluciones.h"
#include "shell/frmpermisoscon.h"
#include "shell/llamadas.h"
#include "ui/controles.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>
#include <QVBoxLayout>

using namespace frmCat_SeriesFacturasLogica;

frmCat_SeriesFacturas::frmCat_SeriesFacturas(const shell::ArgumentosVentana&)
    : vsData_(this, "vsData",
              {{QStringLiteral("Serie"), [](const Serie& s) { return s.serie; }},
               {QStringLiteral("Descripción"), [](const Serie& s) { return s.descripcion; }},
               {QStringLiteral("Estado"), [](const Serie& s) { return s.estado; }},
               {QStringLiteral("Tipo"), [](const Serie& s) { return s.tipo; }}})
{
    setObjectName(QStringLiteral("frmCat_SeriesFacturas"));
    setWindowTitle(QStringLiteral("Series Facturas"));
    setAttribute(Qt::WA_DeleteOnClose);

    const auto accion = [this](const char* clave) { return [this, clave] { Accion(QLatin1String(clave)); }; };
    // An empty tip leaves the button's caption as its tip.
    QToolBar* toolbar = ui::barraAcciones(this, "Toolbar1",
                                          {{QStringLiteral("N"), QStringLiteral("Nuevo"), QStringLiteral("Agregar Rango"), {}, accion("N")},
                                           {QStringLiteral("M"), QStringLiteral("Modificar"), QStringLiteral("Modificar Rango"), {}, accion("M")},
                                           {QStringLiteral("E"), QStringLiteral("Eliminar"), QStringLiteral("Eliminar Rango"), {}, accion("E")},
                                           {QStringLiteral("R"), QStringLiteral("Resoluciones"), {}, {}, accion("R")},
                                           {QStringLiteral("Us"), QStringLiteral("Usuarios"), {}, {}, accion("Us")},
                                           {QStringLiteral("S"), QStringLiteral("Salir"), QStringLiteral("Menu Principal"), {}, accion("S")}});
    // No selector deletes a series.
    if (QAction* eliminar = ui::accionDe(toolbar, QStringLiteral("E"))) eliminar->setEnabled(false);

    consulta_ = ui::control<QLineEdit>(this, "Consulta");
    consulta_->setMaxLength(50);
    ui::teclasBusqueda(consulta_, {.buscar = [this] { GetSeriesFac(); }, .escape = [] {}});

    auto* filtro = new QHBoxLayout;
    filtro->addWidget(new QLabel(QStringLiteral("Buscar:"), this));
    filtro->addWidget(consulta_, 1);
    QVBoxLayout* cuerpo = ui::cuerpoLista(this, toolbar);
    cuerpo->addLayout(filtro);
    cuerpo->addWidget(vsData_.vista(), 1);
    // The grid is built before the search box; the box still comes first, so the window opens in it.
    setTabOrder(consulta_, vsData_.vista());
    resize(560, 440);
}

void frmCat_SeriesFacturas::GetSeriesFac()
{
    vsData_.mostrar(Listar(shell::Llamadas::Reales(), consulta_->text()).value_or(std::vector<Serie>{}));
    vsData_.vista()->ajustarColumnas();
}

void frmCat_SeriesFacturas::abrirEditor(bool nuevo)
{
    const Serie* s = vsData_.elegida();
    auto* w = frmCat_SeriesFacturasData::Abrir(this, {.nuevo = nuevo, .serie = nuevo || !s ? QString() : s->serie});
    connect(w, &frmCat_SeriesFacturasData::grabado, this, &frmCat_SeriesFacturas::GetSeriesFac);
}

void frmCat_SeriesFacturas::Accion(const QString& clave)
{
    const Serie* s = vsData_.elegida();
    if (clave == QLatin1String("N")) {
        abrirEditor(true);
    } else if (clave == QLatin1String("M")) {
        if (s && !s->serie.isEmpty()) abrirEditor(false);
    } else if (clave == QLatin1String("R")) {
        if (!s || s->serie.isEmpty() || !ConResoluciones(shell::Llamadas::Reales())) return;
        frmCat_SeriesFacturasResolucionesCon::Abrir(this, {.serie = s->serie, .tipo = QStringLiteral("F")});
    } else if (clave == QLatin1String("Us")) {
        if (!s || s->serie.isEmpty()) return;
        ui::ProtocoloPermisos p = Usuarios(*s, Sesion::gIdUsuario);
        p.origen = this;
        frmPermisosCon::Mostrar(std::move(p));
    } else if (clave == QLatin1String("S")) {
        close();
    }
}
