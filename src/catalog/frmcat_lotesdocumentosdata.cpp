/*
 * Provides two windows: the form that adds or changes one document, and the list that maintains
 * document types. The form fills its combos on first showing and only then loads a stored
 * document, since loading selects codes in them. Saving runs the checks, uploads the file of a new
 * document, writes the record to the central database when that is in use and then to the main
 * one, reloads the list it came from and closes. If only the main write fails, the statement is
 * kept in the window and the next save sends just that. The types list gathers each action into
 * one statement and reads itself again after a successful write.
 */
#include "catalog/adjuntos.h"
#include "catalog/comun.h"
#include "catalog/frmcat_lotesdocumentos.h"

#include "base/globales.h"
#include "shell/conexion.h"
#include "ui/cajafecha.h"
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

// A failed read returns with the combo prepared but without choices, so one broken list does not
// stop the others from loading.
void llenarCombo(QComboBox* combo, const db::Statement& st, const QString& codigo, const QString& texto)
{
    Funciones::PrepararCombo(combo);
    db::RecordSet rs;
    if (!Funciones::Consultar(st, rs)) return;
    for (; !rs.eof(); rs.next()) Funciones::AgregarFilaCombo(combo, rs.text(texto), rs.text(codigo));
    // Leaves nothing chosen, so the user has to pick a type deliberately; Grabar refuses an empty
    // type code.
    combo->setCurrentIndex(-1);
}

// Twelve-hour clock with English month names whatever the workstation's language; midnight reads
// 12:00:00 AM. An invalid date gives an empty text.
QString fechaHora(const QDateTime& f)
{
    return f.isValid() ? QLocale(QLocale::English).toString(f, QStringLiteral("dd-MMM-yyyy hh:mm:ss AP")) : QString();
}

}  // namespace

// The owner's key comes from "Clave", because in this window the tag is the document's id, empty
// for a new one. Anything other than 2 as IdOpcionDoc counts as a batch. The FTP client is owned
// by the window and lasts as long as it does.
frmCat_LotesDocumentosData::frmCat_LotesDocumentosData(const shell::ArgumentosVentana& a)
    : propietario_(a.valores.value(QStringLiteral("IdOpcionDoc"), 1).toInt() == 2 ? Propietario::Articulo : Propietario::Lote),
      clave_(a.valores.value(QStringLiteral("Clave")).toString()),
      nuevo_(a.nuevo),
      origen_(a.origen),
      ftp_(std::make_unique<www::ClienteFtp>(Adjuntos::TiemposFtp()))
{
    setObjectName(QStringLiteral("frmCat_LotesDocumentosData"));
    setWindowTitle(QStringLiteral("Detalle del Documento"));
    setAttribute(Qt::WA_DeleteOnClose);
    setTag(a.tag);
    tipo_ = ui::control<QComboBox>(this, "IdTipoDocumento");
    tipoArticulo_ = ui::control<QComboBox>(this, "IdTipoArticulo");
    proveedor_ = ui::control<QComboBox>(this, "IdProveedor");
    descripcion_ = ui::control<QLineEdit>(this, "Descripcion");
    // Qt applies the limit to typing and to setText alike, so a longer stored description would be
    // shown cut to 200 characters.
    descripcion_->setMaxLength(200);
    origenArchivo_ = ui::control<QLineEdit>(this, "tOrigen");
    // The path can only be set through the file dialog; the box just displays it, and Grabar reads
    // it back from there.
    origenArchivo_->setReadOnly(true);
    auto* examinar = ui::control<QPushButton>(this, "cmdExaminar", QStringLiteral("Examinar"));
    vence_ = new ui::CajaFecha(this);
    vence_->setObjectName(QStringLiteral("Vence"));
    notas_ = ui::control<QPlainTextEdit>(this, "Notas");
    carga_ = ui::control<QProgressBar>(this, "pbCarga");
    // The bar is handed to the upload in Grabar.
    carga_->setRange(0, 100);
    carga_->setValue(0);
    generado_ = ui::control<QLabel>(this, "lGenerado");
    modificado_ = ui::control<QLabel>(this, "lModificado");
    auto* grabar = ui::control<QPushButton>(this, "cmdGrabar", QStringLiteral("Grabar"));
    auto* salir = ui::control<QPushButton>(this, "cmdSalir", QStringLiteral("Salir"));
    examinar->setEnabled(nuevo_);   // a stored document keeps its file

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Tipo de Documento:"), tipo_);
    form->addRow(QStringLiteral("Tipo Articulo:"), tipoArticulo_);
    form->addRow(QStringLiteral("Proveedor:"), proveedor_);
    form->addRow(QStringLiteral("Descripcion:"), descripcion_);
    auto* ruta = new QHBoxLayout;
    ruta->addWidget(origenArchivo_, 1);
    ruta->addWidget(examinar);
    form->addRow(QStringLiteral("Ruta:"), ruta);
    form->addRow(QStringLiteral("Vence:"), vence_);
    form->addRow(QStringLiteral("Notas"), notas_);
    form->addRow(QStringLiteral("Carga de Datos"), carga_);
    auto* auditoria = new QGroupBox(QStringLiteral("Informacion de Auditoria"), this);
    auto* fa = new QFormLayout(auditoria);
    fa->addRow(QStringLiteral("Generado Por:"), generado_);
    fa->addRow(QStringLiteral("Ultima Modificación:"), modificado_);
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(grabar);
    botones->addWidget(salir);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(form);
    lay->addWidget(auditoria);
    lay->addLayout(botones);
    resize(560, 460);

    connect(examinar, &QPushButton::clicked, this, &frmCat_LotesDocumentosData::examinar);
    connect(grabar, &QPushButton::clicked, this, &frmCat_LotesDocumentosData::Grabar);
    connect(salir, &QPushButton::clicked, this, &QWidget::close);
}

