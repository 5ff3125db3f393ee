/*
 * Looks up a code and a name for a numbered kind of query and returns them to the caller's fields.
 * The constructor resolves the number into tipo_, which supplies the title, columns, procedure and
 * selector for the window's whole life. Buscar sends the typed text to that procedure and lists
 * the rows, and Elegir writes the current row into the targets. A number without a kind gives a
 * window with a general title in which both do nothing.
 */
#include "shell/frmconsultas.h"

#include "shell/conexion.h"
#include "shell/consultas_comun.h"

#include <QLineEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace frmConsultasLogica {

std::optional<Tipo> tipo(int numero)
{
    using C = ui::Columna;
    const QList<C> familias{C{"CODIGO", 1000, "IDFAMILIA"}, C{"FAMILIA", 5000, "DESCRIPCION"}};
    const QList<C> clientes{C{"CODIGO", 1000, "CODIGO"}, C{"CLIENTE", 5000, "NOMBRE"}};
    const QList<C> vendedores{C{"Codigo", 1000, "IDVENDEDOR"}, C{"Vendedor", 4000, "NOMBRE"}};
    const QString fam = QStringLiteral("Consulta de Familias"), cli = QStringLiteral("Clientes"),
                  ven = QStringLiteral("Consulta de Venedores");
    switch (numero) {
    case 13:
        // The ID column has width 0, yet its text must be filled: Elegir takes the code from
        // column 0.
        return Tipo{QStringLiteral("Consulta de Medidas"), {C{"ID", 0, "IDMEDIDA"}, C{"MEDIDA", 5000, "DESCRIPCION"}},
                    "xopGetMedidas", "A"};
    case 24:
    case 25: return Tipo{fam, familias, "xopGetFamilias", "C"};
    case 26:
    case 27: return Tipo{cli, clientes, "xopGetClientes", "E"};
    case 45:
    case 46: return Tipo{ven, vendedores, "xopGetVendedores", "B"};
    // The telemarketing windows choose with a double-click as well as with Enter.
    case 47:
    case 48:
    case 49: return Tipo{cli, clientes, "xopGetClientes", "E", true};
    default: return std::nullopt;
    }
}

}  // namespace frmConsultasLogica

frmConsultas::frmConsultas(ui::ProtocoloConsulta protocolo) : p_(std::move(protocolo))
{
    setObjectName(QStringLiteral("frmConsultas"));
    tipo_ = frmConsultasLogica::tipo(p_.tipo);
    setWindowTitle(tipo_ ? tipo_->caption : QStringLiteral("Consulta de..."));

    consulta_ = new QLineEdit(this);
    consulta_->setObjectName(QStringLiteral("Consulta"));
    consultas::prepararBusqueda(consulta_, 50, true);
    lvData_ = ui::nuevaLista(this, QStringLiteral("lvData"));
    // The columns are set up once, as the kind does not change; Buscar then has only rows to
    // replace.
    if (tipo_) ui::prepararLista(lvData_, tipo_->columnas);

    auto* lay = new QVBoxLayout(this);
    lay->addWidget(consulta_);
    lay->addWidget(lvData_);
    resize(520, 400);

    connect(consulta_, &QLineEdit::returnPressed, this, &frmConsultas::Buscar);
    connect(lvData_, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (tipo_ && tipo_->dobleClicElige) Elegir();
    });
    consultas::teclasDeBusqueda(consulta_, this, lvData_);
    // The second handler goes back to the search box and leaves the window open.
    consultas::teclasDeLista(lvData_, [this] { Elegir(); }, [this] { consulta_->setFocus(); });
}

frmConsultas* frmConsultas::Mostrar(ui::ProtocoloConsulta protocolo)
{
    QWidget* origen = protocolo.origen;
    auto* w = new frmConsultas(std::move(protocolo));
    w->mostrar(origen);
    w->consulta_->setFocus();
    return w;
}

void frmConsultas::Buscar()
{
    if (!tipo_) return;
    db::RecordSet rs;
    const auto s = db::Statement::procedure(tipo_->procedimiento, QStringLiteral("OPCION"), tipo_->selector)
                       .text(QStringLiteral("CONSULTA"), consulta_->text());
    // On failure the rows of the previous search stay in the list.
    if (!Funciones::Consultar(s, rs)) return;
    lvData_->clear();
    ui::llenarLista(lvData_, tipo_->columnas, rs);
}

void frmConsultas::Elegir()
{
    QTreeWidgetItem* item = ui::filaElegida(lvData_);
    if (!tipo_ || !item) return;
    const ui::Fila fila{item->text(0), item->text(1)};
    // With code 15 and name Lacteos, TAG in upper or lower case stores 15 in the Tag of txtDestino
    // and shows Lacteos there, leaving objDestino alone. Other styles show 15 in txtDestino and
    // Lacteos in objDestino.
    if (p_.modoRetorno.compare(QLatin1String("TAG"), Qt::CaseInsensitive) == 0) {
        ui::setTag(p_.txtDestino, fila[0]);
        ui::ponerTexto(p_.txtDestino, fila[1]);
    } else {
        ui::ponerTexto(p_.txtDestino, fila[0]);
        ui::ponerTexto(p_.objDestino, fila[1]);
    }
    // If the hand-back is refused the window stays open, with the targets already written.
    if (!ui::devolver(p_, fila)) return;
    close();
}
