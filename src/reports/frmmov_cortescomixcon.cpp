/*
 * Lists commission cuts for a filter of type, dates and seller, and acts on the selected one.
 * AplicarFiltro checks the dates and then has GetVentasCortes fill the grid, which also serves as
 * the window's record of each cut: the actions read the number, type and captions back from the
 * selected row. Printing and deleting branch on the "Comisiones2024" parameter, which picks the
 * newer report and delete statement or the classic ones. Deleting ends by running the list again
 * with the filter boxes as they stand.
 */
#include "reports/frmmov_cortescomixcon.h"

#include "base/globales.h"
#include "reports/arrep_comisiones2024.h"
#include "reports/arrep_cortecomisiones.h"
#include "reports/arrep_descuentoscomisiones.h"
#include "reports/comisiones.h"
#include "shell/conexion.h"
#include "shell/sesion.h"
#include "shell/zconsultas2.h"
#include "ui/cajafecha.h"
#include "ui/controles.h"
#include "ui/grilla.h"
#include "ui/messages.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace C = reports::comisiones;

namespace {

// Grid columns, counted from 1 in the order of the headings. A new column must be added at the
// same place here, in setEncabezados and in the row built by GetVentasCortes.
enum Col { kNumero = 1, kFecha, kCorteAl, kCodigo, kVendedor, kUsuario, kMoneda, kTipo };

}  // namespace

