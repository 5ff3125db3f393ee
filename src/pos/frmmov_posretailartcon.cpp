/*
 * Searches articles for a sale and shows the stock of the current one, batch by batch, in a second
 * grid. A search fills articulos_ and the upper grid; a change of row there reads existencias_ for
 * the lower grid and adds up the available total. Grid rows count from 1 and the vectors from 0,
 * so every lookup relies on the rows keeping the vectors' order. Enter leads from articles to
 * stock and on to the window that takes the line, Esc steps back, and function keys in the grids
 * open side windows for the current article.
 */
#include "pos/frmmov_posretailartcon.h"

#include "pos/frmmov_posretailartdata.h"
#include "print/format.h"
#include "shell/llamadas.h"
#include "shell/registro.h"
#include "shell/zusosarticulos.h"
#include "ui/controles.h"
#include "ui/grilla.h"
#include "ui/messages.h"
#include "ui/teclas.h"
#include "ui/ventanalista.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace frmMov_POSRetailArtDataLogica;
using base::Decimal;

namespace {

// Formats quantities and prices alike for the grids, and the available amount handed to the line
// window.
QString cantidad(const Decimal& d)
{
    return print::format(d, QStringLiteral("#,###.##"));
}

}  // namespace

frmMov_POSRetailArtCon* frmMov_POSRetailArtCon::Abrir(QWidget* origen, const Apertura& apertura)
{
    auto* w = new frmMov_POSRetailArtCon(apertura);
    ui::abrirHija(origen, w);
    return w;
}

frmMov_POSRetailArtCon::frmMov_POSRetailArtCon(const Apertura& a) : apertura_(a)
{
    setObjectName(QStringLiteral("frmMov_POSRetailArtCon"));
    setWindowTitle(kTituloBusqueda);
    setAttribute(Qt::WA_DeleteOnClose);

    auto* lblBuscar = ui::control<QLabel>(
        this, "lblBuscar", QStringLiteral(" Ingrese un criterio de Busqueda y presione Enter o F5 Para listar solo productos con existencia"));
    Consulta_ = ui::control<QLineEdit>(this, "Consulta");
    ui::SeleccionarAlEntrar(Consulta_);

    vsArticulos_ = ui::control<ui::Grilla>(this, "vsArticulos");
    vsArticulos_->setEncabezados({QStringLiteral("SKU"), QStringLiteral("Codigo"), QStringLiteral("Articulo"), QStringLiteral("Presentacion"),
                                  QStringLiteral("Marca"), QStringLiteral("Proveedor"), QStringLiteral("Descripcion Proveedor"),
                                  QStringLiteral("Codigo SAP"), QStringLiteral("Precio")});
    // Columns count from 1: this hides Marca, Proveedor and Descripcion Proveedor, which the
    // search leaves unfilled. Inserting a header shifts the numbers here, in the alignment call
    // and in the calls that fill the rows.
    for (int c : {5, 6, 7}) vsArticulos_->setColumnaOculta(c, true);
    vsArticulos_->setAlineacion(9, Qt::AlignRight | Qt::AlignVCenter);

    auto* lblDetalle = new QLabel(QStringLiteral(" Detalle de Existencias"), this);
    vsData_ = ui::control<ui::Grilla>(this, "vsData");
    vsData_->setEncabezados({QStringLiteral("IdBodega"), QStringLiteral("Bodega"), QStringLiteral("IdLote"), QStringLiteral("Lote"),
                             QStringLiteral("F. Produccion"), QStringLiteral("F. Vencimiento"), QStringLiteral("Reservado"),
                             QStringLiteral("Disponible"), QStringLiteral("Dua"), QStringLiteral("Fecha Emision"),
                             QStringLiteral("Fecha Vence")});
    // Hides IdBodega, IdLote, Dua, Fecha Emision and Fecha Vence. The two ids are still written to
    // each row, but AbrirLinea takes them from existencias_, not from the cells.
    for (int c : {1, 3, 9, 10, 11}) vsData_->setColumnaOculta(c, true);
    vsData_->setAlineacion(7, Qt::AlignRight | Qt::AlignVCenter);
    vsData_->setAlineacion(8, Qt::AlignRight | Qt::AlignVCenter);

    auto* Label5 = ui::control<QLabel>(this, "Label5", QStringLiteral("[F3] Imagenes  -  [F8] Usos de Artículo   -  [F9] Registrar venta perdida"));
    auto* Label6 = ui::control<QLabel>(this, "Label6", QStringLiteral("[F10] Integración de Reservas  -  [F11] Existencias en otras Tiendas"));
    lDisponible_ = ui::control<QLabel>(this, "lDisponible", QStringLiteral("0.00"));
    QFont f = lDisponible_->font();
    f.setBold(true);
    lDisponible_->setFont(f);

    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(lblBuscar);
    raiz->addWidget(Consulta_);
    raiz->addWidget(vsArticulos_, 3);
    raiz->addWidget(lblDetalle);
    raiz->addWidget(vsData_, 2);
    auto* pie = new QHBoxLayout;
    auto* leyendas = new QVBoxLayout;
    leyendas->addWidget(Label5);
    leyendas->addWidget(Label6);
    pie->addLayout(leyendas, 1);
    pie->addWidget(new QLabel(QStringLiteral("DISPONIBLE: "), this));
    pie->addWidget(lDisponible_);
    raiz->addLayout(pie);
    resize(900, 560);

    vsArticulos_->ajustarColumnas();
    vsData_->ajustarColumnas();
    // Moving sideways within a row keeps the same article, so only a change of row reads the stock
    // again.
    connect(vsArticulos_, &QTableWidget::currentCellChanged, this, [this](int fila, int, int anterior, int) {
        if (fila != anterior) CargarExistencias();
    });
    ui::teclasBusqueda(Consulta_, {.buscar = [this] { BuscarArticulos(QStringLiteral("08")); }, .lista = vsArticulos_});
    for (QWidget* w : {static_cast<QWidget*>(Consulta_), static_cast<QWidget*>(vsArticulos_), static_cast<QWidget*>(vsData_)})
        w->installEventFilter(this);
    Consulta_->setFocus();
}

