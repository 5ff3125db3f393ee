/*
 * Lets the user view and change what one customer may buy of controlled articles, on three tabs:
 * the authorization, its documents and the article quotas. The customer's code is kept in the
 * window's tag and keys the reads. The authorization is read when the window is first shown, and
 * the two grids each time their tab is chosen. Removing a row or changing a quota writes to the
 * database and then reads that grid again, so the grids hold no edits of their own. Saving the
 * authorization closes the window; the other actions leave it open.
 */
#include "customers/frmcat_clientesprecursores.h"

#include "base/globales.h"
#include "customers/frmcat_clientesprecursores_logica.h"
#include "platform/abrir.h"
#include "print/format.h"
#include "shell/conexion.h"
#include "shell/zconsultas2.h"
#include "ui/cajafecha.h"
#include "ui/consulta.h"
#include "ui/controles.h"
#include "ui/grilla.h"
#include "ui/messages.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QToolButton* botonImagen(QWidget* padre, const char* nombre, QStyle::StandardPixmap imagen, const QString& ayuda)
{
    auto* b = ui::control<QToolButton>(padre, nombre);
    b->setIcon(padre->style()->standardIcon(imagen));
    b->setIconSize(QSize(24, 24));
    b->setToolTip(ayuda);
    b->setAutoRaise(false);
    return b;
}

// The option number picks the operation inside the procedure, and the caller chains the parameters
// onto the result. Numbers belong to their procedure: 10 lists documents in xopGetPrecursores but
// deletes one in xopSetPrecursores.
db::Statement precursores(const char* procedimiento, int opcion)
{
    return db::Statement::opcion(QLatin1String(procedimiento), opcion);
}

}  // namespace

