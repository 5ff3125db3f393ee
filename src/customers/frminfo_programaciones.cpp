/*
 * Keeps a customer's programmed sales: a list of article lines and, under it, the delivery dates
 * and quantities of a line. Two small windows opened from here add to those lists, one by
 * searching for an article and one by taking a date and a quantity. While one of them is open, the
 * main window and the information window behind it are disabled; its destruction enables them
 * again. After a successful write the main window reads the affected list again instead of editing
 * its rows.
 */
#include "customers/frminfo_programaciones.h"

#include "base/globales.h"
#include "customers/frminfo_logica.h"
#include "print/format.h"
#include "shell/conexion.h"
#include "shell/servidor.h"
#include "ui/columnas.h"
#include "ui/controles.h"
#include "ui/messages.h"
#include "ui/teclas.h"

#include <QCloseEvent>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace customers::info;

namespace {

QLabel* cabecera(QWidget* padre, const QString& texto)
{
    auto* l = new QLabel(texto, padre);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

// Only presses count, so the release of the same key does not act a second time. Asking for Return
// also accepts the keypad's Enter, which Qt reports as a different key; other keys must match
// exactly.
bool esTecla(QEvent* e, int tecla)
{
    if (e->type() != QEvent::KeyPress) return false;
    const int k = static_cast<QKeyEvent*>(e)->key();
    if (tecla == Qt::Key_Return) return k == Qt::Key_Return || k == Qt::Key_Enter;
    return k == tecla;
}

}  // namespace

frmInfo_Programaciones::frmInfo_Programaciones(const QString& idCliente, QPointer<QWidget> info)
    : PanelInfo("frmInfo_Programaciones", QStringLiteral("Programacion de Ventas"), idCliente, 0, false), info_(std::move(info))
{
    lvData_ = crearLista(this, {QStringLiteral("IdProgramacionVenta"), QStringLiteral("Tipo"), QStringLiteral("Codigo"), QStringLiteral("Articulo"),
                                QStringLiteral("Tipo"), QStringLiteral("Proveedor")});
    lvFechas_ = crearLista(this, {QStringLiteral("IdTabla"), QStringLiteral("Fecha"), QStringLiteral("Cantidad")}, "lvFechas");
    // Selecting a row from code does not raise itemClicked, so ListarLineas has to call
    // ListarFechas itself.
    connect(lvData_, &QTreeWidget::itemClicked, this, &frmInfo_Programaciones::ListarFechas);
    auto boton = [this](const char* nombre, auto slot) {
        auto* b = ui::control<QPushButton>(this, nombre, QStringLiteral(""));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, slot);
        return b;
    };
    QPushButton* artAgregar = boton("cArtAgregar", &frmInfo_Programaciones::AgregarArticulo);
    QPushButton* artEliminar = boton("cArtEliminar", &frmInfo_Programaciones::EliminarArticulo);
    QPushButton* fecAgregar = boton("cFecAgregar", &frmInfo_Programaciones::AgregarFecha);
    QPushButton* fecEliminar = boton("cFecEliminar", &frmInfo_Programaciones::EliminarFecha);
    for (QPushButton* b : {artAgregar, fecAgregar}) b->setText(QStringLiteral("Agregar"));
    for (QPushButton* b : {artEliminar, fecEliminar}) b->setText(QStringLiteral("Eliminar"));

    auto* fila1 = new QHBoxLayout;
    fila1->addWidget(cabecera(this, QStringLiteral("ARTICULOS")));
    fila1->addStretch(1);
    fila1->addWidget(artAgregar);
    fila1->addWidget(artEliminar);
    auto* fila2 = new QHBoxLayout;
    fila2->addWidget(cabecera(this, QStringLiteral("FECHAS Y CANTIDADES")));
    fila2->addStretch(1);
    fila2->addWidget(fecAgregar);
    fila2->addWidget(fecEliminar);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fila1);
    layout->addWidget(lvData_, 3);
    layout->addLayout(fila2);
    layout->addWidget(lvFechas_, 2);
    resize(760, 520);
    lvFechas_->header()->setStretchLastSection(false);
    ListarLineas();
}

