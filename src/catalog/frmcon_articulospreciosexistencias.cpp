/*
 * Searches articles in three ways and shows the prices per region, the stock per batch and the
 * amount in transit of the selected one. Enter, F2 or F5 in the search box call Buscar, which
 * fills the article grid and leaves no row current; a change to another row then makes
 * CargarDetalle run the three detail queries in turn. Stock rows go through ConTotales, which
 * supplies the subtotal and total rows, before they reach the grid. The follow-up windows read
 * their arguments from the current row. Grid rows and columns count from 1, while the underlying
 * Qt items count from 0.
 */
#include "catalog/frmcon_articulospreciosexistencias.h"

#include "base/globales.h"
#include "catalog/frmcon_artinfo.h"
#include "print/format.h"
#include "shell/conexion.h"
#include "shell/zusosarticulos.h"
#include "ui/controles.h"
#include "ui/grilla.h"
#include "ui/teclas.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QVBoxLayout>

using namespace frmCon_ArticulosPreciosExistenciasLogica;

namespace {

// Paints columns 1 to `hasta`, both included. The row and columns are those of the grid, from 1,
// hence the -1 for each Qt item: row 3, column 1 is item(2, 0).
void fondoFila(ui::Grilla* g, int fila, const QColor& color, int hasta)
{
    for (int c = 1; c <= hasta; ++c) {
        // A table cell without an item has nothing to hold a colour, so an empty text is set first
        // to give it one.
        if (!g->item(fila - 1, c - 1)) g->setTexto(fila, c, QString());
        if (QTableWidgetItem* it = g->item(fila - 1, c - 1)) it->setBackground(color);
    }
}

// Keeps a missing date apart from a real one, so a batch without production or expiry date carries
// no value.
std::optional<QDate> fecha(const db::Field& f)
{
    if (f.isNull()) return std::nullopt;
    return f.toDate();
}

}  // namespace

