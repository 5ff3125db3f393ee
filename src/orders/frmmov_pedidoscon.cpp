/*
 * Shows a list of orders read from the server and starts each action on the selected row. The
 * statement builders of frmMov_PedidosConLogica describe a read, Filas turns its result into rows
 * for the table model, and the view's current index picks the order. Changing, deleting and
 * pre-invoicing first ask the server through PedidoModificable and stop when it refuses. The rows
 * are a snapshot taken on the first showing, on a reactivation, on Enter in the search box and
 * after several actions. Replacing them ends the life of row pointers taken earlier.
 */
#include "orders/frmmov_pedidoscon.h"

#include "base/globales.h"
#include "db/respuesta.h"
#include "edocs/consultanit.h"
#include "layouts/armov_checklist.h"
#include "shell/conexion.h"
#include "shell/sesion.h"
#include "ui/columnas.h"
#include "ui/controles.h"
#include "ui/messages.h"
#include "ui/teclas.h"

#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTreeView>
#include <QVBoxLayout>

using namespace frmMov_PedidosConLogica;

frmMov_PedidosCon::frmMov_PedidosCon(const shell::ArgumentosVentana& argumentos)
{
    setObjectName(QStringLiteral("frmMov_PedidosCon"));
    setAttribute(Qt::WA_DeleteOnClose);
    setTag(argumentos.tag);
    // An empty tag means the ordinary list and any other value the back orders. The tag is set
    // first because activar, CargarPedidos and Agregar read it again later.
    setWindowTitle(argumentos.tag.isEmpty() ? kTitulo : kTituloBackOrder);
    construir();
}

void frmMov_PedidosCon::construir()
{
    resize(860, 520);
    auto* titulo = ui::control<QLabel>(this, "lCatalogos_1", QString(QChar(0x2022)) + QStringLiteral(" Pedidos"));
    QFont f = titulo->font();
    f.setPointSize(f.pointSize() + 4);
    f.setBold(true);
    titulo->setFont(f);

    cConsulta_ = ui::control<QLineEdit>(this, "cConsulta");
    cConsulta_->setPlaceholderText(QStringLiteral("Cliente, codigo o numero de pedido; Enter para buscar"));
    cConsulta_->setClearButtonEnabled(true);
    ui::FiltrarMayusculas(cConsulta_);
    connect(cConsulta_, &QLineEdit::returnPressed, this, &frmMov_PedidosCon::CargarPedidos);

    // Each column pairs its title with a function that gives a row's text. Dates and amounts
    // arrive already formatted from Filas, so the columns hold plain text.
    filas_ = new ui::ModeloFilas<Pedido>(
        {{QStringLiteral("SERIE"), [](const Pedido& p) { return p.serie; }},
         {QStringLiteral("NUMERO"), [](const Pedido& p) { return QString::number(p.numero); }},
         {QStringLiteral("FECHA"), [](const Pedido& p) { return p.fecha; }},
         {QStringLiteral("CLIENTE"), [](const Pedido& p) { return p.cliente; }},
         {QStringLiteral("VENDEDOR"), [](const Pedido& p) { return p.vendedor; }},
         {QStringLiteral("ESTADO"), [](const Pedido& p) { return p.estado; }},
         {QStringLiteral("Reserva"), [](const Pedido& p) { return p.reserva; }},
         {QStringLiteral("IVA"), [](const Pedido& p) { return p.iva; }}},
        this);
    lvData_ = ui::control<QTreeView>(this, "lvData");
    lvData_->setModel(filas_);
    lvData_->setRootIsDecorated(false);
    lvData_->setAllColumnsShowFocus(true);
    lvData_->setAlternatingRowColors(true);
    lvData_->setUniformRowHeights(true);
    // Otherwise the last column would stretch over the free space and ignore the width that
    // CargarPedidos gives it.
    lvData_->header()->setStretchLastSection(false);
    lvData_->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvData_->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(lvData_, &QTreeView::doubleClicked, this, [this] { Modificar(); });

    auto boton = [this](const char* nombre, const QString& texto, QStyle::StandardPixmap icono) {
        auto* b = ui::control<QPushButton>(this, nombre, texto);
        b->setIcon(style()->standardIcon(icono));
        // In a dialog an auto-default button can answer Enter, which here belongs to the search
        // box.
        b->setAutoDefault(false);
        return b;
    };
    auto* cNuevo = boton("cNuevo", QStringLiteral("Agregar"), QStyle::SP_FileIcon);
    auto* cModificar = boton("cModificar", QStringLiteral("Modificar"), QStyle::SP_FileDialogDetailedView);
    auto* cEliminar = boton("cEliminar", QStringLiteral("Eliminar"), QStyle::SP_TrashIcon);
    auto* cPreFac = boton("cPreFac", QStringLiteral("Pre Facturar"), QStyle::SP_DialogApplyButton);
    auto* cCheckList = boton("cCheckList", QStringLiteral("C. List"), QStyle::SP_FileDialogListView);
    cCheckList->setToolTip(QStringLiteral("Imprime un Check List del Pedido"));
    cCargaMasiva_ = boton("cCargaMasiva", QStringLiteral("Carga Masiva"), QStyle::SP_DialogOpenButton);
    cCargaMasiva_->setVisible(false);
    auto* cSalida = boton("cSalida", QStringLiteral("Salida"), QStyle::SP_DialogCloseButton);

    connect(cNuevo, &QPushButton::clicked, this, &frmMov_PedidosCon::Agregar);
    connect(cModificar, &QPushButton::clicked, this, &frmMov_PedidosCon::Modificar);
    connect(cEliminar, &QPushButton::clicked, this, &frmMov_PedidosCon::Eliminar);
    connect(cPreFac, &QPushButton::clicked, this, &frmMov_PedidosCon::PreFacturar);
    connect(cCheckList, &QPushButton::clicked, this, &frmMov_PedidosCon::CheckList);
    connect(cCargaMasiva_, &QPushButton::clicked, this, &frmMov_PedidosCon::CargaMasiva);
    connect(cSalida, &QPushButton::clicked, this, &QWidget::close);

    auto* botones = new QHBoxLayout;
    for (QPushButton* b : {cNuevo, cModificar, cEliminar, cPreFac, cCheckList, cCargaMasiva_}) botones->addWidget(b);
    botones->addStretch();
    botones->addWidget(cSalida);

    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(titulo);
    raiz->addWidget(cConsulta_);
    raiz->addWidget(lvData_, 1);
    raiz->addLayout(botones);
}

