/*
 * Builds the shared controls of a report window and turns a query's rows into workbooks by three
 * routes. The crear methods keep pointers to the controls they make, and the readers (fecha, tipo,
 * moneda, series) start from those pointers, working from an empty text or nullopt when a control
 * was not created. CopiarGrillaExcel and GuardarGrilla both pass the result through tablaDe and
 * llenarGrilla, so the grid shows the rows behind the workbook. ExportarCeldas writes straight
 * from the record set and leaves the grid alone. The three return true only after the file has
 * been saved.
 */
#include "reports/ventanareporte.h"

#include "platform/abrir.h"
#include "platform/xlsx.h"
#include "print/format.h"
#include "print/report/excel.h"
#include "shell/combosdb.h"
#include "shell/llamadas.h"
#include "shell/zseriesfacturas.h"
#include "ui/consulta.h"
#include "ui/messages.h"
#include "ui/teclas.h"

#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QStandardPaths>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>

namespace reports {

VentanaReporte::VentanaReporte(QWidget* parent) : ui::Ventana(parent) {}

// The box is filed under its name, which is how fecha() finds it later. Two boxes with one name
// would leave only the second reachable there.
QLineEdit* VentanaReporte::crearFecha(const QString& nombre, const QDate& valor)
{
    auto* caja = new QLineEdit(this);
    caja->setObjectName(nombre);
    // Each 9 demands a digit and the dashes are fixed, so the text set next must have the same
    // shape: 5 March 2024 goes in as 05-03-2024. Without the leading zeros the digits would slide
    // into the wrong places.
    caja->setInputMask(QStringLiteral("99-99-9999"));
    caja->setText(valor.toString(QStringLiteral("dd-MM-yyyy")));
    ui::SeleccionarAlEntrar(caja);
    fechas_.insert(nombre, caja);
    return caja;
}

// Two paths serve a registered box: the event filter opens the search, and editingFinished runs
// the validation. Register a box once, since each call adds another connection and validar would
// then run more than once per exit.
void VentanaReporte::registrarCodigo(QLineEdit* caja, QLabel* nombre, ui::Busqueda busqueda, std::function<bool(QWidget*, QWidget*)> validar)
{
    codigos_.insert(caja, Codigo{nombre, std::move(busqueda), std::move(validar)});
    caja->installEventFilter(this);
    connect(caja, &QLineEdit::editingFinished, this, [this, caja] {
        // Leaving the box: the look-up names the code, or empties box and label when it does not exist.
        auto it = codigos_.find(caja);
        // The entry is looked up when the signal fires, not captured. Calling an empty
        // std::function throws, so a code registered without validar is skipped, and nothing is
        // validated while the window is disabled.
        if (it != codigos_.end() && it->validar && isEnabled()) it->validar(caja, it->nombre);
    });
}

QPushButton* VentanaReporte::crearSeries(const QString& caption, ui::MostrarConsulta selector)
{
    auto* b = new QPushButton(caption, this);
    b->setObjectName(QStringLiteral("cmdSeries"));
    // The tag is where the choice lives: the picker writes it and series() reads it back. Starting
    // it empty means no series has been singled out yet.
    ui::setTag(b, QString());
    cmdSeries_ = b;
    if (!selector) selector = &zSeriesFacturas::Mostrar;
    // The lambda owns the selector, because the parameter is gone by the time anyone clicks. The
    // default was put in place first, so it does not capture an empty function.
    connect(b, &QPushButton::clicked, this, [this, b, selector = std::move(selector)] {
        ui::ProtocoloConsulta p;
        p.origen = this;
        p.botonSeleccion = b;
        selector(std::move(p));
    });
    return b;
}

// The first row is selected at once so that tipo() has a text to work from before the user touches
// the list. An empty list selects nothing and textoTipo() stays empty.
QComboBox* VentanaReporte::crearTipos(const QStringList& filas)
{
    auto* c = new QComboBox(this);
    c->setObjectName(QStringLiteral("cbTipo"));
    cbTipo_ = c;
    c->addItems(filas);
    if (c->count()) c->setCurrentIndex(0);
    return c;
}

QComboBox* VentanaReporte::crearMonedas()
{
    auto* c = new QComboBox(this);
    c->setObjectName(QStringLiteral("cbMoneda"));
    cbMoneda_ = c;
    Funciones::LlenarMonedas(c);
    return c;
}

// The grid starts hidden; a window that wants it on screen takes it from grilla() and shows it.
// llenarGrilla calls this by itself when no grid exists yet.
QTableWidget* VentanaReporte::crearGrilla()
{
    vsData_ = new QTableWidget(this);
    vsData_->setObjectName(QStringLiteral("vsData"));
    vsData_->setVisible(false);
    vsData_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return vsData_;
}

// Bar and label are made together because ExportarCeldas tests only pbExp_ before it writes to
// both.
void VentanaReporte::crearAvance()
{
    pbExp_ = new QProgressBar(this);
    pbExp_->setObjectName(QStringLiteral("pbExp"));
    pbExp_->setValue(0);
    lblExport_ = new QLabel(QStringLiteral("x de xxxxx"), this);
    lblExport_->setObjectName(QStringLiteral("lblExport"));
}

void VentanaReporte::moverFocoConTeclas()
{
    ui::EnterAvanza(this);
}

std::optional<QDate> VentanaReporte::fecha(const QString& nombre) const
{
    // An unknown name yields a null pointer from value(), which becomes nullopt, so callers see a
    // missing box and an unreadable date in the same way.
    const QLineEdit* caja = fechas_.value(nombre);
    return caja ? fechaDeTexto(caja->text()) : std::nullopt;
}

QString VentanaReporte::textoTipo() const
{
    return cbTipo_ ? cbTipo_->currentText() : QString();
}

QString VentanaReporte::tipo() const
{
    return codigoTipo(textoTipo());
}

QString VentanaReporte::textoMoneda() const
{
    return cbMoneda_ ? cbMoneda_->currentText() : QString();
}

QString VentanaReporte::moneda(bool recortar) const
{
    return codigoMoneda(textoMoneda(), recortar);
}

QString VentanaReporte::series() const
{
    return cmdSeries_ ? ui::tag(cmdSeries_) : QString();
}

bool VentanaReporte::eventFilter(QObject* watched, QEvent* event)
{
    auto* caja = qobject_cast<QLineEdit*>(watched);
    if (caja && codigos_.contains(caja)) {
        // contains() was tested first because operator[] on a non-const hash would insert an empty
        // entry for a box that was not registered.
        const auto& c = codigos_[caja];
        // The type test must come before the cast: only a key event may be read as a QKeyEvent.
        // Returning true below consumes the event, so the box itself does not react to the
        // double-click.
        const bool f1 = event->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1;
        if (f1 || event->type() == QEvent::MouseButtonDblClick) {
            ui::abrirBusqueda(c.busqueda, this, caja, c.nombre);
            return true;
        }
    }
    return ui::Ventana::eventFilter(watched, event);
}

// Each cell holds two things: the display text and, under Qt::UserRole, the untouched value that
// GuardarGrilla reads back. Keys in `formatos` are grid columns, so key 3 formats the result's
// column 2.
void VentanaReporte::llenarGrilla(const Tabla& t, const QHash<int, QString>& formatos)
{
    if (!vsData_) crearGrilla();
    // Column 0 is the grid's fixed column; the result's columns follow it.
    vsData_->clear();
    vsData_->setColumnCount(int(t.columnas.size()) + 1);
    vsData_->setRowCount(int(t.filas.size()));
    // The empty first title belongs to the fixed column. Without it every heading would sit one
    // column too far left.
    QStringList titulos{QString()};
    titulos << t.columnas;
    vsData_->setHorizontalHeaderLabels(titulos);
    for (int f = 0; f < t.filas.size(); ++f)
        for (int c = 0; c < t.columnas.size(); ++c) {
            const QVariant& v = t.filas[f][c];
            const QString fmt = formatos.value(c + 1);
            auto* item = new QTableWidgetItem(fmt.isEmpty() ? print::text(v) : print::format(v, fmt));
            item->setData(Qt::UserRole, v);
            vsData_->setItem(f, c + 1, item);
        }
}

bool VentanaReporte::CopiarGrillaExcel(const db::Statement& sentencia, int primera, int ultima, const QStringList& columnasTexto)
{
    db::RecordSet rs;
    if (!shell::Llamadas::Reales().consultar(sentencia, rs)) return false;
    const Tabla t = tablaDe(rs);
    llenarGrilla(t);
    platform::Xlsx libro;
    grillaALibro(t, primera, ultima, columnasTexto, libro);
    // The spreadsheet program gets a new workbook of its own to show; the user saves it where he likes.
    // The user's own cache folder: a folder shared in /tmp would belong to whoever made it first.
    const QString carpeta = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
                            + QStringLiteral("/moravel-ventas/libros");
    QDir().mkpath(carpeta);
    // The time goes down to the millisecond so that copies made one after another get names of
    // their own and do not write over a workbook that is still open.
    const QString archivo = QDir(carpeta).filePath(
        QStringLiteral("Libro-%1.xlsx").arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"))));
    if (!libro.save(archivo)) {
        Funciones::MostrarError(libro.error());
        return false;
    }
    // Recorded before the opening is tried, so ultimoLibro() names the saved file even when no
    // program could open it.
    ultimoLibro_ = archivo;
    if (!platform::AbrirArchivo(archivo)) {
        Funciones::MostrarError(QStringLiteral("No se pudo abrir el libro ") + archivo);
        return false;
    }
    return true;
}

// The name is asked for before the query runs, so cancelling costs nothing. Here a cancel returns
// false without a message, unlike GuardarGrilla.
bool VentanaReporte::ExportarCeldas(const QString& nombrePropuesto, const db::Statement& sentencia, const LibroCeldas& l)
{
    const auto elegido = print::report::askSaveFile(nombrePropuesto, QStringLiteral("Excel 2007 Workbook (*.xlsx)"));
    if (!elegido || elegido->trimmed().isEmpty()) return false;
    const QString archivo = print::report::withExtension(*elegido, QStringLiteral(".xlsx"));
    db::RecordSet rs;
    if (!shell::Llamadas::Reales().consultar(sentencia, rs)) return false;
    if (!pbExp_) crearAvance();
    // A maximum of 0 would turn the bar into Qt's endless busy indicator, so an empty result still
    // gets a range of 1.
    pbExp_->setMaximum(std::max(1, rs.rowCount()));
    pbExp_->setValue(0);
    platform::Xlsx libro;
    celdasALibro(l, rs, libro, [this](int escritas, int total) {
        pbExp_->setValue(escritas);
        lblExport_->setText(textoAvance(escritas, total));
        // The export does not return to the event loop, so the window is painted by hand. Doing it
        // at multiples of 200 and at the end keeps the cost down: a count running to 450 paints at
        // 200, 400 and 450.
        if (escritas % 200 == 0 || escritas == total) repaint();
    });
    if (!libro.save(archivo)) {
        Funciones::MostrarError(libro.error());
        return false;
    }
    Funciones::MostrarInfo(QStringLiteral("Archivo Generado"));
    return true;
}

// Wraps the formats in an OpcionesGrilla, whose defaults hide no column and show the usual
// message.
bool VentanaReporte::GuardarGrilla(const QString& nombrePropuesto, const db::Statement& sentencia, const QHash<int, QString>& formatos)
{
    OpcionesGrilla o;
    o.formatos = formatos;
    return GuardarGrilla(nombrePropuesto, sentencia, o);
}

// Fills the grid first and then writes the workbook from its cells. Columns with a display format
// are written as the text shown; the others keep their original value and type.
bool VentanaReporte::GuardarGrilla(const QString& nombrePropuesto, const db::Statement& sentencia, const OpcionesGrilla& o)
{
    const QHash<int, QString>& formatos = o.formatos;
    const auto elegido = print::report::askSaveFile(nombrePropuesto, QStringLiteral("Excel Workbook (*.xlsx)"));
    if (!elegido || elegido->trimmed().isEmpty()) {
        Funciones::MostrarError(QStringLiteral("Se seleccionó Cancelar."));
        return false;
    }
    const QString archivo = print::report::withExtension(*elegido, QStringLiteral(".xlsx"));
    db::RecordSet rs;
    if (!shell::Llamadas::Reales().consultar(sentencia, rs)) return false;
    const Tabla t = tablaDe(rs);
    llenarGrilla(t, formatos);
    for (int c : o.ocultas) vsData_->setColumnHidden(c, true);
    // The grid saves what it shows, title row included.
    platform::Xlsx libro;
    // Grid columns count the fixed column and workbook columns do not, hence the minus one: hiding
    // grid column 3 hides workbook column 2.
    for (int c : o.ocultas) libro.hideColumns(c - 1, c - 1);
    // Starts at 1 because llenarGrilla puts no items in the fixed column, and item() would return
    // null there.
    for (int c = 1; c < vsData_->columnCount(); ++c) {
        libro.setText(0, c - 1, t.columnas[c - 1]);
        for (int f = 0; f < vsData_->rowCount(); ++f) {
            const QVariant v = vsData_->item(f, c)->data(Qt::UserRole);
            // Titles occupy workbook row 0, so grid row f lands on row f + 1.
            libro.set(f + 1, c - 1, formatos.contains(c) ? QVariant(vsData_->item(f, c)->text()) : v);
        }
    }
    if (!libro.save(archivo)) {
        Funciones::MostrarError(libro.error());
        return false;
    }
    Funciones::MostrarInfo(o.aviso);
    return true;
}

}  // namespace reports
