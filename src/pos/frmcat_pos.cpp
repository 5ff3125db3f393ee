/*
 * Maintains the point of sale definitions and the terminals assigned to each, through two list
 * windows and two edit windows. A list takes the key from column 0 of its selected row and passes
 * it on through ArgumentosVentana. An edit window loads its record when first shown and saves it
 * with a statement built in frmCat_POSLogica. The two lists refresh differently: the definitions
 * list listens for the grabado signal, while the terminals list queries again each time the
 * program shows it. A terminals window carries its definition's id in its tag and hands the same
 * tag to the terminal form.
 */
#include "pos/frmcat_pos.h"

#include "base/globales.h"
#include "platform/equipo.h"
#include "pos/frmcat_pos_logica.h"
#include "print/format.h"
#include "shell/combosdb.h"
#include "shell/conexion.h"
#include "ui/combos.h"
#include "ui/controles.h"
#include "ui/messages.h"
#include "ui/teclas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

using namespace frmCat_POSLogica;

// ---- the definitions list ----

frmCat_POSCon::frmCat_POSCon(const shell::ArgumentosVentana&)
{
    setObjectName(QStringLiteral("frmCat_POSCon"));
    setWindowTitle(QStringLiteral("Definicion de POS"));
    setAttribute(Qt::WA_DeleteOnClose);
    QToolBar* barra = customers::crearBarra(
        this, {{"N", QStringLiteral("Nuevo"), QStringLiteral("Agregar Registro"), [this] { Nuevo(); }},
               {"M", QStringLiteral("Modificar"), QStringLiteral("Modificar Registro"), [this] { Modificar(); }},
               {"E", QStringLiteral("Eliminar"), QStringLiteral("Eliminar Registro"), [this] { Eliminar(); }},
               {"Q", QStringLiteral("Equipos"), QStringLiteral("Equipos del POS"), [this] { Equipos(); }},
               {"S", QStringLiteral("Salir"), QStringLiteral("Menu Principal"), [this] { close(); }}});
    vsData_ = customers::crearGrilla(this, {QStringLiteral("IdPos"), QStringLiteral("Descripcion"), QStringLiteral("Tipo"),
                                            QStringLiteral("Estado")});
    // The id is hidden from the user but must stay in column 0, where Modificar(), Eliminar() and
    // Equipos() read it.
    vsData_->setColumnHidden(0, true);
    // A double click takes the same path as the Modificar button, so both open the selected row.
    connect(vsData_, &QTableWidget::cellDoubleClicked, this, [this] { Modificar(); });
    auto* layout = customers::pilaLista(this, barra);
    layout->addWidget(vsData_);
    resize(560, 380);
}

void frmCat_POSCon::showEvent(QShowEvent* event)
{
    ui::Ventana::showEvent(event);
    // The list is filled on the first show only; afterwards GetPos() runs after a save in the edit
    // window or a successful delete.
    if (!customers::primeraVez(event, abierta_)) return;
    GetPos();
}

void frmCat_POSCon::GetPos()
{
    // The field names follow the order of the grid's headers, which keeps IdPos in the hidden
    // first column.
    customers::recargarGrilla(vsData_, Definiciones(),
                              {QStringLiteral("IdPos"), QStringLiteral("Descripcion"), QStringLiteral("Tipo"),
                               QStringLiteral("Estado")});
}

// Opens the edit window for both adding and changing. For a new definition the id is empty and the
// form ignores it.
void frmCat_POSCon::abrirDatos(bool nuevo, const QString& idPos)
{
    QWidget* w = shell::CrearVentana(QStringLiteral("frmCat_POSData"),
                                     shell::ArgumentosVentana{this, nuevo, QString(), {{QStringLiteral("IdPos"), idPos}}});
    if (!w) return;
    // The window factory returns a plain QWidget, so the cast is needed to reach the signal.
    // Connecting before the window opens means that its first save already refreshes this list.
    if (auto* d = qobject_cast<frmCat_POSData*>(w)) connect(d, &frmCat_POSData::grabado, this, &frmCat_POSCon::GetPos);
    abrirHija(w);
}

void frmCat_POSCon::Nuevo()
{
    abrirDatos(true, QString());
}

void frmCat_POSCon::Modificar()
{
    const int fila = customers::filaSeleccionada(vsData_);
    // A negative row means that nothing is selected, and the request ends quietly.
    if (fila < 0) return;
    abrirDatos(false, customers::celda(vsData_, fila, 0));
}

