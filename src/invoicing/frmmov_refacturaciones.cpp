#include "invoicing/frmmov_refacturaciones.h"

#include "base/globales.h"
#include "base/texto.h"
#include "invoicing/frmmov_refacturaciones_logica.h"
#include "printing/impresionrefacturacion.h"
#include "shell/llamadas.h"
#include "ui/controles.h"
#include "ui/grilla.h"
#include "ui/messages.h"
#include "ui/teclas.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

using namespace frmMov_RefacturacionesLogica;

namespace {

// Positions are kept in twips, as the form was laid out.
int px(int twips)
{
    return twips / 15;
}

QLabel* dato(QWidget* padre, const char* nombre)
{
    auto* l = ui::control<QLabel>(padre, nombre);
    l->setFrameShape(QFrame::StyledPanel);
    l->setFrameShadow(QFrame::Sunken);
    l->setMinimumHeight(22);
    return l;
}

QLabel* rotulo(QWidget* padre, const QString& texto)
{
    auto* l = new QLabel(texto, padre);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

bool esEnter(const QKeyEvent* k)
{
    return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
}

constexpr int kColIdTabla = 1;
constexpr int kColNuevo = 5;

}  // namespace

frmMov_Refacturaciones::frmMov_Refacturaciones(const shell::ArgumentosVentana&)
{
    setObjectName(QStringLiteral("frmMov_Refacturaciones"));
    setWindowTitle(kCaption);
    setAttribute(Qt::WA_DeleteOnClose);
    construir();
}

void frmMov_Refacturaciones::construir()
{
    for (int i = 0; i < 3; ++i) {
        pasos_[i] = ui::control<QFrame>(this, qPrintable(QStringLiteral("Pasos_%1").arg(i)));
        pasos_[i]->setFrameShape(QFrame::StyledPanel);
        pasos_[i]->setGeometry(px(120), px(120), px(9105 - 240), px(3495));
        men_[i] = ui::control<QLabel>(this, qPrintable(QStringLiteral("Men_%1").arg(i)), TituloPaso(i));
        men_[i]->setGeometry(px(1560), px(3840), px(4920), px(375));
        QFont f = men_[i]->font();
        f.setBold(true);
        men_[i]->setFont(f);
    }

    // Step 0: the invoice.
    cbSerie_ = ui::control<QComboBox>(pasos_[0], "cbSerie");
    cbSerie_->setMinimumWidth(300);
    Numero_ = ui::control<QLineEdit>(pasos_[0], "Numero");
    Numero_->setMaxLength(10);
    Numero_->setMaximumWidth(120);
    ui::SeleccionarAlEntrar(Numero_);
    Numero_->installEventFilter(this);
    Cliente_ = dato(pasos_[0], "Cliente");
    Nit_ = dato(pasos_[0], "Nit");
    Fecha_ = dato(pasos_[0], "Fecha");
    Vendedor_ = dato(pasos_[0], "Vendedor");
    auto* g0 = new QGridLayout(pasos_[0]);
    g0->addWidget(rotulo(pasos_[0], QStringLiteral("SERIE:")), 0, 0);
    g0->addWidget(cbSerie_, 0, 1, 1, 3);
    g0->addWidget(rotulo(pasos_[0], QStringLiteral("NUMERO:")), 1, 0);
    g0->addWidget(Numero_, 1, 1);
    g0->addWidget(rotulo(pasos_[0], QStringLiteral("CLIENTE:")), 2, 0);
    g0->addWidget(Cliente_, 2, 1, 1, 3);
    g0->addWidget(rotulo(pasos_[0], QStringLiteral("NIT:")), 3, 0);
    g0->addWidget(Nit_, 3, 1);
    g0->addWidget(rotulo(pasos_[0], QStringLiteral("FECHA:")), 3, 2);
    g0->addWidget(Fecha_, 3, 3);
    g0->addWidget(rotulo(pasos_[0], QStringLiteral("VENDEDOR:")), 4, 0);
    g0->addWidget(Vendedor_, 4, 1, 1, 3);
    g0->setColumnStretch(1, 1);
    g0->setColumnStretch(3, 1);
    g0->setRowStretch(5, 1);

    // Step 1: the reasons.
    chkFecha_ = ui::control<QCheckBox>(pasos_[1], "chkFecha", QStringLiteral("Por Cambio de Fecha"));
    chkCliente_ = ui::control<QCheckBox>(pasos_[1], "chkCliente", QStringLiteral("Por Cambio de información del Cliente"));
    chkPrecios_ = ui::control<QCheckBox>(pasos_[1], "chkPrecios", QStringLiteral("Por Cambio en Precios"));
    Notas_ = ui::control<QLineEdit>(pasos_[1], "Notas");
    Notas_->setMaxLength(500);
    ui::FiltrarMayusculas(Notas_);
    auto* g1 = new QGridLayout(pasos_[1]);
    g1->addWidget(chkFecha_, 0, 1);
    g1->addWidget(chkCliente_, 1, 1);
    g1->addWidget(chkPrecios_, 2, 1);
    g1->addWidget(rotulo(pasos_[1], QStringLiteral("NOTAS:")), 3, 0);
    g1->addWidget(Notas_, 3, 1);
    g1->setColumnStretch(1, 1);
    g1->setRowStretch(4, 1);

    // Step 2: the new prices.
    vsData_ = ui::control<ui::Grilla>(pasos_[2], "vsData");
    vsData_->setEncabezados({QStringLiteral("IdTabla"), QStringLiteral("Articulo"), QStringLiteral("Cantidad"),
                             QStringLiteral("Precio Actual"), QStringLiteral("Nuevo Precio")});
    for (int c = 3; c <= 5; ++c) vsData_->setAlineacion(c, Qt::AlignRight | Qt::AlignVCenter);
    vsData_->setColumnaOculta(kColIdTabla, true);
    vsData_->setSelectionBehavior(QAbstractItemView::SelectItems);
    // Only "Nuevo Precio" is editable: its cells alone carry the flag, so an edit elsewhere never starts.
    vsData_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    auto* g2 = new QVBoxLayout(pasos_[2]);
    g2->addWidget(vsData_);
    connect(vsData_, &QTableWidget::itemChanged, this, &frmMov_Refacturaciones::PrecioEditado);

    Anterior_ = ui::control<QPushButton>(this, "Anterior", QStringLiteral("Anterior"));
    Siguiente_ = ui::control<QPushButton>(this, "Siguiente", QStringLiteral("Siguiente"));
    ReFacturar_ = ui::control<QPushButton>(this, "ReFacturar", QStringLiteral("Re Facturar"));
    for (QPushButton* b : {Anterior_, Siguiente_, ReFacturar_}) b->setAutoDefault(false);
    Anterior_->setGeometry(px(6600), px(3720), px(1215), px(405));
    // "Siguiente" and "Re Facturar" are never shown together: they share the place.
    Siguiente_->setGeometry(px(7920), px(3720), px(1215), px(405));
    ReFacturar_->setGeometry(px(7920), px(3720), px(1215), px(405));

    connect(Numero_, &QLineEdit::editingFinished, this, [this] {
        if (paso_ == 0 && Numero_->text() != numeroBuscado_) BuscarFactura();
    });
    connect(Siguiente_, &QPushButton::clicked, this, &frmMov_Refacturaciones::Siguiente);
    connect(Anterior_, &QPushButton::clicked, this, &frmMov_Refacturaciones::Anterior);
    connect(ReFacturar_, &QPushButton::clicked, this, &frmMov_Refacturaciones::Refacturar);
    connect(chkPrecios_, &QCheckBox::clicked, this, [this](bool marcado) {
        Siguiente_->setVisible(marcado);
        ReFacturar_->setVisible(!marcado);
    });
    // Another invoice series is another invoice.
    connect(cbSerie_, &QComboBox::currentIndexChanged, this, [this] {
        facturaValida_ = false;
        numeroBuscado_.clear();
        DescartarPrecios();
    });
    setFixedSize(px(9345), px(4935));
}

void frmMov_Refacturaciones::alAbrir()
{
    CargarSeries();
    Reiniciar();
}

void frmMov_Refacturaciones::closeEvent(QCloseEvent* event)
{
    DescartarPrecios();
    ui::Ventana::closeEvent(event);
}

bool frmMov_Refacturaciones::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Numero_ && event->type() == QEvent::KeyPress && esEnter(static_cast<QKeyEvent*>(event))) {
        BuscarFactura();
        return true;
    }
    return ui::Ventana::eventFilter(watched, event);
}

