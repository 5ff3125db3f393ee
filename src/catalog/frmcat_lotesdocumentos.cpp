/*
 * Shows the documents of one batch or one article in a grid and offers the toolbar actions on
 * them. The window's arguments fix the owner kind and its key; GetDataDocs turns them into a
 * query, builds each document's web address and colours rows by expiry. Column titles double as
 * lookup keys: celda finds a cell by its title, so ticking, double-click and the toolbar all read
 * ids and addresses back from the grid itself. Loading waits for the first showing and happens
 * again on reactivation, each time behind the check that the workstation has its document
 * addresses.
 */
#include "catalog/frmcat_lotesdocumentos.h"

#include "base/globales.h"
#include "catalog/adjuntos.h"
#include "catalog/comun.h"
#include "platform/abrir.h"
#include "shell/conexion.h"
#include "shell/permisos.h"
#include "shell/servidor.h"
#include "ui/cajafecha.h"
#include "ui/columnamarca.h"
#include "ui/combos.h"
#include "ui/consulta.h"
#include "ui/controles.h"
#include "ui/messages.h"

#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

using namespace LotesDocumentos;

namespace {

// The order is shared with the `valores` array in GetDataDocs, and position 2 ("PDT") is written
// as a plain number throughout the file. Moving or inserting a title means changing both; renaming
// one also breaks the celda calls that look it up.
const QStringList kColumnas{QStringLiteral("IdDocumento"), QStringLiteral("Nombre"),        QStringLiteral("PDT"),
                            QStringLiteral("Tipo Documento"), QStringLiteral("Proveedor"), QStringLiteral("Tipo Articulo"),
                            QStringLiteral("Descripcion"), QStringLiteral("Usuario"),       QStringLiteral("Fecha"),
                            QStringLiteral("oLink"),       QStringLiteral("Vence"),         QStringLiteral("Notas")};

// Only the number 2 selects an article. A missing value defaults to 1, and a text that is no
// number converts to 0, so both give a batch.
Propietario propietarioDe(const shell::ArgumentosVentana& a)
{
    return a.valores.value(QStringLiteral("IdOpcionDoc"), 1).toInt() == 2 ? Propietario::Articulo : Propietario::Lote;
}

// The fixed English locale keeps month names the same on every workstation. The AP mark switches
// hh to twelve hours: 5 March 2024 at 15:04:05 reads "05-Mar-2024 03:04:05 PM".
QString fechaHora(const QDateTime& f)
{
    return f.isValid() ? QLocale(QLocale::English).toString(f, QStringLiteral("dd-MMM-yyyy hh:mm:ss AP")) : QString();
}

}  // namespace

// Builds widgets and connections without querying anything. The tag carries the owner's key here:
// the batch's number as text, or the article's code.
frmCat_LotesDocumentos::frmCat_LotesDocumentos(const shell::ArgumentosVentana& a) : propietario_(propietarioDe(a)), clave_(a.tag)
{
    setObjectName(QStringLiteral("frmCat_LotesDocumentos"));
    setWindowTitle(a.valores.value(QStringLiteral("Caption"), QStringLiteral("Documentos")).toString());
    setAttribute(Qt::WA_DeleteOnClose);
    setTag(a.tag);
    auto* toolbar = catalog::BarraAcciones(this,
                          {{{"N", "Nuevo", "Agregar Rango"}},
                           {{"M", "Modificar", "Modificar Rango"}},
                           {{"E", "Eliminar", "Eliminar Rango"}},
                           {{"T", "TIpos", "Tipos de Documento"}},
                           {{"S", "Salir", "Menu Principal"}}},
                          [this](const QString& c) { Accion(c); });
    vsData_ = ui::nuevaGrid(this, QStringLiteral("vsData"), kColumnas.size(), true);
    vsData_->setHorizontalHeaderLabels(kColumnas);
    vsData_->verticalHeader()->hide();
    marca_ = new ui::ColumnaMarca(vsData_, 2);
    // The default certificate belongs to batches only.
    vsData_->setColumnHidden(2, propietario_ != Propietario::Lote);
    auto* hint = ui::control<QLabel>(this, "lHint", QStringLiteral("** Presione doble click en el documento para visualizarlo."));
    QVBoxLayout* cuerpo = catalog::CuerpoLista(this, toolbar);
    cuerpo->addWidget(vsData_, 1);
    cuerpo->addWidget(hint);
    resize(900, 420);

    connect(marca_, &ui::ColumnaMarca::cambiada, this, &frmCat_LotesDocumentos::alMarcar);
    connect(vsData_, &QTableWidget::cellDoubleClicked, this, [this](int fila, int columna) {
        // Double clicks on the tick column belong to ticking and must not open the document as
        // well.
        if (columna == 2) return;
        // "Nombre" shows the full address built by Direccion, not a bare file name, so it can be
        // opened as it stands.
        const QString direccion = celda(fila, QStringLiteral("Nombre"));
        if (!direccion.isEmpty()) platform::AbrirArchivo(direccion);
    });
}

