/*
 * Runs the minimums and maximums of one agency: a list, a picker that adds a presentation and a
 * form that edits one pair of values. The agency id travels as the tag of the list and of the
 * picker, while the form gets the presentation as its tag and the agency as a named value. List
 * and picker both reach the form through abrirEdicion. The list can also suggest values from a
 * date range and export them to a workbook, or read a workbook back row by row; that load and the
 * form write through the same database call.
 */
#include "customers/frmcat_agenciasmm.h"

#include "base/globales.h"
#include "customers/frmcat_agenciasmm_logica.h"
#include "customers/libros.h"
#include "print/report/excel.h"
#include "shell/conexion.h"
#include "ui/cajafecha.h"
#include "ui/controles.h"
#include "ui/messages.h"
#include "ui/teclas.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The hourglass while a long task runs on the window's thread.
struct Espera {
    // Qt stacks override cursors, so each one set needs its own restore. Tying the pair to an
    // object's lifetime keeps them balanced on early returns too.
    Espera() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Espera() { QApplication::restoreOverrideCursor(); }
};

// A null gives an empty text, so a value that was not recorded does not look like a zero.
QString decimalTexto(const db::Field& f)
{
    return f.isNull() ? QString() : f.toDecimal().conMiles(2);
}

// One grid row per record: the fields named, dates as the catalogs write them, numbers with their
// value kept for the workbook; `cortar` texts cut to 50 characters.
void llenar(QTableWidget* grilla, db::RecordSet& rs, const QStringList& campos, const QStringList& cortar = {})
{
    grilla->setRowCount(0);
    for (; !rs.eof(); rs.next()) {
        const int r = grilla->rowCount();
        grilla->insertRow(r);
        for (int c = 0; c < campos.size(); ++c) {
            const db::Field f = rs.field(campos[c]);
            QTableWidgetItem* it = nullptr;
            if (campos[c] == QLatin1String("Fecha")) {
                // The date is tested first, by field name, so it never reaches the numeric branch
                // below. IdPresentacion is kept out of that branch as well: its cell text is read
                // back as an id, and two added decimals would make toLongLong give 0.
                it = new QTableWidgetItem(customers::FechaHora(f));
            } else if (f.isNumeric() && !f.isNull() && campos[c] != QLatin1String("IdPresentacion")) {
                it = new QTableWidgetItem(decimalTexto(f));
                // The cell shows formatted text, so the exact value goes beside it in the user
                // role.
                it->setData(Qt::UserRole, QVariant::fromValue(f.toDecimal()));
                it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            } else {
                QString t = rs.text(campos[c]);
                if (cortar.contains(campos[c])) t = t.left(50);
                it = new QTableWidgetItem(t);
                // The id is also stored as an integer; a null id leaves an empty QVariant instead
                // of 0, which would pass for a real number.
                if (campos[c] == QLatin1String("IdPresentacion")) it->setData(Qt::UserRole, f.isNull() ? QVariant() : QVariant(rs.text(campos[c]).toLongLong()));
            }
            grilla->setItem(r, c, it);
        }
        // Without an item of its own, QTableWidget would show the row number in the vertical
        // header.
        grilla->setVerticalHeaderItem(r, new QTableWidgetItem(QString()));
    }
    // Column 0 holds the id, which the main list hides, so the current cell starts in column 1.
    if (grilla->rowCount() > 0) grilla->setCurrentCell(0, 1);
    grilla->resizeColumnsToContents();
}

// Opens the edit form for one presentation of an agency, with ventanaMM as origin and parent
// window. The third argument becomes the form's tag and IdAgencia its named value; the form's
// constructor and its save depend on that split, so the two ids must not be swapped.
void abrirEdicion(QWidget* ventanaMM, const QString& agencia, const QString& presentacion)
{
    QWidget* w = shell::CrearVentana(QStringLiteral("frmCat_AgenciasMMData"),
                                     shell::ArgumentosVentana{ventanaMM, false, presentacion, {{QStringLiteral("IdAgencia"), agencia}}});
    if (w) ui::abrirHija(ventanaMM, w);
}

}  // namespace

