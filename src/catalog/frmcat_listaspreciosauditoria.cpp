/*
 * Shows a price audit driven by filters, plus the picker that chooses its product families. The
 * filter controls are gathered into one Filtros value, Aplicar turns it into rows, and those rows
 * replace the grid. The chosen families live only as a comma-joined string in the tag of
 * `cFamilias_`: the picker's signal writes it and the next filter run reads it, so families have
 * to be chosen first. Exporting copies whatever the grid holds at that moment and reads nothing
 * again.
 */
#include "catalog/frmcat_listaspreciosauditoria.h"

#include "platform/abrir.h"
#include "platform/xlsx.h"
#include "shell/llamadas.h"
#include "ui/controles.h"
#include "ui/grilla.h"
#include "ui/messages.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStandardPaths>
#include <QTableView>
#include <QVBoxLayout>

using namespace frmCat_ListasPreciosAuditoriaLogica;

// The window has no owner in this code: WA_DeleteOnClose destroys it once it closes, so the
// returned pointer must not be deleted or used after that.
frmCat_ListasPreciosAuditoria* frmCat_ListasPreciosAuditoria::Abrir(QWidget* origen)
{
    auto* w = new frmCat_ListasPreciosAuditoria();
    ui::abrirHija(origen, w);
    return w;
}

frmCat_ListasPreciosAuditoria::frmCat_ListasPreciosAuditoria()
{
    setObjectName(QStringLiteral("frmCat_ListasPreciosAuditoria"));
    setWindowTitle(QStringLiteral("Auditoria de Precios"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto* filtros = ui::control<QGroupBox>(this, "Frame1");
    filtros->setTitle(QStringLiteral("Filtros"));
    opAbajoMinimo_ = ui::control<QRadioButton>(this, "opAbajoMinimo", QStringLiteral("Listar Abajo del Margen Minimo"));
    // One option is checked from the start, and it is the same one AplicarFiltro falls back to.
    opAbajoMinimo_->setChecked(true);
    opAbajoCosto_ = ui::control<QRadioButton>(this, "opAbajoCosto", QStringLiteral("Listar Abajo del Costo"));
    opEspecifico_ = ui::control<QRadioButton>(this, "opEspecifico", QStringLiteral("Listar Abajo de Margen Especifico"));
    Especifico_ = ui::control<QLineEdit>(this, "Especifico");
    // Accepts up to three digits, so 0 to 999 or an empty box; "12.5", "-5" and "1000" cannot be
    // typed. Sentencia relies on this when it reads the text as a whole number.
    Especifico_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), Especifico_));
    Especifico_->setMaximumWidth(60);
    // Typing a margin also selects its option, since the number counts only under that option.
    // textEdited fires for the user's typing, not for setText.
    connect(Especifico_, &QLineEdit::textEdited, this, [this] { opEspecifico_->setChecked(true); });
    PrecioCero_ = ui::control<QCheckBox>(this, "PrecioCero", QStringLiteral("Listar Productos Con Precio CERO"));
    CostoCero_ = ui::control<QCheckBox>(this, "CostoCero", QStringLiteral("Listar Productos Con Costo CERO"));
    Existencia_ = ui::control<QCheckBox>(this, "Existencia", QStringLiteral("Listar Productos con Existencia"));
    Transito_ = ui::control<QCheckBox>(this, "Transito", QStringLiteral("Listar Productos con Transito"));
    cFamilias_ = ui::control<QPushButton>(this, "cFamilias", QStringLiteral("Seleccionar Familias"));
    auto* cAplicar = ui::control<QPushButton>(this, "cAplicar", QStringLiteral("Aplicar Filtro"));
    auto* cExcel = ui::control<QPushButton>(this, "cExcel", QStringLiteral("Exportar a Excel"));
    for (QPushButton* b : {cFamilias_, cAplicar, cExcel}) b->setAutoDefault(false);

    // Adding the controls to this layout makes the group box their parent. The three radio buttons
    // therefore share one parent, which is how Qt keeps just one of them checked.
    auto* g = new QGridLayout(filtros);
    g->addWidget(opAbajoMinimo_, 0, 0, 1, 2);
    g->addWidget(opAbajoCosto_, 1, 0, 1, 2);
    g->addWidget(opEspecifico_, 2, 0);
    g->addWidget(Especifico_, 2, 1);
    g->addWidget(PrecioCero_, 0, 2);
    g->addWidget(CostoCero_, 1, 2);
    g->addWidget(Existencia_, 0, 3);
    g->addWidget(Transito_, 1, 3);
    g->addWidget(cFamilias_, 0, 4);
    g->addWidget(cAplicar, 1, 4);
    g->addWidget(cExcel, 2, 4);
    g->setColumnStretch(5, 1);

    auto* aviso = ui::control<QLabel>(this, "Label1",
                                      QStringLiteral("DATOS EXPRESADOS EN DOLARES DE ESTADOS UNIDOS, TODAS LAS COLUMNAS INCLUYEN I.V.A."));
    aviso->setStyleSheet(QStringLiteral("font-weight: bold; color: #000080"));
    vsData_ = ui::control<ui::Grilla>(this, "vsData");
    // These ten headings must stay in the order in which Aplicar builds each row, because the rows
    // are added by position. Columns count from 1, so the amounts and margins aligned below are 6
    // to 10.
    vsData_->setEncabezados({QStringLiteral("SKU"), QStringLiteral("Codigo"), QStringLiteral("Descripcion"), QStringLiteral("Presentacion"),
                             QStringLiteral("Proveedor"), QStringLiteral("Costo"), QStringLiteral("Precio"), QStringLiteral("Margen"),
                             QStringLiteral("Minimo"), QStringLiteral("Margen")});
    for (int c = 6; c <= 10; ++c) vsData_->setAlineacion(c, Qt::AlignRight | Qt::AlignVCenter);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(filtros);
    lay->addWidget(aviso);
    lay->addWidget(vsData_, 1);
    resize(1100, 560);

    connect(cAplicar, &QPushButton::clicked, this, &frmCat_ListasPreciosAuditoria::AplicarFiltro);
    connect(cFamilias_, &QPushButton::clicked, this, &frmCat_ListasPreciosAuditoria::SeleccionarFamilias);
    connect(cExcel, &QPushButton::clicked, this, &frmCat_ListasPreciosAuditoria::Exportar);
}

