/*
 * Edits one line of a price list: reads it, recomputes the dependent boxes when one is left, and
 * saves the result. Data travels as a set of box texts: cajas() gathers them, a Recalculo function
 * returns a changed set, and mostrar() puts it back. cargar() also remembers price, minimum, type
 * and clearance mark as loaded, and Grabar() compares the boxes with these to decide whether to
 * write. Arithmetic, checks and statements come from frmCat_ListasPreciosPreLogica; this side
 * holds widgets, events and messages.
 */
#include "catalog/frmcat_listaspreciospre.h"

#include "base/globales.h"
#include "base/texto.h"
#include "db/respuesta.h"
#include "shell/conexion.h"
#include "shell/permisos.h"
#include "ui/controles.h"
#include "ui/messages.h"
#include "ui/teclas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace frmCat_ListasPreciosPreLogica;

frmCat_ListasPreciosPre::frmCat_ListasPreciosPre(const shell::ArgumentosVentana& a)
    : idTabla_(a.valores.value(QStringLiteral("IDTabla")).toLongLong()), moneda_(a.valores.value(QStringLiteral("IdMoneda")).toString())
{
    setObjectName(QStringLiteral("frmCat_ListasPreciosPre"));
    setWindowTitle(QStringLiteral("Precio"));
    setAttribute(Qt::WA_DeleteOnClose);
    construir();
}

void frmCat_ListasPreciosPre::construir()
{
    IDTabla_ = ui::control<QLabel>(this, "IDTabla", QString::number(idTabla_));
    IDTabla_->setVisible(false);
    IDArticulo_ = ui::control<QLabel>(this, "IDArticulo");
    DescripcionProd_ = ui::control<QLabel>(this, "DescripcionProd");
    Presentacion_ = ui::control<QLabel>(this, "Presentacion");
    QFont negrita = DescripcionProd_->font();
    negrita.setBold(true);
    for (QLabel* l : {IDArticulo_, DescripcionProd_, Presentacion_}) l->setFont(negrita);

    // Read-only, yet part of the arithmetic: cajas() hands its text to the recalculation, so the
    // cost must be loaded before a margin can be worked out.
    Costo_ = ui::control<QLineEdit>(this, "Costo");
    Costo_->setReadOnly(true);
    Precio_ = ui::control<QLineEdit>(this, "Precio");
    Margen_ = ui::control<QLineEdit>(this, "Margen");
    Minimo_ = ui::control<QLineEdit>(this, "Minimo");
    Margen_Minimo_ = ui::control<QLineEdit>(this, "Margen_Minimo");
    for (QLineEdit* c : {Costo_, Precio_, Margen_, Minimo_, Margen_Minimo_}) {
        c->setAlignment(Qt::AlignRight);
        ui::SeleccionarAlEntrar(c);
    }
    for (QLineEdit* c : {Precio_, Margen_, Minimo_, Margen_Minimo_}) {
        ui::FiltrarNumero(c);
        c->installEventFilter(this);
    }
    cbTipo_ = ui::control<QComboBox>(this, "cbTipo");
    // Order and first letter both carry meaning. aplicarTipo() takes index 0 as direct, cargar()
    // selects index 1 for "M", and Grabar() sends the first letter, so a new or moved entry needs
    // changes in those three places.
    cbTipo_->addItems({QStringLiteral("D - DIRECTO"), QStringLiteral("M - POR MARGEN")});
    chkLiquidacion_ = ui::control<QCheckBox>(this, "chkLiquidacion", QString::fromUtf8("Precio de Liquidación"));
    Notas_ = ui::control<QPlainTextEdit>(this, "Notas");
    Notas_->setTabChangesFocus(true);
    Notas_->setFixedHeight(70);

    auto* grid = new QGridLayout;
    int r = 0;
    auto fila = [&](const QString& texto, QWidget* w, QWidget* extra = nullptr) {
        grid->addWidget(new QLabel(texto, this), r, 0);
        grid->addWidget(w, r, 1);
        if (extra) grid->addWidget(extra, r, 2);
        ++r;
    };
    fila(QStringLiteral("ARTICULO:"), IDArticulo_, DescripcionProd_);
    fila(QStringLiteral("PRESENTACION:"), Presentacion_);
    fila(QStringLiteral("COSTO:"), Costo_, new QLabel(QStringLiteral("*Costo NO incluye IVA"), this));
    fila(QStringLiteral("TIPO DE PRECIO:"), cbTipo_, chkLiquidacion_);
    fila(QStringLiteral("PRECIO VENTA:"), Precio_);
    fila(QStringLiteral("MARGEN:"), Margen_, new QLabel(QStringLiteral("%"), this));
    fila(QStringLiteral("PRECIO MINIMO:"), Minimo_);
    fila(QStringLiteral("MARGEN MINIMO:"), Margen_Minimo_, new QLabel(QStringLiteral("%"), this));
    grid->addWidget(new QLabel(QStringLiteral("NOTAS:"), this), r, 0, Qt::AlignTop);
    grid->addWidget(Notas_, r++, 1, 1, 2);
    grid->setColumnStretch(2, 1);
    grid->setColumnMinimumWidth(1, 130);

    auto* ayuda = new QLabel(QStringLiteral("[F10] Modificacion Manual de Costo"), this);
    ayuda->setStyleSheet(QStringLiteral("color: palette(mid);"));
    auto* cGrabar = ui::control<QPushButton>(this, "cGrabar", QStringLiteral("Grabar"));
    auto* cSalir = ui::control<QPushButton>(this, "cSalir", QStringLiteral("Salir"));
    for (QPushButton* b : {cGrabar, cSalir}) b->setAutoDefault(false);
    auto* botones = new QHBoxLayout;
    botones->addWidget(ayuda);
    botones->addStretch();
    botones->addWidget(cGrabar);
    botones->addWidget(cSalir);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(botones);
    resize(560, 380);

    ui::EnterAvanza(this);
    // activated fires on a choice by the user, not on setCurrentIndex(), which is why cargar()
    // calls aplicarTipo() itself.
    connect(cbTipo_, &QComboBox::activated, this, [this] { aplicarTipo(); });
    connect(cGrabar, &QPushButton::clicked, this, &frmCat_ListasPreciosPre::Grabar);
    connect(cSalir, &QPushButton::clicked, this, &QWidget::close);
}

