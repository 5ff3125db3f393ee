/*
 * Shows a two-column list of codes and names and hands the chosen row back to whoever asked. The
 * request's number picks the caption, columns and stored procedure, the rows are loaded when the
 * window is activated, and Elegir fills the targets and closes. A number without a kind gives an
 * empty window that never queries.
 */
#include "shell/frmbusquedas.h"

#include "shell/conexion.h"
#include "shell/consultas_comun.h"

#include <QKeyEvent>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace frmBusquedasLogica {

// Several numbers share one kind: 3 and 4 both list users, 5 to 8 all list sellers. Both column
// lists put the code first and the name second, which Elegir relies on when it reads by position.
std::optional<Tipo> tipo(int numero)
{
    using C = ui::Columna;
    const QList<C> usuarios{C{"IdUsuario", 0, "IDUSUARIO"}, C{"Nombre", 4500, "NOMBRE"}};
    const QList<C> vendedores{C{"IdVendedor", 1000, "IDVENDEDOR"}, C{"Nombre", 4500, "NOMBRE"}};
    const QString u = QStringLiteral("Consulta de Usuarios"), v = QStringLiteral("Consulta de Vendedores");
    switch (numero) {
    case 3:
    case 4: return Tipo{u, usuarios, "xopGetUsuarios", "B"};
    case 5:
    case 6:
    case 7:
    case 8: return Tipo{v, vendedores, "xopGetVendedores", "A"};
    default: return std::nullopt;
    }
}

}  // namespace frmBusquedasLogica

frmBusquedas::frmBusquedas(ui::ProtocoloConsulta protocolo) : p_(std::move(protocolo))
{
    setObjectName(QStringLiteral("frmBusquedas"));
    tipo_ = frmBusquedasLogica::tipo(p_.tipo);
    lvData_ = ui::nuevaLista(this, QStringLiteral("lvData"));
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(lvData_);
    resize(420, 380);
    if (tipo_) {
        setWindowTitle(tipo_->caption);
        ui::prepararLista(lvData_, tipo_->columnas);
    }

    connect(lvData_, &QTreeWidget::itemDoubleClicked, this, [this] { Elegir(); });
    consultas::Teclas::instalar(lvData_, [this](QKeyEvent* k) {
        switch (k->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            Elegir();
            return true;
        // Movement keys must go on to the list, or its current row could not be moved by keyboard.
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
            return false;
        default:
            // Any character typed in the list (Esc too) closes the picker without choosing.
            if (!k->text().isEmpty()) {
                close();
                return true;
            }
            return false;
        }
    });
}

frmBusquedas* frmBusquedas::Mostrar(ui::ProtocoloConsulta protocolo)
{
    // Taken out first, because the request is moved into the window on the next line.
    QWidget* origen = protocolo.origen;
    auto* w = new frmBusquedas(std::move(protocolo));
    w->mostrar(origen);
    w->lvData_->setFocus();
    return w;
}

void frmBusquedas::activar()
{
    if (llena_ || !tipo_) return;
    // Marked before the query, so a later activation does not repeat it, even after a failure.
    llena_ = true;
    db::RecordSet rs;
    const auto s = db::Statement::procedure(tipo_->procedimiento, QStringLiteral("OPCION"), tipo_->selector);
    if (!Funciones::Consultar(s, rs)) return;
    ui::llenarLista(lvData_, tipo_->columnas, rs);
}

void frmBusquedas::Elegir()
{
    QTreeWidgetItem* item = ui::filaElegida(lvData_);
    if (tipo_ && item) {
        const ui::Fila fila{item->text(0), item->text(1)};
        ui::ponerTexto(p_.txtDestino, fila[0]);
        ui::ponerTexto(p_.objDestino, fila[1]);
        // When the request turns the row down the picker stays open, though both targets already
        // hold the new texts. Without a chosen row the window just closes.
        if (!ui::devolver(p_, fila)) return;
    }
    close();
}