void frmCat_ListasPreciosAuditoria::AplicarFiltro()
{
    Filtros f;
    // Cost is tested first, then the specific margin; whatever is left counts as below the minimum
    // margin.
    f.opcion = opAbajoCosto_->isChecked() ? Opcion::AbajoCosto : opEspecifico_->isChecked() ? Opcion::Especifico : Opcion::AbajoMinimo;
    f.especifico = Especifico_->text();
    f.precioCero = PrecioCero_->isChecked();
    f.costoCero = CostoCero_->isChecked();
    f.existencia = Existencia_->isChecked();
    f.transito = Transito_->isChecked();
    f.familias = ui::tag(cFamilias_);
    const Consulta c = Aplicar(shell::Llamadas::Reales(), f);
    // A refused filter leaves the earlier rows on show. A failed read goes further and empties the
    // grid, so old rows never stand under filters they do not match.
    if (c.rechazada) return;
    vsData_->vaciar();
    if (!c.filas) return;
    for (const QStringList& fila : *c.filas) vsData_->agregarFila(fila);
    vsData_->ajustarColumnas();
}

void frmCat_ListasPreciosAuditoria::SeleccionarFamilias()
{
    // Each opening makes a new picker that knows nothing of the earlier choice, so "Agregar"
    // replaces that choice and does not add to it. Closing the picker any other way leaves the tag
    // as it was. Connecting after Abrir is early enough because only Agregar emits the signal.
    auto* picker = frmCat_ListasPreciosAuditoriaFamilias::Abrir(this);
    // Nothing ticked clears an earlier choice.
    connect(picker, &frmCat_ListasPreciosAuditoriaFamilias::elegidas, this, [this](const QString& codigos) { ui::setTag(cFamilias_, codigos); });
}
void frmCat_ListasPreciosAuditoria::Exportar()
{
    // The grid from its heading row to its last cell, in a new workbook the spreadsheet program opens.
    platform::Xlsx libro;
    vsData_->aLibro(libro);
    const QString carpeta = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/moravel-ventas/libros");
    QDir().mkpath(carpeta);
    // The time goes down to the millisecond, so a second export within the same second gets its
    // own file instead of overwriting a workbook that may still be open.
    const QString archivo = QDir(carpeta).filePath(
        QStringLiteral("AuditoriaPrecios-%1.xlsx").arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"))));
    if (!libro.save(archivo)) {
        Funciones::MostrarError(libro.error());
        return;
    }
    // Kept before the attempt to open, so the path is known even when no program opens the file; a
    // failed save leaves the previous path in place.
    ultimoLibro_ = archivo;
    if (!platform::AbrirArchivo(archivo)) Funciones::MostrarError(QStringLiteral("No se pudo abrir el libro ") + archivo);
}

frmCat_ListasPreciosAuditoriaFamilias* frmCat_ListasPreciosAuditoriaFamilias::Abrir(QWidget* origen)
{
    auto* w = new frmCat_ListasPreciosAuditoriaFamilias();
    ui::abrirHija(origen, w);
    return w;
}

frmCat_ListasPreciosAuditoriaFamilias::frmCat_ListasPreciosAuditoriaFamilias()
    : vsData_(this, "vsData",
              {{QString(), [](const Familia&) { return QString(); }, {}, {}, {}, {}, {}, [](const Familia& f) { return f.marcada; },
                [](Familia& f, bool marcada) {
                    // The tick is stored in the row itself, which is where Codigos looks for it
                    // when the choice is handed over.
                    f.marcada = marcada;
                    return true;
                }},
               {QStringLiteral("Codigo"), [](const Familia& f) { return f.idFamilia; }},
               {QStringLiteral("Familia"), [](const Familia& f) { return f.descripcion; }}})
{
    setObjectName(QStringLiteral("frmCat_ListasPreciosAuditoriaFamilias"));
    setWindowTitle(QStringLiteral("Seleccionar Familias"));
    setAttribute(Qt::WA_DeleteOnClose);
    Consulta_ = ui::control<QLineEdit>(this, "Consulta");
    ui::teclasBusqueda(Consulta_, {.buscar = [this] { Buscar(); }, .escape = [] {}});
    vsData_.vista()->horizontalHeader()->setStretchLastSection(false);
    auto* cMarcar = ui::control<QPushButton>(this, "cMarcar", QStringLiteral("Marcar Todas"));
    auto* cDesmarcar = ui::control<QPushButton>(this, "cDesmarcar", QStringLiteral("Desmarcar Todas"));
    auto* cAgregar = ui::control<QPushButton>(this, "cAgregar", QStringLiteral("Agregar"));
    for (QPushButton* b : {cMarcar, cDesmarcar, cAgregar}) b->setAutoDefault(false);
    auto* botones = new QHBoxLayout;
    botones->addWidget(cMarcar);
    botones->addWidget(cDesmarcar);
    botones->addStretch();
    botones->addWidget(cAgregar);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(Consulta_);
    lay->addWidget(vsData_.vista(), 1);
    lay->addLayout(botones);
    resize(460, 420);
    connect(cMarcar, &QPushButton::clicked, this, [this] { Marcar(true); });
    connect(cDesmarcar, &QPushButton::clicked, this, [this] { Marcar(false); });
    connect(cAgregar, &QPushButton::clicked, this, &frmCat_ListasPreciosAuditoriaFamilias::Agregar);
}

// The new result replaces every row, and its families come unticked, so ticks do not survive
// another search. A failed read is shown as an empty list.
void frmCat_ListasPreciosAuditoriaFamilias::Buscar()
{
    vsData_.modelo()->reemplazar(Familias(shell::Llamadas::Reales(), Consulta_->text()).value_or(std::vector<Familia>{}));
    vsData_.vista()->ajustarColumnas();
}

void frmCat_ListasPreciosAuditoriaFamilias::Marcar(bool marcada)
{
    for (int r = 0; r < int(vsData_.filas().size()); ++r) {
        // The row is copied, changed and handed back, so that the change goes through the model.
        // Only the families listed by the last search are reached.
        Familia f = vsData_.filas()[size_t(r)];
        f.marcada = marcada;
        vsData_.modelo()->cambiar(r, std::move(f));
    }
}

void frmCat_ListasPreciosAuditoriaFamilias::Agregar()
{
    // Emitted before closing, so the opener has stored the codes while this window still exists.
    // With nothing ticked it sends an empty string, which the audit later refuses as no families.
    emit elegidas(Codigos(vsData_.filas()));
    close();
}
