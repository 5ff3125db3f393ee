/*
 * Shows the bands of the goal tables in a grid that is filled once, while the window is built.
 * Abrir creates the window and opens it as a child that does not block its opener.
 */
#include "customers/frmcat_vendedorestablas.h"

#include "customers/frmcat_vendedores_logica.h"
#include "print/format.h"
#include "shell/llamadas.h"
#include "ui/controles.h"
#include "ui/grilla.h"

#include <QVBoxLayout>

frmCat_VendedoresTablas* frmCat_VendedoresTablas::Abrir(QWidget* origen, const Apertura&)
{
    auto* w = new frmCat_VendedoresTablas;
    ui::abrirHija(origen, w, false);
    return w;
}

frmCat_VendedoresTablas::frmCat_VendedoresTablas()
{
    setObjectName(QStringLiteral("frmCat_VendedoresTablas"));
    setWindowTitle(QStringLiteral("Tabla de Medicion de Metas"));
    setAttribute(Qt::WA_DeleteOnClose);

    vsData_ = ui::control<ui::Grilla>(this, "vsData");
    vsData_->setEncabezados({QStringLiteral("Tabla"), QStringLiteral("% Desde"), QStringLiteral("%Hasta"), QStringLiteral("Margen"),
                             QStringLiteral("Mayor que Margen"), QStringLiteral("Menor o Igual que Margen")});
    // Grid columns count from 1: the table's name is column 1 and the five numbers are 2 to 6.
    for (int c = 2; c <= 6; ++c) vsData_->setAlineacion(c, Qt::AlignRight | Qt::AlignVCenter);
    auto* todo = new QVBoxLayout(this);
    todo->setContentsMargins(0, 0, 0, 0);
    todo->addWidget(vsData_);
    connect(vsData_, &ui::Grilla::escape, this, &QWidget::close);
    resize(640, 360);
    Llenar();
}

void frmCat_VendedoresTablas::Llenar()
{
    vsData_->vaciar();
    const auto bandas = frmCat_VendedoresLogica::LeerBandas(shell::Llamadas::Reales());
    // A failed read leaves the grid empty, as it was already cleared.
    if (!bandas) return;
    for (const auto& b : *bandas) {
        const int fila = vsData_->agregarFila({b.tabla});
        int col = 2;
        // The order must match the headings. Each cell keeps the decimal as its value beside the
        // text, so 1250 is stored whole and shown as 1,250.00.
        for (const base::Decimal& v : {b.desde, b.hasta, b.margen, b.mayor, b.menorIgual})
            vsData_->setValor(fila, col++, QVariant::fromValue(v), print::format(v, QStringLiteral("##,##0.00")));
    }
    vsData_->ajustarColumnas();
    // Row 1 is the first data row, selected only when there is one.
    if (vsData_->filasDatos() > 0) vsData_->seleccionar(1);
}