void frmCat_POSCon::Eliminar()
{
    const int fila = customers::filaSeleccionada(vsData_);
    if (fila < 0) return;
    if (!Funciones::Preguntar(QStringLiteral("Desea eliminar el registro seleccionado?"), QStringLiteral("Eliminar?"))) return;
    // The user's id goes along with the definition's id. When the delete is refused or fails, the
    // list is left as it was.
    if (!Funciones::Grabar(BorrarDefinicion(customers::celda(vsData_, fila, 0).toLongLong(), Sesion::gIdUsuario))) return;
    GetPos();
}

void frmCat_POSCon::Equipos()
{
    const int fila = customers::filaSeleccionada(vsData_);
    if (fila < 0) return;
    QWidget* w = shell::CrearVentana(QStringLiteral("frmCat_PosEquiposCON"),
                                     shell::ArgumentosVentana{this, false, customers::celda(vsData_, fila, 0), {}});
    if (!w) return;
    // Replaces the unfinished title set by that window's constructor: a definition described as
    // "Centro" gives "Equipos [Centro]".
    w->setWindowTitle(QStringLiteral("Equipos [") + customers::celda(vsData_, fila, 1) + QLatin1Char(']'));
    abrirHija(w);
}

// ---- one definition ----

frmCat_POSData::frmCat_POSData(const shell::ArgumentosVentana& a) : nuevo_(a.nuevo)
{
    setObjectName(QStringLiteral("frmCat_POSData"));
    setWindowTitle(QStringLiteral("Definicion POS"));
    setAttribute(Qt::WA_DeleteOnClose);
    // The label doubles as the store for the key: showEvent() and Grabar() read the id back from
    // its text. For a new definition it is empty, which converts to 0.
    IdPOS_ = ui::control<QLabel>(this, "IdPOS", nuevo_ ? QString() : a.valores.value(QStringLiteral("IdPos")).toString());
    Descripcion_ = ui::control<QLineEdit>(this, "Descripcion");
    Descripcion_->setMaxLength(100);
    Tipo_ = ui::control<QComboBox>(this, "Tipo");
    Tipo_->addItems(kTipos);
    Aumento_ = ui::control<QLineEdit>(this, "Aumento");
    Aumento_->setMaximumWidth(110);
    Aumento_->setAlignment(Qt::AlignRight);
    ui::FiltrarNumero(Aumento_);
    ui::SeleccionarAlEntrar(Aumento_);
    Negativos_ = ui::control<QCheckBox>(this, "Negativos");
    Estado_ = ui::control<QCheckBox>(this, "Estado");
    // A new definition starts as active; for an existing one the stored state replaces this on the
    // first show.
    Estado_->setChecked(true);
    auditoria_ = customers::crearAuditoria(this);
    connect(Tipo_, &QComboBox::currentTextChanged, this, &frmCat_POSData::alCambiarTipo);
    // The combo already took its first entry before the signal was connected, so the rule has to
    // be applied once by hand.
    alCambiarTipo(Tipo_->currentText());

    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Id:"), this), 0, 0);
    g->addWidget(IdPOS_, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Descripcion:"), this), 1, 0);
    g->addWidget(Descripcion_, 1, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Tipo:"), this), 2, 0);
    g->addWidget(Tipo_, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("Acepta Negativos:"), this), 2, 2);
    g->addWidget(Negativos_, 2, 3);
    g->addWidget(new QLabel(QStringLiteral("Incremento Precio:"), this), 3, 0);
    g->addWidget(Aumento_, 3, 1, Qt::AlignLeft);
    g->addWidget(new QLabel(QStringLiteral("Activo:"), this), 3, 2);
    g->addWidget(Estado_, 3, 3);
    g->setColumnStretch(1, 1);
    QHBoxLayout* botones = customers::botonesGrabarSalir(this, [this] { Grabar(); });
    customers::armarFormulario(this, g, auditoria_.marco, botones, 540, 260);
}

// Keeps the negatives box in step with the type. Where the type does not permit negatives, the box
// is cleared as well as disabled, so a tick made under another type is not carried along to the
// save.
void frmCat_POSData::alCambiarTipo(const QString& tipo)
{
    const bool retail = PermiteNegativos(tipo);
    if (!retail) Negativos_->setChecked(false);
    Negativos_->setEnabled(retail);
}

void frmCat_POSData::showEvent(QShowEvent* event)
{
    ui::Ventana::showEvent(event);
    // Loads once, and only for a show made by the program. Spontaneous shows come from the window
    // system, for example when a minimised window is restored.
    if (!abierta_ && !event->spontaneous()) {
        abierta_ = true;
        db::RecordSet rs;
        // The checks run left to right, so a new definition sends no query. If the query fails or
        // finds no row, the constructor's defaults remain.
        if (!nuevo_ && Funciones::Consultar(Definicion(IdPOS_->text().toLongLong()), rs) && !rs.eof()) {
            Descripcion_->setText(rs.text(QStringLiteral("Descripcion")));
            const QString entrada = EntradaTipo(rs.text(QStringLiteral("Tipo")));
            // An empty entry means the stored type has no counterpart in the combo, which then
            // keeps its current choice.
            if (!entrada.isEmpty()) Tipo_->setCurrentText(entrada);
            Aumento_->setText(print::format(rs.field(QStringLiteral("Aumento")).toDecimal(), QStringLiteral("##,##0.00")));
            Estado_->setChecked(rs.text(QStringLiteral("Estado")) == QLatin1String("A"));
            // This must come after the type is set: changing the combo runs alCambiarTipo(), which
            // may clear the box and would undo the stored value.
            Negativos_->setChecked(rs.text(QStringLiteral("Negativos")) == QLatin1String("S"));
            // Applied directly from the stored type, because the combo sends no signal when its
            // text stays the same.
            Negativos_->setEnabled(PermiteNegativos(rs.text(QStringLiteral("Tipo"))));
            auditoria_.mostrar(rs);
        }
    }
    // Outside the first-time block, so the cursor returns to the description on every show.
    Descripcion_->setFocus();
}

void frmCat_POSData::Grabar()
{
    // The check returns a message when the description is not acceptable and nothing when it is.
    // No statement is sent before it passes.
    if (const auto aviso = RevisarDefinicion(Descripcion_->text())) {
        Funciones::MostrarError(*aviso);
        return;
    }
    // nuevo_ tells the statement builder whether this is an addition or a change. On failure the
    // window stays open with the values as typed.
    if (!Funciones::Grabar(GrabarDefinicion(nuevo_, IdPOS_->text().toLongLong(), Descripcion_->text(), Tipo_->currentText(),
                                            Negativos_->isChecked(), Aumento_->text(), Estado_->isChecked(),
                                            Sesion::gIdUsuario)))
        return;
    // Sent before closing, so the list reloads while this form still exists; WA_DeleteOnClose
    // disposes of it after close().
    emit grabado();
    close();
}

// ---- the terminals of a definition ----

frmCat_PosEquiposCON::frmCat_PosEquiposCON(const shell::ArgumentosVentana& a)
{
    setObjectName(QStringLiteral("frmCat_PosEquiposCON"));
    setWindowTitle(QStringLiteral("Equipos ["));
    setAttribute(Qt::WA_DeleteOnClose);
    // The tag holds the definition's id. getEquiposPOS() filters by it and abrirDatos() passes it
    // on, so it must be set before the window is shown.
    setTag(a.tag);
    QToolBar* barra = customers::crearBarra(
        this, {{"N", QStringLiteral("Nuevo"), QStringLiteral("Agregar Registro"), [this] { Nuevo(); }},
               {"M", QStringLiteral("Modificar"), QStringLiteral("Modificar Registro"), [this] { Modificar(); }},
               {"E", QStringLiteral("Eliminar"), QStringLiteral("Eliminar Registro"), [this] { Eliminar(); }},
               {"S", QStringLiteral("Salir"), QStringLiteral("Regresar"), [this] { close(); }}});
    // Column 0 is visible here because the computer name is itself the key that Modificar() and
    // Eliminar() use.
    vsData_ = customers::crearGrilla(this, {QStringLiteral("Equipo"), QStringLiteral("Caja"), QStringLiteral("Estado")});
    connect(vsData_, &QTableWidget::cellDoubleClicked, this, [this] { Modificar(); });
    auto* layout = customers::pilaLista(this, barra);
    layout->addWidget(vsData_);
    resize(520, 340);
}

void frmCat_PosEquiposCON::showEvent(QShowEvent* event)
{
    ui::Ventana::showEvent(event);
    // There is no first-time flag: each show made by the program queries again, which picks up
    // changes from the terminal form without a signal. Restoring a minimised window does not
    // query.
    if (!event->spontaneous()) getEquiposPOS();
}

void frmCat_PosEquiposCON::getEquiposPOS()
{
    customers::recargarGrilla(vsData_, frmCat_POSLogica::Equipos(tag().toLongLong()),
                              {QStringLiteral("IdEquipo"), QStringLiteral("Caja"), QStringLiteral("Estado")});
}

void frmCat_PosEquiposCON::abrirDatos(bool nuevo, const QString& idEquipo)
{
    // Passes two keys: the tag says which definition the terminal belongs to, and IdEquipo says
    // which terminal to edit, empty for a new one.
    QWidget* w = shell::CrearVentana(QStringLiteral("frmCat_POSEquiposData"),
                                     shell::ArgumentosVentana{this, nuevo, tag(), {{QStringLiteral("IdEquipo"), idEquipo}}});
    if (w) abrirHija(w);
}

void frmCat_PosEquiposCON::Nuevo()
{
    abrirDatos(true, QString());
}

void frmCat_PosEquiposCON::Modificar()
{
    const int fila = customers::filaSeleccionada(vsData_);
    if (fila < 0) return;
    abrirDatos(false, customers::celda(vsData_, fila, 0));
}

void frmCat_PosEquiposCON::Eliminar()
{
    const int fila = customers::filaSeleccionada(vsData_);
    if (fila < 0) return;
    if (!Funciones::Preguntar(QStringLiteral("Desea eliminar el registro seleccionado"), QStringLiteral("Eliminar?"))) return;
    // The answer is not read; the list shows what the server kept.
    Funciones::Grabar(BorrarEquipo(customers::celda(vsData_, fila, 0), Sesion::gIdUsuario));
    // Runs whether or not the delete worked, so a terminal that was kept is still listed.
    getEquiposPOS();
}

// ---- one terminal ----

frmCat_POSEquiposData::frmCat_POSEquiposData(const shell::ArgumentosVentana& a) : nuevo_(a.nuevo)
{
    setObjectName(QStringLiteral("frmCat_POSEquiposData"));
    setWindowTitle(QStringLiteral("Equipos []"));
    setAttribute(Qt::WA_DeleteOnClose);
    setTag(a.tag);
    IdEquipo_ = ui::control<QLineEdit>(this, "IdEquipo");
    IdEquipo_->setMaxLength(50);
    // The key must be in the field before the first show, since showEvent() queries with this
    // text.
    if (!nuevo_) IdEquipo_->setText(a.valores.value(QStringLiteral("IdEquipo")).toString());
    eqBuscar_ = ui::control<QPushButton>(this, "eqBuscar", QStringLiteral("Este Equipo"));
    eqBuscar_->setAutoDefault(false);
    // Fills in the name of the computer running the program, which saves typing it when the
    // terminal is set up on the spot.
    connect(eqBuscar_, &QPushButton::clicked, this, [this] { IdEquipo_->setText(Funciones::NombreEquipo()); });
    Caja_ = ui::control<QComboBox>(this, "Caja");
    Caja_->setMinimumWidth(240);
    customers::TagAlElegir(Caja_);
    Funciones::LlenarCombo(Caja_, QStringLiteral("Descripcion"), QStringLiteral("IdCaja"), Cajas());
    // Filling a combo can leave its first entry selected. Clearing the selection makes the user
    // choose a cash box instead of silently getting the first one.
    Caja_->setCurrentIndex(-1);
    Estado_ = ui::control<QCheckBox>(this, "Estado");
    Estado_->setChecked(true);
    auditoria_ = customers::crearAuditoria(this);

    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Equipo:"), this), 0, 0);
    g->addWidget(IdEquipo_, 0, 1);
    g->addWidget(eqBuscar_, 0, 2);
    g->addWidget(new QLabel(QStringLiteral("Caja:"), this), 1, 0);
    g->addWidget(Caja_, 1, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Activo:"), this), 2, 0);
    g->addWidget(Estado_, 2, 1);
    g->setColumnStretch(1, 1);
    QHBoxLayout* botones = customers::botonesGrabarSalir(this, [this] { Grabar(); });
    customers::armarFormulario(this, g, auditoria_.marco, botones, 500, 240);
}

void frmCat_POSEquiposData::showEvent(QShowEvent* event)
{
    ui::Ventana::showEvent(event);
    if (!customers::primeraVez(event, abierta_)) return;
    // A new terminal has nothing to load: the name stays editable and the constructor's defaults
    // stand.
    if (nuevo_) return;
    // The computer name is the terminal's key: it cannot be changed here.
    IdEquipo_->setEnabled(false);
    eqBuscar_->setEnabled(false);
    db::RecordSet rs;
    if (Funciones::Consultar(Equipo(IdEquipo_->text()), rs) && !rs.eof()) {
        // Both the id and the name are passed, because the combo shows the name while Grabar()
        // saves the id held in its tag.
        customers::MostrarEnCombo(Caja_, rs.text(QStringLiteral("IdCaja")), rs.text(QStringLiteral("Caja")));
        Estado_->setChecked(rs.text(QStringLiteral("Estado")) == QLatin1String("A"));
        auditoria_.mostrar(rs);
    }
}

void frmCat_POSEquiposData::Grabar()
{
    // The cash box comes from the combo's tag and the definition from the window's own tag;
    // neither is taken from displayed text. If saving fails, the form stays open.
    if (!Funciones::Grabar(GrabarEquipo(nuevo_, IdEquipo_->text(), ui::tag(Caja_), tag().toLongLong(), Estado_->isChecked(),
                                        Sesion::gIdUsuario)))
        return;
    close();
}
