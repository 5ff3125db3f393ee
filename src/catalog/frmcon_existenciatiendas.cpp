#include "catalog/frmcon_existenciatiendas.h"

#include "catalog/frmcon_articulospreciosexistencias_logica.h"
#include "shell/conexion.h"
#include "ui/controles.h"
#include "ui/grilla.h"

#include <QKeyEvent>
#include <QVBoxLayout>

using namespace frmCon_ArticulosPreciosExistenciasLogica;

frmCon_ExistenciaTiendas::frmCon_ExistenciaTiendas(const shell::ArgumentosVentana& a)
{
    setObjectName(QStringLiteral("frmCon_ExistenciaTiendas"));
    setWindowTitle(QStringLiteral("Existencia en tiendas"));
    setAttribute(Qt::WA_DeleteOnClose);
    if (!a.tag.isEmpty()) setTag(a.tag);
    vsData_ = ui::control<ui::Grilla>(this, "vsData");
    vsData_->setEncabezados({QStringLiteral("Tienda"), QStringLiteral("Disponnible")});
    vsData_->setAlineacion(2, Qt::AlignRight | Qt::AlignVCenter);
    vsData_->installEventFilter(this);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(vsData_);
    resize(420, 300);
}

void frmCon_ExistenciaTiendas::showEvent(QShowEvent* evento)
{
    ui::Ventana::showEvent(evento);
    Cargar();
    vsData_->setFocus();
}

void frmCon_ExistenciaTiendas::Cargar()
{
    vsData_->vaciar();
    db::RecordSet rs;
    const auto s = db::Statement::opcion(QStringLiteral("xopGetDisponible"), QStringLiteral("02"))
                       .integer(QStringLiteral("IdPresentacion"), IdPresentacion(tag()));
    if (!Funciones::Consultar(s, rs)) return;
    for (; !rs.eof(); rs.next())
        vsData_->agregarFila({rs.text(QStringLiteral("Agencia")), Cantidad(rs.field(QStringLiteral("Disponible")).toDecimal())});
    vsData_->ajustarColumnas();
}

bool frmCon_ExistenciaTiendas::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == vsData_ && evento->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Escape) {
        close();
        return true;
    }
    return ui::Ventana::eventFilter(objeto, evento);
}
