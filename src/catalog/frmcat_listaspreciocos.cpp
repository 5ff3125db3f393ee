#include "catalog/frmcat_listaspreciocos.h"

#include "base/globales.h"
#include "shell/llamadas.h"
#include "ui/controles.h"
#include "ui/teclas.h"

#include <QEvent>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace frmCat_ListasPreciosCosLogica;

frmCat_ListasPreciosCos* frmCat_ListasPreciosCos::Abrir(QWidget* origen, const Apertura& apertura)
{
    auto* w = new frmCat_ListasPreciosCos(apertura);
    ui::abrirHija(origen, w);
    return w;
}

frmCat_ListasPreciosCos::frmCat_ListasPreciosCos(const Apertura& a) : idTabla_(a.idTabla)
{
    setObjectName(QStringLiteral("frmCat_ListasPreciosCos"));
    setWindowTitle(QStringLiteral("Modificacion Manual de Costo"));
    setAttribute(Qt::WA_DeleteOnClose);
    setTag(QString::number(a.idTabla));
    construir(a);
}

void frmCat_ListasPreciosCos::construir(const Apertura& a)
{
    auto* titulo = new QLabel(QString::fromUtf8("\u2022  Modificación Manual de Costo"), this);
    QFont f = titulo->font();
    f.setPointSize(f.pointSize() + 3);
    f.setBold(true);
    titulo->setFont(f);
    auto* IdArticulo = ui::control<QLabel>(this, "IdArticulo", a.idArticulo);
    auto* Descripcion = ui::control<QLabel>(this, "Descripcion", a.descripcion);
    auto* Presentacion = ui::control<QLabel>(this, "Presentacion", a.presentacion);
    lWarn_ = ui::control<QLabel>(this, "lWarn");
    lWarn_->setStyleSheet(QStringLiteral("color: #C00000; font-weight: bold;"));
    Costo_ = ui::control<QLineEdit>(this, "Costo");
    Costo_->setAlignment(Qt::AlignRight);
    ui::FiltrarNumero(Costo_);
    ui::SeleccionarAlEntrar(Costo_);
    Costo_->installEventFilter(this);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("ARTICULO:"), this), 0, 0);
    grid->addWidget(IdArticulo, 0, 1);
    grid->addWidget(Descripcion, 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("PRESENTACION:"), this), 1, 0);
    grid->addWidget(Presentacion, 1, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("COSTO:"), this), 2, 0);
    grid->addWidget(Costo_, 2, 1);
    grid->setColumnStretch(2, 1);

    auto* cGrabar = ui::control<QPushButton>(this, "cGrabar", QStringLiteral("Grabar"));
    auto* cSalir = ui::control<QPushButton>(this, "cSalir", QStringLiteral("Salir"));
    for (QPushButton* b : {cGrabar, cSalir}) b->setAutoDefault(false);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cGrabar);
    botones->addWidget(cSalir);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(titulo);
    layout->addLayout(grid);
    layout->addWidget(lWarn_);
    layout->addLayout(botones);
    resize(480, 200);

    ui::EnterAvanza(this);
    connect(cGrabar, &QPushButton::clicked, this, &frmCat_ListasPreciosCos::Grabar);
    connect(cSalir, &QPushButton::clicked, this, &QWidget::close);
}

void frmCat_ListasPreciosCos::cargar()
{
    const auto c = LeerCosto(shell::Llamadas::Reales(), idTabla_);
    if (!c) return;
    lWarn_->setText(QStringLiteral("EL COSTO ESTA EN ") + c->moneda + QStringLiteral(", SIN IMPUESTO DE VENTA"));
    idPresentacion_ = c->idPresentacion;
    Costo_->setText(c->costo);
    Costo_->setFocus();
    Costo_->selectAll();
}

bool frmCat_ListasPreciosCos::eventFilter(QObject* o, QEvent* e)
{
    if (o == Costo_ && e->type() == QEvent::FocusOut) Costo_->setText(Mostrar(Costo_->text()));
    return ui::Ventana::eventFilter(o, e);
}

void frmCat_ListasPreciosCos::Grabar()
{
    if (GrabarCosto(shell::Llamadas::Reales(), idPresentacion_, Costo_->text(), Sesion::gIdUsuario)) close();
}