void frmCat_ListasPreciosPre::showEvent(QShowEvent* e)
{
    ui::Ventana::showEvent(e);
    // Qt can send further show events, for example on restoring a minimized window; reading again
    // then would wipe what was typed.
    if (mostrada_) return;
    mostrada_ = true;
    if (cargar()) Precio_->setFocus();
}

void frmCat_ListasPreciosPre::alReactivar()
{
    // Back from the cost window: the new cost, and no unsaved edit.
    cargar();
}

// Returns true only with a line on screen. A failed call leaves the window open as it was; an
// empty result or a refusal code shows a message and closes it.
bool frmCat_ListasPreciosPre::cargar()
{
    db::RecordSet rs;
    if (!Funciones::Consultar(Leer(idTabla_, moneda_), rs)) return false;
    const db::Respuesta r = db::leerRespuesta(rs);
    if (rs.eof() || (r.presente && r.codigo != 0)) {
        const QString texto = r.presente && !r.descripcion.isEmpty() ? r.descripcion : QStringLiteral("EL PRECIO NO EXISTE EN UNA LISTA DE SISTEMA");
        Funciones::Mensaje(texto, QStringLiteral("ERROR"));
        // WA_DeleteOnClose defers the deletion to the event loop, so the object still exists on
        // return; the false result keeps showEvent() from setting the focus in a closing window.
        close();
        return false;
    }
    IDArticulo_->setText(rs.text(QStringLiteral("IdArticulo")));
    DescripcionProd_->setText(rs.text(QStringLiteral("Descripcion")));
    Presentacion_->setText(rs.text(QStringLiteral("Presentacion")));
    mostrar(Mostrar(rs.field(QStringLiteral("Costo")).toDecimal(), rs.field(QStringLiteral("Precio")).toDecimal(),
                    rs.field(QStringLiteral("Margen")).toDecimal(), rs.field(QStringLiteral("Minimo")).toDecimal(),
                    rs.field(QStringLiteral("Margen_Minimo")).toDecimal()));
    // What counts as a change is judged against the boxes as loaded.
    precioCargado_ = Funciones::ADecimal(Precio_->text());
    // Read back from the text, so a stored figure with more decimals than the box shows does not
    // count as edited.
    minimoCargado_ = Funciones::ADecimal(Minimo_->text());
    tipoCargado_ = rs.text(QStringLiteral("Tipo")) == u"M" ? QStringLiteral("M") : QStringLiteral("D");
    liquidacionCargada_ = rs.field(QStringLiteral("Liquidacion")).toInt() == 1;
    cbTipo_->setCurrentIndex(tipoCargado_ == u"M" ? 1 : 0);
    chkLiquidacion_->setChecked(liquidacionCargada_);
    // Notes start empty after each read, so a price change cannot pass on a note typed for an
    // earlier one.
    Notas_->clear();
    aplicarTipo();
    return true;
}

// Unlocks the pair the user types in the chosen mode and locks the pair that is computed.
// Switching changes no figures; they move when a box is next left.
void frmCat_ListasPreciosPre::aplicarTipo()
{
    const bool directo = cbTipo_->currentIndex() == 0;
    Precio_->setEnabled(directo);
    Minimo_->setEnabled(directo);
    Margen_->setEnabled(!directo);
    Margen_Minimo_->setEnabled(!directo);
}