frmCat_AgenciasMM::frmCat_AgenciasMM(const shell::ArgumentosVentana& a)
{
    setObjectName(QStringLiteral("frmCat_AgenciasMM"));
    setWindowTitle(QStringLiteral("Maximos y Minimos =>"));
    setAttribute(Qt::WA_DeleteOnClose);
    // The tag is the agency id as text. Each query and write of this window converts it with
    // toLongLong, and Insertar and Editar hand it on.
    setTag(a.tag);
    auto boton = [this](const char* nombre, const QString& texto, const QString& ayuda) {
        auto* b = ui::control<QPushButton>(this, nombre, texto);
        b->setToolTip(ayuda);
        b->setAutoDefault(false);
        return b;
    };
    auto* cmdInsertar = boton("cmdInsertar", QStringLiteral("Insertar"), QStringLiteral("Adicionar una presentacion"));
    auto* cmdDescargar = boton("cmdDescargar", QStringLiteral("Descargar"), QStringLiteral("Exporta a Excel el archivo actual de Maximos y Minimos"));
    auto* cmdGenerar = boton("cmdGenerar", QStringLiteral("Generar"), QStringLiteral("Generar Reporte y Exportar a Excel"));
    auto* cmdCargar = boton("cmdCargar", QStringLiteral("Cargar"), QStringLiteral("Cargar Archivo con Maximos y Minimos"));
    connect(cmdInsertar, &QPushButton::clicked, this, &frmCat_AgenciasMM::Insertar);
    connect(cmdDescargar, &QPushButton::clicked, this, &frmCat_AgenciasMM::Descargar);
    connect(cmdGenerar, &QPushButton::clicked, this, &frmCat_AgenciasMM::Generar);
    connect(cmdCargar, &QPushButton::clicked, this, &frmCat_AgenciasMM::Cargar);
    cbP_ = ui::control<QComboBox>(this, "cbP");
    // Generar sends only the first letter, S or M, so a new entry has to begin with the code the
    // report expects.
    cbP_->addItems({QStringLiteral("S - Semanal"), QStringLiteral("M - Mensual")});
    cbP_->setCurrentIndex(0);
    FechaInicial_ = new ui::CajaFecha(this, QLatin1Char('/'));
    FechaInicial_->setObjectName(QStringLiteral("FechaInicial"));
    FechaFinal_ = new ui::CajaFecha(this, QLatin1Char('/'));
    FechaFinal_->setObjectName(QStringLiteral("FechaFinal"));
    PMaximo_ = ui::control<QLineEdit>(this, "PMaximo");
    // Three digits at most keep the percentage between 0 and 999; an empty box is sent as 0.
    PMaximo_->setMaxLength(3);
    PMaximo_->setMaximumWidth(60);
    ui::FiltrarSoloDigitos(PMaximo_);
    Periodos_ = ui::control<QLabel>(this, "Periodos");
    Periodos_->setFrameShape(QFrame::StyledPanel);
    Periodos_->setMinimumWidth(40);
    Asterisco_ = ui::control<QLabel>(this, "Asterisco");
    Asterisco_->setMinimumWidth(60);
    Asterisco_->hide();

    const QStringList titulos{QStringLiteral("IdPresentacion"), QStringLiteral("Codigo"),  QStringLiteral("Articulo"),
                              QStringLiteral("Presentacion"),   QStringLiteral("Proveedor"), QStringLiteral("Minimo"),
                              QStringLiteral("Maximo"),         QStringLiteral("Usuario"),   QStringLiteral("Fecha")};
    vsData_ = customers::crearGrilla(this, titulos);
    vsData_->setColumnHidden(0, true);
    // The double click passes the id from hidden column 0, so that column has to stay first in
    // both the headings and the fields GetMM lists.
    connect(vsData_, &QTableWidget::cellDoubleClicked, this, [this](int fila) { Editar(customers::celda(vsData_, fila, 0)); });
    // This second grid is never shown or laid out. Generar fills it just to have something to
    // export, which leaves the rows of the visible list untouched.
    vsExcel_ = new QTableWidget(0, 8, this);
    vsExcel_->setObjectName(QStringLiteral("vsExcel"));
    vsExcel_->setHorizontalHeaderLabels({QStringLiteral("IdPresentacion"), QStringLiteral("Codigo"), QStringLiteral("Articulo"),
                                         QStringLiteral("Presentacion"), QStringLiteral("Proveedor"), QStringLiteral("Promedio"),
                                         QStringLiteral("Minimo"), QStringLiteral("Maximo")});
    vsExcel_->hide();

    auto* g = new QHBoxLayout;
    g->addWidget(cmdInsertar);
    g->addWidget(cmdDescargar);
    g->addSpacing(16);
    g->addWidget(new QLabel(QStringLiteral("Fecha Inicial"), this));
    g->addWidget(FechaInicial_);
    g->addWidget(new QLabel(QStringLiteral("Fecha Final"), this));
    g->addWidget(FechaFinal_);
    g->addWidget(new QLabel(QStringLiteral("Periodo"), this));
    g->addWidget(cbP_);
    g->addWidget(new QLabel(QStringLiteral("% para Maximo"), this));
    g->addWidget(PMaximo_);
    g->addWidget(new QLabel(QStringLiteral("Periodos"), this));
    g->addWidget(Periodos_);
    g->addWidget(cmdGenerar);
    g->addWidget(cmdCargar);
    g->addWidget(Asterisco_);
    g->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(g);
    layout->addWidget(vsData_, 1);
    resize(1100, 520);
}

