/*
 * Builds the window that edits this workstation's counter settings and moves them between the ini
 * file and the controls. The constructor only creates and lays out widgets. cargar() then reads
 * the settings, queries the warehouses and ticks those the settings name. Grabar() goes the other
 * way: it collects texts and ticks into one Ajustes value and hands it to the logic namespace for
 * writing, closing the window only when that succeeds. The text rules for numbers, warehouse ids
 * and type letters live in that namespace, so the widgets hold plain text.
 */
#include "pos/frmadm_pos.h"

#include "base/globales.h"
#include "platform/printercontrol.h"
#include "pos/frmadm_pos_logica.h"
#include "shell/conexion.h"
#include "ui/controles.h"
#include "ui/messages.h"
#include "ui/teclas.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace frmAdm_POSLogica;

frmAdm_POS::frmAdm_POS(const shell::ArgumentosVentana&)
{
    // Nothing is read from the file or the database here; the controls start empty until cargar()
    // runs.
    setObjectName(QStringLiteral("frmAdm_POS"));
    setWindowTitle(kTitulo);
    setAttribute(Qt::WA_DeleteOnClose);
    construir();
}

void frmAdm_POS::showEvent(QShowEvent* event)
{
    ui::Ventana::showEvent(event);
    // Later shows, such as a restore after minimising, must not overwrite what the user has typed.
    // The flag is set before loading, so a show event that arrives during the load does not start
    // a second one.
    if (cargada_) return;
    cargada_ = true;
    cargar();
}

void frmAdm_POS::construir()
{
    resize(760, 420);
    Pedido_ = ui::control<QLineEdit>(this, "Pedido");
    Pedido_->setMaximumWidth(120);
    ui::FiltrarMayusculas(Pedido_);

    prnPedidos_ = ui::control<QComboBox>(this, "prnPedidos");
    prnFacturas_ = ui::control<QComboBox>(this, "prnFacturas");
    const QStringList impresoras = PrinterControl::ImpresorasInstaladas();
    for (QComboBox* c : {prnPedidos_, prnFacturas_}) {
        // A printer stored before may no longer be installed here: it still shows as it stands.
        c->setEditable(true);
        c->addItems(impresoras);
        c->setMinimumWidth(280);
    }
    PX_ = ui::control<QLineEdit>(this, "PX");
    PY_ = ui::control<QLineEdit>(this, "PY");
    FX_ = ui::control<QLineEdit>(this, "FX");
    FY_ = ui::control<QLineEdit>(this, "FY");
    for (QLineEdit* e : {PX_, PY_, FX_, FY_}) e->setMaximumWidth(90);
    TipoPOS_ = ui::control<QComboBox>(this, "TipoPOS");
    // The order of kTipos matters: IndiceTipo() returns a position in it, and LetraTipo() saves
    // the first letter of the chosen entry.
    TipoPOS_->addItems(kTipos);

    lvData_ = ui::control<QTreeWidget>(this, "lvData");
    lvData_->setHeaderLabels({QStringLiteral("CODIGO"), QStringLiteral("BODEGA")});
    lvData_->setRootIsDecorated(false);
    lvData_->setAllColumnsShowFocus(true);
    lvData_->setUniformRowHeights(true);
    lvData_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Ticking a box does not by itself select its row, so this moves the selection to the row just
    // ticked. Only column 0 carries the box; changes in the name column are ignored.
    connect(lvData_, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int columna) {
        if (columna != 0) return;
        lvData_->setCurrentItem(item);
        lvData_->scrollToItem(item);
    });

    auto* btActualizar = ui::control<QPushButton>(this, "btActualizar", QStringLiteral("Grabar"));
    btActualizar->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    auto* btRegresar = ui::control<QPushButton>(this, "btRegresar", QStringLiteral("Salir"));
    btRegresar->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    // Without this, Enter in a text field could press one of these buttons where the window
    // behaves as a dialog.
    for (QPushButton* b : {btActualizar, btRegresar}) b->setAutoDefault(false);
    connect(btActualizar, &QPushButton::clicked, this, &frmAdm_POS::Grabar);
    connect(btRegresar, &QPushButton::clicked, this, &QWidget::close);

    // Lays out one printer's box: the combo across the top, the two offsets below. The controls
    // were created as children of the window; adding them to this layout moves them under the
    // group box.
    auto impresora = [this](const QString& titulo, QComboBox* combo, QLineEdit* x, QLineEdit* y) {
        auto* grupo = new QGroupBox(titulo, this);
        auto* g = new QGridLayout(grupo);
        g->addWidget(combo, 0, 0, 1, 4);
        g->addWidget(new QLabel(QStringLiteral("X - Inicial:"), this), 1, 0);
        g->addWidget(x, 1, 1);
        g->addWidget(new QLabel(QStringLiteral("Y - Inicial:"), this), 1, 2);
        g->addWidget(y, 1, 3);
        g->setColumnStretch(4, 1);
        return grupo;
    };

    auto* arriba = new QGridLayout;
    arriba->addWidget(new QLabel(QStringLiteral("SERIE PEDIDOS:"), this), 0, 0);
    arriba->addWidget(Pedido_, 0, 1);
    arriba->addWidget(new QLabel(QStringLiteral("TIPO POS:"), this), 1, 0);
    arriba->addWidget(TipoPOS_, 1, 1);
    arriba->setColumnStretch(2, 1);

    auto* izquierda = new QVBoxLayout;
    izquierda->addLayout(arriba);
    izquierda->addSpacing(8);
    izquierda->addWidget(impresora(QStringLiteral("IMPRESORA DE PEDIDOS:"), prnPedidos_, PX_, PY_));
    izquierda->addWidget(impresora(QStringLiteral("IMPRESORA DE FACTURAS:"), prnFacturas_, FX_, FY_));
    izquierda->addStretch();

    auto* derecha = new QVBoxLayout;
    auto* titulo = new QLabel(QStringLiteral("SELECCIONE BODEGAS DE LAS QUE PUEDE VENDER EL P.O.S."), this);
    titulo->setWordWrap(true);
    derecha->addWidget(titulo);
    derecha->addWidget(lvData_, 1);

    auto* cuerpo = new QHBoxLayout;
    cuerpo->addLayout(izquierda, 3);
    cuerpo->addLayout(derecha, 2);

    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(btActualizar);
    botones->addWidget(btRegresar);

    // The inner layouts are created without a parent and get their owner when they are added to
    // this one.
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(cuerpo, 1);
    raiz->addLayout(botones);
}

