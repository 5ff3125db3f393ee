#include "shell/frmcat_listaspreciosclinew.h"

#include "base/texto.h"
#include "shell/consultas_comun.h"

#include <QLineEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace ListasPreciosCliNewLogica {

std::optional<Llamador> llamador(int modo)
{
    const auto C = Familia::Clientes, A = Familia::Articulos, V = Familia::Vendedores;
    switch (modo) {
    case 0: return Llamador{C, "frmCat_ListasPreciosCli", "", "", "xopSetListasPrecios", "J", "IDCLIENTE", "IDListaPrecios", "IDLISTAPRECIOS"};
    case 1: return Llamador{A, "frmCat_ListasPreciosArt", "", "cConsulta", "xopSetListasPrecios", "K", "IDARTICULO", "IDListaPrecios", "IDLISTAPRECIOS"};
    case 2: return Llamador{C, "frmMov_PedidosData", "IDCliente", "", "", "", "", "", "", "IDCliente"};
    case 3: return Llamador{A, "frmCat_ClasificacionesArt", "", "", "xopSetClasificaciones", "E", "IDARTICULO", "IDClasificacion", "IDClasificacion"};
    case 4: return Llamador{C, "frmCat_ClasificacionesCli", "", "", "xopSetClasificaciones", "G", "IDCLIENTE", "IDClasificacion", "IDClasificacion"};
    case 6: return Llamador{V, "frmMov_POS", "IdVendedor", "Vendedor"};
    case 7: return Llamador{V, "frmRep_CorteComisiones", "IdVendedor", "Nombre"};
    case 8: return Llamador{A, "frmRep_VenProd", "cInicial", ""};
    case 9: return Llamador{A, "frmRep_VenProd", "cFinal", ""};
    case 10: return Llamador{C, "frmMov_MuestrasSol", "IDCliente", "Nombre"};
    case 11: return Llamador{C, "frmRep_Muestras", "ClienteInicial", "ClienteInicialN"};
    case 12: return Llamador{C, "frmRep_Muestras", "ClienteFinal", "ClienteFinalN"};
    case 13: return Llamador{A, "frmRep_CostoVenta", "IdArticuloIni", "IdArticuloIniN"};
    case 14: return Llamador{A, "frmRep_CostoVenta", "IdArticuloFin", "IdArticuloFinN"};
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
    llamador_ = llamador(p_.modoSelector);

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
    const auto l = llamador(protocolo.modoSelector);
    QWidget* opener = l ? ui::ventanaAbierta(l->ventana, protocolo.origen) : protocolo.origen.data();
    QWidget* foco = (l && !l->focoEn.isEmpty()) ? ui::controlDe(opener, l->focoEn) : nullptr;
    auto* w = new frmCat_ListasPreciosCliNew(std::move(protocolo));
    w->mostrar(opener, true, foco);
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
    if (!consultas::Leer(sentencia(llamador_->familia, cConsulta_->text()), rs)) return;
    ui::prepararLista(lvData_, cols);
    ui::llenarLista(lvData_, cols, rs);
    ui::ajustarLista(lvData_, cols);
    buscado_ = true;
}

void frmCat_ListasPreciosCliNew::Elegir()
{
    QTreeWidgetItem* item = ui::filaElegida(lvData_);
    if (!llamador_ || !item) return;
    const QString codigo = item->text(0), nombre = item->text(1);
    QWidget* v = ui::ventanaAbierta(llamador_->ventana, p_.origen);
    if (!llamador_->procedimiento.isEmpty()) {
        const double numero = Funciones::ANumero(ui::texto(ui::controlDe(v, llamador_->etiquetaNumero)));
        const auto s = db::Statement::procedure(llamador_->procedimiento, QStringLiteral("OPCION"), llamador_->selector)
                           .text(llamador_->parametroCodigo, codigo)
                           .decimal(llamador_->parametroNumero, numero);
        if (!consultas::Escribir(s)) return;
    }
    if (!llamador_->codigoEn.isEmpty()) ui::ponerTexto(ui::controlDe(v, llamador_->codigoEn), codigo);
    if (!llamador_->nombreEn.isEmpty()) ui::ponerTexto(ui::controlDe(v, llamador_->nombreEn), nombre);
    close();
}
