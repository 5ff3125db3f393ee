// The lines tab of the order form: the list of lines and the totals, and the keys that add, delete
// and open the other line forms.
#include "base/globales.h"
#include "orders/frmmov_pedidosartcon2.h"
#include "orders/frmmov_pedidosartdata_logica.h"
#include "orders/frmmov_pedidosdata.h"
#include "orders/frmmov_pedidosdata_logica.h"
#include "print/format.h"
#include "shell/llamadas.h"
#include "shell/registro.h"
#include "shell/sesion.h"
#include "ui/consulta.h"
#include "ui/controles.h"
#include "ui/messages.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace frmMov_PedidosArtDataLogica;
using base::Decimal;
using frmMov_PedidosDataLogica::Numero;

namespace {

using frmMov_PedidosDataLogica::kTabProductos;

// The list's own keys go to the order form.
class TeclasLineas : public QObject {
public:
    TeclasLineas(QAbstractItemView* lista, std::function<bool(int)> tecla) : QObject(lista), tecla_(std::move(tecla))
    {
        lista->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress) return tecla_(static_cast<QKeyEvent*>(e)->key());
        return false;
    }

private:
    std::function<bool(int)> tecla_;
};

QString formato(const Decimal& d, const char* patron) { return print::format(d, QString::fromLatin1(patron)); }

// The order's own windows of later work that the registry does not build yet: opening one opens nothing.
void abrirPendiente(frmMov_PedidosData* pedido, const QString& ventana, const QString& tag, bool deshabilitar)
{
    if (QWidget* w = shell::CrearVentana(ventana, shell::ArgumentosVentana{pedido, false, tag})) ui::abrirHija(pedido, w, deshabilitar);
}

}  // namespace

QList<ui::ColumnaFila<LineaPedido>> frmMov_PedidosData::columnasLineas()
{
    const Qt::Alignment derecha = Qt::AlignRight;
    QList<ui::ColumnaFila<LineaPedido>> c{
        {QStringLiteral("IDTABLA"), [](const LineaPedido& l) { return QString::number(l.idTabla); }},
        {QStringLiteral("CODIGO"), [](const LineaPedido& l) { return l.idArticulo; }},
        {QStringLiteral("ARTICULO"), [](const LineaPedido& l) { return l.articulo; }},
        {QStringLiteral("PRESENTACION"), [](const LineaPedido& l) { return l.presentacion; }},
        {.titulo = QStringLiteral("CANTIDAD"),
         .texto = [](const LineaPedido& l) { return formato(l.cantidad, "##,##0.00"); },
         .alineacion = derecha,
         .alineacionTitulo = derecha},
        {.titulo = QStringLiteral("PRECIO"),
         .texto = [](const LineaPedido& l) { return formato(l.precio, "##,##0.0000"); },
         .alineacion = derecha,
         .alineacionTitulo = derecha},
        {.titulo = QStringLiteral("TOTAL"),
         .texto = [](const LineaPedido& l) { return formato(l.total, "##,##0.00"); },
         .alineacion = derecha,
         .alineacionTitulo = derecha},
        {QStringLiteral("LOTE"), [](const LineaPedido& l) { return l.lote; }},
        {QStringLiteral("BODEGA"), [](const LineaPedido& l) { return l.bodega; }}};
    if (Sesion::gFMode == QLatin1String("F")) c.append({QStringLiteral("Dua"), [](const LineaPedido& l) { return l.dua; }});
    return c;
}

