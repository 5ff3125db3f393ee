/*
 * Shows one presentation's cost in an edit box and writes back what the user types. The window's
 * tag holds the price line id; cargar reads that line and keeps the presentation id it finds, and
 * Grabar writes against that id, so a load has to come before a save. Construction builds the
 * widgets without touching the database, and the first show triggers the first read. When the cost
 * box loses focus, its text is parsed and formatted again.
 */
#include "catalog/frmcat_listaspreciocos.h"

#include "base/globales.h"
#include "base/texto.h"
#include "print/format.h"
#include "shell/conexion.h"
#include "ui/controles.h"
#include "ui/teclas.h"

#include <QEvent>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace frmCat_ListasPreciosCosLogica {

// Parsing and then formatting gives different spellings of a cost one look: "1234.5" becomes
// "1,234.50000", and an empty text becomes "0.00000".
QString Mostrar(const QString& tecleado)
{
    return print::format(Funciones::ADecimal(tecleado), QStringLiteral("##,##0.00000"));
}

}  // namespace frmCat_ListasPreciosCosLogica

frmCat_ListasPreciosCos::frmCat_ListasPreciosCos(const shell::ArgumentosVentana& a)
{
    setObjectName(QStringLiteral("frmCat_ListasPreciosCos"));
    setWindowTitle(QStringLiteral("Modificacion Manual de Costo"));
    setAttribute(Qt::WA_DeleteOnClose);
    // The tag must be set before the window is shown, because cargar takes the price line id from
    // it.
    setTag(a.tag);
    construir(a);
}

void frmCat_ListasPreciosCos::construir(const shell::ArgumentosVentana& a)
{
    auto* titulo = new QLabel(QString::fromUtf8("\u2022  Modificación Manual de Costo"), this);
    QFont f = titulo->font();
    f.setPointSize(f.pointSize() + 3);
    f.setBold(true);
    titulo->setFont(f);
    auto* IdArticulo = ui::control<QLabel>(this, "IdArticulo", a.valores.value(QStringLiteral("IdArticulo")).toString());
    auto* Descripcion = ui::control<QLabel>(this, "Descripcion", a.valores.value(QStringLiteral("Descripcion")).toString());
    auto* Presentacion = ui::control<QLabel>(this, "Presentacion", a.valores.value(QStringLiteral("Presentacion")).toString());
    lWarn_ = ui::control<QLabel>(this, "lWarn");
    lWarn_->setStyleSheet(QStringLiteral("color: #C00000; font-weight: bold;"));
    Costo_ = ui::control<QLineEdit>(this, "Costo");
    Costo_->setAlignment(Qt::AlignRight);
    ui::FiltrarNumero(Costo_);
    ui::SeleccionarAlEntrar(Costo_);
    // Without this filter on the box, eventFilter would not see it lose focus.
    Costo_->installEventFilter(this);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("ARTICULO:"), this), 0, 0);
    grid->addWidget(IdArticulo, 0, 1);
    grid->addWidget(Descripcion, 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("PRESENTACION:"), this), 1, 0);
    grid->addWidget(Presentacion, 1, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("COSTO:"), this), 2, 0);
    grid->addWidget(Costo_, 2, 1);
    grid->setColumnStretch(2, 1);

    auto* cGrabar = ui::control<QPushButton>(this, "cGrabar", QStringLiteral("Grabar"));
    auto* cSalir = ui::control<QPushButton>(this, "cSalir", QStringLiteral("Salir"));
    // In a Qt dialog an auto-default button can answer an Enter typed in another field, which here
    // would save or close too early.
    for (QPushButton* b : {cGrabar, cSalir}) b->setAutoDefault(false);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cGrabar);
    botones->addWidget(cSalir);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(titulo);
    layout->addLayout(grid);
    layout->addWidget(lWarn_);
    layout->addLayout(botones);
    resize(480, 200);

    ui::EnterAvanza(this);
    connect(cGrabar, &QPushButton::clicked, this, &frmCat_ListasPreciosCos::Grabar);
    connect(cSalir, &QPushButton::clicked, this, &QWidget::close);
}

// Qt sends a show event again when a hidden window reappears; the flag keeps a later one from
// replacing a cost being typed.
void frmCat_ListasPreciosCos::showEvent(QShowEvent* e)
{
    ui::Ventana::showEvent(e);
    if (mostrada_) return;
    mostrada_ = true;
    cargar();
}

void frmCat_ListasPreciosCos::alReactivar()
{
    cargar();
}

// A failed read or a result without rows leaves the label, the box and the presentation id as they
// were.
void frmCat_ListasPreciosCos::cargar()
{
    db::RecordSet rs;
    if (!Funciones::Consultar(db::Statement::procedure(QStringLiteral("xopGetArticulos"), QStringLiteral("OPCION"), QStringLiteral("U"))
                                  .integer(QStringLiteral("IDTABLA"), tag().toLongLong()),
                              rs)
        || rs.eof())
        return;
    lWarn_->setText(QStringLiteral("EL COSTO ESTA EN ") + rs.text(QStringLiteral("MONEDA")) + QStringLiteral(", SIN IMPUESTO DE VENTA"));
    idPresentacion_ = rs.field(QStringLiteral("IDPRESENTACION")).toInt();
    Costo_->setText(print::format(rs.field(QStringLiteral("COSTO")).toDecimal(), QStringLiteral("##,##0.00000")));
    // Focus and selection together let the first digit typed replace the old cost.
    Costo_->setFocus();
    Costo_->selectAll();
}

// The event is passed on after the reformatting, so the box still handles its own loss of focus.
bool frmCat_ListasPreciosCos::eventFilter(QObject* o, QEvent* e)
{
    if (o == Costo_ && e->type() == QEvent::FocusOut) Costo_->setText(frmCat_ListasPreciosCosLogica::Mostrar(Costo_->text()));
    return ui::Ventana::eventFilter(o, e);
}

void frmCat_ListasPreciosCos::Grabar()
{
    // Thousands separators are dropped; an empty box is a cost of 0.
    const auto s = db::Statement::procedure(QStringLiteral("xopSetArticulos"), QStringLiteral("OPCION"), QStringLiteral("T"))
                       .integer(QStringLiteral("IDPRESENTACION"), idPresentacion_)
                       .text(QStringLiteral("USUARIO_MODIFICA"), Sesion::gIdUsuario)
                       .decimal(QStringLiteral("COSTO"), Funciones::ADecimal(Costo_->text()));
    // After a failed save the window stays open with the typed cost, ready for another try.
    if (!Funciones::Grabar(s)) return;
    close();
}
