/*
 * Searches articles for an order and opens the line dialog for the one chosen. With an empty
 * param1_, moving through the articles loads their stock by warehouse and lot, and the line is
 * opened from a stock row; with a value in it the stock half is hidden and the line opens straight
 * from the article. The keyboard drives it all through eventFilter(): search box, article list,
 * stock list, and back with Escape. The hidden grid columns matter, since they carry values that
 * the dialog receives.
 */
#include "orders/frmmov_pedidosartcon2.h"

#include "base/globales.h"
#include "db/respuesta.h"
#include "orders/frmmov_pedidosartcon2_logica.h"
#include "orders/frmmov_pedidosdata.h"
#include "print/format.h"
#include "shell/combosdb.h"
#include "shell/conexion.h"
#include "shell/zusosarticulos.h"
#include "ui/consulta.h"
#include "ui/controles.h"
#include "ui/messages.h"
#include "ui/teclas.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace frmMov_PedidosArtCon2Logica;

namespace {

// Background for articles the search reports as discontinued.
const QColor kDescontinuado(255, 192, 192);

// Formats a date, with N/A for null. The empty QTime becomes midnight in a QDateTime with a valid
// date, and the pattern prints the day only: 5 March 2024 gives 05, the short month name and 2024.
QString fecha(const db::Field& f)
{
    return f.isNull() ? QStringLiteral("N/A") : print::format(QDateTime(f.toDate(), QTime()), QStringLiteral("dd-MMM-yyyy"));
}

// Removes the rows but keeps the headings, then fits the columns to what is left, so widths of an
// earlier result do not linger.
void vaciar(QTableWidget* g)
{
    g->setRowCount(0);
    g->resizeColumnsToContents();
}

}  // namespace

// Param1 is trimmed because its being empty or not selects the mode of the whole window; blanks
// alone count as empty. No query runs here.
frmMov_PedidosArtCon2::frmMov_PedidosArtCon2(const shell::ArgumentosVentana& a)
    : param1_(a.valores.value(QStringLiteral("Param1")).toString().trimmed()),
      serie_(a.valores.value(QStringLiteral("Serie")).toString())
{
    setObjectName(QStringLiteral("frmMov_PedidosArtCon2"));
    setWindowTitle(kTitulo);
    setAttribute(Qt::WA_DeleteOnClose);
    // The cast gives null when the opener is not an order window, so users of pedido_ must allow
    // for that.
    pedido_ = qobject_cast<frmMov_PedidosData*>(a.origen.data());

    // These two labels are never shown; the code itself works with param1_ and serie_.
    auto* param1 = ui::control<QLabel>(this, "Param1", param1_);
    param1->hide();
    auto* serie = ui::control<QLabel>(this, "Serie", serie_);
    serie->hide();
    auto* lblBuscar = ui::control<QLabel>(
        this, "lblBuscar", QStringLiteral(" Ingrese un criterio de Busqueda y presione Enter o F5 Para listar solo productos con existencia"));
    Consulta_ = ui::control<QLineEdit>(this, "Consulta");
    ui::SeleccionarAlEntrar(Consulta_);
    Consulta_->installEventFilter(this);

    vsArticulos_ = ui::nuevaGrid(this, QStringLiteral("vsArticulos"), 9, true);
    vsArticulos_->setHorizontalHeaderLabels({QStringLiteral("SKU"), QStringLiteral("Codigo"), QStringLiteral("Articulo"),
                                             QStringLiteral("Presentacion"), QStringLiteral("Marca"), QStringLiteral("Proveedor"),
                                             QStringLiteral("Descripcion Proveedor"), QStringLiteral("Codigo SAP"),
                                             QStringLiteral("Precio")});
    // Hides Marca, Descripcion Proveedor and Precio. BuscarArticulos() decides again about column
    // 6 on each search.
    vsArticulos_->setColumnHidden(4, true);
    vsArticulos_->setColumnHidden(6, true);
    vsArticulos_->setColumnHidden(8, true);
    vsArticulos_->installEventFilter(this);
    // Loads the stock of the article that becomes current. The row is -1 when the list is emptied,
    // and no stock is wanted when param1_ has a value, so both cases are left out.
    connect(vsArticulos_, &QTableWidget::currentCellChanged, this, [this](int fila) {
        if (param1_.isEmpty() && fila >= 0 && vsArticulos_->rowCount() > 0) CargarExistencias();
    });

    auto* legendas = new QHBoxLayout;
    legendas->addWidget(ui::control<QLabel>(this, "Label5", QStringLiteral("[F8] Usos de Artículo")));
    legendas->addStretch();
    legendas->addWidget(ui::control<QLabel>(this, "Label6", QStringLiteral("[F9] Registra Venta Perdida    [F10] Integración de Reservas")));

    Label1_ = ui::control<QLabel>(this, "Label1", QStringLiteral(" Detalle de Existencias"));
    Label1_->setStyleSheet(QStringLiteral("font-weight: bold"));
    vsData_ = ui::nuevaGrid(this, QStringLiteral("vsData"), 13, true);
    vsData_->setHorizontalHeaderLabels({QStringLiteral("IdBodega"), QStringLiteral("Bodega"), QStringLiteral("IdLote"),
                                        QStringLiteral("Lote"), QStringLiteral("F. Produccion"), QStringLiteral("F. Vencimiento"),
                                        QStringLiteral("Reservado"), QStringLiteral("Disponible"), QStringLiteral("Dua"),
                                        QStringLiteral("Fecha Emision"), QStringLiteral("Fecha Vence"), QStringLiteral("IdDua"),
                                        QStringLiteral("LineaDua")});
    // Columns 8 to 12 stay out of sight but are filled, because AbrirLinea() reads 8, 11 and 12
    // from them.
    for (int c = 8; c < 13; ++c) vsData_->setColumnHidden(c, true);
    vsData_->installEventFilter(this);
    Label4_ = ui::control<QLabel>(this, "Label4", QStringLiteral("DISPONIBLE: "));
    lDisponible_ = ui::control<QLabel>(this, "lDisponible", QStringLiteral("0.00"));
    auto* disponible = new QHBoxLayout;
    disponible->addStretch();
    disponible->addWidget(Label4_);
    disponible->addWidget(lDisponible_);

    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(lblBuscar);
    raiz->addWidget(Consulta_);
    raiz->addWidget(vsArticulos_, 3);
    raiz->addLayout(legendas);
    raiz->addWidget(Label1_);
    raiz->addWidget(vsData_, 2);
    raiz->addLayout(disponible);
    resize(900, 600);
}

