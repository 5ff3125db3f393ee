#include "customers/frmcat_agenciasplazas.h"

#include "base/globales.h"
#include "shell/combosdb.h"
#include "shell/llamadas.h"
#include "ui/combos.h"
#include "ui/controles.h"
#include "ui/teclas.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>
#include <QVBoxLayout>

namespace agencias {

CatalogoCon::CatalogoCon(const Catalogo& c)
    : c_(c),
      vsData_(this, "vsData",
              {{c.titulos.value(0), [](const FilaCatalogo& f) { return QString::number(f.codigo); }},
               {c.titulos.value(1), [](const FilaCatalogo& f) { return f.nombre; }},
               {c.titulos.value(2), [](const FilaCatalogo& f) { return f.combo; }}},
              true)
{
    setObjectName(QLatin1String(c.lista));
    setWindowTitle(c.titulo);
    setAttribute(Qt::WA_DeleteOnClose);
    QToolBar* barra = ui::barraAcciones(this, "Toolbar1",
                                        {{.clave = QStringLiteral("N"), .texto = QStringLiteral("Nuevo"), .icono = QStyle::SP_FileIcon,
                                          .ejecutar = [this] { Nuevo(); }},
                                         {.clave = QStringLiteral("M"), .texto = QStringLiteral("Modificar"),
                                          .icono = QStyle::SP_FileDialogDetailedView, .ejecutar = [this] { Modificar(); }},
                                         {.clave = QStringLiteral("E"), .texto = QStringLiteral("Eliminar"), .icono = QStyle::SP_TrashIcon,
                                          .ejecutar = [this] { Eliminar(); }},
                                         {.clave = QStringLiteral("S"), .texto = QStringLiteral("Salir"), .icono = QStyle::SP_ArrowBack,
                                          .ejecutar = [this] { close(); }, .separadorAntes = true}},
                                        ui::EstiloBarra::IconoSobreTexto, true);
    vsData_.vista()->setColumnHidden(0, true);
    // A double click opens the row; Enter on the grid does nothing of its own.
    connect(vsData_.vista(), &QAbstractItemView::doubleClicked, this, [this] { Modificar(); });
    ui::cuerpoLista(this, barra, false)->addWidget(vsData_.vista());
    resize(560, 360);
}

void CatalogoCon::Llenar()
{
    vsData_.mostrar(ListarCatalogo(shell::Llamadas::Reales(), c_).value_or(std::vector<FilaCatalogo>{}));
    vsData_.vista()->ajustarColumnas();
}

void CatalogoCon::abrir(bool nuevo, qint64 codigo)
{
    CatalogoData* d = abrirDatos(nuevo, codigo);
    connect(d, &CatalogoData::grabado, this, &CatalogoCon::Llenar);
}

void CatalogoCon::Nuevo()
{
    abrir(true, 0);
}

void CatalogoCon::Modificar()
{
    if (const FilaCatalogo* f = vsData_.elegida()) abrir(false, f->codigo);
}

void CatalogoCon::Eliminar()
{
    const FilaCatalogo* f = vsData_.elegida();
    if (f && EliminarDeCatalogo(shell::Llamadas::Reales(), c_, f->codigo, Sesion::gIdUsuario)) Llenar();
}

CatalogoData::CatalogoData(const Catalogo& c, bool nuevo, qint64 codigo) : c_(c), nuevo_(nuevo), id_(codigo)
{
    setObjectName(QLatin1String(c.datos));
    setWindowTitle(c.titulo);
    setAttribute(Qt::WA_DeleteOnClose);
    codigo_ = ui::control<QLineEdit>(this, c.codigo);
    ui::bloquear(codigo_);
    codigo_->setMaximumWidth(100);
    codigo_->setText(nuevo_ ? QStringLiteral("Auto") : QString::number(codigo));
    nombre_ = ui::control<QLineEdit>(this, c.caja);
    nombre_->setMaxLength(100);
    ui::SeleccionarAlEntrar(nombre_);
    combo_ = ui::control<QComboBox>(this, c.combo);
    const bool regiones = *c.getCombo;
    if (regiones) {
        Funciones::LlenarCombo(combo_, QStringLiteral("Nombre"), QStringLiteral("IdPlazaAgencia"), OpcionesCombo(c));
    } else {
        Funciones::PrepararCombo(combo_);
        for (const auto& [numero, nombre] : TiposPlaza()) Funciones::AgregarFilaCombo(combo_, nombre, QString::number(numero));
        // A new position is a region supervisor until the user says otherwise.
        ui::mostrarEnCombo(combo_, QStringLiteral("1"), QString());
    }
    ui::tagAlElegir(combo_);
    auditoria_ = new ui::Auditoria(this, ui::Auditoria::Estilo::Etiquetas);

    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Codigo:"), this), 0, 0);
    g->addWidget(codigo_, 0, 1, Qt::AlignLeft);
    g->addWidget(new QLabel(regiones ? QStringLiteral("Region:") : QStringLiteral("Nombre:"), this), 1, 0);
    g->addWidget(nombre_, 1, 1);
    g->addWidget(new QLabel(regiones ? QStringLiteral("Supervisor:") : QStringLiteral("Tipo de Plaza:"), this), 2, 0);
    g->addWidget(combo_, 2, 1);
    g->setColumnStretch(1, 1);
    armar(g, auditoria_, 520, 260);
}

void CatalogoData::alAbrir()
{
    nombre_->setFocus();
    if (nuevo_) return;
    const auto d = LeerCatalogo(shell::Llamadas::Reales(), c_, id_);
    if (!d) return;
    nombre_->setText(d->nombre);
    ui::mostrarEnCombo(combo_, d->codigoCombo, d->textoCombo);
    auditoria_->mostrar(d->auditoria);
}

void CatalogoData::Grabar()
{
    const Guardado g = GuardarCatalogo(shell::Llamadas::Reales(), c_, nuevo_, id_, nombre_->text(), ui::tag(combo_), Sesion::gIdUsuario);
    if (g.foco == QLatin1String(c_.caja)) nombre_->setFocus();
    if (g.foco == QLatin1String(c_.combo)) combo_->setFocus();
    if (!g.grabado) return;
    emit grabado(nuevo_ ? QString() : QString::number(id_));
    close();
}

}  // namespace agencias

namespace {

template <typename W>
W* mostrarSobre(QWidget* origen, W* w)
{
    ui::abrirHija(origen, w);
    return w;
}

}  // namespace

frmCat_AgenciasPlazasData* frmCat_AgenciasPlazasData::Abrir(QWidget* origen, const Apertura& apertura)
{
    return mostrarSobre(origen, new frmCat_AgenciasPlazasData(apertura));
}

frmCat_AgenciasRegionesData* frmCat_AgenciasRegionesData::Abrir(QWidget* origen, const Apertura& apertura)
{
    return mostrarSobre(origen, new frmCat_AgenciasRegionesData(apertura));
}

frmCat_AgenciasPlazasCon* frmCat_AgenciasPlazasCon::Abrir(QWidget* origen, const Apertura&)
{
    return mostrarSobre(origen, new frmCat_AgenciasPlazasCon);
}

frmCat_AgenciasRegionesCon* frmCat_AgenciasRegionesCon::Abrir(QWidget* origen, const Apertura&)
{
    return mostrarSobre(origen, new frmCat_AgenciasRegionesCon);
}
