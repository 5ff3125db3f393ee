/*
 * Edits the workstation's invoicing settings: the list on the left picks a series, the boxes on
 * the right show its printer and offsets, and below them stand the cash box and receipt printer,
 * which do not depend on the series. The controls are built in the constructor, but data is read
 * only when the window is shown. A change of row refills the series boxes from the ini file, and
 * Grabar writes back the selected series together with the cash box. Two fields link these steps:
 * enRdp_ chooses the printer's key and cajaTag_ holds the cash box id to save.
 */
#include "invoicing/frmadm_facturacion.h"

#include "base/globales.h"
#include "invoicing/frmadm_facturacion_logica.h"
#include "shell/combosdb.h"
#include "shell/conexion.h"
#include "shell/sesion.h"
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
#include <QTreeView>
#include <QVBoxLayout>

using namespace frmAdm_FacturacionLogica;

frmAdm_Facturacion::frmAdm_Facturacion(const shell::ArgumentosVentana& argumentos)
{
    setObjectName(QStringLiteral("frmAdm_Facturacion"));
    setWindowTitle(kTitulo);
    // Closing destroys the window, so it has to be created with new and not be used after it
    // closes.
    setAttribute(Qt::WA_DeleteOnClose);
    construir();
}

void frmAdm_Facturacion::showEvent(QShowEvent* event)
{
    ui::Ventana::showEvent(event);
    // A window can get several show events, and this handler loads at the first one only. The flag
    // is set before cargar so that a show event arriving during the load does not start another.
    if (cargada_) return;
    cargada_ = true;
    cargar();
}

