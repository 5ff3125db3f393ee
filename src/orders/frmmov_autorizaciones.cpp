#include "orders/frmmov_autorizaciones.h"

#include "orders/frmmov_autorizaciones_logica.h"
#include "shell/conexion.h"
#include "ui/consulta.h"
#include "ui/controles.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace AutorizacionesLogica;

ColaAutorizaciones::ColaAutorizaciones(const char* nombre, const QString& titulo, const QStringList& columnas, const QString& detalle)
    : detalle_(detalle)
{
    setObjectName(QLatin1String(nombre));
    setWindowTitle(titulo);
    setAttribute(Qt::WA_DeleteOnClose);
    lvData_ = ui::nuevaLista(this, QStringLiteral("lvData"));
    lvData_->setColumnCount(int(columnas.size()));
    lvData_->setHeaderLabels(columnas);
    lvData_->setAlternatingRowColors(true);
    auto* refrescar = ui::control<QPushButton>(this, "cmdRefresh", QStringLiteral("Actualizar"));
    refrescar->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    refrescar->setAutoDefault(false);
    connect(refrescar, &QPushButton::clicked, this, &ColaAutorizaciones::Refrescar);
    connect(lvData_, &QTreeWidget::itemDoubleClicked, this, [this] { AbrirDetalle(); });
    lvData_->installEventFilter(this);
    refrescar->installEventFilter(this);

    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(refrescar);
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(lvData_, 1);
    raiz->addLayout(botones);
    resize(900, 460);
}

void ColaAutorizaciones::showEvent(QShowEvent* event)
{
    ui::Ventana::showEvent(event);
    Refrescar();
}

void ColaAutorizaciones::alReactivar() { Refrescar(); }

void ColaAutorizaciones::Refrescar()
{
    // A failed statement leaves the list as it was.
    auto* nueva = new QTreeWidget;
    nueva->setColumnCount(lvData_->columnCount());
    if (!Cargar(nueva)) {
        delete nueva;
        return;
    }
    lvData_->clear();
    while (nueva->topLevelItemCount() > 0) lvData_->addTopLevelItem(nueva->takeTopLevelItem(0));
    delete nueva;
    for (int c = 0; c < lvData_->columnCount(); ++c) lvData_->resizeColumnToContents(c);
    if (lvData_->topLevelItemCount() > 0) lvData_->setCurrentItem(lvData_->topLevelItem(0));
}

std::optional<ColaAutorizaciones::Clave> ColaAutorizaciones::Seleccionado() const
{
    const QTreeWidgetItem* i = ui::filaElegida(lvData_);
    if (!i) return std::nullopt;
    if (detalle_ == QLatin1String("frmMov_AutorizacionesCotData")) return Clave{QString(), i->text(0).toInt()};
    return Clave{i->text(0), i->text(1).toInt()};
}

void ColaAutorizaciones::AbrirDetalle()
{
    const std::optional<Clave> c = Seleccionado();
    if (!c) return;
    shell::ArgumentosVentana a{this};
    a.valores = {{QStringLiteral("Serie"), c->serie}, {QStringLiteral("Numero"), c->numero}};
    QWidget* w = shell::CrearVentana(detalle_, a);
    if (!w) return;
    w->setAttribute(Qt::WA_DeleteOnClose);
    abrirHija(w);
}

bool ColaAutorizaciones::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Escape && previsualizaTeclas_) {
            close();
            return true;
        }
        if (o == lvData_ && (k == Qt::Key_Return || k == Qt::Key_Enter)) {
            AbrirDetalle();
            return true;
        }
    }
    return ui::Ventana::eventFilter(o, e);
}

void ColaAutorizaciones::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    ui::Ventana::keyPressEvent(e);
}

frmMov_AutorizacionesPre::frmMov_AutorizacionesPre(const shell::ArgumentosVentana&)
    : ColaAutorizaciones("frmMov_AutorizacionesPre", kTituloPedidos,
                         {QStringLiteral("SERIE"), QStringLiteral("NUMERO"), QStringLiteral("FECHA"), QStringLiteral("CLIENTE"),
                          QStringLiteral("VENDEDOR"), QStringLiteral("LIBERADO EL")},
                         QStringLiteral("frmMov_AutorizacionesPreData"))
{
}

bool frmMov_AutorizacionesPre::Cargar(QTreeWidget* lista)
{
    db::RecordSet rs;
    if (!Funciones::Consultar(ColaPrecios(), rs)) return false;
    for (const FilaCola& f : FilasCola(rs, false))
        new QTreeWidgetItem(lista, {f.serie, QString::number(f.numero), f.fecha, f.cliente, f.vendedor, f.liberado});
    return true;
}

frmMov_AutorizacionesCre::frmMov_AutorizacionesCre(const shell::ArgumentosVentana&)
    : ColaAutorizaciones("frmMov_AutorizacionesCre", kTituloPedidos,
                         {QStringLiteral("Serie"), QStringLiteral("No."), QStringLiteral("Fecha"), QStringLiteral("Cliente"),
                          QStringLiteral("Vendedor"), QStringLiteral("Liberado el"), QStringLiteral("Pago"), QStringLiteral("Banco"),
                          QStringLiteral("Boleta No."), QStringLiteral("Tipo Entrega")},
                         QStringLiteral("frmMov_AutorizacionesCreData"))
{
    resize(1140, 460);
}

bool frmMov_AutorizacionesCre::Cargar(QTreeWidget* lista)
{
    db::RecordSet rs;
    if (!Funciones::Consultar(ColaCredito(), rs)) return false;
    for (const FilaCola& f : FilasCola(rs, true))
        new QTreeWidgetItem(lista, {f.serie, QString::number(f.numero), f.fecha, f.cliente, f.vendedor, f.liberado, f.pago, f.banco,
                                    f.boleta, f.entrega});
    return true;
}

frmMov_AutorizacionesCot::frmMov_AutorizacionesCot(const shell::ArgumentosVentana&)
    : ColaAutorizaciones("frmMov_AutorizacionesCot", kTituloCotizaciones,
                         {QStringLiteral("Numero"), QStringLiteral("Fecha"), QStringLiteral("Cliente"), QStringLiteral("Usuario")},
                         QStringLiteral("frmMov_AutorizacionesCotData"))
{
    previsualizaTeclas_ = false;
}

bool frmMov_AutorizacionesCot::Cargar(QTreeWidget* lista)
{
    db::RecordSet rs;
    if (!Funciones::Consultar(db::Statement::opcion(QStringLiteral("xopGetTMKCotizaciones"), QStringLiteral("03")), rs)) return false;
    for (; !rs.eof(); rs.next())
        new QTreeWidgetItem(lista, {rs.text(QStringLiteral("Numero")), Fecha(rs.field(QStringLiteral("FECHA")).toDateTime()),
                                    rs.text(QStringLiteral("NOMBRE")), rs.text(QStringLiteral("IDUSUARIO"))});
    return true;
}