void frmCat_AgenciasMM::showEvent(QShowEvent* event)
{
    ui::Ventana::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimized window is
    // restored. Skipping them avoids a new query each time; a show made by the program does
    // reload.
    if (!event->spontaneous()) GetMM();
}

void frmCat_AgenciasMM::GetMM()
{
    Asterisco_->hide();
    db::RecordSet rs;
    // Emptied before the query, so a failed one leaves an empty grid rather than rows that may be
    // out of date.
    vsData_->setRowCount(0);
    if (!Funciones::Consultar(db::Statement::opcion(QStringLiteral("xopGetMaxMin"), QStringLiteral("01"))
                                  .integer(QStringLiteral("IdAgencia"), tag().toLongLong()),
                              rs))
        return;
    // The order of these fields must match the headings given in the constructor, since cells are
    // placed by position.
    llenar(vsData_, rs,
           {QStringLiteral("IdPresentacion"), QStringLiteral("IdArticulo"), QStringLiteral("Descripcion"), QStringLiteral("Presentacion"),
            QStringLiteral("Proveedor"), QStringLiteral("Minimo"), QStringLiteral("Maximo"), QStringLiteral("IdUsuario"), QStringLiteral("Fecha")});
}

void frmCat_AgenciasMM::Editar(const QString& idPresentacion)
{
    if (idPresentacion.isEmpty()) return;
    abrirEdicion(this, tag(), idPresentacion);
}

void frmCat_AgenciasMM::Insertar()
{
    // The picker gets the agency as its tag, not a presentation: that one is known only after the
    // user chooses a row in Elegir.
    if (QWidget* w = shell::CrearVentana(QStringLiteral("frmCat_AgenciasMMAdd"), shell::ArgumentosVentana{this, false, tag()})) abrirHija(w);
}

void frmCat_AgenciasMM::Descargar()
{
    // Exports the rows already in the grid, without querying again.
    customers::AbrirComoLibro(vsData_, 0, QStringLiteral("MaximosMinimos"));
}