frmCon_ArticulosPreciosExistencias::frmCon_ArticulosPreciosExistencias(const shell::ArgumentosVentana&)
{
    setObjectName(QStringLiteral("frmCon_ArticulosPreciosExistencias"));
    setWindowTitle(QStringLiteral("Consulta de Precios y Existencias"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Needed for mouseMoveEvent to run without a pressed button; that is what hides the help.
    setMouseTracking(true);

    auto* lblBuscar = ui::control<QLabel>(
        this, "lblBuscar",
        QStringLiteral(" Ingrese un criterio de Busqueda y presione Enter - [F2] Buscar por Descripcion de Proveedor  [F5] Solo con Existencia"));
    ayuda_ = new AyudaArticulos(this);
    Consulta_ = ui::control<QLineEdit>(this, "Consulta");
    ui::SeleccionarAlEntrar(Consulta_);
    Consulta_->installEventFilter(this);

    vsArticulos_ = ui::control<ui::Grilla>(this, "vsArticulos");
    vsArticulos_->setEncabezados({QStringLiteral("SKU"), QStringLiteral("Codigo"), QStringLiteral("Articulo"), QStringLiteral("Presentacion"),
                                  QStringLiteral("Marca"), QStringLiteral("Proveedor"), QStringLiteral("Descripcion Proveedor")});
    vsArticulos_->installEventFilter(this);
    // Row -1 means that no row is current, and a move within the same row changes only the column;
    // neither needs a new detail load.
    connect(vsArticulos_, &QTableWidget::currentCellChanged, this, [this](int fila, int, int anterior, int) {
        if (fila >= 0 && fila != anterior) CargarDetalle();
    });
    connect(vsArticulos_, &QTableWidget::cellDoubleClicked, this, [this] { VerDocumentosArticulo(); });

    vsPrecios_ = ui::control<ui::Grilla>(this, "vsPrecios");
    vsPrecios_->setEncabezados({QStringLiteral("Region"), QStringLiteral("Precio US. $."), QStringLiteral("Precio Local"), QStringLiteral("Detalle")});
    vsPrecios_->setAlineacion(2, Qt::AlignRight | Qt::AlignVCenter);
    vsPrecios_->setAlineacion(3, Qt::AlignRight | Qt::AlignVCenter);

    vsData_ = GrillaExistencias(this);
    // Qt gives the row from 0, VerDocumentosLote expects it from 1.
    connect(vsData_, &QTableWidget::cellDoubleClicked, this, [this](int r) { VerDocumentosLote(r + 1); });

    const RotulosExistencias rotulos = CrearRotulosExistencias(this);
    QLabel* existencia = rotulos.existencia;
    QLabel* transito = rotulos.transito;
    lTransito_ = rotulos.monto;
    lTransito_->setMinimumWidth(90);
    lTransito_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The double click on the amount is caught in eventFilter, as a QLabel has no signal for it.
    lTransito_->installEventFilter(this);
    auto* aviso = ui::control<QLabel>(
        this, "Label3",
        QStringLiteral("El precio aca indicado es precio de CONTADO EFECTIVO si la forma de pago cambia, no de el precio dé aca, si no "
                       "levante un pedido para verificarlo."));
    aviso->setWordWrap(true);
    aviso->setStyleSheet(QStringLiteral("color: #c00000; font-weight: bold"));

    auto* arriba = new QHBoxLayout;
    arriba->addWidget(lblBuscar, 1);
    arriba->addWidget(ayuda_->enlace());
    auto* medio = new QHBoxLayout;
    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(vsPrecios_, 1);
    izquierda->addWidget(aviso);
    auto* pieTransito = new QHBoxLayout;
    pieTransito->addWidget(existencia);
    pieTransito->addStretch();
    pieTransito->addWidget(transito);
    pieTransito->addWidget(lTransito_);
    auto* derecha = new QVBoxLayout;
    derecha->addLayout(pieTransito);
    derecha->addWidget(vsData_, 1);
    medio->addLayout(izquierda, 2);
    medio->addLayout(derecha, 5);
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(arriba);
    raiz->addWidget(Consulta_);
    raiz->addWidget(vsArticulos_, 2);
    raiz->addLayout(medio, 3);
    resize(1280, 680);
}

// Later shows return early, so the focus stays where the user left it.
void frmCon_ArticulosPreciosExistencias::showEvent(QShowEvent* evento)
{
    ui::Ventana::showEvent(evento);
    if (mostrada_) return;
    mostrada_ = true;
    Consulta_->setFocus();
}

bool frmCon_ArticulosPreciosExistencias::hayPresentacion() const { return vsArticulos_->hayFilaActual(); }

// Columns as filled by Buscar: 1 presentation id (headed SKU), 2 article code, 3 article
// description, 4 presentation. Empty without a current row.
QString frmCon_ArticulosPreciosExistencias::presentacion(int col) const
{
    return hayPresentacion() ? vsArticulos_->texto(vsArticulos_->filaActual(), col) : QString();
}

// The key decides both the statement and whether the supplier's description is shown. All grids
// are emptied before the query, so a failed search does not leave old results on screen.
void frmCon_ArticulosPreciosExistencias::Buscar(Busqueda tecla)
{
    // Signals are off while the rows go, because emptying the grid can change the current cell and
    // set off the handler connected in the constructor.
    vsArticulos_->blockSignals(true);
    vsArticulos_->vaciar();
    vsArticulos_->blockSignals(false);
    vsPrecios_->vaciar();
    vsData_->vaciar();
    lTransito_->setText(QStringLiteral("0.00"));
    vsArticulos_->setColumnaOculta(7, !MuestraDescripcionProveedor(tecla));
    db::RecordSet rs;
    // The qualified name is required: inside this method a plain Buscar finds the member and hides
    // the function of the namespace.
    if (!Funciones::Consultar(frmCon_ArticulosPreciosExistenciasLogica::Buscar(tecla, Consulta_->text()), rs)) return;
    // Blocks the signals until the method returns, which covers the filling and the reset of the
    // current cell.
    QSignalBlocker bloqueo(vsArticulos_);
    for (; !rs.eof(); rs.next()) {
        const int f = vsArticulos_->agregarFila({rs.text(QStringLiteral("IdPresentacion")), rs.text(QStringLiteral("IdArticulo")),
                                                 rs.text(QStringLiteral("Descripcion")), rs.text(QStringLiteral("Presentacion")),
                                                 rs.text(QStringLiteral("Marca")), rs.text(QStringLiteral("Proveedor")),
                                                 rs.text(QStringLiteral("DescripcionP"))});
        // Discontinued articles are coloured over all seven columns, the supplier description
        // included even when it is hidden.
        if (rs.field(QStringLiteral("Descontinuado")).toBool()) fondoFila(vsArticulos_, f, kDescontinuado, 7);
    }
    // Leaves no row current, so choosing the first one is a change of row and loads its detail.
    vsArticulos_->setCurrentCell(-1, -1);
    vsArticulos_->ajustarColumnas();
}

// Runs the prices, the stock and the transit in that order; each query starts only if the one
// before it was read.
void frmCon_ArticulosPreciosExistencias::CargarDetalle()
{
    if (!hayPresentacion()) return;
    const QString sku = presentacion(1);
    // Prices and transit take the numeric id, while the stock statement takes the text of the
    // grid.
    const qint64 id = IdPresentacion(sku);

    vsPrecios_->vaciar();
    db::RecordSet rs;
    if (!Funciones::Consultar(Precios(id), rs)) return;
    for (; !rs.eof(); rs.next()) {
        // The price detail is optional: Null is shown as an empty cell.
        const db::Field detalle = rs.field(QStringLiteral("Descripcion"));
        vsPrecios_->agregarFila({rs.text(QStringLiteral("NombreZona")), Cantidad(rs.field(QStringLiteral("Precio_Sistema")).toDecimal()),
                                 Cantidad(rs.field(QStringLiteral("Precio_Local")).toDecimal()), detalle.isNull() ? QString() : detalle.toString()});
    }
    vsPrecios_->ajustarColumnas();

    lTransito_->setText(QStringLiteral("0.00"));
    vsData_->vaciar();
    db::RecordSet ex;
    if (!Funciones::Consultar(Existencias(sku), ex)) return;
    // The batches are collected before any is shown, because ConTotales works on the whole list.
    std::vector<FilaExistencia> lotes;
    for (; !ex.eof(); ex.next()) {
        FilaExistencia f;
        f.idBodega = ex.text(QStringLiteral("IdBodega"));
        f.bodega = ex.text(QStringLiteral("Nombre"));
        f.idLote = ex.text(QStringLiteral("IdLote"));
        f.lote = ex.text(QStringLiteral("Numero_Lote"));
        f.produccion = fecha(ex.field(QStringLiteral("FECHA_PRODUCCION")));
        f.vencimiento = fecha(ex.field(QStringLiteral("FECHA_VENCIMIENTO")));
        f.reservado = ex.field(QStringLiteral("Reserva")).toDecimal();
        f.disponible = ex.field(QStringLiteral("Disponible")).toDecimal();
        const db::Field dua = ex.field(QStringLiteral("DUA"));
        f.dua = dua.isNull() ? QString() : dua.toString();
        lotes.push_back(f);
    }
    // Read once for the whole grid; Textos uses it for the cell texts of each row.
    const bool aduana = Sesion::gFMode == QLatin1String("F");
    QFont negrita = vsData_->font();
    negrita.setBold(true);
    // The result mixes batch rows with subtotal and total rows, told apart by `tipo`.
    for (const FilaExistencia& f : ConTotales(lotes)) {
        const int r = vsData_->agregarFila(Textos(f, aduana));
        // Batch rows keep the normal look; what follows is only for subtotals and totals.
        if (f.tipo == FilaExistencia::Tipo::Lote) continue;
        // The last column is left unpainted. In a grid of 9 columns the colour and the bold font
        // both cover 1 to 8.
        fondoFila(vsData_, r, f.tipo == FilaExistencia::Tipo::Total ? kTotal : kSubtotal, vsData_->columnas() - 1);
        // Uses item() without a null test, so it must stay after fondoFila, which fills in the
        // missing cells of the same columns.
        for (int c = 1; c < vsData_->columnas(); ++c) vsData_->item(r - 1, c - 1)->setFont(negrita);
    }
    vsData_->ajustarColumnas();

    db::RecordSet tr;
    // When the query returns no row, the "0.00" set before the stock query stays.
    if (!Funciones::Consultar(Transito(id), tr)) return;
    if (!tr.eof()) lTransito_->setText(print::format(tr.field(QStringLiteral("TRANSITO")).toDecimal(), QStringLiteral("##,##0.00")));
}

// The title text joins code, article and presentation: "A1", "Cable" and "10 m" give "A1 - Cable
// 10 m".
void frmCon_ArticulosPreciosExistencias::VerReservas()
{
    if (!hayPresentacion()) return;
    shell::ArgumentosVentana a{this};
    a.tag = presentacion(1);
    a.valores = {{QStringLiteral("Producto"),
                  presentacion(2) + QStringLiteral(" - ") + presentacion(3) + QLatin1Char(' ') + presentacion(4)}};
    AbrirDesdeConsulta(this, QStringLiteral("frmCon_Reservas"), a, QString(), true);
}

// Here the article and the presentation have columns of their own and are passed separately; the
// id goes last.
void frmCon_ArticulosPreciosExistencias::VerUsos()
{
    if (!hayPresentacion()) return;
    zUsosArticulos::Mostrar(presentacion(3), presentacion(4), presentacion(1));
}

// The tag identifies the presentation, while the values carry the article code and the two names
// along.
void frmCon_ArticulosPreciosExistencias::VerFotos()
{
    if (!hayPresentacion()) return;
    shell::ArgumentosVentana a{this};
    a.tag = presentacion(1);
    a.valores = {{QStringLiteral("IdArticulo"), presentacion(2)},
                 {QStringLiteral("Articulo"), presentacion(3)},
                 {QStringLiteral("Presentacion"), presentacion(4)}};
    AbrirDesdeConsulta(this, QStringLiteral("frmCat_ArticulosFotos"), a, QString(), false);
}

// Documents are looked up by article, so the tag is the code of column 2 and every presentation of
// an article leads to the same ones.
void frmCon_ArticulosPreciosExistencias::VerDocumentosArticulo()
{
    if (!hayPresentacion()) return;
    shell::ArgumentosVentana a{this};
    a.tag = presentacion(2);
    a.valores = {{QStringLiteral("IdOpcionDoc"), 2}};
    AbrirDesdeConsulta(this, QStringLiteral("frmCat_LotesDocumentos"), a,
                       QStringLiteral("Documentos del Articulo: ") + presentacion(2) + QStringLiteral(" - ") + presentacion(3), true);
}

// eventFilter calls this without checking for a row, so nothing opens until a presentation is
// selected.
void frmCon_ArticulosPreciosExistencias::VerTransito()
{
    if (!hayPresentacion()) return;
    shell::ArgumentosVentana a{this};
    a.tag = presentacion(1);
    AbrirDesdeConsulta(this, QStringLiteral("frmCon_ArtTransito"), a,
                       QStringLiteral("Transitos de: ") + presentacion(3) + QLatin1Char(' ') + presentacion(4), true);
}

// `fila` counts from 1. Rows outside the data are ignored, and so are rows with an empty third
// column, which is how subtotals and totals are recognised.
void frmCon_ArticulosPreciosExistencias::VerDocumentosLote(int fila)
{
    if (!hayPresentacion() || fila < 1 || fila > vsData_->filasDatos()) return;
    // Total rows have no batch.
    if (vsData_->texto(fila, 3).isEmpty()) return;
    shell::ArgumentosVentana a{this};
    a.tag = vsData_->texto(fila, 3);
    // 1 goes with a batch in the tag; VerDocumentosArticulo sends 2 with an article code.
    a.valores = {{QStringLiteral("IdOpcionDoc"), 1}};
    AbrirDesdeConsulta(this, QStringLiteral("frmCat_LotesDocumentos"), a, QString(), true);
}

void frmCon_ArticulosPreciosExistencias::MostrarAyuda() { ayuda_->Mostrar(); }

void frmCon_ArticulosPreciosExistencias::OcultarAyuda() { ayuda_->Ocultar(); }

// Hides the help as soon as the pointer moves over the window, then lets the base class handle the
// event.
void frmCon_ArticulosPreciosExistencias::mouseMoveEvent(QMouseEvent* evento)
{
    OcultarAyuda();
    ui::Ventana::mouseMoveEvent(evento);
}

// True ends the event here, false passes the key on to the watched widget. Only the search box,
// the article grid and the transit amount are watched.
bool frmCon_ArticulosPreciosExistencias::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == lTransito_ && evento->type() == QEvent::MouseButtonDblClick) {
        VerTransito();
        return true;
    }
    // The cast to QKeyEvent further down is valid only for key events, so other types leave here.
    if (evento->type() != QEvent::KeyPress) return ui::Ventana::eventFilter(objeto, evento);
    const int tecla = static_cast<QKeyEvent*>(evento)->key();
    if (objeto == Consulta_) {
        switch (tecla) {
        case Qt::Key_Return:
        // Each key maps to its own Busqueda value, and the text in the box is the same for all
        // three.
        case Qt::Key_Enter: Buscar(Busqueda::Enter); return true;
        case Qt::Key_F2: Buscar(Busqueda::F2); return true;
        case Qt::Key_F5: Buscar(Busqueda::F5); return true;
        case Qt::Key_Escape: close(); return true;
        // Goes to the first row as well as to the grid. Since a search leaves no current row, this
        // is what brings up the first article's detail from the keyboard.
        case Qt::Key_Down:
            if (vsArticulos_->filasDatos() == 0) return false;
            vsArticulos_->setFocus();
            vsArticulos_->seleccionar(1, 1);
            return true;
        default: return false;
        }
    }
    if (objeto == vsArticulos_) {
        switch (tecla) {
        // Escape returns to the search box, and a second one there closes the window.
        case Qt::Key_Escape: Consulta_->setFocus(); return true;
        case Qt::Key_F10: VerReservas(); return true;
        case Qt::Key_F8: VerUsos(); return true;
        case Qt::Key_F3: VerFotos(); return true;
        default: return false;
        }
    }
    return ui::Ventana::eventFilter(objeto, evento);
}