// The lists are queried at the first showing, not in the constructor, and the flag keeps later
// show events from refilling the combos and losing what the user chose.
void frmCat_LotesDocumentosData::showEvent(QShowEvent* event)
{
    ui::Ventana::showEvent(event);
    if (abierta_) return;
    abierta_ = true;
    const int opcion = int(propietario_);
    llenarCombo(tipo_, db::Statement::opcion(QStringLiteral("xopGetDocumentos"), QStringLiteral("02")).integer(QStringLiteral("IdOpcionDoc"), opcion),
                QStringLiteral("IdTipoDocumento"), QStringLiteral("TipoDocumento"));
    // Common filter for the two lists that depend on the owner. For an article IdLote is 0; the
    // key is sent as IdArticulo in both cases. The document types above depend only on the owner
    // kind.
    auto duenio = [&](const char* sel) {
        return db::Statement::opcion(QStringLiteral("xopGetDocumentos"), QLatin1String(sel))
            .integer(QStringLiteral("IdLote"), propietario_ == Propietario::Lote ? clave_.toLongLong() : 0)
            .integer(QStringLiteral("IdOpcionDoc"), opcion)
            .text(QStringLiteral("IdArticulo"), clave_);
    };
    llenarCombo(tipoArticulo_, duenio("03"), QStringLiteral("IdTipoArticulo"), QStringLiteral("TipoArticulo"));
    llenarCombo(proveedor_, duenio("04"), QStringLiteral("IdProveedor"), QStringLiteral("Proveedor"));
    // Has to stay last: cargar selects entries by code, and they exist only once the three combos
    // are filled.
    if (!nuevo_) cargar();
}