// Works in two calls to the same procedure: '01' returns how many periods the dates cover, and
// only when that count is accepted does '02' bring the suggested rows, which go through the hidden
// grid into a workbook.
void frmCat_AgenciasMM::Generar()
{
    const maxmin::Falta f = maxmin::RevisarFechas(FechaInicial_->fecha(), FechaFinal_->fecha());
    if (!f.ok()) {
        Funciones::MostrarError(f.mensaje);
        (f.control == QLatin1String("FechaInicial") ? FechaInicial_ : FechaFinal_)->setFocus();
        return;
    }
    // Both calls are built here, so they carry the same dates, period type, agency and percentage
    // and differ only in the selector.
    auto reporte = [this](const char* selector) {
        return db::Statement::procedure(QStringLiteral("xopRepMaximosMinimos"), QStringLiteral("Opcion"), QLatin1String(selector))
            .text(QStringLiteral("FInicial"), FechaInicial_->textoSQL())
            .text(QStringLiteral("FFinal"), FechaFinal_->textoSQL())
            .text(QStringLiteral("TipoPeriodo"), cbP_->currentText().left(1))
            .integer(QStringLiteral("IdAgencia"), tag().toLongLong())
            .decimal(QStringLiteral("PMaximo"), base::Decimal(PMaximo_->text().toLongLong()));
    };
    db::RecordSet rs;
    if (!Funciones::Consultar(reporte("01"), rs) || rs.eof()) return;
    const int periodos = int(rs.text(QStringLiteral("Periodos")).toLongLong());
    // The count is shown before it is checked, so the user can see it next to the message when it
    // is refused.
    Periodos_->setText(QString::number(periodos));
    if (const QString aviso = maxmin::RevisarPeriodos(periodos); !aviso.isEmpty()) {
        Funciones::MostrarError(aviso);
        return;
    }
    // Declared after the checks, so the hourglass does not cover their messages; it then lasts
    // until the method returns, the export included.
    Espera espera;
    db::RecordSet sugerencia;
    if (!Funciones::Consultar(reporte("02"), sugerencia)) return;
    // Promedio is listed twice on purpose of the layout: it fills both the Promedio and the Minimo
    // columns, so the suggested minimum is the average itself, while MaximoS fills Maximo.
    llenar(vsExcel_, sugerencia,
           {QStringLiteral("IdPresentacion"), QStringLiteral("IdArticulo"), QStringLiteral("Descripcion"), QStringLiteral("Presentacion"),
            QStringLiteral("Proveedor"), QStringLiteral("Promedio"), QStringLiteral("Promedio"), QStringLiteral("MaximoS")},
           {QStringLiteral("Descripcion"), QStringLiteral("Presentacion")});
    customers::AbrirComoLibro(vsExcel_, 0, QStringLiteral("SugeridoMaximosMinimos"));
}