// Sets up the window on its first show only. Later shows, such as after hiding it, keep the search
// results and the chosen article.
void frmMov_PedidosArtCon2::showEvent(QShowEvent* event)
{
    ui::Ventana::showEvent(event);
    if (mostrada_) return;
    mostrada_ = true;
    vaciar(vsArticulos_);
    vaciar(vsData_);
    activar();
    Consulta_->setFocus();
}

// Before the first show there is nothing to restore, so an early activation is ignored.
void frmMov_PedidosArtCon2::alReactivar()
{
    if (mostrada_) activar();
}

// True when Param1 came with a value: lines are then added without choosing a warehouse or lot.
bool frmMov_PedidosArtCon2::sinLote() const { return !param1_.isEmpty(); }

// A back order shows no stock: the article list takes the whole window.
void frmMov_PedidosArtCon2::activar()
{
    if (!sinLote()) return;
    for (QWidget* w : std::initializer_list<QWidget*>{Label1_, vsData_, Label4_, lDisponible_}) w->hide();
    // The width stays and only the height is set, to 8025 twips or about 5.6 inches. This happens
    // again on each reactivation in this mode.
    resize(width(), ui::twips(this, 8025));
}

// Text of one column of the chosen article, or an empty string when no row is chosen or the cell
// has no item. Used as a number, that empty string becomes 0.
QString frmMov_PedidosArtCon2::articulo(int col) const
{
    const int f = ui::filaElegida(vsArticulos_);
    const QTableWidgetItem* i = f >= 0 ? vsArticulos_->item(f, col) : nullptr;
    return i ? i->text() : QString();
}

// Fills the article list for the text in the search box. The mode is 'N' from Enter, 'P' from F2
// or 'E' from F5; the supplier's description is shown for the last two. Both grids are emptied
// first, so a failed search leaves no old stock beside an empty list.
void frmMov_PedidosArtCon2::BuscarArticulos(QChar modo)
{
    vaciar(vsArticulos_);
    vaciar(vsData_);
    vsArticulos_->setColumnHidden(6, modo == QLatin1Char('N'));
    db::RecordSet rs;
    if (!Funciones::Consultar(Buscar(modo, Consulta_->text(), serie_), rs)) return;
    // Seven fields for nine columns: the order must match columns 0 to 6, and columns 7 and 8 get
    // empty items.
    const QStringList campos{QStringLiteral("IdPresentacion"), QStringLiteral("IdArticulo"), QStringLiteral("Descripcion"),
                             QStringLiteral("Presentacion"), QStringLiteral("Marca"), QStringLiteral("Proveedor"),
                             QStringLiteral("DescripcionP")};
    // Keeps currentCellChanged silent while rows are added, so no stock query starts from a
    // half-filled row.
    QSignalBlocker bloqueo(vsArticulos_);
    for (; !rs.eof(); rs.next()) {
        const int r = vsArticulos_->rowCount();
        vsArticulos_->insertRow(r);
        const bool descontinuado = rs.field(QStringLiteral("Descontinuado")).toBool();
        for (int c = 0; c < 9; ++c) {
            auto* item = new QTableWidgetItem(c < campos.size() ? rs.text(campos[c]) : QString());
            if (descontinuado && c < 7) item->setBackground(kDescontinuado);
            vsArticulos_->setItem(r, c, item);
        }
    }
    vsArticulos_->resizeColumnsToContents();
}