void frmCat_LotesDocumentosData::cargar()
{
    db::RecordSet rs;
    const auto st = db::Statement::opcion(QStringLiteral("xopGetDocumentos"), QStringLiteral("06")).integer(QStringLiteral("IdDocumento"), tag().toLongLong());
    // A failed read or a missing row leaves the boxes as they were, blank after the first showing.
    if (!Funciones::Consultar(st, rs) || rs.eof()) return;
    Funciones::SeleccionarCodigoCombo(tipo_, rs.text(QStringLiteral("IdTipoDocumento")));
    Funciones::SeleccionarCodigoCombo(tipoArticulo_, rs.text(QStringLiteral("IdTipoArticulo")));
    Funciones::SeleccionarCodigoCombo(proveedor_, rs.text(QStringLiteral("IdProveedor")));
    descripcion_->setText(rs.text(QStringLiteral("Descripcion")));
    generado_->setText(rs.text(QStringLiteral("IdUsuarioCrea")) + QLatin1Char(' ') + fechaHora(rs.field(QStringLiteral("FechaCrea")).toDateTime()));
    modificado_->setText(rs.text(QStringLiteral("IdUsuarioModifica")) + QLatin1Char(' ')
                         + fechaHora(rs.field(QStringLiteral("FechaModifica")).toDateTime()));
    const QDate vence = rs.field(QStringLiteral("Vence")).toDate();
    // A stored document without expiry comes back as an invalid date and must leave the box empty,
    // which Grabar reads as "does not expire".
    if (vence.isValid())
        vence_->setFecha(vence);
    else
        vence_->limpiar();
    notas_->setPlainText(rs.text(QStringLiteral("Notas")));
}

void frmCat_LotesDocumentosData::examinar()
{
    const QString ruta = QFileDialog::getOpenFileName(this, QString(), QString(), QStringLiteral("Documentos Permitidos (*.pdf)"));
    // A cancelled dialog returns an empty path; the file chosen before then stays.
    if (!ruta.isEmpty()) origenArchivo_->setText(ruta);
}