// Moves the progress mark one step and lets the label repaint. The load keeps the window's thread
// busy, so without processEvents nothing would change on screen; user input is excluded so that no
// click or key is handled in the middle of a row.
void frmCat_AgenciasMM::avanzar()
{
    Asterisco_->setText(maxmin::Asterisco(paso_++));
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Loads a workbook one row at a time, each row being its own write. The window is disabled
// meanwhile, and is enabled again on success and on failure alike.
void frmCat_AgenciasMM::Cargar()
{
    Funciones::MostrarInfo(maxmin::AvisoCarga());
    const auto hoja = customers::LeerLibroElegido();
    // With no sheet to read it leaves here, before the window is disabled or the progress mark
    // shown, so there is nothing to undo.
    if (!hoja) return;
    setEnabled(false);
    paso_ = 0;
    Asterisco_->show();
    bool completa = false;
    bool fallo = false;
    {
        // The inner block ends before the closing notice, so the normal cursor is back and the
        // connection object is gone by the time the user has to answer.
        Espera espera;
        Funciones::Conexion cn;
        // A connection that did not open counts as a failure: the loop is skipped and so is the
        // closing notice.
        fallo = !cn;
        // Row 0 is never read and kUltimaFila itself is excluded. Reaching that limit without an
        // end row leaves completa false, which only changes the title of the notice.
        for (int fila = 1; !fallo && fila < maxmin::kUltimaFila; ++fila) {
            avanzar();
            const maxmin::FilaCarga f = maxmin::LeerFila(*hoja, fila);
            if (f.accion == maxmin::FilaCarga::Accion::Fin) {
                completa = true;
                break;
            }
            // A skipped row writes nothing, yet it has already moved the progress mark.
            if (f.accion == maxmin::FilaCarga::Accion::Saltar) continue;
            // A refusal or a failure has been shown and ends the load; the rows before it stay.
            fallo = !cn.Grabar(db::Statement::opcion(QStringLiteral("xopSetMaxMin"), QStringLiteral("01"))
                                   .integer(QStringLiteral("IdAgencia"), tag().toLongLong())
                                   .integer(QStringLiteral("IdPresentacion"), f.presentacion)
                                   .decimal(QStringLiteral("Maximo"), f.maximo)
                                   .decimal(QStringLiteral("Minimo"), f.minimo)
                                   .text(QStringLiteral("IdUsuario"), Sesion::gIdUsuario));
        }
    }
    setEnabled(true);
    if (!fallo) {
        // After the last row the notice goes without a title, as it always has.
        Funciones::Mensaje(QStringLiteral("Carga finalizada"), completa ? QStringLiteral("Info") : QString());
    }
    // Runs after a failure too, because earlier rows may have been written; it also hides the
    // progress mark.
    GetMM();
}

frmCat_AgenciasMMAdd::frmCat_AgenciasMMAdd(const shell::ArgumentosVentana& a) : origen_(a.origen)
{
    setObjectName(QStringLiteral("frmCat_AgenciasMMAdd"));
    setWindowTitle(QStringLiteral("Adicionar MM"));
    setAttribute(Qt::WA_DeleteOnClose);
    setTag(a.tag);
    Consulta_ = ui::control<QLineEdit>(this, "Consulta");
    Consulta_->setMaxLength(100);
    // The filter sees the keys before the box and the grid do, which lets eventFilter give Enter,
    // Escape and Down their own meaning here.
    Consulta_->installEventFilter(this);
    vsArticulos_ = customers::crearGrilla(this, {QStringLiteral("IdPresentacion"), QStringLiteral("Codigo"), QStringLiteral("Descripcion"),
                                                 QStringLiteral("Presentacion"), QStringLiteral("Marca"), QStringLiteral("Proveedor")});
    vsArticulos_->setObjectName(QStringLiteral("vsArticulos"));
    vsArticulos_->setColumnHidden(0, true);
    vsArticulos_->installEventFilter(this);
    connect(vsArticulos_, &QTableWidget::cellDoubleClicked, this, &frmCat_AgenciasMMAdd::Elegir);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Ingrese un criterio de Busqueda y presione Enter"), this));
    layout->addWidget(Consulta_);
    layout->addWidget(vsArticulos_, 1);
    resize(820, 420);
}

void frmCat_AgenciasMMAdd::Buscar()
{
    // A search that fails or finds nothing leaves the grid empty, so a row from an earlier search
    // cannot be chosen by mistake.
    vsArticulos_->setRowCount(0);
    db::RecordSet rs;
    if (!Funciones::Consultar(db::Statement::opcion(QStringLiteral("xopGetArticulos"), QStringLiteral("48"))
                                  .text(QStringLiteral("Consulta"), Consulta_->text().left(100)),
                              rs))
        return;
    customers::llenarGrilla(vsArticulos_, rs,
                            {QStringLiteral("IdPresentacion"), QStringLiteral("IdArticulo"), QStringLiteral("Articulo"),
                             QStringLiteral("Presentacion"), QStringLiteral("Marca"), QStringLiteral("Proveedor")});
    vsArticulos_->resizeRowsToContents();
}

void frmCat_AgenciasMMAdd::Elegir()
{
    const int fila = customers::filaSeleccionada(vsArticulos_);
    // Nothing happens without a selected row, or when there is no origin window left to own the
    // edit form.
    if (fila < 0 || !origen_) return;
    const QString presentacion = customers::celda(vsArticulos_, fila, 0);
    // The edit form opens once this picker is gone, so the main window stays disabled until the form closes.
    QPointer<QWidget> origen = origen_;
    // The tag is copied because the lambda runs while this picker is being destroyed and must not
    // read its members. Using the origin as context drops the connection if that window goes
    // first.
    const QString agencia = tag();
    connect(this, &QObject::destroyed, origen, [origen, agencia, presentacion] { abrirEdicion(origen, agencia, presentacion); });
    // WA_DeleteOnClose turns this close into the deletion that emits destroyed, and so opens the
    // form. Without that attribute the form would not appear.
    close();
}

// Lets the whole picker be used from the keyboard: Enter searches, Down goes to the results, Enter
// chooses, and Escape steps back from the grid to the box and from the box out of the window.
// Returning true keeps a handled key from the widget.
bool frmCat_AgenciasMMAdd::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(event)->key();
        if (watched == Consulta_) {
            if (k == Qt::Key_Return || k == Qt::Key_Enter) {
                Buscar();
                return true;
            }
            if (k == Qt::Key_Escape) {
                close();
                return true;
            }
            // With no results Down is left to the box, so the focus does not land on an empty
            // grid.
            if (k == Qt::Key_Down && vsArticulos_->rowCount() > 0) {
                vsArticulos_->setFocus();
                vsArticulos_->setCurrentCell(0, 1);
                return true;
            }
        } else if (watched == vsArticulos_) {
            if (k == Qt::Key_Return || k == Qt::Key_Enter) {
                Elegir();
                return true;
            }
            if (k == Qt::Key_Escape) {
                Consulta_->setFocus();
                return true;
            }
        }
    }
    return ui::Ventana::eventFilter(watched, event);
}

