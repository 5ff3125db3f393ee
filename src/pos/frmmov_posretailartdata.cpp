#include "pos/frmmov_posretailartdata.h"

#include "base/globales.h"
#include "base/texto.h"
#include "print/format.h"
#include "shell/llamadas.h"
#include "ui/consulta.h"
#include "ui/controles.h"
#include "ui/messages.h"
#include "ui/teclas.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

using namespace frmMov_POSRetailArtDataLogica;
using base::Decimal;

namespace {

const QString kFormato = QStringLiteral("##,##0.00");

// The hidden columns keep the candidate's list, price, currency and rates; the user sees the list's
// name, its price and its minimum.
QList<ui::ColumnaFila<Candidato>> columnas()
{
    const Qt::Alignment derecha = Qt::AlignRight;
    return {{QStringLiteral("idListaPrecios"), [](const Candidato& c) { return QString::number(c.idListaPrecios); }},
            {QStringLiteral("Precio_S"), [](const Candidato& c) { return c.precio.texto(); }},
            {QStringLiteral("Moneda_P"), [](const Candidato& c) { return c.monedaP; }},
            {QStringLiteral("Tasa_T"), [](const Candidato& c) { return c.tasaT.texto(); }},
            {QStringLiteral("Tasa_G"), [](const Candidato& c) { return c.tasaG.texto(); }},
            {QStringLiteral("LISTADO DE PRECIOS"), [](const Candidato& c) { return c.listado; }},
            {.titulo = QStringLiteral("PRECIO"), .texto = [](const Candidato& c) { return print::format(c.final_, kFormato); },
             .alineacion = derecha, .alineacionTitulo = derecha},
            {.titulo = QStringLiteral("MINIMO"), .texto = [](const Candidato& c) { return print::format(c.finalm, kFormato); },
             .alineacion = derecha, .alineacionTitulo = derecha}};
}

}  // namespace

frmMov_POSRetailArtData* frmMov_POSRetailArtData::Abrir(QWidget* origen, const Apertura& apertura)
{
    auto* w = new frmMov_POSRetailArtData(apertura);
    ui::abrirHija(origen, w);
    return w;
}

frmMov_POSRetailArtData::frmMov_POSRetailArtData(const Apertura& a) : apertura_(a), lvPrecios_(this, "lvPrecios", columnas())
{
    setObjectName(QStringLiteral("frmMov_POSRetailArtData"));
    setWindowTitle(kTitulo);
    setAttribute(Qt::WA_DeleteOnClose);

    auto* grid = new QGridLayout;
    int fila = 0;
    auto par = [&](const QString& texto, const char* nombre, const QString& caption, const QString& tag, int col) {
        auto* l = new QLabel(texto, this);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* c = ui::control<QLabel>(this, nombre, caption);
        c->setFrameShape(QFrame::StyledPanel);
        c->setMinimumWidth(110);
        if (!tag.isNull()) ui::setTag(c, tag);
        grid->addWidget(l, fila, col);
        grid->addWidget(c, fila, col + 1);
    };
    const Origen& o = a.origen;
    par(QStringLiteral("CODIGO:"), "IdArticulo", o.idArticulo, QString(), 0);
    par(QStringLiteral("ARTICULO:"), "Descripcion", a.descripcion, QString(), 2);
    ++fila;
    par(QStringLiteral("PRESENTACION:"), "Presentacion", a.presentacion, QString::number(o.idPresentacion), 0);
    par(QStringLiteral("LOTE:"), "Lote", a.lote, QString::number(o.idLote), 2);
    ++fila;
    par(QStringLiteral("DISPONIBLE:"), "Disponible", a.disponible, QString(), 0);
    par(QStringLiteral("BODEGA:"), "BODEGA", a.bodega, o.idBodega, 2);
    grid->setColumnStretch(3, 1);

    ui::VistaLista* precios = lvPrecios_.vista();
    for (int c = 0; c < 5; ++c) precios->setColumnHidden(c, true);
    precios->header()->setStretchLastSection(false);
    precios->header()->setSectionResizeMode(5, QHeaderView::Stretch);
    precios->setColumnWidth(6, 110);
    precios->setColumnWidth(7, 110);
    precios->setMinimumHeight(110);

    auto* cajas = new QGridLayout;
    auto caja = [&](const QString& texto, const char* nombre, int r) {
        auto* l = new QLabel(texto, this);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* c = ui::control<QLineEdit>(this, nombre);
        c->setAlignment(Qt::AlignRight);
        c->setMaximumWidth(160);
        cajas->addWidget(l, r, 0);
        cajas->addWidget(c, r, 1);
        return c;
    };
    Cantidad_ = caja(QStringLiteral("CANTIDAD:"), "Cantidad", 0);
    Precio_ = caja(QStringLiteral("PRECIO:"), "Precio", 1);
    // The quantity is a whole number; the price takes one point.
    ui::FiltrarSoloDigitos(Cantidad_);
    ui::FiltrarNumero(Precio_);
    cajas->setColumnStretch(2, 1);
    for (QWidget* w : {static_cast<QWidget*>(precios), static_cast<QWidget*>(Cantidad_), static_cast<QWidget*>(Precio_)})
        w->installEventFilter(this);

    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(grid);
    raiz->addWidget(precios, 1);
    raiz->addLayout(cajas);
    resize(640, 380);
}