void frmMov_Refacturaciones::CargarSeries()
{
    const QSignalBlocker bloqueo(cbSerie_);
    cbSerie_->clear();
    const std::optional<std::vector<QString>> items = ListarSeries(shell::Llamadas::Reales(), Sesion::gIdUsuario);
    if (!items) return;
    for (const QString& item : *items) cbSerie_->addItem(item);
    if (cbSerie_->count() > 0) cbSerie_->setCurrentIndex(0);
}

void frmMov_Refacturaciones::Reiniciar()
{
    DescartarPrecios();
    for (int i = 0; i < 3; ++i) {
        pasos_[i]->hide();
        men_[i]->hide();
    }
    Numero_->clear();
    numeroBuscado_.clear();
    facturaValida_ = false;
    for (QLabel* l : {Cliente_, Nit_, Fecha_, Vendedor_}) l->clear();
    Notas_->clear();
    for (QCheckBox* c : {chkFecha_, chkCliente_, chkPrecios_}) c->setChecked(false);
    Anterior_->hide();
    ReFacturar_->hide();
    {
        const QSignalBlocker bloqueo(vsData_);
        vsData_->vaciar();
        lineas_.clear();
    }
    paso_ = 0;
    MostrarPaso(0);
}

void frmMov_Refacturaciones::MostrarPaso(int paso)
{
    for (int i = 0; i < 3; ++i) {
        pasos_[i]->hide();
        men_[i]->hide();
    }
    pasos_[paso]->show();
    men_[paso]->show();
    const Botones b = BotonesPaso(paso, chkPrecios_->isChecked(), Anterior_->isVisibleTo(this));
    if (paso == 0) {
        Anterior_->hide();
        ReFacturar_->hide();
        Siguiente_->show();
        Numero_->setFocus();
    } else if (paso == 1) {
        Siguiente_->setVisible(b.siguiente);
        ReFacturar_->setVisible(b.reFacturar);
    } else {
        CargarPrecios();
    }
}