// Builds the tabs and fills in only the customer's name; the other data arrive later, through
// showEvent and the tab change. The order of the addTab calls matters, because the rest of the
// class knows the tabs by index: 0 authorization, 1 documents, 2 articles.
frmCat_ClientesPrecursores::frmCat_ClientesPrecursores(const shell::ArgumentosVentana& a)
{
    setObjectName(QStringLiteral("frmCat_ClientesPrecursores"));
    setWindowTitle(QStringLiteral("Control de Venta de Precursores"));
    // Closing also deletes the window, so code that keeps a pointer to it past that moment needs a
    // guarded one.
    setAttribute(Qt::WA_DeleteOnClose);
    // The tag must be in place before the window is shown, since the first load already queries
    // with it.
    setTag(a.tag);

    tabs_ = ui::control<QTabWidget>(this, "SSTab1");

    auto* cliente = new QWidget(tabs_);
    auto* nombre = ui::control<QLineEdit>(cliente, "Cliente", a.valores.value(QStringLiteral("Cliente")).toString());
    customers::Bloquear(nombre);
    rep_ = ui::control<QLineEdit>(cliente, "Rep");
    rep_->setMaxLength(150);
    vence_ = new ui::CajaFecha(cliente, QLatin1Char('/'));
    vence_->setObjectName(QStringLiteral("Vence"));
    vence_->setMaximumWidth(120);
    estado_ = ui::control<QCheckBox>(cliente, "Estado", QStringLiteral("Autorizar Venta de Precursores/Controlados"));
    auditoria_ = customers::crearAuditoria(cliente);
    auto* grabar = ui::control<QPushButton>(cliente, "cmdGrabar", QStringLiteral("Grabar"));
    auto* salir = ui::control<QPushButton>(cliente, "cmdSalir", QStringLiteral("Salir"));
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Cliente:"), nombre);
    form->addRow(QStringLiteral("Representante Legal / Propietario"), rep_);
    form->addRow(QStringLiteral("Fecha de Vencimiento:"), vence_);
    form->addRow(QString(), estado_);
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(grabar);
    botones->addWidget(salir);
    auto* lc = new QVBoxLayout(cliente);
    lc->addLayout(form);
    lc->addWidget(auditoria_.marco);
    lc->addStretch(1);
    lc->addLayout(botones);
    tabs_->addTab(cliente, QStringLiteral("Cliente"));

    auto* documentos = new QWidget(tabs_);
    vsDocumentos_ = new ui::Grilla(documentos);
    vsDocumentos_->setObjectName(QStringLiteral("vsDocumentos"));
    vsDocumentos_->setEncabezados({QStringLiteral("ID"), QStringLiteral("Documento"), QStringLiteral("Vencimiento")});
    auto* nuevoDoc = botonImagen(documentos, "NuevoDoc", QStyle::SP_FileDialogNewFolder, QStringLiteral("Agregar Documento"));
    auto* eliminarDoc = botonImagen(documentos, "EliminarDoc", QStyle::SP_TrashIcon, QStringLiteral("Eliminar Documento"));
    auto* bd = new QVBoxLayout;
    bd->addWidget(nuevoDoc);
    bd->addWidget(eliminarDoc);
    bd->addStretch(1);
    auto* ld = new QHBoxLayout(documentos);
    ld->addWidget(vsDocumentos_, 1);
    ld->addLayout(bd);
    tabs_->addTab(documentos, QStringLiteral("Documentos"));

    auto* articulos = new QWidget(tabs_);
    vsArticulos_ = new ui::Grilla(articulos);
    vsArticulos_->setObjectName(QStringLiteral("vsArticulos"));
    vsArticulos_->setEncabezados({QStringLiteral("Codigo"), QStringLiteral("Articulo"), QStringLiteral("Cuota")});
    // Grid columns count from 1, so 3 is Cuota. Column 1 holds the key that the row actions read
    // back: the document's number in one grid, the article's code in the other.
    vsArticulos_->setAlineacion(3, Qt::AlignRight | Qt::AlignVCenter);
    auto* nuevoArt = botonImagen(articulos, "NuevoArt", QStyle::SP_FileDialogNewFolder, QStringLiteral("Agregar Articulo"));
    auto* modiArt = botonImagen(articulos, "ModiArt", QStyle::SP_FileDialogDetailedView, QStringLiteral("Modificar Cuota"));
    auto* eliminaArt = botonImagen(articulos, "EliminaArt", QStyle::SP_TrashIcon, QStringLiteral("Eliminar Articulo"));
    auto* ba = new QVBoxLayout;
    ba->addWidget(nuevoArt);
    ba->addWidget(modiArt);
    ba->addWidget(eliminaArt);
    ba->addStretch(1);
    auto* la = new QHBoxLayout(articulos);
    la->addWidget(vsArticulos_, 1);
    la->addLayout(ba);
    tabs_->addTab(articulos, QStringLiteral("Articulos"));

    auto* lay = new QVBoxLayout(this);
    lay->addWidget(tabs_);
    resize(620, 380);

    connect(grabar, &QPushButton::clicked, this, &frmCat_ClientesPrecursores::Grabar);
    connect(salir, &QPushButton::clicked, this, &QWidget::close);
    connect(nuevoDoc, &QToolButton::clicked, this, &frmCat_ClientesPrecursores::NuevoDoc);
    connect(eliminarDoc, &QToolButton::clicked, this, &frmCat_ClientesPrecursores::EliminarDoc);
    connect(nuevoArt, &QToolButton::clicked, this, &frmCat_ClientesPrecursores::NuevoArt);
    connect(modiArt, &QToolButton::clicked, this, &frmCat_ClientesPrecursores::ModiArt);
    connect(eliminaArt, &QToolButton::clicked, this, &frmCat_ClientesPrecursores::EliminaArt);
    connect(vsDocumentos_, &ui::Grilla::filaElegida, this, &frmCat_ClientesPrecursores::AbrirDocumento);
    // Every change to a grid tab reads it afresh. Index 0 is left out on purpose: reading the
    // authorization again would overwrite what the user has typed and not yet saved.
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int i) {
        if (i == 1) CargarDocumentos();
        if (i == 2) CargarArticulos();
    });
}

void frmCat_ClientesPrecursores::showEvent(QShowEvent* event)
{
    ui::Ventana::showEvent(event);
    // A window can receive this event again after being hidden. Only the first one loads; a later
    // load would discard unsaved typing and jump back to the first tab.
    if (abierta_) return;
    abierta_ = true;
    cargarAutorizacion();
}

