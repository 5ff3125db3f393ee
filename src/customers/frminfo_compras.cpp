/*
 * Builds two date-range panes of a customer's purchases, fills them and opens details on a
 * double-click. Both constructors start with the current month, lay out the controls and end by
 * running Consultar, so a pane appears with its first result already requested. Each Consultar
 * empties the display, takes its statement from the customers::info builders, walks the record set
 * and, except in grid mode, adds up a total. The customer and the counter number come from
 * PanelInfo and stay the same for every query of a pane. The double-click handlers read the cell
 * texts back by position, so column order is shared between the constructors, Consultar and those
 * handlers.
 */
#include "customers/frminfo_compras.h"

#include "base/decimal.h"
#include "base/globales.h"
#include "customers/frminfo_logica.h"
#include "print/format.h"
#include "shell/conexion.h"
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
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace customers::info;

namespace {

// The pane is the parent and owns the box. The display pattern only affects what the user sees:
// queries take the QDate itself through date(), never the text.
QDateEdit* fecha(QWidget* padre, const char* nombre, const QDate& valor)
{
    auto* f = ui::control<QDateEdit>(padre, nombre);
    f->setCalendarPopup(true);
    f->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
    f->setDate(valor);
    return f;
}

// Works on a copy of the label's own font, so the heading follows the application font and is two
// points larger: a 9 point font gives an 11 point heading.
QLabel* titulo(QWidget* padre, const QString& texto)
{
    auto* l = new QLabel(texto, padre);
    QFont f = l->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 2);
    l->setFont(f);
    return l;
}

// Screen text only. Sums are made from the Decimal values, because text such as 1,250.00 carries a
// thousands separator. The grid passes patterns of its own instead of the default.
QString monto(const db::Field& f, const char* formato = "##,##0.00") { return print::format(f.toDecimal(), QLatin1String(formato)); }

// The date boxes, the query button and the total the two panes share.
QHBoxLayout* filaFechas(QWidget* padre, QDateEdit* del, QDateEdit* al, QPushButton* consultar)
{
    // The row has no parent yet; it gets one when the caller hands it to addLayout. The date boxes
    // and the button already belong to the pane, and the row only places them.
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
    : PanelInfo("frmInfo_ComprasRecientes", QStringLiteral("Compras Recientes"), idCliente, tCliente, true)
{
    // Decided once per pane. Consultar uses the same flag to pick both the query and the widget to
    // fill, so the two cannot disagree; a change of the parameter is seen only by a pane opened
    // later.
    grilla_ = Funciones::LeerParametro(QStringLiteral("SAP")) == QLatin1String("S") && Sesion::gIdInstalacion != 23;
    const QDate hoy = QDate::currentDate();
    // The range starts at the first of the month and ends today by this computer's clock, not the
    // server's: opened on 17 March, it runs from 1 to 17 March.
    fDel_ = fecha(this, "fDel", PrimeroDelMes(hoy));
    fAl_ = fecha(this, "fAl", hoy);
    auto* consultar = ui::control<QPushButton>(this, "cConsultar", QStringLiteral("Consultar"));
    // In a Qt dialog an auto-default button can be pressed by Enter from another control. With
    // this off, Enter in the filter box does not start a query through the button.
    consultar->setAutoDefault(false);
    connect(consultar, &QPushButton::clicked, this, &frmInfo_ComprasRecientes::Consultar);
    Filtro_ = ui::control<QLineEdit>(this, "Filtro");
    Filtro_->setMaxLength(50);
    // These positions are a contract: Consultar fills the cells in this order and right-aligns 6,
    // 7 and 8 (Cantidad, Precio, Total), and Instrucciones reads cell 9. A column inserted before
    // the last one shifts those numbers.
    lvData_ = crearLista(this, {QStringLiteral("Factura"), QStringLiteral("Fecha"), QStringLiteral("Codigo"), QStringLiteral("Descripcion"),
                                QStringLiteral("Presentacion"), QStringLiteral("Proveedor"), QStringLiteral("Cantidad"), QStringLiteral("Precio"),
                                QStringLiteral("Total"), QStringLiteral("Instrucciones")});
    // The signal brings the item, while Instrucciones takes a row number, so the item is looked up
    // here. An item that is not at the top level gives -1, which Instrucciones ignores.
    connect(lvData_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* i) { Instrucciones(lvData_->indexOfTopLevelItem(i)); });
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
    layout->addWidget(lvData_, 1);
    layout->addWidget(vsData_, 1);
    layout->addLayout(pie);
    // The list and the grid are both created and laid out, and the flag shows just one of them.
    // Since neither pointer is null in either mode, Consultar can empty both without asking which
    // is in use.
    lvData_->setVisible(!grilla_);
    lTitulo->setVisible(!grilla_);
    lTotal_->setVisible(!grilla_);
    vsData_->setVisible(grilla_);
    resize(980, 520);
    // Has to stay last: it reads the dates, the filter and the flag, and writes to the list, the
    // grid and the total, all of which are set above.
    Consultar();
}

