#include "catalog/frmcat_listaspreciocon.h"

#include "base/globales.h"
#include "catalog/frmcat_listaspreciosart.h"
#include "catalog/frmcat_listaspreciosaut.h"
#include "catalog/frmcat_listaspreciosauditoria.h"
#include "catalog/frmcat_listaspreciosdata.h"
#include "catalog/frmcat_listaspreciosesp.h"
#include "catalog/frmcat_listasprecioszonas.h"
#include "layouts/arrep_listasprecios.h"
#include "shell/llamadas.h"
#include "ui/controles.h"
#include "ui/grilla.h"
#include "ui/messages.h"
#include "ui/teclas.h"
#include "ui/ventanalista.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

using namespace frmCat_ListasPreciosConLogica;

namespace {

frmCat_ListasPreciosCon::CargaPrecios& carga()
{
    static frmCat_ListasPreciosCon::CargaPrecios c;
    return c;
}

}  // namespace

void frmCat_ListasPreciosCon::FijarCargaPrecios(CargaPrecios c)
{
    carga() = std::move(c);
}

frmCat_ListasPreciosCon::frmCat_ListasPreciosCon(const shell::ArgumentosVentana&)
{
    setObjectName(QStringLiteral("frmCat_ListasPreciosCon"));
    setWindowTitle(QStringLiteral("Listados de Precios"));
    setAttribute(Qt::WA_DeleteOnClose);
    construir();
    GetDataLPE();
}

void frmCat_ListasPreciosCon::construir()
{
    std::vector<ui::Accion> acciones;
    const std::tuple<const char*, const char*, const char*, QStyle::StandardPixmap> botones[] = {
        {"N", "Nuevo", "Agregar Registro", QStyle::SP_FileIcon},
        {"M", "Modificar", "Modificar Registro", QStyle::SP_FileDialogDetailedView},
        {"E", "Eliminar", "Eliminar Registro", QStyle::SP_TrashIcon},
        {"I", "Imprimir", "Imprimir Registro", QStyle::SP_FileDialogContentsView},
        {"Ad", "Auditoria", "Auditoria de listado general", QStyle::SP_FileDialogInfoView},
        {"Z", "Regiones", "Precios por Region Geografica", QStyle::SP_DirLinkIcon},
        {"C", "Clientes", "Agregar clientes al listado", QStyle::SP_DirHomeIcon},
        {"A", "Articulos", "Agregar Articulos al listado", QStyle::SP_FileDialogListView},
        {"Au", "Autorizar", "Autorizar Listados", QStyle::SP_DialogApplyButton},
        {"XLS", "Cargar", "Cargar Lista de Precios (2025)", QStyle::SP_ArrowUp},
        {"Cum", "Reporte", "Reporte de Cumplimiento de Volumenes", QStyle::SP_FileDialogDetailedView},
        {"S", "Salir", "Menu Principal", QStyle::SP_DialogCloseButton},
    };
    for (const auto& [clave, texto, ayuda, icono] : botones) {
        const QString k = QLatin1String(clave);
        acciones.push_back({k, QString::fromUtf8(texto), QString::fromUtf8(ayuda), icono, [this, k] { Toolbar1_ButtonClick(k); }});
    }
    Toolbar1_ = ui::barraAcciones(this, "Toolbar1", acciones, ui::EstiloBarra::IconoSobreTexto);
    // Nothing serves the volume report; the negotiated-price import only once it is provided.
    if (QAction* reporte = ui::accionDe(Toolbar1_, QStringLiteral("Cum"))) reporte->setEnabled(false);
    if (QAction* cargar = ui::accionDe(Toolbar1_, QStringLiteral("XLS"))) cargar->setEnabled(bool(carga()));

    Consulta_ = ui::control<QLineEdit>(this, "Consulta");
    Consulta_->setMaxLength(50);
    Consulta_->setPlaceholderText(QStringLiteral("Ingrese su consulta y presione Enter"));
    ui::SeleccionarAlEntrar(Consulta_);

    vsData_ = new ui::Grilla(this);
    vsData_->setObjectName(QStringLiteral("vsData"));
    vsData_->setEncabezados(Encabezados());
    vsData_->setColumnaOculta(1, true);
    vsData_->setColumnaOculta(2, true);
    connect(vsData_, &ui::Grilla::escape, Consulta_, [this] { Consulta_->setFocus(); });
    ui::teclasBusqueda(Consulta_, {.buscar = [this] { GetDataLPE(); },
                                   .escape = [] {},
                                   .lista = vsData_,
                                   .columna = 2,
                                   .abajo = ui::Abajo::PrimeraSiNinguna});

    auto* buscar = new QHBoxLayout;
    buscar->addWidget(new QLabel(QStringLiteral("Consulta:"), this));
    buscar->addWidget(Consulta_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 0, 6, 6);
    layout->addWidget(Toolbar1_);
    layout->addLayout(buscar);
    layout->addWidget(vsData_, 1);
    resize(820, 480);
}