// Maps the current grid row to its article: row 1 is articulos_[0], row 3 is articulos_[2]. Row 0,
// an empty grid or a row past the vector gives null, which callers must check. The pointer goes
// into articulos_, so it is not to be kept across a search.
const ArticuloBuscado* frmMov_POSRetailArtCon::articulo() const
{
    const int f = vsArticulos_->filaActual();
    if (vsArticulos_->filasDatos() == 0 || f <= 0 || f > int(articulos_.size())) return nullptr;
    return &articulos_[size_t(f - 1)];
}

void frmMov_POSRetailArtCon::BuscarArticulos(const QString& opcion)
{
    // An empty box shows the message and leaves the previous results in place; a single space is
    // not empty and passes this test.
    if (Consulta_->text().isEmpty()) {
        Funciones::MostrarError(kSinCriterio);
        return;
    }
    // Held to the end of the method: clearing and adding rows could otherwise fire
    // currentCellChanged and read stock in the middle of the refill.
    const QSignalBlocker b(vsArticulos_);
    vsArticulos_->vaciar();
    // The stock and its total belong to the article shown before, so they are cleared ahead of the
    // new read and stay so until the current row changes.
    vsData_->vaciar();
    existencias_.clear();
    vsData_->ajustarColumnas();
    lDisponible_->setText(QStringLiteral("0.00"));
    // A failed read ends as an empty list, the same as a search that finds nothing. Rows are then
    // added in the vector's order, which articulo() depends on.
    articulos_ = ListarArticulos(shell::Llamadas::Reales(), opcion, Consulta_->text()).value_or(std::vector<ArticuloBuscado>{});
    for (const ArticuloBuscado& a : articulos_) {
        const int f = vsArticulos_->agregarFila();
        vsArticulos_->setTexto(f, 1, QString::number(a.idPresentacion));
        vsArticulos_->setTexto(f, 2, a.idArticulo);
        vsArticulos_->setTexto(f, 3, a.descripcion);
        vsArticulos_->setTexto(f, 4, a.presentacion);
        vsArticulos_->setTexto(f, 8, a.itemCode);
        vsArticulos_->setValor(f, 9, a.precio.texto(), cantidad(a.precio));
    }
    vsArticulos_->ajustarColumnas();
}

