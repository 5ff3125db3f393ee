/*
 * Offers the rows of one of several fixed queries as a list with tick boxes, and keeps the choice
 * in the Tag of the caller's button. The kind number picks the query, headings and field names
 * once, in the constructor. activar reads the Tag to set the ticks and closeEvent writes it back,
 * so between those two moments the choice lives only in the list.
 */
#include "shell/zseleccion.h"

#include "base/texto.h"
#include "shell/conexion.h"
#include "shell/consultas_comun.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace zSeleccionLogica {

// Binds each kind to its query and to the result fields that supply the code and the description.
// Kind 3, for example, reads IdVendedor and Nombre and shows them under "Codigo" and "Vendedor"; a
// number outside 1 to 5 gives nullopt, which the window must be ready for.
std::optional<Tipo> tipo(int numero)
{
    const QString recibos = QStringLiteral("Series de Recibos");
    switch (numero) {
    case 1:
        return Tipo{QStringLiteral("Series Facturas"), {"Serie", "Descripcion"}, "Serie", "Descripcion",
                    db::Statement::opcion(QStringLiteral("xopGetFacturas"), QStringLiteral("30"))};
    case 2:
        return Tipo{QStringLiteral("Bodegas"), {"Codigo", "Bodega"}, "IdBodega", "Nombre",
                    db::Statement::opcion(QStringLiteral("xopGetBodegas"), QStringLiteral("D"))};
    case 3:
        return Tipo{QStringLiteral("Vendedores"), {"Codigo", "Vendedor"}, "IdVendedor", "Nombre",
                    db::Statement::opcion(QStringLiteral("xopGetVendedores"), QStringLiteral("05"))};
    // Kinds 4 and 5 share caption and headings but not rows: this one filters on tipo2, leaves out
    // descriptions containing AUTOMATICO and sorts by description, while 5 filters on tipo and
    // sorts by code. The quoted aliases have to match the field names given beside them.
    case 4:
        return Tipo{recibos, {"Codigo", "Transaccion"}, "CODIGO", "DESCRIPCION",
                    db::Statement::sql(QStringLiteral(
                        "SELECT codigo AS \"CODIGO\", descripcion AS \"DESCRIPCION\" FROM sistema_xop.cxc_transacciones "
                        "WHERE tipo2 IN ('R', 'N') AND descripcion NOT LIKE '%AUTOMATICO%' ORDER BY descripcion"))};
    case 5:
        return Tipo{recibos, {"Codigo", "Transaccion"}, "CODIGO", "DESCRIPCION",
                    db::Statement::sql(QStringLiteral(
                        "SELECT codigo AS \"CODIGO\", descripcion AS \"DESCRIPCION\" FROM sistema_xop.cxc_transacciones "
                        "WHERE tipo = 'C' ORDER BY codigo"))};
    default:
        return std::nullopt;
    }
}

}  // namespace zSeleccionLogica

zSeleccion::zSeleccion(ui::ProtocoloConsulta protocolo) : p_(std::move(protocolo))
{
    setObjectName(QStringLiteral("zSeleccion"));
    // Reads p_, not the parameter, which has already been moved from. An unknown kind still builds
    // a window, with a general title and an empty list.
    tipo_ = zSeleccionLogica::tipo(p_.tipo);
    setWindowTitle(tipo_ ? tipo_->caption : QStringLiteral("Seleccionar"));

    lvData_ = ui::nuevaLista(this, QStringLiteral("lvData"));
    if (tipo_) {
        lvData_->setColumnCount(2);
        lvData_->setHeaderLabels(tipo_->titulos);
        lvData_->setColumnWidth(0, 110);
    }
    auto* marcar = new QPushButton(QStringLiteral("Marcar Todas"), this);
    marcar->setObjectName(QStringLiteral("cMarcarTodas"));
    auto* desmarcar = new QPushButton(QStringLiteral("Desmarcar Todas"), this);
    desmarcar->setObjectName(QStringLiteral("cDesmarcarTodas"));
    connect(marcar, &QPushButton::clicked, this, [this] { MarcarTodas(true); });
    connect(desmarcar, &QPushButton::clicked, this, [this] { MarcarTodas(false); });

    auto* botones = new QHBoxLayout;
    botones->addWidget(marcar);
    botones->addWidget(desmarcar);
    botones->addStretch();
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(lvData_);
    lay->addLayout(botones);
    resize(460, 420);

    // Escape goes through close() and so through closeEvent: it hands the ticks back like any
    // other way of closing, and does not cancel them.
    consultas::Teclas::instalar(lvData_, [this](QKeyEvent* k) {
        if (k->key() != Qt::Key_Escape) return false;
        close();
        return true;
    });
}

zSeleccion* zSeleccion::Mostrar(ui::ProtocoloConsulta protocolo)
{
    // Taken out before the move below, after which protocolo can no longer be relied on.
    QWidget* origen = protocolo.origen;
    auto* w = new zSeleccion(std::move(protocolo));
    w->mostrar(origen, false);
    w->lvData_->setFocus();
    return w;
}

void zSeleccion::activar()
{
    // The ticks start again from the button's Tag every time the list comes to the front.
    lvData_->clear();
    // The list is already empty at this point, so an unknown kind or a failed query leaves no rows
    // from an earlier activation.
    if (!tipo_) return;
    db::RecordSet rs;
    if (!Funciones::Consultar(tipo_->sentencia, rs)) return;
    const QString seleccion = ui::tag(p_.botonSeleccion);
    for (; !rs.eof(); rs.next()) {
        auto* item = new QTreeWidgetItem(lvData_);
        const QString codigo = rs.text(tipo_->campoCodigo);
        item->setText(0, codigo);
        item->setText(1, rs.text(tipo_->campoDescripcion));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, Funciones::EnLista(seleccion, codigo) ? Qt::Checked : Qt::Unchecked);
    }
    // Gives the keyboard a row to start from.
    if (lvData_->topLevelItemCount() > 0) lvData_->setCurrentItem(lvData_->topLevelItem(0));
}

void zSeleccion::MarcarTodas(bool marcar)
{
    for (int i = 0; i < lvData_->topLevelItemCount(); ++i)
        lvData_->topLevelItem(i)->setCheckState(0, marcar ? Qt::Checked : Qt::Unchecked);
}

// Reads the codes back from the first column, in list order: with 01, 02 and 03 shown and 02
// unticked, 01 and 03 go into the list.
QString zSeleccion::Seleccion() const
{
    QStringList codigos;
    for (int i = 0; i < lvData_->topLevelItemCount(); ++i)
        if (lvData_->topLevelItem(i)->checkState(0) == Qt::Checked) codigos << lvData_->topLevelItem(i)->text(0);
    return ui::listaSeleccion(codigos);
}

void zSeleccion::closeEvent(QCloseEvent* e)
{
    // Written before the base class handles the close, while the list and its ticks are still
    // there to be read.
    ui::setTag(p_.botonSeleccion, Seleccion());
    VentanaConsulta::closeEvent(e);
}
