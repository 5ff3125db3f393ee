#include "customers/frminfo_compras.h"

#include "base/decimal.h"
#include "base/globales.h"
#include "customers/frminfo_logica.h"
#include "print/format.h"
#include "shell/llamadas.h"
#include "shell/registro.h"
#include "shell/sesion.h"
#include "ui/columnas.h"
#include "ui/controles.h"
#include "ui/grilla.h"
#include "ui/messages.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace customers::info;

namespace {

QDateEdit* fecha(QWidget* padre, const char* nombre, const QDate& valor)
{
    auto* f = ui::control<QDateEdit>(padre, nombre);
    f->setCalendarPopup(true);
    f->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
    f->setDate(valor);
    return f;
}

QLabel* titulo(QWidget* padre, const QString& texto)
{
    auto* l = new QLabel(texto, padre);
    QFont f = l->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 2);
    l->setFont(f);
    return l;
}

QString monto(const base::Decimal& n, const char* formato = "##,##0.00") { return print::format(n, QLatin1String(formato)); }

constexpr Qt::Alignment kDerecha = Qt::AlignRight;

// The date boxes, the query button and the total the two panes share.
QHBoxLayout* filaFechas(QWidget* padre, QDateEdit* del, QDateEdit* al, QPushButton* consultar)
{
    auto* fila = new QHBoxLayout;
    fila->addWidget(new QLabel(QStringLiteral("DEL:"), padre));
    fila->addWidget(del);
    fila->addSpacing(8);
    fila->addWidget(new QLabel(QStringLiteral("AL:"), padre));
    fila->addWidget(al);
    fila->addSpacing(8);
    fila->addWidget(consultar);
    return fila;
}

}  // namespace

frmInfo_ComprasRecientes::frmInfo_ComprasRecientes(const QString& idCliente, int tCliente)
    : PanelInfo("frmInfo_ComprasRecientes", QStringLiteral("Compras Recientes"), idCliente, tCliente, true),
      lvData_(this, "lvData",
              {{QStringLiteral("Factura"), [](const Compra& c) { return c.pedido; }},
               {QStringLiteral("Fecha"), [](const Compra& c) { return c.fecha; }},
               {QStringLiteral("Codigo"), [](const Compra& c) { return c.idArticulo; }},
               {QStringLiteral("Descripcion"), [](const Compra& c) { return c.articulo; }},
               {QStringLiteral("Presentacion"), [](const Compra& c) { return c.presentacion; }},
               {QStringLiteral("Proveedor"), [](const Compra& c) { return c.proveedor; }},
               {QStringLiteral("Cantidad"), [](const Compra& c) { return monto(c.cantidad); }, {}, {}, kDerecha},
               {QStringLiteral("Precio"), [](const Compra& c) { return monto(c.precio); }, {}, {}, kDerecha},
               {QStringLiteral("Total"), [](const Compra& c) { return monto(c.total); }, {}, {}, kDerecha},
               {QStringLiteral("Instrucciones"), [](const Compra& c) { return c.instrucciones; }}})
{
    grilla_ = ComprasEnGrilla(shell::Llamadas::Reales(), Sesion::gIdInstalacion);
    const QDate hoy = QDate::currentDate();
    fDel_ = fecha(this, "fDel", PrimeroDelMes(hoy));
    fAl_ = fecha(this, "fAl", hoy);
    auto* consultar = ui::control<QPushButton>(this, "cConsultar", QStringLiteral("Consultar"));
    consultar->setAutoDefault(false);
    connect(consultar, &QPushButton::clicked, this, &frmInfo_ComprasRecientes::Consultar);
    Filtro_ = ui::control<QLineEdit>(this, "Filtro");
    Filtro_->setMaxLength(50);
    lvData_.vista()->setAlternatingRowColors(true);
    connect(lvData_.vista(), &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) { Instrucciones(i.row()); });
    vsData_ = ui::control<ui::Grilla>(this, "vsData");
    vsData_->setEncabezados({QStringLiteral("Fecha"), QStringLiteral("Codigo"), QStringLiteral("SKU"), QStringLiteral("Codigo SAP"),
                             QStringLiteral("Descripcion"), QStringLiteral("Proveedor"), QStringLiteral("Moneda"), QStringLiteral("Cantidad"),
                             QStringLiteral("Precio"), QStringLiteral("Total"), QStringLiteral("Serie"), QStringLiteral("Numero"),
                             QStringLiteral("Sistema"), QStringLiteral("Tipo")});
    for (int c : {8, 9, 10}) vsData_->setAlineacion(c, Qt::AlignRight | Qt::AlignVCenter);
    lTotal_ = ui::control<QLabel>(this, "lTotal", QStringLiteral("0"));
    lTotal_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lTotal_->setMinimumWidth(120);
    auto* lTitulo = new QLabel(QStringLiteral("TOTAL:"), this);

    auto* filtro = new QHBoxLayout;
    filtro->addWidget(new QLabel(QStringLiteral("Filtrar Articulo:"), this));
    filtro->addWidget(Filtro_, 1);
    auto* pie = new QHBoxLayout;
    pie->addStretch(1);
    pie->addWidget(lTitulo);
    pie->addWidget(lTotal_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(titulo(this, QString::fromUtf8("•  Compras Recientes")));
    auto* fechas = filaFechas(this, fDel_, fAl_, consultar);
    fechas->addStretch(1);
    layout->addLayout(fechas);
    layout->addLayout(filtro);
    layout->addWidget(lvData_.vista(), 1);
    layout->addWidget(vsData_, 1);
    layout->addLayout(pie);
    // The list follows the filter in the focus order.
    setTabOrder(Filtro_, lvData_.vista());
    lvData_.vista()->setVisible(!grilla_);
    lTitulo->setVisible(!grilla_);
    lTotal_->setVisible(!grilla_);
    vsData_->setVisible(grilla_);
    resize(980, 520);
    Consultar();
}