// Lists the stock of the chosen article by warehouse and lot. The old rows go first, so a failed
// query shows none instead of those of the previous article.
void frmMov_PedidosArtCon2::CargarExistencias()
{
    vsData_->setRowCount(0);
    db::RecordSet rs;
    if (!Funciones::Consultar(Existencias(articulo(0).toLongLong(), serie_), rs)) return;
    for (; !rs.eof(); rs.next()) {
        const int r = vsData_->rowCount();
        vsData_->insertRow(r);
        const QString produccion = fecha(rs.field(QStringLiteral("FECHA_PRODUCCION")));
        const QString vencimiento = fecha(rs.field(QStringLiteral("FECHA_VENCIMIENTO")));
        // The position in this list is the column number. Both dates appear twice, in the visible
        // columns 4 and 5 and in the hidden 9 and 10.
        const QStringList valores{rs.text(QStringLiteral("IdBodega")), rs.text(QStringLiteral("Nombre")), rs.text(QStringLiteral("IdLote")),
                                  rs.text(QStringLiteral("Numero_Lote")), produccion, vencimiento,
                                  print::format(rs.field(QStringLiteral("Reserva")).toDecimal(), QStringLiteral("#,###.##")),
                                  print::format(rs.field(QStringLiteral("Disponible")).toDecimal(), QStringLiteral("#,###.##")),
                                  rs.text(QStringLiteral("DUA")), produccion, vencimiento, rs.text(QStringLiteral("IdDua")),
                                  rs.text(QStringLiteral("LineaDua"))};
        for (int c = 0; c < valores.size(); ++c) {
            auto* item = new QTableWidgetItem(valores[c]);
            if (c == 6 || c == 7) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            vsData_->setItem(r, c, item);
        }
    }
    vsData_->resizeColumnsToContents();
}

// Opens the line dialog with the caller's stock values plus the chosen article's id, code,
// description and presentation. Callers check that an article is chosen, as the first four columns
// would otherwise give empty strings.
void frmMov_PedidosArtCon2::abrirDialogo(const QVariantMap& valores)
{
    QVariantMap v = valores;
    v.insert(QStringLiteral("IdPresentacion"), articulo(0));
    v.insert(QStringLiteral("IdArticulo"), articulo(1));
    v.insert(QStringLiteral("Descripcion"), articulo(2));
    v.insert(QStringLiteral("Presentacion"), articulo(3));
    // Travels as a plain QObject pointer and is null when no order window opened this one.
    v.insert(QStringLiteral("Pedido"), QVariant::fromValue<QObject*>(pedido_.data()));
    shell::ArgumentosVentana a{this};
    a.valores = v;
    if (QWidget* w = shell::CrearVentana(QStringLiteral("frmMov_PedidosArtData"), a)) abrirHija(w);
}

// Opens a line without stock data: lot 0, no warehouse id, and N/A where the dialog would show a
// name or an amount. Param1 goes along only on this path.
void frmMov_PedidosArtCon2::AbrirLineaSinLote()
{
    if (ui::filaElegida(vsArticulos_) < 0) return;
    abrirDialogo({{QStringLiteral("IdBodega"), QString()}, {QStringLiteral("BODEGA"), QStringLiteral("N/A")},
                  {QStringLiteral("IdLote"), QStringLiteral("0")}, {QStringLiteral("Lote"), QStringLiteral("N/A")},
                  {QStringLiteral("Disponible"), QStringLiteral("N/A")}, {QStringLiteral("Param1"), param1_}});
}

// Opens a line from the chosen stock row, which needs a chosen article as well. The values come
// from the grid's cells, so Disponible is passed as formatted text.
void frmMov_PedidosArtCon2::AbrirLinea()
{
    const int f = ui::filaElegida(vsData_);
    if (f < 0 || ui::filaElegida(vsArticulos_) < 0) return;
    const bool aduana = Sesion::gFMode == QLatin1String("F");
    // Outside mode 'F' the presentation must pass the cost check before the dialog opens; in mode
    // 'F' the check is skipped.
    if (!aduana && !Funciones::PresentacionConCosto(articulo(0).toLongLong(), 0, 0)) return;
    const auto celda = [&](int c) { return vsData_->item(f, c) ? vsData_->item(f, c)->text() : QString(); };
    QVariantMap v{{QStringLiteral("IdBodega"), celda(0)}, {QStringLiteral("BODEGA"), celda(1)}, {QStringLiteral("IdLote"), celda(2)},
                  {QStringLiteral("Lote"), celda(3)}, {QStringLiteral("Disponible"), celda(7)}};
    // Only mode 'F' adds the three DUA values, taken from hidden columns.
    if (aduana) {
        v.insert(QStringLiteral("DuaVal"), celda(8));
        v.insert(QStringLiteral("IdDua"), celda(11));
        v.insert(QStringLiteral("LineaDua"), celda(12));
    }
    abrirDialogo(v);
}