// Runs for the first load and for each press of the button, with the dates and filter as they
// stand at that moment.
void frmInfo_ComprasRecientes::Consultar()
{
    // Emptied before the query, so when it fails the pane shows no rows and a total of 0 instead
    // of the rows of an earlier range under the new dates.
    lvData_->clear();
    vsData_->vaciar();
    lTotal_->setText(QStringLiteral("0"));
    db::RecordSet rs;
    if (!Funciones::Consultar(SentenciaCompras(grilla_, cliente(), fDel_->date(), fAl_->date(), Filtro_->text(), mostrador()), rs)) return;
    // The grid query has its own column names, so its rows are read in a separate loop. No total
    // is kept here, as its label is hidden in this mode. Description and presentation share one
    // cell, joined by a space.
    if (grilla_) {
        for (; !rs.eof(); rs.next()) {
            const auto f = [&rs](const char* c) { return rs.text(QLatin1String(c)); };
            vsData_->agregarFila({Fecha(rs.field(QStringLiteral("Fecha")).toDate()), f("IdArticulo"), f("IdPresentacion"), f("ItemCode"),
                                  f("Descripcion") + QLatin1Char(' ') + f("Presentacion"), f("Proveedor"), f("Moneda"),
                                  monto(rs.field(QStringLiteral("Cantidad")), "#,###.##"), monto(rs.field(QStringLiteral("Precio")), "#,###.####"),
                                  monto(rs.field(QStringLiteral("Total")), "#,###.##"), f("Serie"), f("Numero"), f("Sistema"), f("Tipo")});
        }
        vsData_->ajustarColumnas();
        return;
    }
    // Added from the field values, not from the formatted cells: rows of 1,250.00 and 99.50 give
    // 1,349.50. With no rows it stays at zero.
    base::Decimal total;
    QList<QTreeWidgetItem*> filas;
    for (; !rs.eof(); rs.next()) {
        auto* i = new QTreeWidgetItem(QStringList{rs.text(QStringLiteral("PED_ID")), Fecha(rs.field(QStringLiteral("FECHA")).toDate()),
                                                  rs.text(QStringLiteral("IDARTICULO")), rs.text(QStringLiteral("ARTICULO")),
                                                  rs.text(QStringLiteral("PRESENTACION")), rs.text(QStringLiteral("Proveedor")),
                                                  monto(rs.field(QStringLiteral("CANTIDAD"))), monto(rs.field(QStringLiteral("PRECIO"))),
                                                  monto(rs.field(QStringLiteral("TOTAL"))), rs.text(QStringLiteral("Instrucciones"))});
        for (int c : {6, 7, 8}) i->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        total = total + rs.field(QStringLiteral("TOTAL")).toDecimal();
        filas << i;
    }
    // The items are built without an owner, and the tree takes them over here. Adding them in one
    // call also spares the view an insertion per row. Column widths are adjusted afterwards, when
    // there is content to measure.
    lvData_->addTopLevelItems(filas);
    Funciones::AjustarColumnas(lvData_);
    lTotal_->setText(print::format(total, QStringLiteral("##,##0.00")));
}

