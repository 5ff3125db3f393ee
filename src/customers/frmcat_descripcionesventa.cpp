/*
 * Three windows maintain groups of customers: a searchable list of groups, a form for one group,
 * and the list of one group's customers. The group list reads its grid on first showing and opens
 * the other two through shell::CrearVentana, handing the form the id among its values and the
 * customer list the id as its tag. The form reads its record by that id when it is not new, and a
 * successful save emits grabado, which makes the group list read again. The customer list rereads
 * its own grid after a look-up choice or a removal.
 */
#include "customers/frmcat_descripcionesventa.h"

#include "base/globales.h"
#include "shell/conexion.h"
#include "shell/zconsultas.h"
#include "ui/consulta.h"
#include "ui/controles.h"
#include "ui/messages.h"
#include "ui/teclas.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Builds a read: the selector travels as the OPCION parameter and picks what the procedure
// returns, "01" the groups, "02" one group and "03" its customers. The caller adds the parameters
// that selection needs.
db::Statement get(const char* selector)
{
    return db::Statement::procedure(QStringLiteral("xopGetVentasDV"), QStringLiteral("OPCION"), QLatin1String(selector));
}

// Builds a write. The numbers are independent of those in get(): "01" here creates a group, while
// get("01") lists them.
db::Statement set(const char* selector)
{
    return db::Statement::opcion(QStringLiteral("xopSetVentasDV"), QLatin1String(selector));
}

void sinAccion(QToolBar* barra, std::initializer_list<const char*> claves)
{
    // The keys are looked up as object names of the bar's actions and the result is used at once,
    // so each key must belong to an action already on the bar.
    for (const char* c : claves) barra->findChild<QAction*>(QLatin1String(c))->setEnabled(false);
}

}  // namespace

// One pass over the lower-cased text, with a flag telling whether the next letter or digit begins
// a word. "VENTA A-1 (MAYOR)" becomes "Venta A-1 (mayor)": the bracket after the space clears the
// flag before the m is reached.
QString frmCat_DescripcionesVentaCon::NombrePropio(const QString& texto)
{
    QString r = texto.toLower();
    bool inicio = true;
    for (QChar& c : r) {
        if (c.isLetterOrNumber()) {
            if (inicio) c = c.toUpper();
            inicio = false;
        } else {
            // Only white space starts a new word; any other sign clears the flag. A digit counts
            // as the word's first character, so "3X LLANTA" gives "3x Llanta".
            inicio = c.isSpace();
        }
    }
    return r;
}

// Only builds the widgets; the first query waits for showEvent, so creating the window does not
// touch the database.
frmCat_DescripcionesVentaCon::frmCat_DescripcionesVentaCon(const shell::ArgumentosVentana& a)
{
    setObjectName(QStringLiteral("frmCat_DescripcionesVentaCon"));
    setWindowTitle(QStringLiteral("Grupos de Descripciones de Venta"));
    // Closing destroys the window, so a pointer to it must not be kept past close().
    setAttribute(Qt::WA_DeleteOnClose);
    setTag(a.tag);
    QToolBar* barra = customers::crearBarra(
        this, {{"N", QStringLiteral("Nuevo"), QStringLiteral("Agregar Registro"), [this] { Nuevo(); }},
               {"M", QStringLiteral("Modificar"), QStringLiteral("Modificar Registro"), [this] { Modificar(); }},
               {"E", QStringLiteral("Eliminar"), QStringLiteral("Eliminar Registro"), [] {}},
               {"I", QStringLiteral("Imprimir"), QStringLiteral("Imprimir Registro"), [] {}},
               {"A", QStringLiteral("Articulos"), QStringLiteral("Agregar Articulos al listado"), [] {}},
               {"C", QStringLiteral("Clientes"), QStringLiteral("Agregar clientes al listado"), [this] { Clientes(); }},
               {"Au", QStringLiteral("Autorizar"), QStringLiteral("Autorizar Listados"), [] {}},
               {"S", QStringLiteral("Salir"), QStringLiteral("Menu Principal"), [this] { close(); }}});
    // Buttons without an action in this catalog are shown, but disabled.
    sinAccion(barra, {"E", "I", "A", "Au"});
    Consulta_ = ui::control<QLineEdit>(this, "Consulta");
    Consulta_->setMaxLength(50);
    ui::SeleccionarAlEntrar(Consulta_);
    // The filter lets this window handle Enter and Down in the search box, and Escape in the grid,
    // before the widgets see them.
    Consulta_->installEventFilter(this);
    // Other methods read these columns by position: 0 is the id, 1 the system mark, 2 the
    // description. Changing the order means changing Modificar, Clientes and GetDataDV as well.
    vsData_ = customers::crearGrilla(this, {QStringLiteral("IdGrupoDescripcion"), QStringLiteral("Sistema"), QStringLiteral("Descripcion"),
                                            QStringLiteral("Estado")});
    vsData_->installEventFilter(this);
    connect(vsData_, &QTableWidget::cellDoubleClicked, this, [this] { Modificar(); });
    auto* busqueda = new QHBoxLayout;
    busqueda->setContentsMargins(6, 4, 6, 4);
    busqueda->addWidget(new QLabel(QStringLiteral("Buscar:"), this));
    busqueda->addWidget(Consulta_, 1);
    auto* layout = customers::pilaLista(this, barra);
    layout->addLayout(busqueda);
    layout->addWidget(vsData_);
    resize(720, 420);
}

