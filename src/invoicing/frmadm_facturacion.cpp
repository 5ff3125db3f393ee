#include "invoicing/frmadm_facturacion.h"

#include "base/globales.h"
#include "invoicing/frmadm_facturacion_logica.h"
#include "shell/combosdb.h"
#include "shell/llamadas.h"
#include "ui/columnas.h"
#include "ui/combos.h"
#include "ui/controles.h"
#include "ui/messages.h"

#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

using namespace frmAdm_FacturacionLogica;

frmAdm_Facturacion::frmAdm_Facturacion(const shell::ArgumentosVentana&)
    : lvData_(this, "lvData",
              {{QStringLiteral("SERIE"), [](const Serie& s) { return s.serie; }},
               {QStringLiteral("DESCRIPCION"), [](const Serie& s) { return s.descripcion; }}})
{
    setObjectName(QStringLiteral("frmAdm_Facturacion"));
    setWindowTitle(kTitulo);
    setAttribute(Qt::WA_DeleteOnClose);
    construir();
}

void frmAdm_Facturacion::construir()
{
    resize(720, 440);
    lvData_.vista()->setAlternatingRowColors(true);

    prnFacturas_ = ui::control<QComboBox>(this, "prnFacturas");
    prnRecibos_ = ui::control<QComboBox>(this, "prnRecibos");
    const QStringList impresoras = QPrinterInfo::availablePrinterNames();
    for (QComboBox* c : {prnFacturas_, prnRecibos_}) {
        // A printer stored before may not be installed here now: it is shown as it stands.
        c->setEditable(true);
        c->addItems(impresoras);
        c->setMinimumWidth(260);
    }
    FX_ = ui::control<QLineEdit>(this, "FX");
    FY_ = ui::control<QLineEdit>(this, "FY");
    for (QLineEdit* e : {FX_, FY_}) e->setMaximumWidth(90);
    IdCaja_ = ui::control<QComboBox>(this, "IdCaja");
    IdCaja_->setMinimumWidth(260);
    connect(IdCaja_, &QComboBox::activated, this, [this](int fila) { cajaTag_ = Funciones::CodigoCombo(IdCaja_, fila); });

    auto* btActualizar = ui::control<QPushButton>(this, "btActualizar", QStringLiteral("Grabar"));
    btActualizar->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    auto* btRegresar = ui::control<QPushButton>(this, "btRegresar", QStringLiteral("Salir"));
    btRegresar->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    auto* cInterface = ui::control<QPushButton>(this, "cInterface", QStringLiteral("Impresora Fiscal Panama"));
    cInterface->setIcon(style()->standardIcon(QStyle::SP_ComputerIcon));
    for (QPushButton* b : {btActualizar, btRegresar, cInterface}) b->setAutoDefault(false);
    connect(btActualizar, &QPushButton::clicked, this, &frmAdm_Facturacion::Grabar);
    connect(btRegresar, &QPushButton::clicked, this, &QWidget::close);
    // The fiscal printer's settings window is not built yet: the registry opens its stand-in.
    connect(cInterface, &QPushButton::clicked, this, [this] {
        if (QWidget* w = shell::CrearVentana(QStringLiteral("frmAdm_FiscalPanama"), shell::ArgumentosVentana{this}))
            ui::abrirHija(this, w);
    });

    auto* porSerie = new QGroupBox(QStringLiteral("IMPRESORA DE FACTURAS (SE CONFIGURA POR SERIE):"), this);
    auto* gs = new QGridLayout(porSerie);
    gs->addWidget(prnFacturas_, 0, 0, 1, 4);
    gs->addWidget(new QLabel(QStringLiteral("X - Inicial:"), this), 1, 0);
    gs->addWidget(FX_, 1, 1);
    gs->addWidget(new QLabel(QStringLiteral("Y - Inicial:"), this), 1, 2);
    gs->addWidget(FY_, 1, 3);
    gs->setColumnStretch(4, 1);

    auto* estacion = new QGridLayout;
    estacion->addWidget(new QLabel(QStringLiteral("CAJA PARA COBROS:"), this), 0, 0);
    estacion->addWidget(IdCaja_, 0, 1);
    estacion->addWidget(new QLabel(QStringLiteral("IMPRESORA DE RECIBOS:"), this), 1, 0);
    estacion->addWidget(prnRecibos_, 1, 1);
    estacion->setColumnStretch(2, 1);

    auto* botones = new QHBoxLayout;
    botones->addWidget(cInterface);
    botones->addStretch();
    botones->addWidget(btActualizar);
    botones->addWidget(btRegresar);

    auto* derecha = new QVBoxLayout;
    derecha->addWidget(porSerie);
    derecha->addSpacing(12);
    derecha->addLayout(estacion);
    derecha->addStretch();

    auto* cuerpo = new QHBoxLayout;
    cuerpo->addWidget(lvData_.vista(), 2);
    cuerpo->addLayout(derecha, 3);

    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(cuerpo, 1);
    raiz->addLayout(botones);
}

void frmAdm_Facturacion::cargar()
{
    Carga c = Cargar(shell::Llamadas::Reales());
    enRdp_ = c.enRdp;
    if (c.series) {
        lvData_.modelo()->reemplazar(std::move(*c.series));
        Funciones::AjustarColumnas(lvData_.vista());
    }
    Funciones::LlenarCombo(IdCaja_, QStringLiteral("DESCRIPCION"), QStringLiteral("IDCAJA"), Cajas());
    connect(lvData_.vista()->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &frmAdm_Facturacion::CargarSerie);
    if (!lvData_.vacia()) lvData_.vista()->seleccionar(0);
    CargarSerie();

    const AjustesCaja caja = LeerCaja(Sesion::gRutaIni);
    prnRecibos_->setCurrentText(caja.impresoraRecibos);
    cajaTag_ = caja.caja;
    IdCaja_->setPlaceholderText(caja.texto);
    if (!Funciones::SeleccionarCodigoCombo(IdCaja_, caja.caja)) IdCaja_->setCurrentIndex(-1);
}

void frmAdm_Facturacion::CargarSerie()
{
    const Serie* s = lvData_.elegida();
    const AjustesSerie a = s ? LeerSerie(Sesion::gRutaIni, s->serie, enRdp_, Sesion::gIdUsuario) : AjustesSerie{};
    prnFacturas_->setCurrentText(a.impresora);
    FX_->setText(a.fx);
    FY_->setText(a.fy);
}

void frmAdm_Facturacion::Grabar()
{
    bool ok = true;
    if (const Serie* s = lvData_.elegida())
        ok = GrabarSerie(Sesion::gRutaIni, s->serie, enRdp_, Sesion::gIdUsuario,
                         {prnFacturas_->currentText(), FX_->text(), FY_->text()});
    const QString texto = IdCaja_->currentIndex() >= 0 ? IdCaja_->currentText() : IdCaja_->placeholderText();
    ok = GrabarCaja(Sesion::gRutaIni, {cajaTag_, texto, prnRecibos_->currentText()}) && ok;
    // Nothing is said when it was written; a file that could not be written is the one thing to tell.
    if (!ok) Funciones::MostrarError(QStringLiteral("No se pudo grabar la configuracion en ") + Sesion::gRutaIni);
}