// False means the message was shown and the window is about to close, so callers must skip their
// query.
bool frmCat_LotesDocumentos::configurada()
{
    if (!Sesion::gXHttp.trimmed().isEmpty() && !Sesion::gXFtp.trimmed().isEmpty()) return true;
    Funciones::MostrarError(QStringLiteral("Su equipo no esta configurado para manejo de documentos"));
    // Queued because this can run inside showEvent: the close, which also deletes the window,
    // waits until that event has been handled.
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    return false;
}

void frmCat_LotesDocumentos::showEvent(QShowEvent* event)
{
    ui::Ventana::showEvent(event);
    // Qt sends a show event each time the window is shown again; the flag keeps the first load
    // from being repeated by those.
    if (abierta_) return;
    abierta_ = true;
    if (configurada()) GetDataDocs();
}

void frmCat_LotesDocumentos::alReactivar()
{
    if (configurada()) GetDataDocs();
}

// No row (-1), an unknown title or a cell without an item all give an empty text, which the
// callers' toLongLong turns into 0.
QString frmCat_LotesDocumentos::celda(int fila, const QString& titulo) const
{
    const int c = kColumnas.indexOf(titulo);
    return fila < 0 || c < 0 || !vsData_->item(fila, c) ? QString() : vsData_->item(fila, c)->text();
}

void frmCat_LotesDocumentos::GetDataDocs()
{
    // Emptied before the query, so a failed read leaves an empty grid instead of old rows.
    vsData_->setRowCount(0);
    const bool lote = propietario_ == Propietario::Lote;
    // A batch is looked up by its number under '01', an article by its text code under '08'.
    auto st = db::Statement::opcion(QStringLiteral("xopGetDocumentos"), lote ? QStringLiteral("01") : QStringLiteral("08"));
    if (lote)
        st.integer(QStringLiteral("IdLote"), clave_.toLongLong());
    else
        st.text(QStringLiteral("IdArticulo"), clave_);
    db::RecordSet rs;
    if (!Funciones::Consultar(st, rs)) return;
    // Read once before the loop, so all rows are judged against the same moment of the server.
    const QDateTime ahora = Funciones::FechaServidor();
    const QLocale ingles(QLocale::English);
    for (; !rs.eof(); rs.next()) {
        const int r = vsData_->rowCount();
        vsData_->insertRow(r);
        const QDate vence = rs.field(QStringLiteral("Vence")).toDate();
        // Same order as kColumnas. The empty third entry only holds the place of the tick column,
        // so that index c means the same in both.
        const QString valores[] = {
            rs.text(QStringLiteral("IdDocumento")),
            Direccion(Sesion::gXHttp, propietario_, clave_, rs.text(QStringLiteral("oLink")), rs.text(QStringLiteral("NombreArchivo"))),
            QString(),
            rs.text(QStringLiteral("TipoDocumento")),
            rs.text(QStringLiteral("Proveedor")),
            rs.text(QStringLiteral("TipoArticulo")),
            rs.text(QStringLiteral("Descripcion")),
            rs.text(QStringLiteral("IdUSuario")),
            fechaHora(rs.field(QStringLiteral("Fecha")).toDateTime()),
            rs.text(QStringLiteral("oLink")),
            vence.isValid() ? ingles.toString(vence, QStringLiteral("dd-MMM-yyyy")) : QString(),
            rs.text(QStringLiteral("Notas")),
        };
        for (int c = 0; c < kColumnas.size(); ++c)
            if (c != 2) vsData_->setItem(r, c, new QTableWidgetItem(valores[c]));
        // The tick is drawn only for batches, whatever the field holds for an article.
        marca_->poner(r, lote && rs.field(QStringLiteral("Predeterminado")).toInt() == 1);
        // A state without colour gives an invalid QColor, and the row then keeps its normal
        // background.
        const QColor color = ColorVence(EstadoVence(vence, ahora));
        if (color.isValid())
            for (int c = 0; c < kColumnas.size(); ++c)
                if (QTableWidgetItem* it = vsData_->item(r, c)) it->setBackground(color);
    }
    if (vsData_->rowCount() > 0) vsData_->setCurrentCell(0, 0);
    vsData_->resizeColumnsToContents();
}