void frmAdm_Facturacion::construir()
{
    resize(720, 440);
    // Each column pairs its heading with the function that takes its text from a row.
    series_ = new ui::ModeloFilas<Serie>({{QStringLiteral("SERIE"), [](const Serie& s) { return s.serie; }},
                                          {QStringLiteral("DESCRIPCION"), [](const Serie& s) { return s.descripcion; }}},
                                         this);
    lvData_ = ui::control<QTreeView>(this, "lvData");
    lvData_->setModel(series_);
    lvData_->setRootIsDecorated(false);
    lvData_->setAllColumnsShowFocus(true);
    lvData_->setAlternatingRowColors(true);
    lvData_->setUniformRowHeights(true);
    lvData_->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvData_->setSelectionMode(QAbstractItemView::SingleSelection);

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
    // The activated signal comes from a choice by the user, not from setCurrentIndex, so cajaTag_
    // keeps the id read from the file while cargar fills and positions the combo.
    connect(IdCaja_, &QComboBox::activated, this, [this](int fila) { cajaTag_ = Funciones::CodigoCombo(IdCaja_, fila); });

    auto* btActualizar = ui::control<QPushButton>(this, "btActualizar", QStringLiteral("Grabar"));
    btActualizar->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    auto* btRegresar = ui::control<QPushButton>(this, "btRegresar", QStringLiteral("Salir"));
    btRegresar->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    auto* cInterface = ui::control<QPushButton>(this, "cInterface", QStringLiteral("Impresora Fiscal Panama"));
    cInterface->setIcon(style()->standardIcon(QStyle::SP_ComputerIcon));
    // In a dialog, an auto-default button answers Enter typed in a field; with it off, Enter in FX
    // or FY does not save or close.
    for (QPushButton* b : {btActualizar, btRegresar, cInterface}) b->setAutoDefault(false);
    connect(btActualizar, &QPushButton::clicked, this, &frmAdm_Facturacion::Grabar);
    connect(btRegresar, &QPushButton::clicked, this, &QWidget::close);
    connect(cInterface, &QPushButton::clicked, this, [this] {
        // When no window comes back, the button does nothing.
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
    // Column 4 is empty and takes the spare width, which keeps the X and Y boxes together on the
    // left; column 2 does the same in the grid below.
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
    cuerpo->addWidget(lvData_, 2);
    cuerpo->addLayout(derecha, 3);

    auto* raiz = new QVBoxLayout(this);
    // With the only stretch in this layout, the body takes the extra height and the button row
    // keeps its own.
    raiz->addLayout(cuerpo, 1);
    raiz->addLayout(botones);
}

void frmAdm_Facturacion::cargar()
{
    // Has to be read before CargarSerie runs, since it decides which printer key is looked up.
    enRdp_ = Funciones::LeerParametro(QStringLiteral("EN-RDP")) == QLatin1String("S");
    db::RecordSet rs;
    // A failed read leaves the list as it was; the cash box and the receipt printer are still
    // loaded below.
    if (Funciones::Consultar(Series(), rs)) {
        std::vector<Serie> filas;
        for (; !rs.eof(); rs.next()) filas.push_back({rs.text(QStringLiteral("SERIE")), rs.text(QStringLiteral("DESCRIPCION"))});
        series_->reemplazar(std::move(filas));
        Funciones::AjustarColumnas(lvData_);
    }
    Funciones::LlenarCombo(IdCaja_, QStringLiteral("DESCRIPCION"), QStringLiteral("IDCAJA"), Cajas());
    // The view gets its selection model from setModel in construir, so the connection can only be
    // made after that, and a later setModel would leave it on the old one.
    connect(lvData_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &frmAdm_Facturacion::CargarSerie);
    if (series_->rowCount() > 0) lvData_->setCurrentIndex(series_->index(0, 0));
    // Needed for an empty list as well: no row becomes current there, so no signal comes, and this
    // call blanks the boxes.
    CargarSerie();

    const AjustesCaja caja = LeerCaja(Sesion::gRutaIni);
    prnRecibos_->setCurrentText(caja.impresoraRecibos);
    cajaTag_ = caja.caja;
    // A stored box that is not among the listed ones still has to be seen and kept. With id 7 and
    // text "Norte" stored but not listed, the index goes to -1, the combo shows "Norte" as its
    // placeholder, and Grabar writes 7 and "Norte" back.
    IdCaja_->setPlaceholderText(caja.texto);
    if (!Funciones::SeleccionarCodigoCombo(IdCaja_, caja.caja)) IdCaja_->setCurrentIndex(-1);
}

const frmAdm_Facturacion::Serie* frmAdm_Facturacion::seleccionada() const
{
    // With no current row the index is invalid and its row is -1; callers test the result for null
    // before using it.
    return series_->fila(lvData_->currentIndex().row());
}

void frmAdm_Facturacion::CargarSerie()
{
    const Serie* s = seleccionada();
    // With no series selected the boxes are emptied. Otherwise they are refilled from the file, so
    // typed values last only if Grabar ran before the row changed.
    const AjustesSerie a = s ? LeerSerie(Sesion::gRutaIni, s->serie, enRdp_, Sesion::gIdUsuario) : AjustesSerie{};
    prnFacturas_->setCurrentText(a.impresora);
    FX_->setText(a.fx);
    FY_->setText(a.fy);
}

void frmAdm_Facturacion::Grabar()
{
    bool ok = true;
    if (const Serie* s = seleccionada())
        ok = GrabarSerie(Sesion::gRutaIni, s->serie, enRdp_, Sesion::gIdUsuario,
                         {prnFacturas_->currentText(), FX_->text(), FY_->text()});
    // With nothing chosen in the combo, the placeholder still holds the stored description, which
    // goes with the id in cajaTag_.
    const QString texto = IdCaja_->currentIndex() >= 0 ? IdCaja_->currentText() : IdCaja_->placeholderText();
    // The call stands before "&& ok" so that the cash box is written even when the series could
    // not be; the other way round it would be skipped.
    ok = GrabarCaja(Sesion::gRutaIni, {cajaTag_, texto, prnRecibos_->currentText()}) && ok;
    // Nothing is said when it was written; a file that could not be written is the one thing to tell.
    if (!ok) Funciones::MostrarError(QStringLiteral("No se pudo grabar la configuracion en ") + Sesion::gRutaIni);
}
