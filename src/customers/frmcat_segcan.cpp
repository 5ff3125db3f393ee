/*
 * One list window and one data window serve two catalogs, and the tag says which. The tag goes
 * into each statement and chooses the key and description column names, so the windows hold no
 * branch of their own. The list reads on first showing and passes its tag, its caption and the
 * record's id to the data window. That window reads the record when it is not new, and a
 * successful save emits grabado, which makes the list read again.
 */
#include "customers/frmcat_segcan.h"

#include "base/globales.h"
#include "customers/frmcat_segcan_logica.h"
#include "shell/conexion.h"
#include "ui/controles.h"
#include "ui/messages.h"
#include "ui/teclas.h"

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

using namespace frmCat_SegCanLogica;

// Sets no caption: whoever opens the list supplies it, and abrirDatos hands it on to the data
// window.
frmCat_SegCanCon::frmCat_SegCanCon(const shell::ArgumentosVentana& a)
{
    setObjectName(QStringLiteral("frmCat_SegCanCon"));
    setAttribute(Qt::WA_DeleteOnClose);
    setTag(a.tag);
    QToolBar* barra = customers::crearBarra(
        this, {{"N", QStringLiteral("Nuevo"), QStringLiteral("Agregar Registro"), [this] { Nuevo(); }},
               {"M", QStringLiteral("Modificar"), QStringLiteral("Modificar Registro"), [this] { Modificar(); }},
               {"E", QStringLiteral("Eliminar"), QStringLiteral("Eliminar Registro"), [this] { Eliminar(); }},
               {"S", QStringLiteral("Salir"), QStringLiteral("Menu Principal"), [this] { close(); }}});
    // The headings are the same for both catalogs; only the fields behind them change. Column 0
    // holds the id that Modificar and Eliminar read.
    vsData_ = customers::crearGrilla(this, {QStringLiteral("ID"), QStringLiteral("Codigo"), QStringLiteral("Descripcion")});
    connect(vsData_, &QTableWidget::cellDoubleClicked, this, [this] { Modificar(); });
    auto* layout = customers::pilaLista(this, barra);
    layout->addWidget(vsData_);
    resize(520, 380);
}

void frmCat_SegCanCon::showEvent(QShowEvent* event)
{
    ui::Ventana::showEvent(event);
    if (!customers::primeraVez(event, abierta_)) return;
    Llenar();
}

void frmCat_SegCanCon::Llenar()
{
    // The key and description fields have names that depend on the tag, while Codigo is shared.
    // Their order matches the headings above.
    customers::recargarGrilla(vsData_, Lista(tag()), {Clave(tag()), QStringLiteral("Codigo"), ColumnaDescripcion(tag())});
}

// Common path of Nuevo and Modificar. The tag must be passed along, or the data window would not
// know which catalog to read and write.
void frmCat_SegCanCon::abrirDatos(bool nuevo, qint64 id)
{
    QWidget* w = shell::CrearVentana(QStringLiteral("frmCat_SegCanDat"),
                                     shell::ArgumentosVentana{this, nuevo, tag(),
                                                              {{QStringLiteral("Id"), id}, {QStringLiteral("Caption"), windowTitle()}}});
    if (!w) return;
    // Connected before the window opens, so that its first save already refreshes the list.
    if (auto* d = qobject_cast<frmCat_SegCanDat*>(w)) connect(d, &frmCat_SegCanDat::grabado, this, &frmCat_SegCanCon::Llenar);
    abrirHija(w);
}

void frmCat_SegCanCon::Nuevo()
{
    // The 0 only fills the place of the id; the data window does not keep it for a new record.
    abrirDatos(true, 0);
}

void frmCat_SegCanCon::Modificar()
{
    const int fila = customers::filaSeleccionada(vsData_);
    if (fila < 0) return;
    abrirDatos(false, customers::celda(vsData_, fila, 0).toLongLong());
}

