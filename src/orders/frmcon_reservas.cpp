/*
 * Lists who holds reserved stock of one presentation, under a heading with the product's name. The
 * constructor stores the presentation's id in the window's tag, and Cargar passes that tag to Leer
 * and replaces the rows with the answer. Cargar runs from the open and reactivate hooks, so the
 * tag must be set before the window is opened.
 */
#include "orders/frmcon_reservas.h"

#include "print/format.h"
#include "shell/llamadas.h"
#include "ui/controles.h"

#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QList<ui::ColumnaFila<frmCon_Reservas::Reserva>> columnas()
{
    using R = frmCon_Reservas::Reserva;
    // Plain text columns differ only in title and field, so a pointer to the member is captured
    // and read from the row when its text is wanted. The date and the quantity need formatting and
    // get their own functions.
    const auto col = [](const char* titulo, QString R::*campo) {
        return ui::ColumnaFila<R>{QLatin1String(titulo), [campo](const R& r) { return r.*campo; }};
    };
    return {col("Tipo", &R::tipo),
            col("Serie", &R::serie),
            col("Numero", &R::numero),
            {QStringLiteral("Fecha"), [](const R& r) { return print::format(r.fecha, QStringLiteral("dd-MMM-yyyy")); }},
            col("Usuario", &R::usuario),
            col("Bodega", &R::bodega),
            col("Lote", &R::lote),
            {.titulo = QStringLiteral("Cantidad"),
             .texto = [](const R& r) { return print::format(r.cantidad, QStringLiteral("##,##0.00")); },
             .alineacion = Qt::AlignRight,
             .alineacionTitulo = Qt::AlignRight},
            col("Presentacion", &R::presentacion),
            col("Cliente", &R::cliente)};
}

}  // namespace

// The window deletes itself on closing, so the returned pointer must not be used after that.
frmCon_Reservas* frmCon_Reservas::Abrir(QWidget* origen, const Apertura& apertura)
{
    auto* w = new frmCon_Reservas(apertura);
    ui::abrirHija(origen, w);
    return w;
}

frmCon_Reservas::frmCon_Reservas(const Apertura& a) : lvData_(this, "lvData", columnas())
{
    setObjectName(QStringLiteral("frmCon_Reservas"));
    setWindowTitle(QStringLiteral("Integracion de Reservas"));
    setAttribute(Qt::WA_DeleteOnClose);
    setTag(a.idPresentacion);
    auto* producto = ui::control<QLabel>(this, "Producto", a.producto);
    producto->setAlignment(Qt::AlignCenter);
    QFont f = producto->font();
    f.setPointSizeF(f.pointSizeF() * 1.5);
    f.setBold(true);
    producto->setFont(f);
    // Esc pressed in the list arrives through this signal; keyPressEvent covers the key when it
    // reaches the window itself.
    connect(lvData_.vista(), &ui::VistaLista::escape, this, &QWidget::close);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(producto);
    lay->addWidget(lvData_.vista(), 1);
    resize(900, 420);
}

// An empty vector means that nobody holds stock, which differs from a failed read. The values are
// listed in the declaration order of Reserva, and reordering its fields means reordering them here
// too, since neighbouring texts would swap without a compile error.
std::optional<std::vector<frmCon_Reservas::Reserva>> frmCon_Reservas::Leer(shell::Llamadas& db, const QString& idPresentacion)
{
    db::RecordSet rs;
    if (!db.consultar(db::Statement::procedure(QStringLiteral("xopGetReservas")).text(QStringLiteral("IDPRESENTACION"), idPresentacion), rs))
        return std::nullopt;
    std::vector<Reserva> filas;
    for (; !rs.eof(); rs.next())
        filas.push_back({rs.text(QStringLiteral("TIPO")), rs.text(QStringLiteral("SERIE")), rs.text(QStringLiteral("NUMERO")),
                         rs.field(QStringLiteral("FECHA")).toDateTime(), rs.text(QStringLiteral("IDUSUARIO")), rs.text(QStringLiteral("BODEGA")),
                         rs.text(QStringLiteral("LOTE")), rs.field(QStringLiteral("CANTIDAD")).toDecimal(),
                         rs.text(QStringLiteral("PRESENTACION")), rs.text(QStringLiteral("CLIENTE"))});
    return filas;
}

void frmCon_Reservas::Cargar()
{
    // A failed read leaves the list empty.
    lvData_.modelo()->reemplazar(Leer(shell::Llamadas::Reales(), tag()).value_or(std::vector<Reserva>{}));
    // Comes after the rows are replaced, so that the widths are worked out from the new contents.
    lvData_.vista()->ajustarColumnas();
}

void frmCon_Reservas::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    ui::Ventana::keyPressEvent(event);
}