// Each early return leaves the window open with its entries, so the user can correct them and save
// again. Closing is the sign that the record was written.
void frmCat_LotesDocumentosData::Grabar()
{
    // The file and the central record are already there: only the local record is missing, written once.
    if (soloCentral_) {
        if (!Funciones::Grabar(*soloCentral_)) {
            Funciones::MostrarError(QStringLiteral("El documento quedo registrado solo en el servidor central"));
            return;
        }
        soloCentral_.reset();
        // The cast gives null when the opener is gone or is another kind of window, and the reload
        // is then skipped.
        if (auto* lista = qobject_cast<frmCat_LotesDocumentos*>(origen_.data())) lista->GetDataDocs();
        close();
        return;
    }
    // Every check runs before a number is taken or a byte is sent.
    if (Funciones::CodigoCombo(tipo_).isEmpty()) {
        Funciones::MostrarError(QStringLiteral("Debe seleccionar un tipo de documento"));
        return;
    }
    if (descripcion_->text().trimmed().isEmpty()) {
        Funciones::MostrarError(QStringLiteral("Debe Ingresar una descripcion al nombre"));
        return;
    }
    // An empty box is valid and means no expiry. This check also guards the dereference of fecha()
    // further down, so it must stay ahead of it.
    if (!vence_->vacia() && !vence_->valida()) {
        Funciones::MostrarError(QStringLiteral("Ingrese una fecha válida de vencimiento o no ingrese valor alguno si no vence"));
        vence_->setFocus();
        return;
    }
    // A changed document has no file to check, as its path box stays empty.
    if (nuevo_ && !Adjuntos::RevisarArchivo(origenArchivo_->text())) return;
    // Asked once and kept, so the upload and both record writes follow the same answer.
    const bool central = Adjuntos::UsaCentral();

    db::Statement st;
    if (nuevo_) {
        Adjuntos::Subida s;
        // Batches and articles upload with different accounts; the folder is the owner's key in
        // both cases.
        s.cuenta = propietario_ == Propietario::Lote ? Adjuntos::CuentaCertificados() : Adjuntos::CuentaArticulos();
        s.carpeta = clave_;
        s.rutaLocal = origenArchivo_->text();
        s.tipoCorrelativo = QStringLiteral("DocLo");
        s.central = central;
        QString nombre;
        // Fills `nombre` and s.numero, which become the record's file name and id. A failure stops
        // before any record exists.
        if (!Adjuntos::SubirDocumento(*ftp_, s, nombre, carga_)) return;
        st = db::Statement::opcion(QStringLiteral("xopSetDocumentos"), QStringLiteral("01"))
                 .text(QStringLiteral("NombreArchivo"), nombre)
                 .integer(QStringLiteral("IdDocumento"), s.numero);
    } else {
        // A change is addressed by the id in the tag and sends no file name.
        st = db::Statement::opcion(QStringLiteral("xopSetDocumentos"), QStringLiteral("05")).integer(QStringLiteral("IdDocumento"), tag().toLongLong());
    }
    // The rest is common to new and changed documents. Just one owner field carries the key: a
    // batch "12" goes as IdLote 12 with IdArticulo empty, an article as its code with IdLote 0.
    st.text(QStringLiteral("Descripcion"), descripcion_->text().trimmed())
        .text(QStringLiteral("IdUsuario"), Sesion::gIdUsuario)
        .text(QStringLiteral("IdArticulo"), propietario_ == Propietario::Articulo ? clave_ : QString())
        .integer(QStringLiteral("IdLote"), propietario_ == Propietario::Lote ? clave_.toLongLong() : 0)
        .text(QStringLiteral("IdOpcionDoc"), QString::number(int(propietario_)));
    // When the box is empty no Vence parameter is added at all.
    if (!vence_->vacia()) st.date(QStringLiteral("Vence"), *vence_->fecha());
    // A combo without a choice gives an empty code, which converts to 0. For the document type
    // this cannot happen, because the check above refused it.
    st.integer(QStringLiteral("IdTipoDocumento"), Funciones::CodigoCombo(tipo_).toLongLong())
        .integer(QStringLiteral("IdTipoArticulo"), Funciones::CodigoCombo(tipoArticulo_).toLongLong())
        .text(QStringLiteral("IdProveedor"), Funciones::CodigoCombo(proveedor_))
        .integer(QStringLiteral("IdVersionFormula"), 0)
        .text(QStringLiteral("Notas"), notas_->toPlainText());

    // The central write comes first: if the connection or the write fails, the main database is
    // not touched and the two do not drift apart. The connection lives only inside this block.
    if (central) {
        Funciones::Conexion cn(Sesion::gCadenaConexionCentral, QString(), 30, true);
        if (!cn || !cn.Grabar(st)) return;
    }
    if (!Funciones::Grabar(st)) {
        if (central) {
            Funciones::MostrarError(QStringLiteral("El documento quedo registrado solo en el servidor central"));
            // A copy of the complete statement, so the retry does not depend on what the boxes
            // hold by then. Without a central database nothing is kept and the next save starts
            // from the checks.
            soloCentral_ = st;
        }
        return;
    }
    if (auto* lista = qobject_cast<frmCat_LotesDocumentos*>(origen_.data())) lista->GetDataDocs();
    close();
}