void frmCat_DescripcionesVentaCon::showEvent(QShowEvent* event)
{
    ui::Ventana::showEvent(event);
    // abierta_ remembers the first opening, so a later show does not run the query again or take
    // the focus away from where the user left it.
    if (!customers::primeraVez(event, abierta_)) return;
    GetDataDV();
    Consulta_->setFocus();
}

// Keyboard path between the search box and the grid. Returning true consumes the key; whatever is
// not handled here goes on to the base class.
bool frmCat_DescripcionesVentaCon::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(event)->key();
        if (watched == Consulta_ && (k == Qt::Key_Return || k == Qt::Key_Enter)) {
            GetDataDV();
            return true;
        }
        // With an empty grid there is nothing to move to, so Down is left to the search box.
        if (watched == Consulta_ && k == Qt::Key_Down && vsData_->rowCount() > 0) {
            vsData_->setFocus();
            return true;
        }
        if (watched == vsData_ && k == Qt::Key_Escape) {
            Consulta_->setFocus();
            return true;
        }
    }
    return ui::Ventana::eventFilter(watched, event);
}

// Fills the grid with the groups that match the search text, then adjusts how they look. When the
// reload reports failure, the method stops before touching cells or column widths.
void frmCat_DescripcionesVentaCon::GetDataDV()
{
    // The field names follow the order of the headings given in the constructor, one field for
    // each column.
    if (!customers::recargarGrilla(vsData_, get("01").text(QStringLiteral("Consulta"), Consulta_->text()),
                                  {QStringLiteral("IdGrupoDescripcion"), QStringLiteral("Sistema"), QStringLiteral("Descripcion"),
                                   QStringLiteral("ESTADO")}))
        return;
    // Changes the text shown in the cell, not the stored description. Clientes takes its caption
    // from this cell and so shows the same capitalised form. A cell without an item is skipped.
    for (int r = 0; r < vsData_->rowCount(); ++r)
        if (QTableWidgetItem* it = vsData_->item(r, 2)) it->setText(NombrePropio(it->text()));
    // Comes after the capitals are set, since they alter the width of the text being measured.
    vsData_->resizeColumnsToContents();
}

void frmCat_DescripcionesVentaCon::Nuevo()
{
    QWidget* w = shell::CrearVentana(QStringLiteral("frmCat_DescripcionesVentaData"), shell::ArgumentosVentana{this, true});
    if (!w) return;
    // The signal is connected before the window opens, so no save is missed. If the created window
    // is of another class it still opens, only without the reload.
    if (auto* d = qobject_cast<frmCat_DescripcionesVentaData*>(w))
        connect(d, &frmCat_DescripcionesVentaData::grabado, this, &frmCat_DescripcionesVentaCon::GetDataDV);
    abrirHija(w);
}

// Serves both the toolbar button and a double click on a row. A negative row means nothing is
// selected, and the call ends quietly.
void frmCat_DescripcionesVentaCon::Modificar()
{
    const int fila = customers::filaSeleccionada(vsData_);
    // A system group is not opened for change.
    if (fila < 0 || customers::celda(vsData_, fila, 1) == QLatin1String("S")) return;
    // The id goes as the text of column 0, under the name the form's constructor looks up. The
    // remaining fields are not passed; the form reads them from the database.
    QWidget* w = shell::CrearVentana(QStringLiteral("frmCat_DescripcionesVentaData"),
                                     shell::ArgumentosVentana{this, false, QString(),
                                                              {{QStringLiteral("IdGrupoDescripcion"), customers::celda(vsData_, fila, 0)}}});
    if (!w) return;
    if (auto* d = qobject_cast<frmCat_DescripcionesVentaData*>(w))
        connect(d, &frmCat_DescripcionesVentaData::grabado, this, &frmCat_DescripcionesVentaCon::GetDataDV);
    abrirHija(w);
}