void frmCat_ListasPreciosCon::GetDataLPE()
{
    vsData_->vaciar();
    listas_.clear();
    auto listas = Listar(shell::Llamadas::Reales(), Consulta_->text());
    if (!listas) return;
    listas_ = std::move(*listas);
    for (const Lista& l : listas_) {
        const int fila = vsData_->agregarFila(Textos(l));
        const QColor color = ColorFila(l);
        if (color.isValid()) vsData_->setColorFila(fila, color);
    }
    vsData_->ajustarColumnas();
}

const Lista* frmCat_ListasPreciosCon::seleccionada() const
{
    const int fila = vsData_->filaActual();
    return fila > 0 && fila <= int(listas_.size()) ? &listas_[size_t(fila - 1)] : nullptr;
}

void frmCat_ListasPreciosCon::Toolbar1_ButtonClick(const QString& clave)
{
    shell::Llamadas& db = shell::Llamadas::Reales();
    const Lista* l = seleccionada();
    const Accion accion = Resolver(db, clave, l);
    const auto datosLista = [](const Lista& x) { return std::tuple{QString::number(x.id), x.descripcion, x.moneda}; };
    switch (accion) {
    case Accion::Nada:
    case Accion::SoloListasEspeciales:
        break;
    case Accion::Nuevo:
    case Accion::Modificar: {
        const bool nuevo = accion == Accion::Nuevo;
        auto* w = frmCat_ListasPreciosData::Abrir(this, {.nuevo = nuevo, .idListaPrecios = nuevo ? 0 : l->id});
        connect(w, &frmCat_ListasPreciosData::grabado, this, &frmCat_ListasPreciosCon::GetDataLPE);
        break;
    }
    case Accion::PreguntarEliminar:
        if (EliminarLista(db, *l, Sesion::gIdUsuario)) GetDataLPE();
        break;
    case Accion::Imprimir:
        imprimir(*l);
        break;
    case Accion::Auditoria:
        frmCat_ListasPreciosAuditoria::Abrir(this);
        break;
    case Accion::Regiones:
        frmCat_ListasPreciosZonasCon::Abrir(this);
        break;
    case Accion::Clientes:
        frmCat_ListasPreciosCli::Abrir(this, {.idListaPrecios = QString::number(l->id), .descripcion = l->descripcion});
        break;
    case Accion::ArticulosEspecial: {
        const auto [id, descripcion, moneda] = datosLista(*l);
        frmCat_ListasPreciosEsp::Abrir(this, {id, descripcion, moneda});
        break;
    }
    case Accion::ArticulosSistema: {
        const auto [id, descripcion, moneda] = datosLista(*l);
        frmCat_ListasPreciosArt::Abrir(this, {.idListaPrecios = id, .descripcion = descripcion, .moneda = moneda});
        break;
    }
    case Accion::Autorizar: {
        const auto [id, descripcion, moneda] = datosLista(*l);
        frmCat_ListasPreciosAut::Abrir(this, {.idListaPrecios = id, .descripcion = descripcion, .moneda = moneda});
        break;
    }
    case Accion::Cargar:
        if (carga()) carga()(this);
        break;
    case Accion::Salir:
        close();
        break;
    }
}

void frmCat_ListasPreciosCon::imprimir(const Lista& l)
{
    auto reporte = layouts::arRep_ListasPrecios();
    layouts::LlenarListaPrecios(*reporte, {l.id, l.descripcion, l.moneda, ImprimeCostos(shell::Llamadas::Reales())});
    reporte->run();
    reporte->show();
}