QWidget* frmMov_PedidosData::construirProductos()
{
    auto* productos = ui::control<QWidget>(this, "tabProductos");
    MaxLineas_ = ui::control<QLabel>(productos, "MaxLineas");
    MaxLineas_->hide();

    ui::VistaLista* lista = lvData_.vista();
    lista->setParent(productos);
    if (lvData_.modelo()->columnCount() > 9) lista->setColumnWidth(9, ui::twips(lista, 2000));
    new TeclasLineas(lista, [this, lista](int k) { return teclaLineas(lista, k); });
    connect(lista, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) {
        if (i.isValid() && Sesion::gIdInstalacion == 23) ModificarLinea();
    });

    auto total = [&](const char* nombre) {
        auto* c = ui::control<QLineEdit>(productos, nombre);
        c->setReadOnly(true);
        c->setAlignment(Qt::AlignRight);
        c->setMaximumWidth(150);
        c->setFocusPolicy(Qt::NoFocus);
        return c;
    };
    Lineas_ = total("Lineas");
    SubTotal_ = total("SubTotal");
    Impuestos_ = total("Impuestos");
    Total_ = total("Total");
    auto* totales = new QHBoxLayout;
    totales->addStretch();
    for (auto [texto, caja] : {std::pair{"LINEAS:", Lineas_}, {"SUB TOTAL:", SubTotal_}, {"IMPUESTOS:", Impuestos_}, {"TOTAL:", Total_}}) {
        totales->addWidget(new QLabel(QString::fromLatin1(texto), productos));
        totales->addWidget(caja);
    }

    auto* leyenda = new QGridLayout;
    leyenda->addWidget(ui::control<QLabel>(productos, "Label16", QStringLiteral("INSTRUCCIONES: \"[ ]\" SIGNIFICA UNA TECLA DE SU TECLADO")), 0,
                       0, 1, 3);
    const bool cteDes = Funciones::LeerParametro(QStringLiteral("CteDes")) == QLatin1String("S");
    const QStringList teclas{QStringLiteral(" [Ins] o [Insert]  Agregar un artículo"),
                             QStringLiteral(" [Del] o [Supr]  Eliminar artículo seleccionado"),
                             QStringLiteral(" [Doble Click]  Modificar artículo seleccionado"),
                             QStringLiteral(" [F9] Importar datos desde otra empresa"),
                             cteDes ? QStringLiteral(" [F8] Modificar descripcion de Linea") : QStringLiteral(" [F8] Agrupar Articulos"),
                             QStringLiteral(" [F5] Importar Cotizacion"),
                             QStringLiteral(" [F2] Asociar Linea a Requerimiento")};
    for (int i = 0; i < teclas.size(); ++i) {
        auto* l = ui::control<QLabel>(productos, QStringLiteral("KeyMenu(%1)").arg(i).toLatin1().constData(), teclas[i]);
        KeyMenu_ << l;
        leyenda->addWidget(l, 1 + i / 3, i % 3);
    }
    KeyMenu_[2]->setVisible(Sesion::gIdInstalacion == 23);
    KeyMenu_[5]->setVisible(Sesion::gIdInstalacion == 23);

    cxCargarPlantilla_ = ui::control<QPushButton>(productos, "cxCargarPlantilla", QStringLiteral("Cargar Plantilla"));
    cxImportar_ = ui::control<QPushButton>(productos, "cxImportar", QStringLiteral("Importar de Otro Pedido"));
    for (QPushButton* b : {cxCargarPlantilla_, cxImportar_}) b->setAutoDefault(false);
    cxImportar_->hide();
    connect(cxImportar_, &QPushButton::clicked, this, [this] { abrirPendiente(this, QStringLiteral("frmMov_PedidosImp"), QString(), true); });
    auto* botones = new QHBoxLayout;
    botones->addLayout(leyenda, 1);
    botones->addWidget(cxCargarPlantilla_, 0, Qt::AlignBottom);
    botones->addWidget(cxImportar_, 0, Qt::AlignBottom);

    auto* lay = new QVBoxLayout(productos);
    lay->addWidget(lista, 1);
    lay->addLayout(totales);
    lay->addLayout(botones);

    // Keys of the form while the lines tab shows, whatever control has the focus.
    auto atajo = [this](Qt::Key k, int tecla) {
        auto* s = new QShortcut(QKeySequence(k), this);
        s->setContext(Qt::WindowShortcut);
        connect(s, &QShortcut::activated, this, [this, tecla] { teclaLineas(this, tecla); });
    };
    atajo(Qt::Key_Insert, Qt::Key_Insert);
    atajo(Qt::Key_F5, Qt::Key_F5);
    atajo(Qt::Key_F8, Qt::Key_F8);
    return productos;
}