// Asks only once a row is selected, and reloads only after a successful delete; otherwise the grid
// and its selection stay as they were.
void frmCat_SegCanCon::Eliminar()
{
    const int fila = customers::filaSeleccionada(vsData_);
    if (fila < 0) return;
    if (!Funciones::Preguntar(QStringLiteral("Desea eliminar el registro seleccionado?"), QStringLiteral("Eliminar?"))) return;
    // A record customers or sellers still name is refused, and the refusal shown.
    if (!Funciones::Grabar(Borrar(tag(), customers::celda(vsData_, fila, 0).toLongLong()))) return;
    Llenar();
}

frmCat_SegCanDat::frmCat_SegCanDat(const shell::ArgumentosVentana& a) : nuevo_(a.nuevo)
{
    setObjectName(QStringLiteral("frmCat_SegCanDat"));
    setAttribute(Qt::WA_DeleteOnClose);
    setTag(a.tag);
    setWindowTitle(a.valores.value(QStringLiteral("Caption")).toString());
    Codigo_ = ui::control<QLineEdit>(this, "Codigo");
    Codigo_->setMaxLength(5);
    Codigo_->setMaximumWidth(80);
    // The id is kept as the tag of the code box, because the code itself can be edited and could
    // not identify the record later. A new record gets an empty tag.
    ui::setTag(Codigo_, nuevo_ ? QString() : a.valores.value(QStringLiteral("Id")).toString());
    Descripcion_ = ui::control<QLineEdit>(this, "Descripcion");
    Descripcion_->setMaxLength(100);
    auditoria_ = customers::crearAuditoria(this);
    QHBoxLayout* botones = customers::botonesGrabarSalir(this, [this] { Grabar(); });

    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Código:"), this), 0, 0);
    g->addWidget(Codigo_, 0, 1, Qt::AlignLeft);
    g->addWidget(new QLabel(QStringLiteral("Descripción:"), this), 1, 0);
    g->addWidget(Descripcion_, 1, 1);
    g->setColumnStretch(1, 1);
    customers::armarFormulario(this, g, auditoria_.marco, botones, 520, 220);
}

void frmCat_SegCanDat::showEvent(QShowEvent* event)
{
    ui::Ventana::showEvent(event);
    // A spontaneous show comes from the window system, for example on restoring a minimised
    // window. Together with abierta_ this keeps a later show from overwriting what the user has
    // typed.
    if (!abierta_ && !event->spontaneous()) {
        abierta_ = true;
        db::RecordSet rs;
        // The order of the tests matters: a new record stops at the first and sends no query, and
        // rs is examined only after a successful read.
        if (!nuevo_ && Funciones::Consultar(Leer(tag(), ui::tag(Codigo_).toLongLong()), rs) && !rs.eof()) {
            Codigo_->setText(rs.text(QStringLiteral("Codigo")));
            Descripcion_->setText(rs.text(ColumnaDescripcion(tag())));
            auditoria_.mostrar(rs);
        }
    }
    // Outside the block, so the code box takes the focus at every show, not only the first.
    Codigo_->setFocus();
}

void frmCat_SegCanDat::Grabar()
{
    // Revisar returns a message when the input is not acceptable and nothing otherwise; the window
    // then stays open with the text as typed.
    if (const auto aviso = Revisar(Codigo_->text(), Descripcion_->text())) {
        Funciones::MostrarError(*aviso);
        return;
    }
    // The namespace is written out because inside this class plain Grabar means the method itself.
    // For a new record the empty tag converts to 0, and nuevo_ tells the statement to create.
    if (!Funciones::Grabar(frmCat_SegCanLogica::Grabar(tag(), nuevo_, ui::tag(Codigo_).toLongLong(), Codigo_->text(),
                                                       Descripcion_->text(), Sesion::gIdUsuario)))
        return;
    // Comes before close(), which leads to the window's deletion, so the list is told while the
    // sender still exists.
    emit grabado();
    close();
}