void frmAdm_POS::cargar()
{
    // Takes every key in one go; the fields still hold the file's text, so the offsets appear just
    // as they were stored.
    const Ajustes a = Leer(Sesion::gRutaIni);
    bodegas_ = a.bodegas;
    Pedido_->setText(a.pedido);
    PX_->setText(a.px);
    PY_->setText(a.py);
    FX_->setText(a.fx);
    FY_->setText(a.fy);
    TipoPOS_->setCurrentIndex(IndiceTipo(a.tipoPOS));

    db::RecordSet rs;
    if (Funciones::Consultar(Bodegas(), rs)) {
        // Setting a check state emits itemChanged, whose handler selects and scrolls. With signals
        // blocked until the end of this block, filling the list leaves the selection alone.
        const QSignalBlocker sinAvisos(lvData_);
        for (; !rs.eof(); rs.next()) {
            auto* item = new QTreeWidgetItem(lvData_, {rs.text(QStringLiteral("IDBODEGA")), rs.text(QStringLiteral("NOMBRE"))});
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            // The box appears only once a state is set, so unticked rows need Unchecked
            // explicitly. With "1 10 " stored, rows 1 and 10 are ticked and row 0 is not.
            item->setCheckState(0, BodegaMarcada(bodegas_, item->text(0)) ? Qt::Checked : Qt::Unchecked);
        }
        lvData_->resizeColumnToContents(0);
    }
    // The combos are editable, so a name that is not among the installed printers is still shown
    // and saved again unchanged.
    prnPedidos_->setCurrentText(a.prnPedidos);
    prnFacturas_->setCurrentText(a.prnFacturas);
}

void frmAdm_POS::Grabar()
{
    QStringList marcadas;
    for (int i = 0; i < lvData_->topLevelItemCount(); ++i)
        if (lvData_->topLevelItem(i)->checkState(0) == Qt::Checked) marcadas << lvData_->topLevelItem(i)->text(0);
    // Ticked rows 1 and 10 give "1 10 ", the form that BodegaMarcada() splits again on the next
    // load.
    bodegas_ = ArmarBodegas(marcadas);
    // The values are matched to the fields of Ajustes by position, so this order must follow the
    // struct's declaration.
    const Ajustes a{Pedido_->text(),      prnPedidos_->currentText(), prnFacturas_->currentText(), bodegas_,
                    PX_->text(),          PY_->text(),                FX_->text(),                 FY_->text(),
                    LetraTipo(TipoPOS_->currentText())};
    QString motivo;
    // A file that could not be written is the one thing to tell; the window stays with what was typed.
    if (!frmAdm_POSLogica::Grabar(Sesion::gRutaIni, a, &motivo)) {
        Funciones::MostrarError(QStringLiteral("No se pudo grabar la configuracion en ") + Sesion::gRutaIni);
        return;
    }
    close();
}