// The id comes from column 0 of the current row. 0 stands for no row, and text that is not a
// number gives 0 too.
qint64 frmInfo_Programaciones::lineaSeleccionada() const
{
    QTreeWidgetItem* i = lvData_->currentItem();
    return i ? i->text(0).toLongLong() : 0;
}

void frmInfo_Programaciones::ListarLineas()
{
    lvData_->clear();
    db::RecordSet rs;
    if (Funciones::Consultar(SentenciaProgramaciones(cliente()), rs)) {
        QList<QTreeWidgetItem*> filas;
        for (; !rs.eof(); rs.next())
            filas << new QTreeWidgetItem(QStringList{rs.text(QStringLiteral("IdProgramacionVenta")), rs.text(QStringLiteral("IdTipoArticulo")),
                                                     rs.text(QStringLiteral("IdArticulo")), rs.text(QStringLiteral("Articulo")),
                                                     rs.text(QStringLiteral("Tipo")), rs.text(QStringLiteral("Proveedor"))});
        lvData_->addTopLevelItems(filas);
        Funciones::AjustarColumnas(lvData_);
        if (!filas.isEmpty()) lvData_->setCurrentItem(filas.first());
    }
    // Runs even when the read failed or gave no lines: with no current line it just clears the
    // dates, so none remain from a line that is gone.
    ListarFechas();
}

// Clears before checking the line, so that having no line, or a failed read, leaves an empty list
// and not another line's dates.
void frmInfo_Programaciones::ListarFechas()
{
    lvFechas_->clear();
    const qint64 linea = lineaSeleccionada();
    if (linea == 0) return;
    db::RecordSet rs;
    if (!Funciones::Consultar(SentenciaFechasProgramacion(linea), rs)) return;
    QList<QTreeWidgetItem*> filas;
    for (; !rs.eof(); rs.next()) {
        auto* i = new QTreeWidgetItem(QStringList{rs.text(QStringLiteral("IdTabla")), Fecha(rs.field(QStringLiteral("Fecha")).toDate()),
                                                  print::format(rs.field(QStringLiteral("Cantidad")).toDecimal(), QStringLiteral("##,##0.00"))});
        i->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        filas << i;
    }
    lvFechas_->addTopLevelItems(filas);
    Funciones::AjustarColumnas(lvFechas_);
    if (!filas.isEmpty()) lvFechas_->setCurrentItem(filas.first());
}

// Works like a modal dialog but returns at once: the two windows are disabled by hand, and the
// result arrives later, when the dialog calls ListarLineas or ListarFechas. The dialog must be
// created with new, because it deletes itself on closing.
void frmInfo_Programaciones::abrirDialogo(QWidget* dialogo)
{
    dialogo_ = dialogo;
    dialogo->setAttribute(Qt::WA_DeleteOnClose);
    setEnabled(false);
    if (info_) info_->setEnabled(false);
    // These pointers become null when their window is destroyed, so the handler below can tell
    // which of the two still exist.
    QPointer<frmInfo_Programaciones> yo(this);
    QPointer<QWidget> info = info_;
    // Tied to the dialog's destruction and not to a button, so saving, Escape and the window's own
    // close all bring the windows back.
    connect(dialogo, &QObject::destroyed, this, [yo, info] {
        if (info) info->setEnabled(true);
        if (!yo) return;
        yo->setEnabled(true);
        yo->activateWindow();
        yo->raise();
    });
    dialogo->show();
    dialogo->raise();
    dialogo->activateWindow();
}

void frmInfo_Programaciones::AgregarArticulo() { abrirDialogo(new frmInfo_ProgramacionesArt(this)); }

void frmInfo_Programaciones::AgregarFecha()
{
    if (lvData_->topLevelItemCount() == 0) return;
    abrirDialogo(new frmInfo_ProgramacionesFechas(this));
}