void frmInfo_ComprasRecientes::Consultar()
{
    lvData_.modelo()->reemplazar({});
    vsData_->vaciar();
    lTotal_->setText(QStringLiteral("0"));
    const auto compras = LeerCompras(shell::Llamadas::Reales(), grilla_, cliente(), fDel_->date(), fAl_->date(), Filtro_->text(), mostrador());
    if (!compras) return;
    if (grilla_) {
        for (const CompraSap& c : compras->grilla)
            vsData_->agregarFila({c.fecha, c.idArticulo, c.idPresentacion, c.itemCode, c.descripcion, c.proveedor, c.moneda,
                                  monto(c.cantidad, "#,###.##"), monto(c.precio, "#,###.####"), monto(c.total, "#,###.##"), c.serie, c.numero,
                                  c.sistema, c.tipo});
        vsData_->ajustarColumnas();
        return;
    }
    lvData_.modelo()->reemplazar(compras->lista);
    Funciones::AjustarColumnas(lvData_.vista());
    lTotal_->setText(print::format(compras->total, QStringLiteral("##,##0.00")));
}

void frmInfo_ComprasRecientes::Instrucciones(int fila)
{
    if (const Compra* c = lvData_.modelo()->fila(fila)) Funciones::Mensaje(c->instrucciones, QStringLiteral("Instrucciones"));
}

frmInfo_Facturas::frmInfo_Facturas(const QString& idCliente, int tCliente)
    : PanelInfo("frmInfo_Facturas", QStringLiteral("Facturas"), idCliente, tCliente, true),
      lvData_(this, "lvData",
              {{QStringLiteral("SERIE"), [](const Factura& f) { return f.serie; }},
               {QStringLiteral("NUMERO"), [](const Factura& f) { return f.numero; }},
               {QStringLiteral("FECHA"), [](const Factura& f) { return f.fecha; }},
               {QStringLiteral("VALOR"), [](const Factura& f) { return monto(f.total); }, {}, {}, kDerecha},
               {QStringLiteral("RUTA"), [](const Factura& f) { return f.ruta; }},
               {QStringLiteral("FECHA RUTA"), [](const Factura& f) { return f.fechaRuta; }},
               {QStringLiteral("PILOTO"), [](const Factura& f) { return f.piloto; }},
               {QStringLiteral("VEHICULO"), [](const Factura& f) { return f.vehiculo; }},
               {QStringLiteral("RECIBIO"), [](const Factura& f) { return f.recibe; }},
               {QStringLiteral("NOTAS"), [](const Factura& f) { return f.notas; }}})
{
    const QDate hoy = QDate::currentDate();
    fDel_ = fecha(this, "fDel", PrimeroDelMes(hoy));
    fAl_ = fecha(this, "fAl", hoy);
    auto* consultar = ui::control<QPushButton>(this, "cConsultar", QStringLiteral("Consultar"));
    consultar->setAutoDefault(false);
    connect(consultar, &QPushButton::clicked, this, &frmInfo_Facturas::Consultar);
    lvData_.vista()->setAlternatingRowColors(true);
    connect(lvData_.vista(), &QAbstractItemView::doubleClicked, this, &frmInfo_Facturas::VerFactura);
    lTotal_ = ui::control<QLabel>(this, "lTotal", QStringLiteral("0"));
    lTotal_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lTotal_->setMinimumWidth(120);
    auto* pie = new QHBoxLayout;
    pie->addWidget(new QLabel(QStringLiteral("Doble Click en la factura para ver detalle de la misma"), this));
    pie->addStretch(1);
    pie->addWidget(new QLabel(QStringLiteral("TOTAL:"), this));
    pie->addWidget(lTotal_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(titulo(this, QString::fromUtf8("•  Facturas Cliente")));
    auto* fechas = filaFechas(this, fDel_, fAl_, consultar);
    fechas->addStretch(1);
    layout->addLayout(fechas);
    layout->addWidget(lvData_.vista(), 1);
    layout->addLayout(pie);
    // The list follows the query button in the focus order.
    setTabOrder(consultar, lvData_.vista());
    resize(900, 480);
    Consultar();
}

void frmInfo_Facturas::Consultar()
{
    lvData_.modelo()->reemplazar({});
    lTotal_->setText(QStringLiteral("0"));
    const auto facturas = LeerFacturas(shell::Llamadas::Reales(), cliente(), fDel_->date(), fAl_->date(), mostrador());
    if (!facturas) return;
    lvData_.modelo()->reemplazar(facturas->filas);
    Funciones::AjustarColumnas(lvData_.vista());
    lTotal_->setText(print::format(facturas->total, QStringLiteral("##,##0.00")));
}

void frmInfo_Facturas::VerFactura()
{
    const Factura* f = lvData_.elegida();
    if (!f) return;
    // The invoice query's detail belongs to the reprint subsystem, which opens it by name for now.
    shell::ArgumentosVentana a{this, false, QString(), {{QStringLiteral("Serie"), f->serie}, {QStringLiteral("Numero"), f->numero}}};
    if (QWidget* w = shell::CrearVentana(QStringLiteral("frmCon_FacturasData"), a)) abrirHija(w);
}