void frmMov_POSRetailArtData::alAbrir()
{
    mostrada_ = true;
    CargarPrecios();
}

void frmMov_POSRetailArtData::alReactivar()
{
    if (mostrada_ && !cerrando_) CargarPrecios();
}

void frmMov_POSRetailArtData::cerrarLuego()
{
    cerrando_ = true;
    // Closing at once would run inside the activation; the search is re-enabled by the close.
    QTimer::singleShot(0, this, &QWidget::close);
}

void frmMov_POSRetailArtData::CargarPrecios()
{
    Precios p = LeerPrecios(shell::Llamadas::Reales(), apertura_.venta, apertura_.origen.idPresentacion, moneda_);
    moneda_ = p.moneda;
    const bool ninguno = p.candidatos.empty();
    lvPrecios_.mostrar(std::move(p.candidatos));
    if (ninguno) {
        cerrarLuego();
        return;
    }
    if (!Cantidad_->hasFocus() && !Precio_->hasFocus()) lvPrecios_.vista()->setFocus();
}

void frmMov_POSRetailArtData::tomarPrecio()
{
    if (const Candidato* c = lvPrecios_.elegida()) Precio_->setText(print::format(c->final_, kFormato));
}

bool frmMov_POSRetailArtData::GrabarLinea()
{
    switch (GuardarLinea(shell::Llamadas::Reales(), apertura_.venta, apertura_.origen, lvPrecios_.elegida(), Cantidad_->text(),
                         Precio_->text(), moneda_, Sesion::gIdUsuario)) {
    case ResultadoLinea::FocoCantidad:
        Cantidad_->setFocus();
        return false;
    case ResultadoLinea::Queda:
        return false;
    case ResultadoLinea::Cerrar:
        // A failure of the call itself has been shown; the line is not known to be stored.
        cerrando_ = true;
        close();
        return false;
    case ResultadoLinea::Grabada:
        cerrando_ = true;
        close();
        return true;
    }
    return false;
}

bool frmMov_POSRetailArtData::eventFilter(QObject* objeto, QEvent* evento)
{
    QAbstractItemView* precios = lvPrecios_.vista();
    if (evento->type() == QEvent::FocusIn && (objeto == Cantidad_ || objeto == Precio_)) {
        if (Funciones::ADecimal(Precio_->text()).esCero()) tomarPrecio();
        auto* caja = static_cast<QLineEdit*>(objeto);
        QTimer::singleShot(0, caja, [caja] { caja->selectAll(); });
    }
    if (evento->type() == QEvent::FocusOut && (objeto == Cantidad_ || objeto == Precio_)) {
        auto* caja = static_cast<QLineEdit*>(objeto);
        caja->setText(print::format(Funciones::ADecimal(caja->text()), kFormato));
    }
    if (evento->type() != QEvent::KeyPress) return ui::Ventana::eventFilter(objeto, evento);
    const int k = static_cast<QKeyEvent*>(evento)->key();
    const bool enter = k == Qt::Key_Return || k == Qt::Key_Enter;
    const bool esc = k == Qt::Key_Escape;
    if (!enter && !esc) return ui::Ventana::eventFilter(objeto, evento);
    if (objeto == precios) {
        if (enter) {
            tomarPrecio();
            Cantidad_->setFocus();
        } else {
            close();
        }
    } else if (objeto == Cantidad_) {
        (enter ? static_cast<QWidget*>(Precio_) : static_cast<QWidget*>(precios))->setFocus();
    } else if (objeto == Precio_) {
        if (enter)
            GrabarLinea();
        else
            Cantidad_->setFocus();
    } else {
        return ui::Ventana::eventFilter(objeto, evento);
    }
    return true;
}
