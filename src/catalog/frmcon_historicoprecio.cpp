/*
 * Lets the user pick two dates and lists the price changes between them. The constructor builds
 * the widgets and connects the buttons; Consultar passes the dates to the function of the same
 * name in frmCon_HistoricoPrecioLogica, which checks them, reads and formats. The window then
 * either shows the refusal or refills the grid.
 */
#include "catalog/frmcon_historicoprecio.h"

#include "shell/llamadas.h"
#include "ui/cajafecha.h"
#include "ui/controles.h"
#include "ui/grilla.h"
#include "ui/messages.h"
#include "ui/teclas.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace frmCon_HistoricoPrecioLogica;

frmCon_HistoricoPrecio::frmCon_HistoricoPrecio(const shell::ArgumentosVentana&)
{
    setObjectName(QStringLiteral("frmCon_HistoricoPrecio"));
    setWindowTitle(QStringLiteral("Consulta de Precios Modificados"));
    setAttribute(Qt::WA_DeleteOnClose);
    fInicial_ = ui::control<ui::CajaFecha>(this, "fInicial");
    fFinal_ = ui::control<ui::CajaFecha>(this, "fFinal");
    const QDate hoy = QDate::currentDate();
    // The range starts as the current month up to today; on the first of the month both dates are
    // the same, which the check accepts.
    fInicial_->setFecha(QDate(hoy.year(), hoy.month(), 1));
    fFinal_->setFecha(hoy);
    auto* cCargar = ui::control<QPushButton>(this, "cCargar", QStringLiteral("Consultar"));
    // Nothing serves the export.
    auto* cExcel = ui::control<QPushButton>(this, "cExcel", QStringLiteral("Exportar"));
    cExcel->setEnabled(false);
    auto* cSalida = ui::control<QPushButton>(this, "cSalida", QStringLiteral("Salida"));
    // With auto-default off, a Qt dialog does not press these buttons for an Enter typed in
    // another field.
    for (QPushButton* b : {cCargar, cExcel, cSalida}) b->setAutoDefault(false);
    vsData_ = ui::control<ui::Grilla>(this, "vsData");
    vsData_->setEncabezados({QStringLiteral("IdPresentacion"), QStringLiteral("Codigo"), QStringLiteral("Descripcion"),
                             QStringLiteral("Presentacion"), QStringLiteral("Proveedor"), QStringLiteral("Precio Anterior"),
                             QStringLiteral("Precio Actual"), QStringLiteral("Usuario"), QStringLiteral("Fecha"), QStringLiteral("Notas")});
    // Columns count from 1 here: 6 and 7 are the sixth and seventh headers, the two prices.
    vsData_->setAlineacion(6, Qt::AlignRight | Qt::AlignVCenter);
    vsData_->setAlineacion(7, Qt::AlignRight | Qt::AlignVCenter);

    auto* filtro = new QGridLayout;
    filtro->addWidget(new QLabel(QStringLiteral("Fecha Inicial:"), this), 0, 0);
    filtro->addWidget(fInicial_, 0, 1);
    filtro->addWidget(new QLabel(QStringLiteral("Fecha Final:"), this), 1, 0);
    filtro->addWidget(fFinal_, 1, 1);
    filtro->setColumnStretch(2, 1);
    filtro->addWidget(cCargar, 0, 3);
    filtro->addWidget(cExcel, 0, 4);
    filtro->addWidget(cSalida, 0, 5);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(filtro);
    lay->addWidget(vsData_, 1);
    resize(1100, 520);

    ui::EnterAvanza(this);
    ui::SeleccionarAlEntrar(fInicial_);
    ui::SeleccionarAlEntrar(fFinal_);
    connect(cCargar, &QPushButton::clicked, this, &frmCon_HistoricoPrecio::Consultar);
    connect(cSalida, &QPushButton::clicked, this, &QWidget::close);
}

void frmCon_HistoricoPrecio::Consultar()
{
    // The namespace must be written out: inside this method a plain Consultar would find the
    // member, which hides the function.
    const Consulta c = frmCon_HistoricoPrecioLogica::Consultar(shell::Llamadas::Reales(), fInicial_->fecha(), fFinal_->fecha());
    if (c.aviso) {
        Funciones::MostrarError(c.aviso->texto);
        // The names must match those Revisar gives. Dates in the wrong order name no control, so
        // neither line moves the focus.
        if (c.aviso->control == QLatin1String("fInicial")) fInicial_->setFocus(Qt::OtherFocusReason);
        if (c.aviso->control == QLatin1String("fFinal")) fFinal_->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Reached only with accepted dates: a refusal keeps the earlier rows, a failed read leaves the
    // grid empty.
    vsData_->vaciar();
    if (!c.filas) return;
    for (const QStringList& f : *c.filas) vsData_->agregarFila(f);
    vsData_->ajustarColumnas();
}