// Keeps the owner kind as the plain number received, 1 when none was given, and passes it
// unchanged to its statements.
frmCat_LotesDocumentosTipos::frmCat_LotesDocumentosTipos(const shell::ArgumentosVentana& a)
    : opcion_(a.valores.value(QStringLiteral("IdOpcionDoc"), 1).toInt())
{
    setObjectName(QStringLiteral("frmCat_LotesDocumentosTipos"));
    setWindowTitle(QStringLiteral("Tipos de Documentos"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* toolbar = catalog::BarraAcciones(this,
                                           {{{"N", "Nuevo", "Agregar Registro"}},
                                            {{"M", "Modificar", "Modificar Registro"}},
                                            {{"E", "Eliminar", "Eliminar Registro"}},
                                            {{"S", "Salir", "Menu Principal"}}},
                                           [this](const QString& c) { Accion(c); });
    // Accion reads these cells by position, 0 for the id and 1 for the name, so the order of the
    // titles matters.
    lvData_ = catalog::GrillaLista(this, QStringLiteral("lvData"), {QStringLiteral("IdTipoDocumento"), QStringLiteral("Tipo Documento")});
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(toolbar);
    lay->addWidget(lvData_, 1);
    resize(420, 360);
}

void frmCat_LotesDocumentosTipos::showEvent(QShowEvent* event)
{
    ui::Ventana::showEvent(event);
    // Only the first showing loads the list; after that it is read again following a successful
    // change.
    if (abierta_) return;
    abierta_ = true;
    Llenar();
}

void frmCat_LotesDocumentosTipos::Llenar()
{
    // Cleared before the query, so a failed read shows an empty list and not outdated types.
    lvData_->setRowCount(0);
    db::RecordSet rs;
    if (!Funciones::Consultar(db::Statement::opcion(QStringLiteral("xopGetDocumentos"), QStringLiteral("05")).integer(QStringLiteral("IdOpcionDoc"), opcion_), rs))
        return;
    ui::llenarGrid(lvData_, {QStringLiteral("IdTipoDocumento"), QStringLiteral("TipoDocumento")}, rs);
}

// Each branch only prepares `st`, and the single write at the end sends it. A key that has nothing
// to write must therefore return from its own branch.
void frmCat_LotesDocumentosTipos::Accion(const QString& clave)
{
    const int fila = ui::filaElegida(lvData_);
    // Without a selected row both texts are empty; the branches that need them return first on
    // fila < 0.
    const QString id = fila < 0 ? QString() : lvData_->item(fila, 0)->text();
    const QString nombre = fila < 0 ? QString() : lvData_->item(fila, 1)->text();
    db::Statement st;
    if (clave == QLatin1String("N")) {
        const auto t = Funciones::PedirTexto(QStringLiteral("Tipo Documento"), QStringLiteral("Ingrese Tipo"));
        // A cancelled box gives no value and a blank one only spaces; neither creates a type.
        if (!t || t->trimmed().isEmpty()) return;
        st = db::Statement::opcion(QStringLiteral("xopSetDocumentos"), QStringLiteral("02"))
                 .text(QStringLiteral("TipoDocumento"), t->trimmed().left(50))
                 .text(QStringLiteral("IdUsuario"), Sesion::gIdUsuario)
                 .integer(QStringLiteral("IdOpcionDoc"), opcion_);
    } else if (clave == QLatin1String("M")) {
        if (fila < 0) return;
        // The present name is offered as the starting text; accepting it as it is still sends the
        // change.
        const auto t = Funciones::PedirTexto(QStringLiteral("Tipo Documento"), QStringLiteral("Ingrese Tipo"), nombre);
        if (!t || t->trimmed().isEmpty()) return;
        st = db::Statement::opcion(QStringLiteral("xopSetDocumentos"), QStringLiteral("03"))
                 .text(QStringLiteral("TipoDocumento"), t->trimmed().left(50))
                 .text(QStringLiteral("IdUsuario"), Sesion::gIdUsuario)
                 .integer(QStringLiteral("IdOpcionDoc"), opcion_)
                 .integer(QStringLiteral("IdTipoDocumento"), id.toLongLong());
    } else if (clave == QLatin1String("E")) {
        if (fila < 0) return;
        if (!Funciones::Preguntar(QStringLiteral("Desea elminiar el tipo ") + nombre, QStringLiteral("Eliminar?"))) return;
        st = db::Statement::opcion(QStringLiteral("xopSetDocumentos"), QStringLiteral("04")).integer(QStringLiteral("IdTipoDocumento"), id.toLongLong());
    } else if (clave == QLatin1String("S")) {
        close();
        return;
    } else {
        // An unknown key must stop here, or the empty statement would reach the write below.
        return;
    }
    // The list is read again only when the write succeeded; after a refusal the rows and the
    // selection stay as they were.
    if (Funciones::Grabar(st)) Llenar();
}
