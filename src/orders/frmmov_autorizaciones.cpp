/*
 * Runs the approval queues: a common base holds the list, the refresh button and the key handling,
 * while each subclass supplies its columns, its reader and its detail window. Refrescar asks the
 * subclass's Cargar for rows and shows them. Choosing an entry goes through AbrirDetalle, which
 * takes the key from Seleccionado and hands it to the subclass's abrirDetalle. The first load
 * waits for the open hook, because the base constructor cannot reach a subclass's virtual Cargar.
 */
#include "orders/frmmov_autorizaciones.h"

#include "orders/frmmov_autorizacionescredata.h"
#include "orders/frmmov_autorizacionespredata.h"
#include "shell/llamadas.h"
#include "ui/controles.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

using namespace AutorizacionesLogica;

namespace {

using Columna = ui::ColumnaFila<FilaCola>;

Columna col(const char* titulo, QString FilaCola::*campo)
{
    return {QLatin1String(titulo), [campo](const FilaCola& f) { return f.*campo; }};
}

// The number is an int in the row, so it cannot go through col, which takes text fields.
Columna numero(const char* titulo)
{
    return {QLatin1String(titulo), [](const FilaCola& f) { return QString::number(f.numero); }};
}

}  // namespace

ColaAutorizaciones::ColaAutorizaciones(const char* nombre, const QString& titulo, Columnas columnas)
    : lvData_(this, "lvData", std::move(columnas))
{
    setObjectName(QLatin1String(nombre));
    setWindowTitle(titulo);
    setAttribute(Qt::WA_DeleteOnClose);
    ui::VistaLista* lista = lvData_.vista();
    lista->setAlternatingRowColors(true);
    auto* refrescar = ui::control<QPushButton>(this, "cmdRefresh", QStringLiteral("Actualizar"));
    refrescar->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    refrescar->setAutoDefault(false);
    connect(refrescar, &QPushButton::clicked, this, &ColaAutorizaciones::Refrescar);
    connect(lista, &ui::VistaLista::elegida, this, &ColaAutorizaciones::AbrirDetalle);
    connect(lista, &ui::VistaLista::escape, this, &QWidget::close);
    // Key presses go first to the child that has the focus. The filters let eventFilter see Esc
    // before the list or the button handles it.
    lista->installEventFilter(this);
    refrescar->installEventFilter(this);

    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(refrescar);
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(lista, 1);
    raiz->addLayout(botones);
    resize(900, 460);
}

// An empty answer is still a success and clears the list; only a missing one keeps the old rows.
void ColaAutorizaciones::Refrescar()
{
    // A failed statement leaves the list as it was.
    auto filas = Cargar();
    if (!filas) return;
    lvData_.mostrar(std::move(*filas));
    lvData_.vista()->ajustarColumnas();
}

std::optional<ColaAutorizaciones::Clave> ColaAutorizaciones::Seleccionado() const
{
    const FilaCola* f = lvData_.elegida();
    if (!f) return std::nullopt;
    // The series is left empty on purpose here, so that a quotation's key rests on its number
    // alone.
    if (porNumero()) return Clave{QString(), f->numero};
    return Clave{f->serie, f->numero};
}

void ColaAutorizaciones::AbrirDetalle()
{
    if (const std::optional<Clave> c = Seleccionado()) abrirDetalle(*c);
}

// The event type is tested before the cast, which is valid only for key events. Returning true
// consumes Esc, so the child does not handle it a second time. With previsualizaTeclas_ off, the
// key goes on to the child as usual.
bool ColaAutorizaciones::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape && previsualizaTeclas_) {
        close();
        return true;
    }
    return ui::Ventana::eventFilter(o, e);
}

void ColaAutorizaciones::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    ui::Ventana::keyPressEvent(e);
}

// The braced list fixes the order of the columns on screen, and each title is paired with the
// field it reads. The payment fields have no column here because the price reader leaves them
// empty.
frmMov_AutorizacionesPre::frmMov_AutorizacionesPre(const shell::ArgumentosVentana&)
    : ColaAutorizaciones("frmMov_AutorizacionesPre", kTituloPedidos,
                         {col("SERIE", &FilaCola::serie), numero("NUMERO"), col("FECHA", &FilaCola::fecha),
                          col("CLIENTE", &FilaCola::cliente), col("VENDEDOR", &FilaCola::vendedor),
                          col("LIBERADO EL", &FilaCola::liberado)})
{
}

std::optional<std::vector<FilaCola>> frmMov_AutorizacionesPre::Cargar() { return LeerCola(shell::Llamadas::Reales(), false); }

void frmMov_AutorizacionesPre::abrirDetalle(const Clave& c)
{
    frmMov_AutorizacionesPreData::Abrir(this, {.serie = c.serie, .numero = c.numero});
}

frmMov_AutorizacionesCre::frmMov_AutorizacionesCre(const shell::ArgumentosVentana&)
    : ColaAutorizaciones("frmMov_AutorizacionesCre", kTituloPedidos,
                         {col("Serie", &FilaCola::serie), numero("No."), col("Fecha", &FilaCola::fecha), col("Cliente", &FilaCola::cliente),
                          col("Vendedor", &FilaCola::vendedor), col("Liberado el", &FilaCola::liberado), col("Pago", &FilaCola::pago),
                          col("Banco", &FilaCola::banco), col("Boleta No.", &FilaCola::boleta), col("Tipo Entrega", &FilaCola::entrega)})
{
    // Runs after the base constructor and so replaces its width of 900, making room for ten
    // columns.
    resize(1140, 460);
}

// The flag picks both the credit statement and the reading of the payment columns; the price queue
// passes false.
std::optional<std::vector<FilaCola>> frmMov_AutorizacionesCre::Cargar() { return LeerCola(shell::Llamadas::Reales(), true); }

void frmMov_AutorizacionesCre::abrirDetalle(const Clave& c)
{
    frmMov_AutorizacionesCreData::Abrir(this, {.serie = c.serie, .numero = c.numero});
}

frmMov_AutorizacionesCot::frmMov_AutorizacionesCot(const shell::ArgumentosVentana&)
    : ColaAutorizaciones("frmMov_AutorizacionesCot", kTituloCotizaciones,
                         {numero("Numero"), col("Fecha", &FilaCola::fecha), col("Cliente", &FilaCola::cliente),
                          col("Usuario", &FilaCola::usuario)})
{
    // Setting this after the base has installed its filters is early enough, since eventFilter
    // reads the flag at each key press.
    previsualizaTeclas_ = false;
}

std::optional<std::vector<FilaCola>> frmMov_AutorizacionesCot::Cargar() { return LeerCotizaciones(shell::Llamadas::Reales()); }

// The key goes unused, as the window is created by name alone, with the queue as its origin.
// Nothing opens if the registry returns no window.
void frmMov_AutorizacionesCot::abrirDetalle(const Clave&)
{
    // Not built yet: the registry's stand-in says so over the disabled queue.
    if (QWidget* w = shell::CrearVentana(QStringLiteral("frmMov_AutorizacionesCotData"), shell::ArgumentosVentana{this})) abrirHija(w);
}