frmMov_CortesComixCon::frmMov_CortesComixCon(const shell::ArgumentosVentana&)
{
    setObjectName(QStringLiteral("frmMov_CortesComixCon"));
    setWindowTitle(QStringLiteral("Control de Cortes de Comisiones"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto* filtro = ui::control<QGroupBox>(this, "Frame1");
    filtro->setTitle(QStringLiteral("Filtro"));
    Tipo_ = ui::control<QComboBox>(filtro, "Tipo");
    Tipo_->addItem(QStringLiteral("Ventas"), QStringLiteral("V"));
    Tipo_->addItem(QStringLiteral("Descuentos"), QStringLiteral("D"));
    Tipo_->setCurrentIndex(0);
    // Set by hand because index 0 is chosen before the handler below is connected. The query reads
    // this Tag, not the combo's text.
    ui::setTag(Tipo_, QStringLiteral("V"));
    connect(Tipo_, &QComboBox::currentIndexChanged, this, [this](int i) { ui::setTag(Tipo_, Tipo_->itemData(i).toString()); });
    fInicial_ = new ui::CajaFecha(filtro);
    fInicial_->setObjectName(QStringLiteral("fInicial"));
    fFinal_ = new ui::CajaFecha(filtro);
    fFinal_->setObjectName(QStringLiteral("fFinal"));
    IdVendedor_ = ui::control<QLineEdit>(filtro, "IdVendedor");
    Vendedor_ = ui::control<QLineEdit>(filtro, "Vendedor");
    Vendedor_->setReadOnly(true);
    IdVendedor_->installEventFilter(this);

    auto* g = new QGridLayout(filtro);
    g->addWidget(new QLabel(QStringLiteral("Tipo:"), filtro), 0, 0);
    g->addWidget(Tipo_, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Fecha Desde:"), filtro), 1, 0);
    g->addWidget(fInicial_, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Fecha Hasta:"), filtro), 1, 2);
    g->addWidget(fFinal_, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Vendedor:"), filtro), 2, 0);
    g->addWidget(IdVendedor_, 2, 1);
    g->addWidget(Vendedor_, 2, 2, 1, 3);
    g->setColumnStretch(4, 1);
    // The casts give the braced list one element type, which the loop needs to deduce it.
    for (QWidget* w : {static_cast<QWidget*>(fInicial_), static_cast<QWidget*>(fFinal_), static_cast<QWidget*>(IdVendedor_)})
        w->setMaximumWidth(110);

    vsData_ = ui::control<ui::Grilla>(this, "vsData");
    vsData_->setEncabezados({QStringLiteral("Numero"), QStringLiteral("Fecha"), QStringLiteral("Corte Al"), QStringLiteral("Codigo"),
                             QStringLiteral("Vendedor"), QStringLiteral("Usuario"), QStringLiteral("Moneda"), QStringLiteral("Tipo")});
    // Hidden but still filled: Imprimir and Eliminar read the cut's type from this column.
    vsData_->setColumnaOculta(kTipo, true);
    vsData_->setAlineacion(kNumero, Qt::AlignRight | Qt::AlignVCenter);

    auto* botones = new QHBoxLayout;
    // Makes a button, adds it to the row in call order and connects it to a method of this window.
    // A null accion leaves the click for the caller to connect.
    const auto boton = [&](const char* nombre, const QString& texto, void (frmMov_CortesComixCon::*accion)()) {
        auto* b = ui::control<QPushButton>(this, nombre, texto);
        b->setAutoDefault(false);
        botones->addWidget(b);
        if (accion) connect(b, &QPushButton::clicked, this, accion);
        return b;
    };
    boton("cFiltro", QStringLiteral("Aplicar Filtro"), &frmMov_CortesComixCon::AplicarFiltro);
    botones->addStretch();
    boton("cNuevo", QStringLiteral("Nuevo"), &frmMov_CortesComixCon::Nuevo);
    boton("cEliminar", QStringLiteral("Eliminar"), &frmMov_CortesComixCon::Eliminar);
    boton("cImprimir", QStringLiteral("Imprimir"), &frmMov_CortesComixCon::Imprimir);
    boton("cDescuentos", QStringLiteral("Descuentos"), &frmMov_CortesComixCon::Descuentos);
    auto* cSalida = boton("cSalida", QStringLiteral("Salida"), nullptr);
    // Connected apart because QWidget::close returns bool and does not fit the void method pointer
    // that boton takes.
    connect(cSalida, &QPushButton::clicked, this, &QWidget::close);

    auto* todo = new QVBoxLayout(this);
    todo->addWidget(filtro);
    todo->addWidget(vsData_, 1);
    todo->addLayout(botones);
    moverFocoConTeclas();
    resize(820, 460);
}

// F1 released or a double click in the seller's code box opens the seller search, which is given
// both the code and the name box. The event stops here; everything else goes on to the base class.
bool frmMov_CortesComixCon::eventFilter(QObject* watched, QEvent* event)
{
    const bool f1 = event->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1;
    if (watched == IdVendedor_ && (f1 || event->type() == QEvent::MouseButtonDblClick)) {
        ui::abrirBusqueda(ui::Busqueda{[](ui::ProtocoloConsulta p) -> QWidget* { return zConsultas2::Mostrar(std::move(p)); }, 15,
                                       QStringLiteral("TEXT")},
                          this, IdVendedor_, Vendedor_);
        return true;
    }
    return reports::VentanaReporte::eventFilter(watched, event);
}

// Both dates must be present before they are compared, as the comparison dereferences them. Equal
// dates pass, giving a one-day range; from the 5th to the 4th is refused.
std::optional<QString> frmMov_CortesComixCon::RevisarFiltro(const std::optional<QDate>& inicial, const std::optional<QDate>& final_)
{
    if (!inicial) return QString::fromUtf8("Ingrese una fecha inicial Válida");
    if (!final_) return QString::fromUtf8("Ingrese una fecha final Válida");
    if (*final_ < *inicial) return QStringLiteral("La fecha Final debe ser Mayor o Igual a la Inicial");
    return std::nullopt;
}

void frmMov_CortesComixCon::AplicarFiltro()
{
    if (const auto aviso = RevisarFiltro(fInicial_->fecha(), fFinal_->fecha())) {
        Funciones::MostrarError(*aviso);
        return;
    }
    GetVentasCortes();
}

// Does not check the dates itself; AplicarFiltro does so before calling. The grid is emptied
// first, so a failed query leaves no rows of an earlier filter on show.
void frmMov_CortesComixCon::GetVentasCortes()
{
    vsData_->vaciar();
    db::RecordSet rs;
    if (!Funciones::Consultar(C::listaCortes(fInicial_->textoSQL(), fFinal_->textoSQL(), ui::tag(Tipo_), IdVendedor_->text()), rs))
        return;
    // The C locale keeps month names and AM/PM the same on every desktop. With AP in the pattern
    // hh counts twelve hours, so 14:30 on 5 March 2024 reads "05-Mar-2024 02:30:00 PM".
    const QLocale c = QLocale::c();
    for (; !rs.eof(); rs.next()) {
        vsData_->agregarFila({rs.text(QStringLiteral("IdCorte")),
                              c.toString(rs.field(QStringLiteral("Fecha")).toVariant().toDateTime(), QStringLiteral("dd-MMM-yyyy hh:mm:ss AP")),
                              C::textoFecha(rs.field(QStringLiteral("CorteAl")).toVariant().toDate()), rs.text(QStringLiteral("IdVendedor")),
                              rs.text(QStringLiteral("Vendedor")), rs.text(QStringLiteral("IdUsuarioEmite")), rs.text(QStringLiteral("Moneda")),
                              rs.text(QStringLiteral("Tipo"))});
    }
    vsData_->ajustarColumnas();
    // Row 0 is the heading, so 1 is the first cut.
    if (vsData_->filasDatos() > 0) vsData_->seleccionar(1);
}

// Answers 0 when the grid is empty, no row is current or the number does not parse; callers take 0
// or less as nothing selected.
int frmMov_CortesComixCon::corteSeleccionado() const
{
    if (vsData_->filasDatos() < 1 || !vsData_->hayFilaActual()) return 0;
    return vsData_->texto(vsData_->filaActual(), kNumero).toInt();
}

void frmMov_CortesComixCon::Nuevo()
{
    // Passes this window as the origin of the new one; nothing opens when no window is created.
    if (QWidget* w = shell::CrearVentana(QStringLiteral("frmRep_CorteComisiones"), shell::ArgumentosVentana{this})) abrirHija(w);
}

void frmMov_CortesComixCon::Imprimir()
{
    const int corte = corteSeleccionado();
    if (corte <= 0) return;
    // With the parameter set, a cut of either type goes to the 2024 report by its number alone.
    if (Funciones::ExisteParametro(QStringLiteral("Comisiones2024"))) {
        reports::VerComisiones2024(corte);
        return;
    }
    const int fila = vsData_->filaActual();
    // The classic layout prints sales cuts only.
    if (vsData_->texto(fila, kTipo) != u"V") return;
    // The captions come from the selected row and not from the query: code 7 gives "VENDEDOR: 7 -
    // " and then the name in the grid.
    reports::VerCorteComisiones(C::reimprimirCorte(corte), QStringLiteral("FECHA CORTE: ") + vsData_->texto(fila, kCorteAl),
                                QStringLiteral("VENDEDOR: ") + vsData_->texto(fila, kCodigo) + QStringLiteral(" - ") +
                                    vsData_->texto(fila, kVendedor));
}

void frmMov_CortesComixCon::Eliminar()
{
    const int corte = corteSeleccionado();
    if (corte <= 0) return;
    if (ui::messages().box(QStringLiteral("Eliminar?"), QStringLiteral("Desea eliminar el corte seleccionado?"), ui::Icon::Question,
                           ui::Buttons::YesNo) != ui::Answer::Yes)
        return;
    // Read before GetVentasCortes empties the grid. Just the classic statement takes the type.
    const QString tipo = vsData_->texto(vsData_->filaActual(), kTipo);
    // The server's refusal (no right, another scheme's cut) is shown; the list reloads either way.
    if (Funciones::ExisteParametro(QStringLiteral("Comisiones2024")))
        Funciones::Grabar(C::eliminarCorte2024(corte, Sesion::gIdUsuario));
    else
        Funciones::Grabar(C::eliminarCorte(corte, Sesion::gIdUsuario, tipo));
    GetVentasCortes();
}

void frmMov_CortesComixCon::Descuentos()
{
    const int corte = corteSeleccionado();
    if (corte <= 0) return;
    db::RecordSet rs;
    // This query serves to find out whether the cut has discounts; the report is then given the
    // cut's number, not these rows.
    if (!Funciones::Consultar(C::descuentosCorte(corte), rs)) return;
    if (rs.eof()) {
        Funciones::Mensaje(QStringLiteral("NO HAY DESCUENTOS PARA ESTE CORTE"), QStringLiteral("CORTE COMISIONES"));
        return;
    }
    reports::VerDescuentosComisiones(corte);
}