void frmCat_DescripcionesVentaCon::Clientes()
{
    const int fila = customers::filaSeleccionada(vsData_);
    if (fila < 0) return;
    // The group id travels as the tag, which the customer window turns back into a number for its
    // queries. Unlike Modificar, this also opens for system groups.
    QWidget* w = shell::CrearVentana(QStringLiteral("frmCat_DescripcionesVentaCli"),
                                     shell::ArgumentosVentana{this, false, customers::celda(vsData_, fila, 0)});
    if (!w) return;
    // Replaces the bare "GRUPO: " set by the window's constructor, which does not know the group's
    // name.
    w->setWindowTitle(QStringLiteral("GRUPO: ") + customers::celda(vsData_, fila, 2));
    abrirHija(w);
}

// nuevo_ fixes for the window's whole life whether it creates or changes a group: it decides the
// code shown, whether a record is read, and which write Grabar sends.
frmCat_DescripcionesVentaData::frmCat_DescripcionesVentaData(const shell::ArgumentosVentana& a) : nuevo_(a.nuevo)
{
    setObjectName(QStringLiteral("frmCat_DescripcionesVentaData"));
    setWindowTitle(QStringLiteral("Grupos de Descripciones de Venta"));
    setAttribute(Qt::WA_DeleteOnClose);
    setTag(a.tag);
    IdGrupoDescripcion_ = ui::control<QLineEdit>(this, "IdGrupoDescripcion");
    customers::Bloquear(IdGrupoDescripcion_);
    IdGrupoDescripcion_->setMaximumWidth(100);
    // This box is also where the id is kept: showEvent and Grabar parse it back to a number.
    // "Auto.." is never parsed, because both do so only when nuevo_ is false.
    IdGrupoDescripcion_->setText(nuevo_ ? QStringLiteral("Auto..") : a.valores.value(QStringLiteral("IdGrupoDescripcion")).toString());
    Descripcion_ = ui::control<QLineEdit>(this, "Descripcion");
    Descripcion_->setMaxLength(50);
    ui::SeleccionarAlEntrar(Descripcion_);
    chkEstado_ = ui::control<QCheckBox>(this, "chkEstado", QStringLiteral("Activa:"));
    chkEstado_->setLayoutDirection(Qt::RightToLeft);
    // A new group starts active; for an existing one showEvent replaces this with the stored
    // state.
    chkEstado_->setChecked(true);
    auditoria_ = customers::crearAuditoria(this);
    QHBoxLayout* botones = customers::botonesGrabarSalir(this, [this] { Grabar(); });
    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Codigo:"), this), 0, 0);
    g->addWidget(IdGrupoDescripcion_, 0, 1, Qt::AlignLeft);
    g->addWidget(new QLabel(QString::fromUtf8("Descripción:"), this), 1, 0);
    g->addWidget(Descripcion_, 1, 1);
    g->addWidget(chkEstado_, 2, 0, 1, 2, Qt::AlignLeft);
    g->setColumnStretch(1, 1);
    customers::armarFormulario(this, g, auditoria_.marco, botones, 560, 280);
}

void frmCat_DescripcionesVentaData::showEvent(QShowEvent* event)
{
    ui::Ventana::showEvent(event);
    if (!customers::primeraVez(event, abierta_)) return;
    // Set before the early return below, so that a new group also starts in the description.
    Descripcion_->setFocus();
    if (nuevo_) return;
    db::RecordSet rs;
    // On a failed query or an empty result the fields keep the values from the constructor.
    if (!Funciones::Consultar(get("02").integer(QStringLiteral("IdGrupoDescripcion"), IdGrupoDescripcion_->text().toLongLong()), rs) || rs.eof())
        return;
    Descripcion_->setText(rs.text(QStringLiteral("Descripcion")));
    // Only "A" ticks the box; any other stored state, not just the "I" written by Grabar, shows as
    // inactive.
    chkEstado_->setChecked(rs.text(QStringLiteral("Estado")) == QLatin1String("A"));
    auditoria_.mostrar(rs);
}