// Keeps the agency apart from the tag, which here is the presentation; reading and saving need
// both.
frmCat_AgenciasMMData::frmCat_AgenciasMMData(const shell::ArgumentosVentana& a)
    : idAgencia_(a.valores.value(QStringLiteral("IdAgencia")).toString())
{
    setObjectName(QStringLiteral("frmCat_AgenciasMMData"));
    setWindowTitle(QString::fromUtf8("Modificar Máximos y Mínimos"));
    setAttribute(Qt::WA_DeleteOnClose);
    setTag(a.tag);
    // The names given to these labels are the ones showEvent looks up with findChild, so renaming
    // one means changing both places.
    auto etiqueta = [this](const char* nombre) {
        auto* l = ui::control<QLabel>(this, nombre);
        l->setFrameShape(QFrame::StyledPanel);
        l->setMinimumWidth(120);
        return l;
    };
    auto numero = [this](const char* nombre) {
        auto* c = ui::control<QLineEdit>(this, nombre);
        c->setAlignment(Qt::AlignRight);
        c->setMaximumWidth(140);
        ui::FiltrarNumero(c);
        ui::SeleccionarAlEntrar(c);
        // On leaving the box a readable number is rewritten with two decimals; text that cannot be
        // read stays as typed for the user to correct.
        connect(c, &QLineEdit::editingFinished, c, [c] {
            if (const auto n = base::Decimal::leer(c->text())) c->setText(n->conMiles(2));
        });
        return c;
    };
    const char* nombres[] = {"IdArticulo", "Articulo", "Presentacion", "Proveedor"};
    const char* titulos[] = {"Codigo:", "Articulo:", "Presentacion:", "Proveedor:"};
    auto* g = new QGridLayout;
    for (int i = 0; i < 4; ++i) {
        g->addWidget(new QLabel(QLatin1String(titulos[i]), this), i, 0);
        g->addWidget(etiqueta(nombres[i]), i, 1, 1, 2);
    }
    Maximo_ = numero("Maximo");
    Minimo_ = numero("Minimo");
    g->addWidget(new QLabel(QString::fromUtf8("Máximo:"), this), 4, 0);
    g->addWidget(Maximo_, 4, 1, Qt::AlignLeft);
    g->addWidget(new QLabel(QString::fromUtf8("Mínimo:"), this), 5, 0);
    g->addWidget(Minimo_, 5, 1, Qt::AlignLeft);
    g->addWidget(new QLabel(QStringLiteral("Generado Por:"), this), 6, 0);
    g->addWidget(etiqueta("IdUsuario"), 6, 1);
    g->addWidget(etiqueta("Fecha"), 6, 2);
    g->setColumnStretch(2, 1);
    QHBoxLayout* botones = customers::botonesGrabarSalir(this, [this] { Grabar(); });
    customers::armarFormulario(this, g, nullptr, botones, 520, 300);
}