// Any answer but Yes leaves everything as it was. After a removal ListarLineas selects the first
// line and loads its dates.
void frmInfo_Programaciones::EliminarArticulo()
{
    const qint64 linea = lineaSeleccionada();
    if (linea == 0) return;
    if (ui::messages().box(QStringLiteral("Eliminar?"), QStringLiteral("Desea eliminar la programacion seleccionada"), ui::Icon::Question,
                           ui::Buttons::YesNo) != ui::Answer::Yes)
        return;
    if (Funciones::Grabar(SentenciaEliminarProgramacion(linea))) ListarLineas();
}

// Reads only the dates again, so the current line stays selected.
void frmInfo_Programaciones::EliminarFecha()
{
    QTreeWidgetItem* i = lvFechas_->currentItem();
    if (!i) return;
    if (ui::messages().box(QStringLiteral("Eliminar?"), QStringLiteral("Desea eliminar la cantidad y fecha seleccionada"), ui::Icon::Question,
                           ui::Buttons::YesNo) != ui::Answer::Yes)
        return;
    if (Funciones::Grabar(SentenciaEliminarFecha(i->text(0).toLongLong()))) ListarFechas();
}

// The open dialog goes with the window it writes for; left open, it would keep the information
// window disabled.
void frmInfo_Programaciones::closeEvent(QCloseEvent* e)
{
    if (dialogo_) dialogo_->close();
    PanelInfo::closeEvent(e);
}

frmInfo_ProgramacionesArt::frmInfo_ProgramacionesArt(frmInfo_Programaciones* programacion) : programacion_(programacion)
{
    setObjectName(QStringLiteral("frmInfo_ProgramacionesArt"));
    setWindowTitle(QStringLiteral("Agregar Articulos"));
    Consulta_ = ui::control<QLineEdit>(this, "Consulta");
    Consulta_->setMaxLength(100);
    ui::FiltrarMayusculas(Consulta_);
    ui::SeleccionarAlEntrar(Consulta_);
    Consulta_->installEventFilter(this);
    lvData_ = crearLista(this, {QStringLiteral("Tipo"), QStringLiteral("IdProveedor"), QStringLiteral("Codigo"), QStringLiteral("Articulo"),
                                QStringLiteral("Tipo"), QStringLiteral("Proveedor")});
    lvData_->installEventFilter(this);
    auto* fila = new QHBoxLayout;
    fila->addWidget(new QLabel(QStringLiteral("Buscar:"), this));
    fila->addWidget(Consulta_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fila);
    layout->addWidget(lvData_, 1);
    resize(760, 420);
    lvData_->setColumnWidth(3, 260);
}

// The whole search runs from the keyboard: Enter searches, Down moves to the results and Enter
// there adds the row. Escape steps back from the list to the box, and from the box it closes the
// window. Handled keys return true so that the control does not act on them as well.
bool frmInfo_ProgramacionesArt::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == Consulta_) {
        if (esTecla(e, Qt::Key_Return)) {
            Buscar();
            return true;
        }
        if (esTecla(e, Qt::Key_Escape)) {
            close();
            return true;
        }
        if (esTecla(e, Qt::Key_Down)) {
            lvData_->setFocus();
            if (!lvData_->currentItem() && lvData_->topLevelItemCount() > 0) lvData_->setCurrentItem(lvData_->topLevelItem(0));
            return true;
        }
    } else if (watched == lvData_) {
        if (esTecla(e, Qt::Key_Return)) {
            Agregar();
            return true;
        }
        if (esTecla(e, Qt::Key_Escape)) {
            Consulta_->setFocus();
            return true;
        }
    }
    return ui::Ventana::eventFilter(watched, e);
}

// The first result becomes current, so Down and Enter are enough to add it. The old results go
// before the query runs, so a failed search leaves the list empty.
void frmInfo_ProgramacionesArt::Buscar()
{
    lvData_->clear();
    db::RecordSet rs;
    if (!Funciones::Consultar(SentenciaCandidatos(Consulta_->text()), rs)) return;
    QList<QTreeWidgetItem*> filas;
    for (; !rs.eof(); rs.next())
        filas << new QTreeWidgetItem(QStringList{rs.text(QStringLiteral("IdTipoArticulo")), rs.text(QStringLiteral("IdProveedor")),
                                                 rs.text(QStringLiteral("IdArticulo")), rs.text(QStringLiteral("Articulo")),
                                                 rs.text(QStringLiteral("Tipo")), rs.text(QStringLiteral("Proveedor"))});
    lvData_->addTopLevelItems(filas);
    Funciones::AjustarColumnas(lvData_);
    if (!filas.isEmpty()) lvData_->setCurrentItem(filas.first());
}

