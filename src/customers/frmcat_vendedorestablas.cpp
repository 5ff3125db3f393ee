#include "customers/frmcat_vendedorestablas.h"

#include "print/format.h"
#include "shell/conexion.h"
#include "ui/controles.h"
#include "ui/grilla.h"

#include <QVBoxLayout>

frmCat_VendedoresTablas::frmCat_VendedoresTablas(const shell::ArgumentosVentana&)
{
    setObjectName(QStringLiteral("frmCat_VendedoresTablas"));
    setWindowTitle(QStringLiteral("Tabla de Medicion de Metas"));
    setAttribute(Qt::WA_DeleteOnClose);

    vsData_ = ui::control<ui::Grilla>(this, "vsData");
    vsData_->setEncabezados({QStringLiteral("Tabla"), QStringLiteral("% Desde"), QStringLiteral("%Hasta"), QStringLiteral("Margen"),
                             QStringLiteral("Mayor que Margen"), QStringLiteral("Menor o Igual que Margen")});
    for (int c = 2; c <= 6; ++c) vsData_->setAlineacion(c, Qt::AlignRight | Qt::AlignVCenter);
    auto* todo = new QVBoxLayout(this);
    todo->setContentsMargins(0, 0, 0, 0);
    todo->addWidget(vsData_);
    connect(vsData_, &ui::Grilla::escape, this, &QWidget::close);
    resize(640, 360);
    Llenar();
}

db::Statement frmCat_VendedoresTablas::Sentencia()
{
    return db::Statement::sql(QStringLiteral(
        "SELECT tabla AS \"Tabla\", metadesde AS \"MetaDesde\", metahasta AS \"MetaHasta\", margen AS \"Margen\", "
        "margenmayor AS \"MargenMayor\", margenmenorigual AS \"MargenMenorIgual\" "
        "FROM ventascomisionestablas ORDER BY tabla, metadesde"));
}

void frmCat_VendedoresTablas::Llenar()
{
    vsData_->vaciar();
    db::RecordSet rs;
    if (!Funciones::Consultar(Sentencia(), rs)) return;
    static const char* const kNumeros[] = {"MetaDesde", "MetaHasta", "Margen", "MargenMayor", "MargenMenorIgual"};
    for (; !rs.eof(); rs.next()) {
        const int fila = vsData_->agregarFila({rs.text(QStringLiteral("Tabla"))});
        int col = 2;
        for (const char* campo : kNumeros) {
            const base::Decimal v = rs.field(QLatin1String(campo)).toDecimal();
            vsData_->setValor(fila, col++, rs.field(QLatin1String(campo)).toVariant(), print::format(v, QStringLiteral("##,##0.00")));
        }
    }
    vsData_->ajustarColumnas();
    if (vsData_->filasDatos() > 0) vsData_->seleccionar(1);
}
