#include "customers/frmcat_vendedoresmetas.h"

#include "base/globales.h"
#include "base/texto.h"
#include "customers/frmcat_vendedores_logica.h"
#include "customers/frmcat_vendedorestablas.h"
#include "print/format.h"
#include "shell/combosdb.h"
#include "shell/llamadas.h"
#include "shell/servidor.h"
#include "shell/zconsultas.h"
#include "ui/combos.h"
#include "ui/consulta.h"
#include "ui/controles.h"
#include "ui/messages.h"
#include "ui/teclas.h"
#include "ui/ventanadatos.h"
#include "ui/ventanalista.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

using namespace frmCat_VendedoresLogica;

namespace {

// These windows name their buttons cmdGrabar and cmdSalir.
QHBoxLayout* botonesGrabarSalir(QWidget* w, QPushButton*& grabar)
{
    grabar = ui::control<QPushButton>(w, "cmdGrabar", QStringLiteral("Grabar"));
    auto* salir = ui::control<QPushButton>(w, "cmdSalir", QStringLiteral("Salir"));
    grabar->setAutoDefault(false);
    salir->setAutoDefault(false);
    QObject::connect(salir, &QPushButton::clicked, w, &QWidget::close);
    auto* b = new QHBoxLayout;
    b->addStretch();
    b->addWidget(grabar);
    b->addWidget(salir);
    return b;
}

}  // namespace

frmCat_VendedoresMetas* frmCat_VendedoresMetas::Abrir(QWidget* origen, const Apertura& apertura)
{
    auto* w = new frmCat_VendedoresMetas(apertura);
    ui::abrirHija(origen, w);
    return w;
}

frmCat_VendedoresMetas::frmCat_VendedoresMetas(const Apertura& a) : idVendedor_(a.idVendedor)
{
    setObjectName(QStringLiteral("frmCat_VendedoresMetas"));
    setWindowTitle(QStringLiteral("Metas"));
    setAttribute(Qt::WA_DeleteOnClose);
    setTag(a.idVendedor);
    Mes_ = ui::control<QComboBox>(this, "Mes");
    Ano_ = ui::control<QLineEdit>(this, "Ano");
    Ano_->setMaxLength(4);
    Ano_->setMaximumWidth(70);
    ui::FiltrarSoloDigitos(Ano_);
    Meta_ = ui::control<QLineEdit>(this, "Meta");
    Meta_->setMaxLength(18);
    Meta_->setAlignment(Qt::AlignRight);
    ui::FiltrarNumero(Meta_);
    Meta_->installEventFilter(this);
    Tabla_ = ui::control<QComboBox>(this, "Tabla");
    auto* cVerTabla = ui::control<QToolButton>(this, "cVerTabla");
    cVerTabla->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    cVerTabla->setToolTip(QStringLiteral("Mostrar Tablas"));
    connect(cVerTabla, &QToolButton::clicked, this, &frmCat_VendedoresMetas::VerTabla);
    QPushButton* grabar = nullptr;
    QHBoxLayout* botones = botonesGrabarSalir(this, grabar);
    connect(grabar, &QPushButton::clicked, this, &frmCat_VendedoresMetas::Grabar);

    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Mes:"), this), 0, 0);
    g->addWidget(Mes_, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Año:"), this), 1, 0);
    g->addWidget(Ano_, 1, 1, Qt::AlignLeft);
    g->addWidget(new QLabel(QStringLiteral("Meta En US. $. Venta NETA:"), this), 2, 0);
    g->addWidget(Meta_, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("Tabla:"), this), 3, 0);
    auto* fila = new QHBoxLayout;
    fila->addWidget(Tabla_, 1);
    fila->addWidget(cVerTabla);
    g->addLayout(fila, 3, 1);
    g->setColumnStretch(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(g);
    layout->addStretch();
    layout->addLayout(botones);
    resize(420, 200);

    Funciones::LlenarCombo(Mes_, QStringLiteral("LARGOESP"), QStringLiteral("IDMES"), Meses());
    Funciones::LlenarCombo(Tabla_, QStringLiteral("TABLA"), QStringLiteral("TABLA"), TablasMedicion());
    ui::EnterAvanza(this);
}

bool frmCat_VendedoresMetas::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Meta_ && event->type() == QEvent::FocusOut && !Meta_->text().isEmpty())
        Meta_->setText(print::format(Funciones::ADecimal(Meta_->text()), QStringLiteral("##,##0.00")));
    return ui::Ventana::eventFilter(watched, event);
}

void frmCat_VendedoresMetas::Grabar()
{
    if (!GuardarMeta(shell::Llamadas::Reales(), idVendedor_, Funciones::CodigoCombo(Mes_), Ano_->text(), Meta_->text(),
                     Funciones::CodigoCombo(Tabla_), Sesion::gIdUsuario))
        return;
    emit grabada(Ano_->text());
    close();
}

void frmCat_VendedoresMetas::VerTabla()
{
    // The tables stand beside the goal window, which stays enabled.
    frmCat_VendedoresTablas::Abrir(this, {});
}

frmCat_VendedoresComision* frmCat_VendedoresComision::Abrir(QWidget* origen, const Apertura& apertura)
{
    auto* w = new frmCat_VendedoresComision(apertura);
    ui::abrirHija(origen, w);
    return w;
}