// Qt sends a show event on each showing, so mostrada_ keeps the first load to one run.
void frmMov_PedidosCon::showEvent(QShowEvent* event)
{
    ui::Ventana::showEvent(event);
    if (mostrada_) return;
    mostrada_ = true;
    activar();
    cConsulta_->setFocus();
}

void frmMov_PedidosCon::alReactivar() { activar(); }

// The mass load button is decided again on each activation, so a changed parameter shows without
// reopening the window.
void frmMov_PedidosCon::activar()
{
    CargarPedidos();
    cCargaMasiva_->setVisible(MuestraCargaMasiva(tag(), Funciones::ExisteParametro(QStringLiteral("CargaMasiva"))));
}

void frmMov_PedidosCon::CargarPedidos()
{
    // Emptied before the read, so a failed one leaves an empty list and not rows of an earlier
    // search.
    filas_->reemplazar({});
    db::RecordSet rs;
    if (!Funciones::Consultar(Listar(tag(), Sesion::gIdUsuario, cConsulta_->text()), rs, QStringLiteral("S"))) return;
    filas_->reemplazar(Filas(rs));
    for (int c = 0; c < filas_->columnCount(); ++c) {
        lvData_->resizeColumnToContents(c);
        lvData_->setColumnWidth(c, lvData_->columnWidth(c) + 16);
    }
    // The first row becomes current so that the buttons have an order to work on; the row selected
    // before the refill is not restored.
    if (filas_->rowCount() > 0) lvData_->setCurrentIndex(filas_->index(0, 0));
}

// The pointer leads into the model's rows, so it must not be used after CargarPedidos.
const Pedido* frmMov_PedidosCon::seleccionado() const { return filas_->fila(lvData_->currentIndex().row()); }

// A failed read counts as not modifiable, without refilling the list. An empty text allows the
// action. Any other text is shown and the rows are replaced, which is why callers work on a copy
// of their row.
bool frmMov_PedidosCon::PedidoModificable(const QString& serie, int numero)
{
    db::RecordSet rs;
    if (!Funciones::Consultar(Modificable(serie, numero), rs)) return false;
    const QString error = db::leerRespuesta(rs).texto;
    if (error.isEmpty()) return true;
    Funciones::MostrarError(error);
    CargarPedidos();
    return false;
}

