/*
 * Turns a caller id into a searchable list of customers, articles or sellers and lets the user
 * pick one row. The constructor resolves the id once into llamador_, and the family held there
 * then selects the title, the columns and the query. Buscar fills the list; Elegir reads the
 * chosen row, saves the binding if there is one, writes the targets and hands the row back. With
 * an unknown id the window still opens, but searching and choosing do nothing.
 */
#include "shell/frmcat_listaspreciosclinew.h"

#include "base/texto.h"
#include "shell/conexion.h"
#include "shell/consultas_comun.h"

#include <QLineEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace ListasPreciosCliNewLogica {

std::optional<Llamador> llamador(int modo)
{
    const auto C = Familia::Clientes, A = Familia::Articulos, V = Familia::Vendedores;
    switch (modo) {
    case 0: return Llamador{C, "xopSetListasPrecios", "J", "IDCLIENTE", "IDLISTAPRECIOS"};
    case 1: return Llamador{A, "xopSetListasPrecios", "K", "IDARTICULO", "IDLISTAPRECIOS"};
    case 3: return Llamador{A, "xopSetClasificaciones", "E", "IDARTICULO", "IDClasificacion"};
    case 4: return Llamador{C, "xopSetClasificaciones", "G", "IDCLIENTE", "IDClasificacion"};
    case 2:
    case 10:
    case 11:
    // An entry with only a family leaves procedimiento empty, which Elegir takes to mean that
    // there is nothing to save.
    case 12: return Llamador{C};
    case 6:
    case 7: return Llamador{V};
    case 8:
    case 9:
    case 13:
    case 14: return Llamador{A};
    default: return std::nullopt;
    }
}

QString caption(Familia f)
{
    switch (f) {
    case Familia::Clientes: return QStringLiteral("CLIENTES");
    case Familia::Articulos: return QStringLiteral("ARTICULOS");
    case Familia::Vendedores: return QStringLiteral("VENDEDORES");
    }
    return {};
}

QList<ui::Columna> columnas(Familia f)
{
    using C = ui::Columna;
    switch (f) {
    // Code first and name second is a fixed order, because Elegir reads them by position as
    // columns 0 and 1. NIT is shown but not handed back.
    case Familia::Clientes: return {C{"CODIGO", -1, "CODIGO"}, C{"NOMBRE", -1, "NOMBRE"}, C{"NIT", 1500, "NIT"}};
    case Familia::Articulos: return {C{"CODIGO", -1, "IDARTICULO"}, C{"DESCRIPCION", -1, "DESCRIPCION"}};
    case Familia::Vendedores: return {C{"CODIGO", -1, "IDVENDEDOR"}, C{"NOMBRE", -1, "NOMBRE"}};
    }
    return {};
}

db::Statement sentencia(Familia f, const QString& consulta)
{
    const char* proc = f == Familia::Clientes ? "xopGetClientes" : f == Familia::Articulos ? "xopGetArticulos" : "xopGetVendedores";
    const char* sel = f == Familia::Clientes ? "E" : "B";
    return db::Statement::procedure(QLatin1String(proc), QStringLiteral("OPCION"), QLatin1String(sel))
        .text(QStringLiteral("CONSULTA"), consulta);
}

}  // namespace ListasPreciosCliNewLogica

using namespace ListasPreciosCliNewLogica;

frmCat_ListasPreciosCliNew::frmCat_ListasPreciosCliNew(ui::ProtocoloConsulta protocolo) : p_(std::move(protocolo))
{
    setObjectName(QStringLiteral("frmCat_ListasPreciosCliNew"));
    // Read from p_, since protocolo has already been moved from at this point.
    llamador_ = llamador(p_.tipo);

    cConsulta_ = new QLineEdit(this);
    cConsulta_->setObjectName(QStringLiteral("cConsulta"));
    consultas::prepararBusqueda(cConsulta_, 50, true);
    lvData_ = ui::nuevaLista(this, QStringLiteral("lvData"));

    auto* lay = new QVBoxLayout(this);
    lay->addWidget(cConsulta_);
    lay->addWidget(lvData_);
    resize(560, 420);

    connect(cConsulta_, &QLineEdit::returnPressed, this, &frmCat_ListasPreciosCliNew::Buscar);
    connect(lvData_, &QTreeWidget::itemDoubleClicked, this, [this] { Elegir(); });
    consultas::teclasDeBusqueda(cConsulta_, this, lvData_, true);
    consultas::teclasDeLista(lvData_, [this] { Elegir(); }, [this] { close(); });
}

frmCat_ListasPreciosCliNew* frmCat_ListasPreciosCliNew::Mostrar(ui::ProtocoloConsulta protocolo)
{
    // Both widgets are taken out before the request is moved into the new window.
    QWidget* origen = protocolo.origen;
    QWidget* foco = protocolo.foco;
    auto* w = new frmCat_ListasPreciosCliNew(std::move(protocolo));
    w->mostrar(origen, true, foco);
    w->cConsulta_->setFocus();
    return w;
}

void frmCat_ListasPreciosCliNew::activar()
{
    if (!llamador_) return;
    setWindowTitle(caption(llamador_->familia));
    // Coming back from another window shows the list as it is now.
    if (buscado_) Buscar();
}

void frmCat_ListasPreciosCliNew::Buscar()
{
    if (!llamador_) return;
    const auto cols = columnas(llamador_->familia);
    db::RecordSet rs;
    // A failed query returns before the list is touched, so the earlier rows stay and buscado_
    // keeps its value.
    if (!Funciones::Consultar(sentencia(llamador_->familia, cConsulta_->text()), rs)) return;
    ui::prepararLista(lvData_, cols);
    ui::llenarLista(lvData_, cols, rs);
    ui::ajustarLista(lvData_, cols);
    buscado_ = true;
}

void frmCat_ListasPreciosCliNew::Elegir()
{
    QTreeWidgetItem* item = ui::filaElegida(lvData_);
    if (!llamador_ || !item) return;
    const ui::Fila fila{item->text(0), item->text(1)};
    if (!llamador_->procedimiento.isEmpty()) {
        // With id 0, customer C5 and a label reading 12, this saves xopSetListasPrecios with
        // OPCION J, IDCLIENTE C5 and IDLISTAPRECIOS 12.
        const double numero = Funciones::ANumero(ui::texto(p_.lblDestino));
        const auto s = db::Statement::procedure(llamador_->procedimiento, QStringLiteral("OPCION"), llamador_->selector)
                           .text(llamador_->parametroCodigo, fila[0])
                           .decimal(llamador_->parametroNumero, numero);
        // The save comes before the targets are written, so a failed binding leaves them unchanged
        // and the window open for another choice.
        if (!Funciones::Grabar(s)) return;
    }
    ui::ponerTexto(p_.txtDestino, fila[0]);
    ui::ponerTexto(p_.objDestino, fila[1]);
    if (!ui::devolver(p_, fila)) return;
    close();
}