void frmMov_PedidosArtCon2::VerUsosArticulo()
{
    if (ui::filaElegida(vsArticulos_) < 0) return;
    zUsosArticulos::Mostrar(articulo(2), articulo(3), articulo(0));
}

// Opens the reservations of the chosen article, with its id as tag. The heading joins code,
// description and presentation: 120, Arroz and Caja give "120 - Arroz Caja".
void frmMov_PedidosArtCon2::VerReservas()
{
    if (ui::filaElegida(vsArticulos_) < 0) return;
    shell::ArgumentosVentana a{this};
    a.tag = articulo(0);
    a.valores = {{QStringLiteral("Producto"), articulo(1) + QStringLiteral(" - ") + articulo(2) + QLatin1Char(' ') + articulo(3)}};
    if (QWidget* w = shell::CrearVentana(QStringLiteral("frmCon_Reservas"), a)) abrirHija(w);
}

// Asks for a quantity and records it as a lost sale of the chosen article. Input that gives no
// quantity is reported and nothing is sent.
void frmMov_PedidosArtCon2::RegistrarVentaPerdida()
{
    if (ui::filaElegida(vsArticulos_) < 0) return;
    const auto cantidad = CantidadPerdida(Funciones::PedirTexto(QStringLiteral("Venta Perdida"), QStringLiteral("Ingrese cantidad")));
    if (!cantidad) {
        Funciones::MostrarError(kNoNumerico);
        return;
    }
    db::RecordSet rs;
    // Without an order window the customer is sent as an empty string.
    if (!Funciones::Consultar(VentaPerdida(pedido_ ? pedido_->idCliente() : QString(), *cantidad, articulo(0).toLongLong(), serie_,
                                           Sesion::gIdUsuario),
                              rs))
        return;
    // No row or an empty Error field counts as success, which passes without a message.
    const QString error = rs.eof() ? QString() : rs.text(QStringLiteral("Error"));
    if (!error.isEmpty()) Funciones::MostrarError(error);
}

// Routes the keys of the three watched controls. True means the key was used and the control must
// not see it too; false lets the control handle it, so typing and arrow keys keep working.
bool frmMov_PedidosArtCon2::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() != QEvent::KeyPress) return ui::Ventana::eventFilter(objeto, evento);
    const int k = static_cast<QKeyEvent*>(evento)->key();
    const bool enter = k == Qt::Key_Return || k == Qt::Key_Enter;
    if (objeto == Consulta_) {
        if (enter) BuscarArticulos(QLatin1Char('N'));
        else if (k == Qt::Key_F2) BuscarArticulos(QLatin1Char('P'));
        else if (k == Qt::Key_F5) BuscarArticulos(QLatin1Char('E'));
        else if (k == Qt::Key_Escape) close();
        else if (k == Qt::Key_Down) {
            // Down moves to the first article, and that change of current cell can load its stock.
            // With an empty list the key is still consumed but does nothing.
            if (vsArticulos_->rowCount() > 0) {
                vsArticulos_->setFocus();
                vsArticulos_->setCurrentCell(0, 0);
            }
        } else
            return false;
        return true;
    }
    if (objeto == vsArticulos_) {
        if (enter) {
            // Enter opens the line at once when no lot is needed; otherwise it moves on to the
            // first stock row, where a second Enter opens it.
            if (sinLote()) AbrirLineaSinLote();
            else if (vsData_->rowCount() > 0) {
                vsData_->setFocus();
                vsData_->setCurrentCell(0, 0);
            }
        } else if (k == Qt::Key_Escape) Consulta_->setFocus();
        else if (!sinLote() && k == Qt::Key_F8) VerUsosArticulo();
        else if (!sinLote() && k == Qt::Key_F9) RegistrarVentaPerdida();
        else if (!sinLote() && k == Qt::Key_F10) VerReservas();
        else
            return false;
        return true;
    }
    if (objeto == vsData_) {
        if (enter) AbrirLinea();
        else if (k == Qt::Key_Escape) vsArticulos_->setFocus();
        else
            return false;
        return true;
    }
    return ui::Ventana::eventFilter(objeto, evento);
}