void frmMov_PedidosCon::Agregar()
{
    // The list stays enabled while a series is chosen; the order form disables it.
    shell::ArgumentosVentana a{this};
    a.tag = tag();
    QWidget* w = shell::CrearVentana(QStringLiteral("frmMov_PedidosSel"), a);
    if (!w) return;
    // This window is not handed to abrirHija, so it is told here to delete itself when closed.
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    w->raise();
    w->activateWindow();
}

void frmMov_PedidosCon::Modificar()
{
    const Pedido* p = seleccionado();
    if (!p) return;
    const Pedido pedido = *p;
    if (!PedidoModificable(pedido.serie, pedido.numero)) return;
    // Asked after the server check, so nobody confirms a change that would be refused anyway.
    // State "P" opens the order at once, while "A" brings up the question first.
    if (PideConfirmacion(pedido.estado)
        && ui::messages().box(QStringLiteral("ERROR"), kConfirmarModificacion, ui::Icon::Information, ui::Buttons::YesNo)
               != ui::Answer::Yes)
        return;
    shell::ArgumentosVentana a{this};
    // With nuevo false the order form reads the header stored under this series and number instead
    // of starting an empty order.
    a.nuevo = false;
    a.valores = {{QStringLiteral("Serie"), pedido.serie}, {QStringLiteral("Numero"), pedido.numero}};
    QWidget* w = shell::CrearVentana(QStringLiteral("frmMov_PedidosData"), a);
    if (w) abrirHija(w);
}

void frmMov_PedidosCon::Eliminar()
{
    const Pedido* p = seleccionado();
    if (!p) return;
    const Pedido pedido = *p;
    if (!PedidoModificable(pedido.serie, pedido.numero)) return;
    if (ui::messages().box(QStringLiteral("ERROR"), kConfirmarEliminacion, ui::Icon::Information, ui::Buttons::YesNo)
        != ui::Answer::Yes)
        return;
    // A refusal (the order changed meanwhile) is shown; the list shows what is left either way.
    Funciones::Grabar(frmMov_PedidosConLogica::Eliminar(pedido.serie, pedido.numero, Sesion::gIdUsuario));
    CargarPedidos();
}

// Works on the state as last listed, without asking the server. The row pointer may be used
// directly because nothing here refills the list before its last use.
void frmMov_PedidosCon::CheckList()
{
    const Pedido* p = seleccionado();
    if (!p) return;
    if (!CheckListPermitido(p->estado)) {
        Funciones::MostrarError(kSoloAutorizados);
        return;
    }
    const auto r = layouts::LlenarCheckList(p->serie, p->numero);
    r->run();
    r->show();
}

void frmMov_PedidosCon::PreFacturar()
{
    const Pedido* p = seleccionado();
    if (!p) return;
    const Pedido pedido = *p;
    if (!PedidoModificable(pedido.serie, pedido.numero)) return;
    // An order in another state stops here without a message; the refill lets the user see its
    // present state.
    if (!PreFacturable(pedido.estado)) {
        CargarPedidos();
        return;
    }
    if (ValidaNit(Sesion::gIdAgencia, Sesion::gIdInstalacion)) {
        db::RecordSet rs;
        // Leaving at this point, or after a rejected NIT, skips the refill because nothing has
        // been written yet.
        if (!Funciones::Consultar(LeerNit(pedido.serie, pedido.numero), rs)) return;
        // The look-up has told the user why it stopped.
        if (eFactura::ConsultarNit(rs.eof() ? QString() : rs.text(QStringLiteral("Nit"))) != eFactura::kNitValido) return;
    }
    db::RecordSet rs;
    // The namespace is spelled out because inside the class the plain name would find the member
    // function of the same name. The answer's description is shown for success and refusal alike.
    if (Funciones::Consultar(frmMov_PedidosConLogica::PreFacturar(pedido.serie, pedido.numero, Sesion::gIdUsuario), rs))
        Funciones::Mensaje(db::leerRespuesta(rs).descripcion, kTituloPreFactura);
    CargarPedidos();
}

void frmMov_PedidosCon::CargaMasiva()
{
    shell::ArgumentosVentana a{this};
    // The mass load also opens without a selected order; it then receives no series or number.
    if (const Pedido* p = seleccionado())
        a.valores = {{QStringLiteral("Serie"), p->serie}, {QStringLiteral("Numero"), p->numero}};
    QWidget* w = shell::CrearVentana(QStringLiteral("frmMov_CargaMasiva"), a);
    if (w) abrirHija(w);
}