void frmCat_ClientesPrecursores::alReactivar()
{
    // A quota added through the look-up shows at once.
    if (tabs_->currentIndex() == 2) CargarArticulos();
}

void frmCat_ClientesPrecursores::cargarAutorizacion()
{
    vence_->limpiar();
    auditoria_.limpiar();
    db::RecordSet rs;
    // The order of the tests matters, as a field is read only once the query has worked and a row
    // is there. That row counts only when Existe is 1; otherwise the customer has no authorization
    // to show and the form stays ready for a new one.
    if (Funciones::Consultar(precursores("xopGetPrecursores", 9).text(QStringLiteral("IdCliente"), tag()), rs) && !rs.eof()
        && rs.field(QStringLiteral("Existe")).toInt() == 1) {
        rep_->setText(rs.text(QStringLiteral("Representante")));
        vence_->setFecha(rs.field(QStringLiteral("Vencimiento")).toDate());
        estado_->setChecked(rs.field(QStringLiteral("Estado")).toBool());
        auditoria_.mostrar(rs);
    }
    tabs_->setCurrentIndex(0);
}

void frmCat_ClientesPrecursores::Grabar()
{
    // The text is both result and message: empty means the data may be saved. Its opening words
    // also choose the box that gets the focus, so a date message that no longer began with "La
    // fecha" would send the user to the representative's box.
    const QString no = Precursores::RevisarAutorizacion(rep_->text(), vence_->valida());
    if (!no.isEmpty()) {
        Funciones::MostrarError(no);
        (no.startsWith(QLatin1String("La fecha")) ? static_cast<QWidget*>(vence_) : rep_)->setFocus();
        return;
    }
    // The customer's code is sent as text, the representative without outer spaces and the check
    // box as 1 or 0.
    const auto st = precursores("xopSetPrecursores", 8)
                        .text(QStringLiteral("IdCliente"), tag())
                        .text(QStringLiteral("Rep"), rep_->text().trimmed())
                        .text(QStringLiteral("Vence"), vence_->textoSQL())
                        .text(QStringLiteral("IdUsuario"), Sesion::gIdUsuario)
                        .integer(QStringLiteral("Estado"), estado_->isChecked() ? 1 : 0);
    // After a failed write the window stays open with the typed values, so the user can try again.
    if (Funciones::Grabar(st)) close();
}

void frmCat_ClientesPrecursores::CargarDocumentos()
{
    // Emptied before the query, so a failed read leaves a blank grid and not rows of an earlier
    // one.
    vsDocumentos_->vaciar();
    db::RecordSet rs;
    if (!Funciones::Consultar(precursores("xopGetPrecursores", 10).text(QStringLiteral("IdCliente"), tag()), rs)) return;
    for (; !rs.eof(); rs.next()) {
        // A document may have no expiry date; the date is then invalid and its cell stays empty.
        const QDate vence = rs.field(QStringLiteral("Vence")).toDate();
        vsDocumentos_->agregarFila({rs.text(QStringLiteral("IdDocumento")), rs.text(QStringLiteral("Descripcion")),
                                    vence.isValid() ? vence.toString(QStringLiteral("dd/MM/yyyy")) : QString()});
    }
    vsDocumentos_->ajustarColumnas();
}

void frmCat_ClientesPrecursores::CargarArticulos()
{
    vsArticulos_->vaciar();
    db::RecordSet rs;
    if (!Funciones::Consultar(precursores("xopGetPrecursores", 11).text(QStringLiteral("IdCliente"), tag()), rs)) return;
    for (; !rs.eof(); rs.next()) {
        // The row is added with two cells and its number kept, because the third cell needs a
        // separate call.
        const int f = vsArticulos_->agregarFila({rs.text(QStringLiteral("IdArticulo")), rs.text(QStringLiteral("Articulo"))});
        const base::Decimal cuota = rs.field(QStringLiteral("Cuota")).toDecimal();
        // The cell takes two texts: the quota as the decimal writes it, and the one formatted with
        // digit groups and two decimals.
        vsArticulos_->setValor(f, 3, cuota.texto(), print::format(cuota, QStringLiteral("##,##0.00")));
    }
    vsArticulos_->ajustarColumnas();
}