void frmCat_AgenciasMMData::showEvent(QShowEvent* event)
{
    ui::Ventana::showEvent(event);
    // The record is read only when primeraVez allows it, since reading it again would overwrite
    // what the user has typed.
    if (!customers::primeraVez(event, abierta_)) return;
    // The focus is set before the query, so typing can start even when there is no record to show.
    Maximo_->setFocus();
    db::RecordSet rs;
    // Without a record the boxes stay empty and the form remains usable; this is how a
    // presentation can be given its first values.
    if (!Funciones::Consultar(db::Statement::opcion(QStringLiteral("xopGetAgenciasResurtido"), QStringLiteral("09"))
                                  .integer(QStringLiteral("IdPresentacion"), tag().toLongLong())
                                  .integer(QStringLiteral("IdAgencia"), idAgencia_.toLongLong()),
                              rs)
        || rs.eof())
        return;
    for (const char* c : {"IdArticulo", "Articulo", "Presentacion", "Proveedor", "IdUsuario"})
        findChild<QLabel*>(QLatin1String(c))->setText(rs.text(QLatin1String(c)));
    findChild<QLabel*>(QStringLiteral("Fecha"))->setText(customers::FechaHora(rs.field(QStringLiteral("Fecha"))));
    Maximo_->setText(decimalTexto(rs.field(QStringLiteral("Maximo"))));
    Minimo_->setText(decimalTexto(rs.field(QStringLiteral("Minimo"))));
}

void frmCat_AgenciasMMData::Grabar()
{
    // An empty or unreadable box falls back to a default Decimal. The text usually comes back from
    // conMiles, so leer has to accept that format.
    const base::Decimal maximo = base::Decimal::leer(Maximo_->text()).value_or(base::Decimal());
    const base::Decimal minimo = base::Decimal::leer(Minimo_->text()).value_or(base::Decimal());
    // Only a maximum below the minimum is refused: 5 against 10 stops here, while 10 against 10
    // goes on to the write.
    if (maximo < minimo) {
        Funciones::MostrarError(QStringLiteral("El maximo debe ser mayor al minimo"));
        Maximo_->setFocus();
        return;
    }
    // A failed write returns before the close, so the form stays open with the typed values and
    // the user can try again.
    if (!Funciones::Grabar(db::Statement::opcion(QStringLiteral("xopSetMaxMin"), QStringLiteral("01"))
                               .integer(QStringLiteral("IdAgencia"), idAgencia_.toLongLong())
                               .integer(QStringLiteral("IdPresentacion"), tag().toLongLong())
                               .decimal(QStringLiteral("Maximo"), maximo)
                               .decimal(QStringLiteral("Minimo"), minimo)
                               .text(QStringLiteral("IdUsuario"), Sesion::gIdUsuario)))
        return;
    close();
}