// Runs after the user has already changed the tick, so each refusal or failed write must put the
// opposite value back.
void frmCat_LotesDocumentos::alMarcar(int fila, bool marcada)
{
    // The default certificate changes only with X05; without it the tick goes back without a word.
    if (propietario_ != Propietario::Lote || !Funciones::TienePermiso(QStringLiteral("X05"), Sesion::gIdUsuario, true)) {
        marca_->poner(fila, !marcada);
        return;
    }
    // These selectors belong to xopSetDocumentos: '08' clears the default here, while '08' of
    // xopGetDocumentos lists an article's documents.
    const auto st = db::Statement::opcion(QStringLiteral("xopSetDocumentos"), marcada ? QStringLiteral("07") : QStringLiteral("08"))
                        .integer(QStringLiteral("IdDocumento"), celda(fila, QStringLiteral("IdDocumento")).toLongLong());
    if (!Funciones::Grabar(st)) marca_->poner(fila, !marcada);
}

void frmCat_LotesDocumentos::Accion(const QString& clave)
{
    // Leaving is handled before the permission check, so a user without X05 can still close the
    // window.
    if (clave == QLatin1String("S")) {
        close();
        return;
    }
    if (!Funciones::TienePermiso(QStringLiteral("X05"), Sesion::gIdUsuario)) return;
    const int fila = ui::filaElegida(vsData_);
    // Both child windows receive the owner kind as its number, 1 or 2. The key travels as "Clave"
    // because the tag is needed for the document's id.
    const QVariantMap valores{{QStringLiteral("IdOpcionDoc"), int(propietario_)}, {QStringLiteral("Clave"), clave_}};
    if (clave == QLatin1String("N")) {
        if (QWidget* w = shell::CrearVentana(QStringLiteral("frmCat_LotesDocumentosData"), shell::ArgumentosVentana{this, true, QString(), valores}))
            ui::abrirHija(this, w);
    } else if (clave == QLatin1String("M")) {
        if (fila < 0) return;
        const QString id = celda(fila, QStringLiteral("IdDocumento"));
        if (QWidget* w = shell::CrearVentana(QStringLiteral("frmCat_LotesDocumentosData"), shell::ArgumentosVentana{this, false, id, valores}))
            ui::abrirHija(this, w);
    } else if (clave == QLatin1String("E")) {
        if (fila < 0) return;
        if (!Funciones::Preguntar(QStringLiteral("Desea Eliminar el Documento Seleccionado?"), QStringLiteral("Eliminar?"))) return;
        const auto st = db::Statement::opcion(QStringLiteral("xopSetDocumentos"), QStringLiteral("06"))
                            .text(QStringLiteral("IdUsuario"), Sesion::gIdUsuario)
                            .integer(QStringLiteral("IdDocumento"), celda(fila, QStringLiteral("IdDocumento")).toLongLong());
        // The result is not tested: the list is read again either way and shows what the database
        // now holds.
        Funciones::Grabar(st);
        GetDataDocs();
    } else if (clave == QLatin1String("T")) {
        if (QWidget* w = shell::CrearVentana(QStringLiteral("frmCat_LotesDocumentosTipos"), shell::ArgumentosVentana{this, false, QString(), valores}))
            ui::abrirHija(this, w);
    }
}