bool frmMov_PedidosData::teclaLineas(QObject* objeto, int tecla)
{
    const bool enTab = TabPed_->currentIndex() == kTabProductos;
    const bool conFilas = !lvData_.vacia();
    const LineaPedido* actual = lvData_.elegida();
    const QString idTabla = actual ? QString::number(actual->idTabla) : QString();
    switch (tecla) {
    case Qt::Key_Insert:
        if (enTab) agregarLinea();
        return true;
    case Qt::Key_F5:
        if (enTab && Sesion::gIdInstalacion == 23) abrirPendiente(this, QStringLiteral("frmMov_PedidosCotImportCab"), idCliente(), false);
        return true;
    case Qt::Key_F8:
        if (!conFilas) return true;
        if (Funciones::LeerParametro(QStringLiteral("CteDes")) == QLatin1String("S"))
            abrirPendiente(this, QStringLiteral("frmMov_PedidosDesc"), idTabla, true);
        else
            abrirPendiente(this, QStringLiteral("frmMov_PedidosGRP"), QStringLiteral("P"), false);
        return true;
    default: break;
    }
    if (objeto != lvData_.vista()) return false;
    switch (tecla) {
    case Qt::Key_Delete:
        if (conFilas) borrarLinea();
        return true;
    case Qt::Key_F9:
        abrirPendiente(this, QStringLiteral("frmMov_OrdenesImpFiltro"), QString(), true);
        return true;
    case Qt::Key_F2:
        if (conFilas) abrirPendiente(this, QStringLiteral("frmMov_PedidosRequisiciones"), idTabla, false);
        return true;
    default: return false;
    }
}

void frmMov_PedidosData::agregarLinea()
{
    if (Numero(Lineas_->text()) >= Numero(MaxLineas_->text())) {
        Funciones::Mensaje(kMaximoLineas, kTituloError, ui::Icon::Information);
        return;
    }
    if (Funciones::LeerParametro(QStringLiteral("ConVer")) == QLatin1String("2")) {
        abrirPendiente(this, QStringLiteral("frmMov_ArticulosCon"), QStringLiteral("1"), true);
        return;
    }
    frmMov_PedidosArtCon2::Abrir(this, {.tipo = param1(), .pedido = pedido()});
}

void frmMov_PedidosData::borrarLinea()
{
    const LineaPedido* actual = lvData_.elegida();
    if (!actual) return;
    if (QuitarLinea(shell::Llamadas::Reales(), actual->idTabla)) CargarLineas();
}

void frmMov_PedidosData::ModificarLinea()
{
    if (!lvData_.elegida()) return;
    abrirPendiente(this, QStringLiteral("frmMov_ArticulosData"), QStringLiteral("5"), true);
}

void frmMov_PedidosData::CargarLineas()
{
    for (QLineEdit* c : {Lineas_, SubTotal_, Impuestos_, Total_}) c->clear();
    cxCargarPlantilla_->setVisible(param1().trimmed() != QLatin1String("B"));
    const LineaPedido* antes = lvData_.elegida();
    const std::optional<qint64> elegida = antes ? std::optional<qint64>(antes->idTabla) : std::nullopt;
    lvData_.mostrar({});
    if (serie().isEmpty() || numero() <= 0) return;
    const std::optional<LineasPedido> l = LeerLineas(shell::Llamadas::Reales(), serie(), numero());
    if (!l) return;
    lvData_.mostrar(l->filas);
    // The line chosen before stays chosen.
    if (elegida) lvData_.elegir([&](const LineaPedido& f) { return f.idTabla == *elegida; });
    for (int c = 1; c < lvData_.modelo()->columnCount() && c < 9; ++c) lvData_.vista()->resizeColumnToContents(c);
    if (l->totalProvisional) Total_->setText(formato(*l->totalProvisional, "##,##0.00"));
    Lineas_->setText(formato(Decimal(l->lineas), "##,##0.00"));
    if (l->totales) {
        SubTotal_->setText(formato(l->totales->subtotal, "##,##0.00"));
        Total_->setText(formato(l->totales->total, "##,##0.00"));
        Impuestos_->setText(formato(l->totales->impuestos, "##,##0.00"));
    }
}