// Checks, writes, announces and closes, in that order; a failure at either of the first two steps
// leaves the window open with the user's text.
void frmCat_DescripcionesVentaData::Grabar()
{
    // Blanks at the ends do not count: "  ABC  " has three characters and is refused, "ABCD"
    // passes. The text is sent as typed, blanks included.
    if (Descripcion_->text().trimmed().size() <= 3) {
        Funciones::MostrarError(QStringLiteral("La descripcion es obligatoria"));
        Descripcion_->setFocus();
        return;
    }
    // Only a change carries the id; a new group is sent without one.
    db::Statement s = nuevo_ ? set("01") : set("02").integer(QStringLiteral("IdGrupoDescripcion"), IdGrupoDescripcion_->text().toLongLong());
    s.text(QStringLiteral("Descripcion"), Descripcion_->text())
        .text(QStringLiteral("Estado"), chkEstado_->isChecked() ? QStringLiteral("A") : QStringLiteral("I"))
        .text(QStringLiteral("IdUsuario"), Sesion::gIdUsuario);
    if (!Funciones::Grabar(s)) return;
    // Emitted before close(), while this window still exists, so the list reloads with the saved
    // data.
    emit grabado();
    close();
}

frmCat_DescripcionesVentaCli::frmCat_DescripcionesVentaCli(const shell::ArgumentosVentana& a)
{
    setObjectName(QStringLiteral("frmCat_DescripcionesVentaCli"));
    setWindowTitle(QStringLiteral("GRUPO: "));
    setAttribute(Qt::WA_DeleteOnClose);
    setTag(a.tag);
    QToolBar* barra = customers::crearBarra(this, {{"N", QStringLiteral("Nuevo"), QString(), [this] { Nuevo(); }},
                                                   {"E", QStringLiteral("Eliminar"), QString(), [this] { Eliminar(); }},
                                                   {"S", QStringLiteral("Salir"), QString(), [this] { close(); }}});
    // Column 0 must stay the customer code, since Eliminar sends that cell as IdCliente.
    vsData_ = customers::crearGrilla(this, {QStringLiteral("Codigo"), QStringLiteral("Cliente")});
    auto* layout = customers::pilaLista(this, barra);
    layout->addWidget(vsData_);
    resize(560, 400);
}

void frmCat_DescripcionesVentaCli::showEvent(QShowEvent* event)
{
    ui::Ventana::showEvent(event);
    if (!customers::primeraVez(event, abierta_)) return;
    getDataDVCte();
}

void frmCat_DescripcionesVentaCli::getDataDVCte()
{
    // The tag holds the group id as text; a tag that is not a number would convert to 0.
    customers::recargarGrilla(vsData_, get("03").integer(QStringLiteral("IdGrupoDescripcion"), tag().toLongLong()),
                              {QStringLiteral("IdCliente"), QStringLiteral("Cliente")});
}

void frmCat_DescripcionesVentaCli::Nuevo()
{
    ui::ProtocoloConsulta p;
    p.tipo = 9;
    p.modoRetorno = QStringLiteral("ESP12");
    p.origen = this;
    // The look-up may outlive this window, which is deleted on closing. QPointer turns null in
    // that case and the callback then skips the reload.
    QPointer<frmCat_DescripcionesVentaCli> yo(this);
    // The chosen row is not used here; the callback only reads the grid again.
    p.alElegir = [yo](const ui::Fila&) {
        if (yo) yo->getDataDVCte();
        return true;
    };
    zConsultas::Mostrar(std::move(p));
}

void frmCat_DescripcionesVentaCli::Eliminar()
{
    const int fila = customers::filaSeleccionada(vsData_);
    if (fila < 0) return;
    // Any answer other than Yes, including dismissing the box, leaves the list untouched.
    if (ui::messages().box(QStringLiteral("Eliminar?"), QStringLiteral("Desea eliminar del listado al cliente seleccionado"), ui::Icon::Question,
                           ui::Buttons::YesNo)
        != ui::Answer::Yes)
        return;
    // The group goes too, so a customer listed in two groups leaves only this one.
    Funciones::Grabar(set("04")
                          .text(QStringLiteral("IdCliente"), customers::celda(vsData_, fila, 0))
                          .integer(QStringLiteral("IdGrupoDescripcion"), tag().toLongLong())
                          .text(QStringLiteral("IdUsuario"), Sesion::gIdUsuario));
    // Runs whatever the write returned, so the grid shows what the database holds, even after a
    // refusal.
    getDataDVCte();
}