// The initializer follows the field order of Cajas. All five are QString, so a swapped pair would
// compile and feed a price into a margin.
Cajas frmCat_ListasPreciosPre::cajas() const
{
    return {Costo_->text(), Precio_->text(), Margen_->text(), Minimo_->text(), Margen_Minimo_->text()};
}

void frmCat_ListasPreciosPre::mostrar(const Cajas& c)
{
    Costo_->setText(c.costo);
    Precio_->setText(c.precio);
    Margen_->setText(c.margen);
    Minimo_->setText(c.minimo);
    Margen_Minimo_->setText(c.margenMinimo);
}

// Runs the recalculation that belongs to the box just left; another object changes nothing. The
// tax rate is taken from the session on each call.
void frmCat_ListasPreciosPre::salir(QObject* caja)
{
    const Recalculo calculo(Sesion::gIva);
    if (caja == Precio_) mostrar(calculo.salirPrecio(cajas()));
    else if (caja == Minimo_) mostrar(calculo.salirMinimo(cajas()));
    else if (caja == Margen_) mostrar(calculo.salirMargen(cajas()));
    else if (caja == Margen_Minimo_) mostrar(calculo.salirMargenMinimo(cajas()));
}

// Catches a box losing the focus for whatever reason, a switch to another window included. The
// event still goes to the base class afterwards. Disabled boxes are skipped, since their figures
// follow from the enabled pair.
bool frmCat_ListasPreciosPre::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::FocusOut && qobject_cast<QLineEdit*>(o) && static_cast<QLineEdit*>(o)->isEnabled()) salir(o);
    return ui::Ventana::eventFilter(o, e);
}

void frmCat_ListasPreciosPre::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F10) {
        ModificarCosto();
        e->accept();
        return;
    }
    ui::Ventana::keyPressEvent(e);
}

// Runs in a fixed order: finish the pending recalculation, collect the boxes, check them, write if
// something changed, report and close. Each early return leaves the editor open with its contents.
void frmCat_ListasPreciosPre::Grabar()
{
    // A box still holding the focus is left now, as a click on the button would leave it.
    if (QWidget* f = focusWidget(); f == Precio_ || f == Minimo_ || f == Margen_ || f == Margen_Minimo_) salir(f);
    Linea l;
    l.cajas = cajas();
    l.precioCargado = precioCargado_;
    l.minimoCargado = minimoCargado_;
    l.tipo = cbTipo_->currentText().left(1);
    l.liquidacion = chkLiquidacion_->isChecked();
    l.tipoCambiado = l.tipo != tipoCargado_ || l.liquidacion != liquidacionCargada_;
    l.notas = Notas_->toPlainText();
    const Decision d = Revisar(l);
    if (d.aviso) {
        Funciones::MostrarError(*d.aviso);
        return;
    }
    if (d.escribir) {
        db::RecordSet rs;
        // The qualified name is needed: inside this class, plain Grabar finds the member function
        // and not the statement builder.
        if (!Funciones::Consultar(frmCat_ListasPreciosPreLogica::Grabar(idTabla_, l, Sesion::gIdUsuario), rs)) return;
        // The server's refusal is shown and the editor stays with what was typed.
        const db::Respuesta r = db::leerRespuesta(rs);
        // Stricter than the test in cargar(): a read may bring plain data with no answer record,
        // but a write without an answer counts as failed.
        if (!r.presente || r.codigo != 0) {
            Funciones::Mensaje(r.descripcion.isEmpty() ? QStringLiteral("NO SE PUDO GRABAR EL PRECIO") : r.descripcion, QStringLiteral("ERROR"));
            return;
        }
    }
    // Also sent when nothing needed writing, and before close(), which schedules the deletion. The
    // texts go as displayed, thousands separators included, such as 1,234.5000.
    emit guardado(Precio_->text(), Minimo_->text());
    close();
}

// The right is checked before the question, so users without it are not asked. The cost window
// receives the line id as its tag, and the texts that identify the article as named values.
void frmCat_ListasPreciosPre::ModificarCosto()
{
    if (!Funciones::TienePermiso(QStringLiteral("COS"), Sesion::gIdUsuario)) return;
    if (ui::messages().box(QStringLiteral("Alterar?"), PreguntaCosto(), ui::Icon::Question, ui::Buttons::YesNo) != ui::Answer::Yes) return;
    shell::ArgumentosVentana a{this};
    a.tag = QString::number(idTabla_);
    a.valores = {{QStringLiteral("IdArticulo"), IDArticulo_->text()},
                 {QStringLiteral("Descripcion"), DescripcionProd_->text()},
                 {QStringLiteral("Presentacion"), Presentacion_->text()}};
    if (QWidget* w = shell::CrearVentana(QStringLiteral("frmCat_ListasPreciosCos"), a)) ui::abrirHija(this, w);
}
