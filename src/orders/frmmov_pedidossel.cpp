/*
 * Lets the user pick a series and starts a new order from it. The first showing fills the list
 * from a query; Enter or a double click then runs Elegir, which takes a number for the selected
 * row and opens frmMov_PedidosData with the series, that number and this window's tag. The number
 * is taken before the form exists, so a refusal leaves this window open for another try. The
 * opener kept in lista_ is passed on to the form.
 */
#include "orders/frmmov_pedidossel.h"

#include "base/globales.h"
#include "db/respuesta.h"
#include "orders/frmmov_pedidoscon_logica.h"
#include "shell/conexion.h"
#include "ui/consulta.h"
#include "ui/messages.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Enter chooses the series and Esc closes the window, from the list.
class TeclasSeleccion : public QObject {
public:
    TeclasSeleccion(QTreeWidget* lista, frmMov_PedidosSel* ventana) : QObject(lista), ventana_(ventana)
    {
        // The filter is a child of the list and the list sits inside the window, so ventana_ stays
        // valid for as long as key events can arrive here.
        lista->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress) return false;
        const int k = static_cast<QKeyEvent*>(e)->key();
        // Return is the main key and Enter the keypad's. Answering true stops the list from
        // handling the key as well.
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            ventana_->Elegir();
            return true;
        }
        if (k == Qt::Key_Escape) {
            ventana_->close();
            return true;
        }
        return false;
    }

private:
    frmMov_PedidosSel* ventana_;
};

}  // namespace

frmMov_PedidosSel::frmMov_PedidosSel(const shell::ArgumentosVentana& argumentos) : lista_(argumentos.origen)
{
    setObjectName(QStringLiteral("frmMov_PedidosSel"));
    setWindowTitle(QStringLiteral("Seleccion de Serie"));
    setAttribute(Qt::WA_DeleteOnClose);
    setTag(argumentos.tag);
    lvData_ = ui::nuevaLista(this, QStringLiteral("lvData"));
    lvData_->setColumnCount(2);
    lvData_->setHeaderLabels({QStringLiteral("SERIE"), QStringLiteral("DESCRIPCION")});
    lvData_->header()->setStretchLastSection(true);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(lvData_);
    resize(420, 260);
    connect(lvData_, &QTreeWidget::itemDoubleClicked, this, [this] { Elegir(); });
    new TeclasSeleccion(lvData_, this);
}

void frmMov_PedidosSel::showEvent(QShowEvent* event)
{
    ui::Ventana::showEvent(event);
    // A window can be shown again after being hidden; only the first showing runs the query, so a
    // later one keeps the rows and the selection.
    if (mostrada_) return;
    mostrada_ = true;
    CargarSeries();
    lvData_->setFocus();
}

void frmMov_PedidosSel::CargarSeries()
{
    lvData_->clear();
    db::RecordSet rs;
    if (!Funciones::Consultar(frmMov_PedidosConLogica::Series(Sesion::gIdUsuario), rs)) return;
    for (; !rs.eof(); rs.next())
        new QTreeWidgetItem(lvData_, {rs.text(QStringLiteral("SERIE")), rs.text(QStringLiteral("DESCRIPCION"))});
    lvData_->resizeColumnToContents(0);
    if (lvData_->topLevelItemCount() > 0) lvData_->setCurrentItem(lvData_->topLevelItem(0));
}

void frmMov_PedidosSel::Elegir()
{
    QTreeWidgetItem* item = ui::filaElegida(lvData_);
    if (!item) return;
    const QString serie = item->text(0);
    // Input is blocked while the number is being taken. Both failure exits below enable the window
    // again, and success ends in close().
    setEnabled(false);
    db::RecordSet rs;
    if (!Funciones::Consultar(frmMov_PedidosConLogica::TomarNumero(serie), rs)) {
        setEnabled(true);
        return;
    }
    const db::Respuesta r = db::leerRespuesta(rs);
    if (!r.presente || r.codigo != 0) {
        Funciones::MostrarError(r.descripcion.isEmpty() ? r.rechazo() : r.descripcion);
        setEnabled(true);
        return;
    }
    shell::ArgumentosVentana a{lista_};
    a.nuevo = true;
    a.tag = QStringLiteral("N");
    a.valores = {{QStringLiteral("Serie"), serie},
                 {QStringLiteral("Numero"), int(rs.field(QStringLiteral("CORRELATIVO")).toInt())},
                 {QStringLiteral("Param1"), tag()}};
    QWidget* w = shell::CrearVentana(QStringLiteral("frmMov_PedidosData"), a);
    if (w) {
        // Without an opener the form stands alone, so it is set to delete itself when closed.
        if (lista_)
            ui::abrirHija(lista_, w);
        else {
            w->setAttribute(Qt::WA_DeleteOnClose);
            w->show();
        }
    }
    close();
}
