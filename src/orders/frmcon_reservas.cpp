#include "orders/frmcon_reservas.h"

#include "print/format.h"
#include "shell/conexion.h"
#include "ui/consulta.h"
#include "ui/controles.h"

#include <QKeyEvent>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

frmCon_Reservas::frmCon_Reservas(const shell::ArgumentosVentana& a)
{
    setObjectName(QStringLiteral("frmCon_Reservas"));
    setWindowTitle(QStringLiteral("Integracion de Reservas"));
    setAttribute(Qt::WA_DeleteOnClose);
    setTag(a.tag);
    auto* producto = ui::control<QLabel>(this, "Producto", a.valores.value(QStringLiteral("Producto")).toString());
    producto->setAlignment(Qt::AlignCenter);
    QFont f = producto->font();
    f.setPointSizeF(f.pointSizeF() * 1.5);
    f.setBold(true);
    producto->setFont(f);
    lvData_ = ui::nuevaLista(this, QStringLiteral("lvData"));
    lvData_->setColumnCount(10);
    lvData_->setHeaderLabels({QStringLiteral("Tipo"), QStringLiteral("Serie"), QStringLiteral("Numero"), QStringLiteral("Fecha"),
                              QStringLiteral("Usuario"), QStringLiteral("Bodega"), QStringLiteral("Lote"), QStringLiteral("Cantidad"),
                              QStringLiteral("Presentacion"), QStringLiteral("Cliente")});
    lvData_->headerItem()->setTextAlignment(7, Qt::AlignRight | Qt::AlignVCenter);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(producto);
    lay->addWidget(lvData_, 1);
    resize(900, 420);
}

void frmCon_Reservas::showEvent(QShowEvent* event)
{
    ui::Ventana::showEvent(event);
    Cargar();
}

void frmCon_Reservas::alReactivar() { Cargar(); }

void frmCon_Reservas::Cargar()
{
    lvData_->clear();
    db::RecordSet rs;
    // The Tag goes as it is: the server answers for what is not a presentation.
    if (!Funciones::Consultar(db::Statement::procedure(QStringLiteral("xopGetReservas")).text(QStringLiteral("IDPRESENTACION"), tag()), rs))
        return;
    for (; !rs.eof(); rs.next()) {
        auto* item = new QTreeWidgetItem(
            lvData_, {rs.text(QStringLiteral("TIPO")), rs.text(QStringLiteral("SERIE")), rs.text(QStringLiteral("NUMERO")),
                      print::format(rs.field(QStringLiteral("FECHA")).toDateTime(), QStringLiteral("dd-MMM-yyyy")),
                      rs.text(QStringLiteral("IDUSUARIO")), rs.text(QStringLiteral("BODEGA")), rs.text(QStringLiteral("LOTE")),
                      print::format(rs.field(QStringLiteral("CANTIDAD")).toDecimal(), QStringLiteral("##,##0.00")),
                      rs.text(QStringLiteral("PRESENTACION")), rs.text(QStringLiteral("CLIENTE"))});
        item->setTextAlignment(7, Qt::AlignRight | Qt::AlignVCenter);
    }
    for (int c = 0; c < lvData_->columnCount(); ++c) lvData_->resizeColumnToContents(c);
}

void frmCon_Reservas::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    ui::Ventana::keyPressEvent(event);
}