void frmMov_POSRetailArtCon::CargarExistencias()
{
    const ArticuloBuscado* a = articulo();
    // Without a current article the stock grid and the total are left as they are.
    if (!a) return;
    vsData_->vaciar();
    // Read for the article's presentation and the sale's series; a failed read gives no rows and a
    // total of zero.
    existencias_ = ListarExistencias(shell::Llamadas::Reales(), a->idPresentacion, apertura_.venta.serie).value_or(std::vector<Existencia>{});
    Decimal disponible(0);
    for (const Existencia& e : existencias_) {
        const int f = vsData_->agregarFila();
        vsData_->setTexto(f, 1, e.idBodega);
        vsData_->setTexto(f, 2, e.bodega);
        vsData_->setTexto(f, 3, QString::number(e.idLote));
        vsData_->setTexto(f, 4, e.lote);
        vsData_->setTexto(f, 5, e.produccion);
        vsData_->setTexto(f, 6, e.vencimiento);
        vsData_->setValor(f, 7, e.reservado.texto(), cantidad(e.reservado));
        vsData_->setValor(f, 8, e.disponible.texto(), cantidad(e.disponible));
        // Adds the decimals themselves, not the formatted cells: batches with 12 and 3.5 available
        // make 15.5.
        disponible += e.disponible;
    }
    // What the listed batches still have for sale, as the other counters' searches show it.
    lDisponible_->setText(print::format(disponible, QStringLiteral("##,##0.00")));
    vsData_->ajustarColumnas();
}

// Needs both a stock row and an article, since the line's origin joins the article's code and
// presentation with the batch and warehouse of that row. Without either, nothing opens.
void frmMov_POSRetailArtCon::AbrirLinea()
{
    const int f = vsData_->filaActual();
    const ArticuloBuscado* a = articulo();
    if (vsData_->filasDatos() == 0 || f <= 0 || f > int(existencias_.size()) || !a) return;
    const Existencia& e = existencias_[size_t(f - 1)];
    frmMov_POSRetailArtData::Abrir(this, {.venta = apertura_.venta,
                                          .origen = {a->idArticulo, a->idPresentacion, e.idLote, e.idBodega},
                                          .descripcion = a->descripcion,
                                          .presentacion = a->presentacion,
                                          .lote = e.lote,
                                          .bodega = e.bodega,
                                          .disponible = cantidad(e.disponible)});
}

// Common path of the side windows opened by name; a name that yields no window does nothing. The
// caption is set after creation, so it replaces the window's own title, while an empty one leaves
// it. deshabilitar is passed on to abrirHija, and only when it is false is the new window
// activated here.
void frmMov_POSRetailArtCon::abrir(const QString& ventana, const QVariantMap& valores, const QString& tag, const QString& caption,
                                   bool deshabilitar)
{
    shell::ArgumentosVentana a;
    a.origen = this;
    a.tag = tag;
    a.valores = valores;
    QWidget* w = shell::CrearVentana(ventana, a);
    if (!w) return;
    w->setAttribute(Qt::WA_DeleteOnClose);
    if (!caption.isEmpty()) w->setWindowTitle(caption);
    abrirHija(w, deshabilitar);
    if (!deshabilitar) w->activateWindow();
}

// The side windows are the catalog's, or not built yet: they open through the registry with the values
// they read.
void frmMov_POSRetailArtCon::VerImagenes()
{
    const ArticuloBuscado* a = articulo();
    if (!a) return;
    const QString id = QString::number(a->idPresentacion);
    abrir(QStringLiteral("frmCat_ArticulosFotos"),
          {{QStringLiteral("IdArticulo"), a->idArticulo}, {QStringLiteral("Articulo"), a->descripcion},
           {QStringLiteral("Presentacion"), a->presentacion}, {QStringLiteral("IdPresentacion"), id}},
          id, QString(), false);
}

void frmMov_POSRetailArtCon::VerUsos()
{
    const ArticuloBuscado* a = articulo();
    if (!a) return;
    zUsosArticulos::Mostrar(a->descripcion, a->presentacion, QString::number(a->idPresentacion));
}