// Closes without writing when no row is selected or the main window is no longer there. A failed
// write keeps this window and its results open, so the user can try again.
void frmInfo_ProgramacionesArt::Agregar()
{
    QTreeWidgetItem* i = lvData_->currentItem();
    if (i && programacion_) {
        // The arguments do not follow the column order: column 2 is the article, 0 its type and 1,
        // passed last, the supplier.
        if (!Funciones::Grabar(SentenciaAgregarProgramacion(i->text(2), i->text(0).toInt(), programacion_->cliente(), Sesion::gIdUsuario,
                                                            i->text(1))))
            return;
        programacion_->ListarLineas();
    }
    close();
}

frmInfo_ProgramacionesFechas::frmInfo_ProgramacionesFechas(frmInfo_Programaciones* programacion) : programacion_(programacion)
{
    setObjectName(QStringLiteral("frmInfo_ProgramacionesFechas"));
    setWindowTitle(QStringLiteral("Ingrese fecha de Entrega y Cantidad"));
    Fecha_ = ui::control<QDateEdit>(this, "Fecha");
    Fecha_->setCalendarPopup(true);
    Fecha_->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
    // Only a starting value, from this computer's clock; Aceptar judges the date by the server's.
    Fecha_->setDate(QDate::currentDate());
    Fecha_->installEventFilter(this);
    Cantidad_ = ui::control<QLineEdit>(this, "Cantidad");
    Cantidad_->setMaxLength(15);
    Cantidad_->setAlignment(Qt::AlignRight);
    ui::FiltrarNumero(Cantidad_);
    Cantidad_->installEventFilter(this);
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Fecha:"), this), 0, 0);
    layout->addWidget(Fecha_, 0, 1);
    layout->addWidget(new QLabel(QStringLiteral("Cantidad:"), this), 1, 0);
    layout->addWidget(Cantidad_, 1, 1);
    layout->addWidget(new QLabel(QStringLiteral("En Kg o Unidades"), this), 1, 2);
    // Takes the larger of the two sizes in each direction: a hint of 300 by 120 would give 360 by
    // 120.
    setFixedSize(sizeHint().expandedTo(QSize(360, 100)));
}

// Does not look at watched: the filter is on both the date and the quantity, and Enter or Escape
// means the same in either.
bool frmInfo_ProgramacionesFechas::eventFilter(QObject* watched, QEvent* e)
{
    if (esTecla(e, Qt::Key_Return)) {
        Aceptar();
        return true;
    }
    if (esTecla(e, Qt::Key_Escape)) {
        close();
        return true;
    }
    return ui::Ventana::eventFilter(watched, e);
}

void frmInfo_ProgramacionesFechas::Aceptar()
{
    if (!programacion_) return;
    const QDate hoy = Funciones::FechaServidor().date();
    // Without a valid server date the delivery cannot be judged, so nothing is written and the
    // window stays open. The local clock does not take its place.
    if (!hoy.isValid()) return;
    const QString error = ValidarEntrega(Fecha_->date(), hoy, Cantidad_->text());
    if (!error.isEmpty()) {
        ui::messages().box(QStringLiteral("Error"), error, ui::Icon::Information, ui::Buttons::Ok);
        return;
    }
    // The line is read now, not when this window opened. The main window is disabled meanwhile, so
    // the user cannot have moved to another line there.
    if (!Funciones::Grabar(SentenciaAgregarFecha(programacion_->lineaSeleccionada(), Fecha_->date(), Cantidad_->text(), Sesion::gIdUsuario)))
        return;
    programacion_->ListarFechas();
    close();
}
