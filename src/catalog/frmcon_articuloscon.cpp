/*
 * Searches presentations by text and shows the stock per warehouse of the one selected. Enter in
 * the search box runs Buscar, which fills the upper grid and leaves no row current; moving to a
 * row then makes CargarExistencias fill the lower grid. The follow-up windows take their arguments
 * from the current row through presentacion(), and without a row they do not open. One event
 * filter serves the search box, both grids and the transit labels, so the keyboard shortcuts are
 * decided in a single place.
 */
#include "catalog/frmcon_articuloscon.h"

#include "base/globales.h"
#include "catalog/frmcon_articuloscon_logica.h"
#include "catalog/frmcon_artinfo.h"
#include "shell/conexion.h"
#include "shell/permisos.h"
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

using namespace frmCon_ArticulosConLogica;

// The opening arguments are left unnamed because this window takes nothing from them.
frmCon_ArticulosCon::frmCon_ArticulosCon(const shell::ArgumentosVentana&)
{
    setObjectName(QStringLiteral("frmCon_ArticulosCon"));
    setWindowTitle(QStringLiteral("Consulta de Productos (Precios y Existencias)"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Without tracking, Qt reports mouse moves only while a button is held, and mouseMoveEvent
    // could not hide the help on a plain move.
    setMouseTracking(true);

    auto* lblBuscar = ui::control<QLabel>(this, "lblBuscar", QStringLiteral("Ingrese un criterio de Busqueda y presione Enter"));
    ayuda_ = new AyudaArticulos(this);
    Consulta_ = ui::control<QLineEdit>(this, "Consulta");
    // The same limit that Busqueda cuts the text to, so what the user sees in the box is what is
    // searched.
    Consulta_->setMaxLength(kLargoConsulta);
    ui::SeleccionarAlEntrar(Consulta_);
    Consulta_->installEventFilter(this);

    vsArticulos_ = ui::control<ui::Grilla>(this, "vsArticulos");
    vsArticulos_->setEncabezados({QStringLiteral("IdPresentacion"), QStringLiteral("Codigo"), QStringLiteral("EAN"), QStringLiteral("Descripcion"),
                                  QStringLiteral("Marca"), QStringLiteral("Precio")});
    // Grid columns count from 1 here: 6 is Precio, the last of the six headings.
    vsArticulos_->setAlineacion(6, Qt::AlignRight | Qt::AlignVCenter);
    vsArticulos_->installEventFilter(this);
    // The signal also fires when only the column changes; comparing the rows avoids asking for the
    // same stock again.
    connect(vsArticulos_, &QTableWidget::currentCellChanged, this, [this](int fila, int, int anterior, int) {
        if (fila != anterior) CargarExistencias();
    });
    connect(vsArticulos_, &QTableWidget::cellDoubleClicked, this, [this] { VerDocumentosArticulo(); });

    vsData_ = GrillaExistencias(this);
    vsData_->installEventFilter(this);

    const RotulosExistencias rotulos = CrearRotulosExistencias(this);
    QLabel* existencia = rotulos.existencia;
    lblTransito_ = rotulos.transito;
    // Both the transit caption and its amount are watched, since eventFilter opens the transit
    // window from either one.
    lblTransito_->installEventFilter(this);
    lTransito_ = rotulos.monto;
    lTransito_->installEventFilter(this);
    auto* disponible = ui::control<QLabel>(this, "Label3", QStringLiteral("DISPONIBLE: "));
    disponible->setStyleSheet(QStringLiteral("font-weight: bold"));
    auto* lDisponible = ui::control<QLabel>(this, "lDisponible", QStringLiteral("0.00"));

    auto* arriba = new QHBoxLayout;
    arriba->addWidget(lblBuscar, 1);
    arriba->addWidget(ayuda_->enlace());
    auto* pie = new QHBoxLayout;
    pie->addWidget(existencia);
    pie->addStretch();
    pie->addWidget(lblTransito_);
    pie->addWidget(lTransito_);
    pie->addSpacing(20);
    pie->addWidget(disponible);
    pie->addWidget(lDisponible);
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(arriba);
    raiz->addWidget(Consulta_);
    raiz->addWidget(vsArticulos_, 3);
    raiz->addLayout(pie);
    raiz->addWidget(vsData_, 2);
    resize(1000, 600);
}

// The focus is set on the first show only, so coming back to the window does not move the user out
// of a grid.
void frmCon_ArticulosCon::showEvent(QShowEvent* evento)
{
    ui::Ventana::showEvent(evento);
    if (mostrada_) return;
    mostrada_ = true;
    Consulta_->setFocus();
}

bool frmCon_ArticulosCon::hayPresentacion() const { return vsArticulos_->hayFilaActual(); }

// Columns count from 1: 1 is the presentation id, 2 the article code, 3 the EAN, 4 the
// description. Without a current row the text is empty.
QString frmCon_ArticulosCon::presentacion(int col) const
{
    return hayPresentacion() ? vsArticulos_->texto(vsArticulos_->filaActual(), col) : QString();
}

// Everything shown is cleared before the query, so a failed search leaves empty grids and not the
// previous results.
void frmCon_ArticulosCon::Buscar()
{
    {
        // Clearing can change the current cell, which would start a stock load in the middle of
        // the search.
        QSignalBlocker bloqueo(vsArticulos_);
        vsArticulos_->vaciar();
    }
    vsData_->vaciar();
    lTransito_->setText(QStringLiteral("0.00"));
    db::RecordSet rs;
    if (!Funciones::Consultar(Busqueda(Consulta_->text()), rs)) return;
    // Held until the function ends, so neither adding rows nor resetting the current cell triggers
    // a stock load.
    QSignalBlocker bloqueo(vsArticulos_);
    for (; !rs.eof(); rs.next())
        vsArticulos_->agregarFila({rs.text(QStringLiteral("IdPresentacion")), rs.text(QStringLiteral("IdArticulo")), rs.text(QStringLiteral("EAN")),
                                   rs.text(QStringLiteral("Descripcion")), rs.text(QStringLiteral("Marca")),
                                   Precio(rs.field(QStringLiteral("Precio")))});
    // No row is left current, so that choosing even the first one counts as a change (-1 to 0) and
    // loads its stock.
    vsArticulos_->setCurrentCell(-1, -1);
    vsArticulos_->ajustarColumnas();
    vsArticulos_->resizeRowsToContents();
}

// Clears the amount and the grid before looking for a row, so losing the current row also removes
// the stock that belonged to it.
void frmCon_ArticulosCon::CargarExistencias()
{
    lTransito_->setText(QStringLiteral("0.00"));
    vsData_->vaciar();
    if (!hayPresentacion()) return;
    db::RecordSet rs;
    if (!Funciones::Consultar(Existencias(presentacion(1), Sesion::gIdUsuario), rs)) return;
    for (; !rs.eof(); rs.next()) {
        // This stock is per warehouse, without batches: columns 1 and 2 are filled here, 7 and 8
        // below, and those between stay unset. The returned row number is the one setTexto
        // expects.
        const int f = vsData_->agregarFila({rs.text(QStringLiteral("IdBodega")), rs.text(QStringLiteral("Nombre"))});
        vsData_->setTexto(f, 7, Cantidad(rs.field(QStringLiteral("Reserva"))));
        vsData_->setTexto(f, 8, Cantidad(rs.field(QStringLiteral("Disponible"))));
    }
    vsData_->ajustarColumnas();
}

void frmCon_ArticulosCon::VerReservas()
{
    if (!hayPresentacion()) return;
    shell::ArgumentosVentana a{this};
    a.tag = presentacion(1);
    a.valores = {{QStringLiteral("Producto"), presentacion(4)}};
    AbrirDesdeConsulta(this, QStringLiteral("frmCon_Reservas"), a, QString(), true);
}

// The right is asked for only after the row test, so without a presentation the permission is not
// even looked up.
void frmCon_ArticulosCon::VerCostoVenta()
{
    if (!hayPresentacion()) return;
    if (!Funciones::TienePermiso(QStringLiteral("X12"), Sesion::gIdUsuario)) return;
    shell::ArgumentosVentana a{this};
    a.tag = presentacion(1);
    a.valores = {{QStringLiteral("lblArticulo"), presentacion(4)}};
    AbrirDesdeConsulta(this, QStringLiteral("frmCon_ArtCostoVenta"), a, QString(), true);
}

// The second argument stays empty because this grid has no separate presentation name, only the
// description.
void frmCon_ArticulosCon::VerUsos()
{
    if (!hayPresentacion()) return;
    zUsosArticulos::Mostrar(presentacion(4), QString(), presentacion(1));
}

void frmCon_ArticulosCon::VerFotos()
{
    if (!hayPresentacion()) return;
    shell::ArgumentosVentana a{this};
    a.tag = presentacion(1);
    a.valores = {{QStringLiteral("IdArticulo"), presentacion(2)}, {QStringLiteral("Articulo"), presentacion(4)}};
    AbrirDesdeConsulta(this, QStringLiteral("frmCat_ArticulosFotos"), a, QString(), false);
}

// The tag is the article code from column 2, not the presentation id the other windows get.
// IdOpcionDoc 2 accompanies an article here; the prices and stock query sends 1 with a batch.
void frmCon_ArticulosCon::VerDocumentosArticulo()
{
    if (!hayPresentacion()) return;
    shell::ArgumentosVentana a{this};
    a.tag = presentacion(2);
    a.valores = {{QStringLiteral("IdOpcionDoc"), 2}};
    AbrirDesdeConsulta(this, QStringLiteral("frmCat_LotesDocumentos"), a, QStringLiteral("Documentos del Articulo: ") + presentacion(4),
                       true);
}

// Reached from the transit labels through eventFilter, which does not check for a row, so the test
// is made here.
void frmCon_ArticulosCon::VerTransito()
{
    if (!hayPresentacion()) return;
    shell::ArgumentosVentana a{this};
    a.tag = presentacion(1);
    AbrirDesdeConsulta(this, QStringLiteral("frmCon_ArtTransito"), a, QStringLiteral("Transitos de: ") + presentacion(4), true);
}

void frmCon_ArticulosCon::MostrarAyuda() { ayuda_->Mostrar(); }

void frmCon_ArticulosCon::OcultarAyuda() { ayuda_->Ocultar(); }

void frmCon_ArticulosCon::mouseMoveEvent(QMouseEvent* evento)
{
    OcultarAyuda();
    ui::Ventana::mouseMoveEvent(evento);
}

// Returning true ends the event here; false lets the watched widget handle the key as usual, so
// typing and arrow keys keep working.
bool frmCon_ArticulosCon::eventFilter(QObject* objeto, QEvent* evento)
{
    // The caption answers to a single click on release, the amount to a double click.
    if ((objeto == lTransito_ && evento->type() == QEvent::MouseButtonDblClick)
        || (objeto == lblTransito_ && evento->type() == QEvent::MouseButtonRelease)) {
        VerTransito();
        return true;
    }
    // The stock is cleared as soon as the search box gets the focus. The event is not consumed, so
    // the box still handles its own focus entry.
    if (objeto == Consulta_ && evento->type() == QEvent::FocusIn) vsData_->vaciar();
    if (evento->type() != QEvent::KeyPress) return ui::Ventana::eventFilter(objeto, evento);
    const int tecla = static_cast<QKeyEvent*>(evento)->key();
    if (objeto == Consulta_) {
        switch (tecla) {
        case Qt::Key_Return:
        case Qt::Key_Enter: Buscar(); return true;
        case Qt::Key_Escape: close(); return true;
        case Qt::Key_Down:
            // With no rows to move to, the focus stays in the search box.
            if (vsArticulos_->filasDatos() == 0) return false;
            vsArticulos_->setFocus();
            return true;
        default: return false;
        }
    }
    if (objeto == vsArticulos_) {
        switch (tecla) {
        // Escape goes back one step at a time: stock grid, article grid, search box, and from
        // there it closes the window.
        case Qt::Key_Escape: Consulta_->setFocus(); return true;
        case Qt::Key_F10: VerReservas(); return true;
        case Qt::Key_F5: VerCostoVenta(); return true;
        case Qt::Key_F8: VerUsos(); return true;
        case Qt::Key_F3: VerFotos(); return true;
        default: return false;
        }
    }
    if (objeto == vsData_) {
        switch (tecla) {
        case Qt::Key_F10: VerReservas(); return true;
        case Qt::Key_Escape: vsArticulos_->setFocus(); return true;
        default: return false;
        }
    }
    return ui::Ventana::eventFilter(objeto, evento);
}