void frmMov_POSRetailArtCon::RegistrarVentaPerdida()
{
    const ArticuloBuscado* a = articulo();
    if (!a) return;
    const QString id = QString::number(a->idPresentacion);
    // The article goes as one text joined with spaces: code A1, description Tornillo and
    // presentation Caja give "A1 Tornillo Caja".
    abrir(QStringLiteral("frmMov_POSRetailCliente"),
          {{QStringLiteral("Parametro"), QStringLiteral("1")},
           {QStringLiteral("Articulo"), a->idArticulo + QLatin1Char(' ') + a->descripcion + QLatin1Char(' ') + a->presentacion},
           {QStringLiteral("IdPresentacion"), id}},
          id, QString(), true);
}

void frmMov_POSRetailArtCon::VerReservas()
{
    const ArticuloBuscado* a = articulo();
    if (!a) return;
    // No values are sent: the presentation's id travels in the tag alone. The caption would read
    // "A1 - Tornillo Caja" for the same article.
    abrir(QStringLiteral("frmMov_PosRetailReservas"), {}, QString::number(a->idPresentacion),
          a->idArticulo + QStringLiteral(" - ") + a->descripcion + QLatin1Char(' ') + a->presentacion, true);
}

void frmMov_POSRetailArtCon::VerExistenciaTiendas()
{
    const ArticuloBuscado* a = articulo();
    if (!a) return;
    abrir(QStringLiteral("frmCon_ExistenciaTiendas"), {}, QString::number(a->idPresentacion), a->descripcion, true);
}

void frmMov_POSRetailArtCon::alReactivar()
{
    // In the search box this window's filter acts only on F5; F3 and F8 to F11 need the focus in
    // one of the grids.
    Consulta_->setFocus();
}

// Function keys act on release, Enter and Esc in the grids on press. Returning true keeps the key
// from the widget; whatever is not handled goes to the base class.
bool frmMov_POSRetailArtCon::eventFilter(QObject* objeto, QEvent* evento)
{
    const bool suelta = evento->type() == QEvent::KeyRelease;
    if (evento->type() != QEvent::KeyPress && !suelta) return ui::Ventana::eventFilter(objeto, evento);
    auto* e = static_cast<QKeyEvent*>(evento);
    const int k = e->key();
    const bool enter = k == Qt::Key_Return || k == Qt::Key_Enter;
    if (objeto == Consulta_) {
        // Enter, Esc and Down are the search box's own keys (ui::teclasBusqueda); F5 lists what has stock.
        if (suelta && k == Qt::Key_F5 && !e->isAutoRepeat()) {
            BuscarArticulos(QStringLiteral("09"));
            return true;
        }
        return ui::Ventana::eventFilter(objeto, evento);
    }
    // A held key can repeat as releases marked auto-repeat; skipping those leaves the final one,
    // so a long press opens one window.
    if (suelta && !e->isAutoRepeat()) {
        switch (k) {
        case Qt::Key_F3: VerImagenes(); return true;
        case Qt::Key_F8: VerUsos(); return true;
        case Qt::Key_F9: RegistrarVentaPerdida(); return true;
        case Qt::Key_F10: VerReservas(); return true;
        case Qt::Key_F11: VerExistenciaTiendas(); return true;
        default: break;
        }
    }
    // Only presses go past this point, so one Enter cannot act both on press and on release.
    if (suelta) return ui::Ventana::eventFilter(objeto, evento);
    if (objeto == vsArticulos_) {
        if (enter) {
            // The focus moves only when there is stock to choose from, and lands on row 1, the
            // first batch. Enter is consumed either way.
            if (vsData_->filasDatos() > 0) {
                vsData_->setFocus();
                vsData_->seleccionar(1, 1);
            }
            return true;
        }
        if (k == Qt::Key_Escape) {
            Consulta_->setFocus();
            return true;
        }
    } else if (objeto == vsData_) {
        if (enter) {
            AbrirLinea();
            return true;
        }
        // Esc goes back one step at a time: from stock to articles, and from articles to the
        // search box.
        if (k == Qt::Key_Escape) {
            vsArticulos_->setFocus();
            return true;
        }
    }
    return ui::Ventana::eventFilter(objeto, evento);
}