void frmCat_ClientesPrecursores::AbrirDocumento(int fila)
{
    // Rows count from 1, so zero or a negative number is no document and is ignored.
    if (fila <= 0) return;
    const qint64 id = vsDocumentos_->texto(fila, 1).toLongLong();
    // The address is rebuilt from the agency, the customer and the number, with the same helpers
    // the upload uses to name folder and file. Agency "gt", customer "123" and document 45 lead to
    // "gt.123/45.pdf"; a change on one side only would make stored documents impossible to open.
    platform::AbrirArchivo(Precursores::Direccion(Sesion::gXHttp, Precursores::Carpeta(Sesion::gIdAgencia, tag()), id));
}

void frmCat_ClientesPrecursores::NuevoDoc()
{
    // Passing this window as the origin lets the upload window call CargarDocumentos here once the
    // document is registered. A null result means no window was created, and nothing is opened.
    if (QWidget* w = shell::CrearVentana(QStringLiteral("frmCat_ClientesPrecursoresDocumentos"), shell::ArgumentosVentana{this, true, tag(), {}}))
        abrirHija(w);
}

void frmCat_ClientesPrecursores::EliminarDoc()
{
    if (!vsDocumentos_->hayFilaActual()) return;
    const int fila = vsDocumentos_->filaActual();
    if (!Funciones::Preguntar(QStringLiteral("Desea eliminar: ") + vsDocumentos_->texto(fila, 2), QStringLiteral("Eliminar?"))) return;
    Funciones::Grabar(precursores("xopSetPrecursores", 10)
                          .integer(QStringLiteral("IdDocumento"), vsDocumentos_->texto(fila, 1).toLongLong())
                          .text(QStringLiteral("IdUsuario"), Sesion::gIdUsuario));
    // Read again whatever the write returned, so the grid shows what the database holds.
    CargarDocumentos();
}

void frmCat_ClientesPrecursores::NuevoArt()
{
    ui::ProtocoloConsulta p;
    p.tipo = 18;
    p.modoRetorno = QStringLiteral("PREARTCLI");
    p.origen = this;
    p.param1 = tag();
    p.buscarAlAbrir = true;
    // The look-up receives the customer in param1 and no result is awaited here; the grid catches
    // up in alReactivar when the user comes back to this window.
    zConsultas2::Mostrar(p);
}

void frmCat_ClientesPrecursores::ModiArt()
{
    if (!vsArticulos_->hayFilaActual()) return;
    const int fila = vsArticulos_->filaActual();
    const auto numero = ui::numeroAceptable(Funciones::PedirTexto(QStringLiteral("Cuota"), QStringLiteral("Ingrese cuota:"), QStringLiteral("0")));
    // Nothing is written unless the answer was read as a number, which also makes the later use of
    // *numero valid.
    if (!numero) {
        Funciones::MostrarError(QStringLiteral("No se recibio un valor numerico aceptable"));
        return;
    }
    // The customer code goes as text: its leading zeros are part of it.
    Funciones::Grabar(precursores("xopSetPrecursores", 12)
                          .text(QStringLiteral("IdCliente"), tag())
                          .text(QStringLiteral("IdArticulo"), vsArticulos_->texto(fila, 1))
                          .text(QStringLiteral("IdUsuario"), Sesion::gIdUsuario)
                          .decimal(QStringLiteral("Cuota"), *numero));
    CargarArticulos();
}

void frmCat_ClientesPrecursores::EliminaArt()
{
    if (!vsArticulos_->hayFilaActual()) return;
    const int fila = vsArticulos_->filaActual();
    // Read once before the question, so the code the user confirms is the very one sent for
    // removal.
    const QString codigo = vsArticulos_->texto(fila, 1);
    if (!Funciones::Preguntar(QStringLiteral("Eliminar couta del articuo: ") + codigo + QStringLiteral(" ?"), QStringLiteral("Eliminar?"))) return;
    Funciones::Grabar(precursores("xopSetPrecursores", 13)
                          .text(QStringLiteral("IdCliente"), tag())
                          .text(QStringLiteral("IdArticulo"), codigo)
                          .text(QStringLiteral("IdUsuario"), Sesion::gIdUsuario));
    CargarArticulos();
}