void frmMov_Refacturaciones::BuscarFactura()
{
    const QString numero = Numero_->text();
    numeroBuscado_ = numero;
    if (!RevisarNumero(numero)) return;
    // Another invoice throws away the prices typed for the previous one.
    DescartarPrecios();
    const Busqueda b = frmMov_RefacturacionesLogica::BuscarFactura(shell::Llamadas::Reales(), cbSerie_->currentText(), numero);
    if (!b.leida) return;
    if (!b.factura) {
        facturaValida_ = false;
        for (QLabel* l : {Cliente_, Nit_, Fecha_, Vendedor_}) l->clear();
        return;
    }
    facturaValida_ = true;
    Cliente_->setText(b.factura->cliente);
    Nit_->setText(b.factura->nit);
    Fecha_->setText(b.factura->fecha);
    Vendedor_->setText(b.factura->vendedor);
}

void frmMov_Refacturaciones::Siguiente()
{
    // A number typed and not yet looked up is looked up first, as leaving the box does.
    if (paso_ == 0 && Numero_->text() != numeroBuscado_) BuscarFactura();
    const std::optional<int> siguiente = AvanzarPaso(paso_, facturaValida_);
    if (!siguiente) return;
    if (paso_ < 2) {
        paso_ = *siguiente;
        Anterior_->show();
        Siguiente_->hide();
        ReFacturar_->show();
    }
    MostrarPaso(paso_);
}

void frmMov_Refacturaciones::Anterior()
{
    paso_ = frmMov_RefacturacionesLogica::Anterior(paso_);
    if (paso_ == 0) DescartarPrecios();
    MostrarPaso(paso_);
}

void frmMov_Refacturaciones::CargarPrecios()
{
    const QSignalBlocker bloqueo(vsData_);
    vsData_->vaciar();
    lineas_.clear();
    std::optional<std::vector<LineaPrecio>> lineas = ListarLineas(shell::Llamadas::Reales(), Numero_->text(), cbSerie_->currentText());
    if (!lineas) return;
    lineas_ = std::move(*lineas);
    for (const LineaPrecio& l : lineas_) {
        const int f = vsData_->agregarFila({QString::number(l.idTabla), l.articulo, Precio(l.cantidad), Precio(l.precioActual),
                                            Precio(l.precioNuevo)});
        for (int c = 1; c < kColNuevo; ++c)
            if (QTableWidgetItem* it = vsData_->item(f - 1, c - 1)) it->setFlags(it->flags() & ~Qt::ItemIsEditable);
        if (QTableWidgetItem* it = vsData_->item(f - 1, kColNuevo - 1)) it->setData(Qt::UserRole + 1, it->text());
    }
    vsData_->ajustarColumnas();
    vsData_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
}

void frmMov_Refacturaciones::PrecioEditado(QTableWidgetItem* celda)
{
    if (!celda || celda->column() != kColNuevo - 1) return;
    const int fila = celda->row();
    if (fila < 0 || fila >= int(lineas_.size())) return;
    const QString antes = celda->data(Qt::UserRole + 1).toString();
    const qint64 idTabla = lineas_[size_t(fila)].idTabla;
    const QSignalBlocker bloqueo(vsData_);
    if (!CambiarPrecio(shell::Llamadas::Reales(), idTabla, celda->text())) {
        // Refused: the cell shows again the price the server keeps.
        celda->setText(antes);
        return;
    }
    preciosPendientes_ = true;
    const QString nuevo = Precio(Funciones::ADecimal(celda->text()));
    celda->setText(nuevo);
    celda->setData(Qt::UserRole + 1, nuevo);
}

void frmMov_Refacturaciones::DescartarPrecios()
{
    if (!preciosPendientes_) return;
    preciosPendientes_ = false;
    frmMov_RefacturacionesLogica::DescartarPrecios(shell::Llamadas::Reales(), Sesion::gIdUsuario);
}

void frmMov_Refacturaciones::Refacturar()
{
    shell::Llamadas& db = shell::Llamadas::Reales();
    const std::optional<Refactura> r =
        frmMov_RefacturacionesLogica::Refacturar(db, cbSerie_->currentText(), Numero_->text(), Sesion::gIdUsuario,
                                                 {chkFecha_->isChecked(), chkCliente_->isChecked(), chkPrecios_->isChecked()}, Notas_->text());
    if (!r) return;
    // The server applied and dropped the staged prices.
    preciosPendientes_ = false;

    frmMov_RefacturacionesLogica::ImprimirNota(db, r->idNcr);
    ImpresionRefacturacion::ImprimirFactura(r->serie, r->numero);
    Reiniciar();
}