frmCat_VendedoresComision::frmCat_VendedoresComision(const Apertura& a) : apertura_(a)
{
    setObjectName(QStringLiteral("frmCat_VendedoresComision"));
    setWindowTitle(QStringLiteral("Comisiones"));
    setAttribute(Qt::WA_DeleteOnClose);
    if (!a.nuevo) setTag(QString::number(a.idTabla));
    fDesde_ = ui::control<QDateEdit>(this, "fDesde");
    fHasta_ = ui::control<QDateEdit>(this, "fHasta");
    for (QDateEdit* f : {fDesde_, fHasta_}) {
        f->setCalendarPopup(true);
        f->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    }
    Comision_ = ui::control<QLineEdit>(this, "Comision");
    Comision_->setMaxLength(6);
    Comision_->setMaximumWidth(90);
    Comision_->setAlignment(Qt::AlignRight);
    ui::FiltrarNumero(Comision_);
    IdCliente_ = ui::control<QLineEdit>(this, "IdCliente");
    ui::bloquear(IdCliente_);
    IdCliente_->setToolTip(QStringLiteral("F1 o doble clic para elegir el cliente"));
    ui::busquedaF1(IdCliente_, [this] { BuscarCliente(); });
    auto* limpiar = ui::control<QToolButton>(this, "cmdLimpiarCliente");
    limpiar->setIcon(style()->standardIcon(QStyle::SP_LineEditClearButton));
    limpiar->setToolTip(QStringLiteral("Todos los clientes"));
    connect(limpiar, &QToolButton::clicked, this, &frmCat_VendedoresComision::LimpiarCliente);
    UsuarioCrea_ = ui::control<QLineEdit>(this, "UsuarioCrea");
    FechaCrea_ = ui::control<QLineEdit>(this, "FechaCrea");
    UsuarioModifica_ = ui::control<QLineEdit>(this, "UsuarioModifica");
    FechaModifica_ = ui::control<QLineEdit>(this, "FechaModifica");
    for (QLineEdit* c : {UsuarioCrea_, FechaCrea_, UsuarioModifica_, FechaModifica_}) ui::bloquear(c);
    QPushButton* grabar = nullptr;
    QHBoxLayout* botones = botonesGrabarSalir(this, grabar);
    connect(grabar, &QPushButton::clicked, this, &frmCat_VendedoresComision::Grabar);

    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Fecha Inicial:"), this), 0, 0);
    g->addWidget(fDesde_, 0, 1, Qt::AlignLeft);
    g->addWidget(new QLabel(QStringLiteral("Fecha Final:"), this), 1, 0);
    g->addWidget(fHasta_, 1, 1, Qt::AlignLeft);
    g->addWidget(new QLabel(QStringLiteral("% de Comision:"), this), 2, 0);
    g->addWidget(Comision_, 2, 1, Qt::AlignLeft);
    g->addWidget(new QLabel(QStringLiteral("Cliente (Dejar en Blanco para Todos):"), this), 3, 0, 1, 4);
    auto* cliente = new QHBoxLayout;
    cliente->addWidget(IdCliente_, 1);
    cliente->addWidget(limpiar);
    g->addLayout(cliente, 4, 0, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("Creado por:"), this), 5, 0);
    g->addWidget(UsuarioCrea_, 5, 1);
    g->addWidget(new QLabel(QStringLiteral("Fecha:"), this), 5, 2);
    g->addWidget(FechaCrea_, 5, 3);
    g->addWidget(new QLabel(QStringLiteral("Modificado por:"), this), 6, 0);
    g->addWidget(UsuarioModifica_, 6, 1);
    g->addWidget(new QLabel(QStringLiteral("Fecha:"), this), 6, 2);
    g->addWidget(FechaModifica_, 6, 3);
    g->setColumnStretch(3, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(g);
    layout->addStretch();
    layout->addLayout(botones);
    resize(520, 280);
    ui::EnterAvanza(this);
}

void frmCat_VendedoresComision::alAbrir()
{
    if (apertura_.nuevo) {
        const QDateTime hoy = Funciones::FechaServidor();
        const QDate dia = hoy.isValid() ? hoy.date() : QDate::currentDate();
        fDesde_->setDate(dia);
        fHasta_->setDate(dia);
        UsuarioCrea_->setText(Sesion::gIdUsuario);
        FechaCrea_->setText(print::format(dia, QStringLiteral("dd-MMM-yyyy")));
        return;
    }
    const auto d = LeerComision(shell::Llamadas::Reales(), apertura_.idTabla);
    if (!d) return;
    fDesde_->setDate(d->desde);
    fHasta_->setDate(d->hasta);
    Comision_->setText(d->comision);
    UsuarioCrea_->setText(d->usuarioCrea);
    FechaCrea_->setText(d->fechaCrea);
    UsuarioModifica_->setText(d->usuarioModifica);
    FechaModifica_->setText(d->fechaModifica);
    ui::setTag(IdCliente_, d->idCliente);
    IdCliente_->setText(d->cliente);
}

void frmCat_VendedoresComision::BuscarCliente()
{
    ui::abrirBusqueda(ui::Busqueda{[](ui::ProtocoloConsulta p) -> QWidget* { return zConsultas::Mostrar(std::move(p)); }, 9,
                                   QStringLiteral("TAG")},
                      this, IdCliente_);
}

void frmCat_VendedoresComision::LimpiarCliente()
{
    ui::setTag(IdCliente_, QString());
    IdCliente_->clear();
}

void frmCat_VendedoresComision::Grabar()
{
    if (!GuardarComision(shell::Llamadas::Reales(), apertura_.nuevo, apertura_.idTabla, apertura_.idVendedor,
                         {fDesde_->date(), fHasta_->date(), Comision_->text(), ui::tag(IdCliente_)}, Sesion::gIdUsuario))
        return;
    close();
}
