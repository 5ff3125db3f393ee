#include "customers/frmcat_segcan.h"

#include "base/globales.h"
#include "shell/llamadas.h"
#include "ui/controles.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>
#include <QVBoxLayout>

using namespace frmCat_SegCanLogica;

frmCat_SegCanCon::frmCat_SegCanCon(const shell::ArgumentosVentana& a)
    : vsData_(this, "vsData",
              {{QStringLiteral("ID"), [](const Registro& r) { return QString::number(r.id); }},
               {QStringLiteral("Codigo"), [](const Registro& r) { return r.codigo; }},
               {QStringLiteral("Descripcion"), [](const Registro& r) { return r.descripcion; }}},
              true)
{
    setObjectName(QStringLiteral("frmCat_SegCanCon"));
    setAttribute(Qt::WA_DeleteOnClose);
    setTag(a.tag);
    QToolBar* barra = ui::barraAcciones(
        this, "Toolbar1",
        {{.clave = QStringLiteral("N"), .texto = QStringLiteral("Nuevo"), .ayuda = QStringLiteral("Agregar Registro"),
          .icono = QStyle::SP_FileIcon, .ejecutar = [this] { Nuevo(); }},
         {.clave = QStringLiteral("M"), .texto = QStringLiteral("Modificar"), .ayuda = QStringLiteral("Modificar Registro"),
          .icono = QStyle::SP_FileDialogDetailedView, .ejecutar = [this] { Modificar(); }},
         {.clave = QStringLiteral("E"), .texto = QStringLiteral("Eliminar"), .ayuda = QStringLiteral("Eliminar Registro"),
          .icono = QStyle::SP_TrashIcon, .ejecutar = [this] { Eliminar(); }},
         {.clave = QStringLiteral("S"), .texto = QStringLiteral("Salir"), .ayuda = QStringLiteral("Menu Principal"),
          .icono = QStyle::SP_ArrowBack, .ejecutar = [this] { close(); }, .separadorAntes = true}},
        ui::EstiloBarra::IconoSobreTexto, true);
    // A double click opens the row; Enter on the grid does nothing of its own.
    connect(vsData_.vista(), &QAbstractItemView::doubleClicked, this, [this] { Modificar(); });
    ui::cuerpoLista(this, barra, false)->addWidget(vsData_.vista());
    resize(520, 380);
}

void frmCat_SegCanCon::Llenar()
{
    // The grid is emptied first: a failed read leaves it empty.
    vsData_.mostrar(Listar(shell::Llamadas::Reales(), tag()).value_or(std::vector<Registro>{}));
    vsData_.vista()->ajustarColumnas();
}

void frmCat_SegCanCon::abrirDatos(bool nuevo, qint64 id)
{
    auto* d = frmCat_SegCanDat::Abrir(this, {.tag = tag(), .nuevo = nuevo, .id = id, .caption = windowTitle()});
    connect(d, &frmCat_SegCanDat::grabado, this, &frmCat_SegCanCon::Llenar);
}

void frmCat_SegCanCon::Nuevo()
{
    abrirDatos(true, 0);
}

void frmCat_SegCanCon::Modificar()
{
    if (const Registro* r = vsData_.elegida()) abrirDatos(false, r->id);
}

void frmCat_SegCanCon::Eliminar()
{
    const Registro* r = vsData_.elegida();
    if (r && Quitar(shell::Llamadas::Reales(), tag(), r->id)) Llenar();
}

frmCat_SegCanDat* frmCat_SegCanDat::Abrir(QWidget* origen, const Apertura& apertura)
{
    auto* w = new frmCat_SegCanDat(apertura);
    ui::abrirHija(origen, w);
    return w;
}

frmCat_SegCanDat::frmCat_SegCanDat(const Apertura& a) : apertura_(a)
{
    setObjectName(QStringLiteral("frmCat_SegCanDat"));
    setAttribute(Qt::WA_DeleteOnClose);
    setTag(a.tag);
    setWindowTitle(a.caption);
    Codigo_ = ui::control<QLineEdit>(this, "Codigo");
    Codigo_->setMaxLength(5);
    Codigo_->setMaximumWidth(80);
    Descripcion_ = ui::control<QLineEdit>(this, "Descripcion");
    Descripcion_->setMaxLength(100);
    auditoria_ = new ui::Auditoria(this, ui::Auditoria::Estilo::Etiquetas);

    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Código:"), this), 0, 0);
    g->addWidget(Codigo_, 0, 1, Qt::AlignLeft);
    g->addWidget(new QLabel(QStringLiteral("Descripción:"), this), 1, 0);
    g->addWidget(Descripcion_, 1, 1);
    g->setColumnStretch(1, 1);
    armar(g, auditoria_, 520, 220);
}

void frmCat_SegCanDat::alAbrir()
{
    if (apertura_.nuevo) return;
    if (const auto d = LeerDatos(shell::Llamadas::Reales(), apertura_.tag, apertura_.id)) {
        Codigo_->setText(d->codigo);
        Descripcion_->setText(d->descripcion);
        auditoria_->mostrar(d->auditoria);
    }
}

void frmCat_SegCanDat::showEvent(QShowEvent* event)
{
    ui::VentanaDatos::showEvent(event);
    Codigo_->setFocus();
}

void frmCat_SegCanDat::Grabar()
{
    if (!Guardar(shell::Llamadas::Reales(), apertura_.tag, apertura_.nuevo, apertura_.id, Codigo_->text(), Descripcion_->text(),
                 Sesion::gIdUsuario))
        return;
    emit grabado(Codigo_->text());
    close();
}
