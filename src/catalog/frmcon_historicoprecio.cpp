#include "catalog/frmcon_historicoprecio.h"

#include "print/format.h"
#include "shell/conexion.h"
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

namespace frmCon_HistoricoPrecioLogica {

std::optional<Aviso> Revisar(const std::optional<QDate>& inicial, const std::optional<QDate>& final_)
{
    if (!inicial) return Aviso{QStringLiteral("Ingrese una fecha inicial valida"), QStringLiteral("fInicial")};
    if (!final_) return Aviso{QStringLiteral("Ingrese una fecha final valida"), QStringLiteral("fFinal")};
    if (*final_ < *inicial) return Aviso{QStringLiteral("La fecha final debe ser mayor o igual a la inicial"), QString()};
    return std::nullopt;
}

db::Statement Sentencia(const QDate& inicial, const QDate& final_)
{
    const QString f = QStringLiteral("yyyy-MM-dd");
    return db::Statement::procedure(QStringLiteral("xopGetHistoricoPrecios"))
        .text(QStringLiteral("FechaInicial"), inicial.toString(f))
        .text(QStringLiteral("FechaFinal"), final_.toString(f));
}

}  // namespace frmCon_HistoricoPrecioLogica

using namespace frmCon_HistoricoPrecioLogica;

frmCon_HistoricoPrecio::frmCon_HistoricoPrecio(const shell::ArgumentosVentana&)
{
    setObjectName(QStringLiteral("frmCon_HistoricoPrecio"));
    setWindowTitle(QStringLiteral("Consulta de Precios Modificados"));
    setAttribute(Qt::WA_DeleteOnClose);
    fInicial_ = ui::control<ui::CajaFecha>(this, "fInicial");
    fFinal_ = ui::control<ui::CajaFecha>(this, "fFinal");
    const QDate hoy = QDate::currentDate();
    fInicial_->setFecha(QDate(hoy.year(), hoy.month(), 1));
    fFinal_->setFecha(hoy);
    auto* cCargar = ui::control<QPushButton>(this, "cCargar", QStringLiteral("Consultar"));
    // Nothing serves the export.
    auto* cExcel = ui::control<QPushButton>(this, "cExcel", QStringLiteral("Exportar"));
    cExcel->setEnabled(false);
    auto* cSalida = ui::control<QPushButton>(this, "cSalida", QStringLiteral("Salida"));
    for (QPushButton* b : {cCargar, cExcel, cSalida}) b->setAutoDefault(false);
    vsData_ = ui::control<ui::Grilla>(this, "vsData");
    vsData_->setEncabezados({QStringLiteral("IdPresentacion"), QStringLiteral("Codigo"), QStringLiteral("Descripcion"),
                             QStringLiteral("Presentacion"), QStringLiteral("Proveedor"), QStringLiteral("Precio Anterior"),
                             QStringLiteral("Precio Actual"), QStringLiteral("Usuario"), QStringLiteral("Fecha"), QStringLiteral("Notas")});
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
    const auto inicial = fInicial_->fecha();
    const auto final_ = fFinal_->fecha();
    if (const auto a = Revisar(inicial, final_)) {
        Funciones::MostrarError(a->texto);
        if (!a->control.isEmpty())
            if (QWidget* w = findChild<QWidget*>(a->control)) w->setFocus(Qt::OtherFocusReason);
        return;
    }
    vsData_->vaciar();
    db::RecordSet rs;
    if (!Funciones::Consultar(Sentencia(*inicial, *final_), rs)) return;
    const QString monto = QStringLiteral("##,##0.00");
    for (; !rs.eof(); rs.next()) {
        const db::Field anterior = rs.field(QStringLiteral("Precio_Anterior"));
        vsData_->agregarFila({rs.text(QStringLiteral("IdPresentacion")), rs.text(QStringLiteral("IdArticulo")), rs.text(QStringLiteral("Descripcion")),
                              rs.text(QStringLiteral("Presentacion")), rs.text(QStringLiteral("Proveedor")),
                              anterior.isNull() ? QString() : print::format(anterior.toDecimal(), monto),
                              print::format(rs.field(QStringLiteral("Precio_Actual")).toDecimal(), monto), rs.text(QStringLiteral("Usuario")),
                              print::format(rs.field(QStringLiteral("Fecha")).toDateTime(), QStringLiteral("dd-MMM-yyyy HH:MM:SS AMPM")),
                              rs.text(QStringLiteral("Notas"))});
    }
    vsData_->ajustarColumnas();
}