void frmInfo_ComprasRecientes::Instrucciones(int fila)
{
    // Covers the -1 that the lookup in the double-click handler can return; topLevelItem would
    // give a null pointer for it.
    if (fila < 0) return;
    Funciones::Mensaje(lvData_->topLevelItem(fila)->text(9), QStringLiteral("Instrucciones"));
}

// Like the purchases pane but with a single list and no filter, so the total is always visible.
frmInfo_Facturas::frmInfo_Facturas(const QString& idCliente, int tCliente)
    : PanelInfo("frmInfo_Facturas", QStringLiteral("Facturas"), idCliente, tCliente, true)
{
    const QDate hoy = QDate::currentDate();
    fDel_ = fecha(this, "fDel", PrimeroDelMes(hoy));
    fAl_ = fecha(this, "fAl", hoy);
    auto* consultar = ui::control<QPushButton>(this, "cConsultar", QStringLiteral("Consultar"));
    consultar->setAutoDefault(false);
    connect(consultar, &QPushButton::clicked, this, &frmInfo_Facturas::Consultar);
    lvData_ = crearLista(this, {QStringLiteral("SERIE"), QStringLiteral("NUMERO"), QStringLiteral("FECHA"), QStringLiteral("VALOR"),
                                QStringLiteral("RUTA"), QStringLiteral("FECHA RUTA"), QStringLiteral("PILOTO"), QStringLiteral("VEHICULO"),
                                QStringLiteral("RECIBIO"), QStringLiteral("NOTAS")});
    // VerFactura takes no arguments, so Qt drops the item and column of the signal. The slot works
    // from the current row, which the double-click has just selected.
    connect(lvData_, &QTreeWidget::itemDoubleClicked, this, &frmInfo_Facturas::VerFactura);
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
    layout->addWidget(lvData_, 1);
    layout->addLayout(pie);
    resize(900, 480);
    Consultar();
}

// The list and total are cleared first, for the same reason as in the other pane: a failed query
// must not leave old invoices under new dates.
void frmInfo_Facturas::Consultar()
{
    lvData_->clear();
    lTotal_->setText(QStringLiteral("0"));
    db::RecordSet rs;
    if (!Funciones::Consultar(SentenciaFacturas(cliente(), fDel_->date(), fAl_->date(), mostrador()), rs)) return;
    base::Decimal total;
    QList<QTreeWidgetItem*> filas;
    for (; !rs.eof(); rs.next()) {
        auto* i = new QTreeWidgetItem(QStringList{rs.text(QStringLiteral("SERIE")), rs.text(QStringLiteral("NUMERO")),
                                                  Fecha(rs.field(QStringLiteral("FECHA")).toDate()), monto(rs.field(QStringLiteral("TOTAL"))),
                                                  rs.text(QStringLiteral("RUTA")), FechaRuta(rs.field(QStringLiteral("FECHA_RUTA")).toDate()),
                                                  rs.text(QStringLiteral("PILOTO")), rs.text(QStringLiteral("VEHICULO")),
                                                  rs.text(QStringLiteral("RECIBE")), rs.text(QStringLiteral("NOTAS"))});
        // Cell 3 is VALOR, which is filled from the TOTAL column of the query.
        i->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
        total = total + rs.field(QStringLiteral("TOTAL")).toDecimal();
        filas << i;
    }
    lvData_->addTopLevelItems(filas);
    Funciones::AjustarColumnas(lvData_);
    lTotal_->setText(print::format(total, QStringLiteral("##,##0.00")));
}

void frmInfo_Facturas::VerFactura()
{
    QTreeWidgetItem* i = lvData_->currentItem();
    // As a public slot this can also be called with no row selected, for example on an empty list,
    // and then it does nothing.
    if (!i) return;
    // The invoice is identified by the texts of cells 0 and 1, SERIE and NUMERO, so those two
    // columns must keep their places.
    shell::ArgumentosVentana a{this, false, QString(),
                               {{QStringLiteral("Serie"), i->text(0)}, {QStringLiteral("Numero"), i->text(1)}}};
    // The window is created by name, and a null result is tolerated: the double-click then opens
    // nothing.
    if (QWidget* w = shell::CrearVentana(QStringLiteral("frmCon_FacturasData"), a)) abrirHija(w);
}
