/*
 * Shows a small window of entries about one customer, each leading to a pane, a report or another
 * window. One such window serves at a time: gInstancia points to it and Abrir gives it the new
 * customer instead of creating a second. Its labels are also its state, since the customer's code
 * and number are read back from them. Clicks and keys both end in Elegir, which decides whether
 * the entry may open, and the panes that query do so in their constructors. Open panes are tracked
 * in paneles_ and closed when the customer changes or the window closes.
 */
#include "customers/frminfo.h"

#include "base/globales.h"
#include "customers/frminfo_compras.h"
#include "customers/frminfo_logica.h"
#include "customers/frminfo_notas.h"
#include "customers/frminfo_programaciones.h"
#include "db/respuesta.h"
#include "layouts/arinfo_antik.h"
#include "layouts/arinfo_rechazados.h"
#include "layouts/arrep_muestras.h"
#include "layouts/comun.h"
#include "print/format.h"
#include "print/report/preview.h"
#include "shell/combosdb.h"
#include "shell/conexion.h"
#include "shell/servidor.h"
#include "ui/columnas.h"
#include "ui/controles.h"
#include "ui/messages.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace customers::info;

namespace {

// The window in use, or null. The constructor sets it and closeEvent clears it; as a QPointer it
// also turns null by itself if the window is destroyed another way.
QPointer<frmInfo> gInstancia;

// Text colour of the entries that the kMostrador customer cannot use.
const QColor kGris(0xC0, 0xC0, 0xC0);

// Typing into a box that only shows: every key but navigation and copying is dropped.
class SoloMostrar : public QObject {
public:
    using QObject::QObject;

protected:
    // True drops the key and false lets the box have it. Releases are filtered like presses, so
    // the box never sees half of a dropped key.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return QObject::eventFilter(watched, event);
        auto* k = static_cast<QKeyEvent*>(event);
        // Tested before the switch because these combinations arrive as plain letter keys, C or A
        // with a modifier, and would fall into the default that drops them.
        if (k->matches(QKeySequence::Copy) || k->matches(QKeySequence::SelectAll)) return false;
        switch (k->key()) {
        case Qt::Key_Up: case Qt::Key_Down: case Qt::Key_Left: case Qt::Key_Right:
        case Qt::Key_PageUp: case Qt::Key_PageDown: case Qt::Key_Home: case Qt::Key_End:
        case Qt::Key_Tab: case Qt::Key_Backtab: case Qt::Key_Escape:
            return false;
        default:
            return true;
        }
    }
};

}  // namespace

namespace customers::info {

// Base list for the panes. The number of titles sets the number of columns, so each row must
// supply its texts in that same order.
QTreeWidget* crearLista(QWidget* padre, const QStringList& titulos, const char* nombre)
{
    auto* l = ui::control<QTreeWidget>(padre, nombre);
    l->setRootIsDecorated(false);
    // Lets Qt measure one row and reuse its height, which holds only while every row is equally
    // tall.
    l->setUniformRowHeights(true);
    l->setAlternatingRowColors(true);
    l->setSelectionBehavior(QAbstractItemView::SelectRows);
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    l->setEditTriggers(QAbstractItemView::NoEditTriggers);
    l->setHeaderLabels(titulos);
    return l;
}

// Fills the source, the common fields and the caption before run, which builds the pages from
// them. The report comes from Instance, the same call CerrarPaneles uses to find it and close its
// preview.
void VistaRechazados(const QString& idCliente, const QString& nombre)
{
    auto r = print::report::Instance<layouts::arInfo_Rechazados>();
    r->setSource(layouts::FuenteSistema(SentenciaRechazados(idCliente)));
    layouts::LlenarComunes(*r);
    r->control(QStringLiteral("lCliente")).caption = idCliente + QStringLiteral(" - ") + nombre;
    r->run();
    r->show();
}

void VistaAntiguedad(const QString& idCliente, const QString& moneda, const QString& textoMoneda)
{
    const QDate hoy = Funciones::FechaServidor().date();
    // Without the server's date no report opens; the local clock is not used in its place, as a
    // wrong day would shift every age.
    if (!hoy.isValid()) return;
    const auto r = layouts::LlenarAntik(SentenciaAntiguedad(idCliente, moneda, hoy), textoMoneda, hoy);
    // The statement is built from the same customer, currency and day as the one given to
    // LlenarAntik, so the two agree even if midnight passes in between.
    r->setSource(layouts::FuenteSistema(SentenciaAntiguedad(idCliente, moneda, hoy)));
    r->run();
    r->show();
}

}  // namespace customers::info

// Registers itself as the window in use but does not show itself. The customer is set last because
// MostrarCliente recolours the entries, which must all exist by then.
frmInfo::frmInfo(const shell::ArgumentosVentana& a)
{
    setObjectName(QStringLiteral("frmInfo"));
    setWindowTitle(QStringLiteral("Zentiq Info"));
    setAttribute(Qt::WA_DeleteOnClose);
    setTag(a.tag);
    gInstancia = this;

    IdCliente_ = ui::control<QLabel>(this, "IdCliente");
    Nombre_ = ui::control<QLabel>(this, "Nombre");
    tCliente_ = ui::control<QLabel>(this, "tCliente");
    // Never seen: the label only stores the number, which MostrarCliente compares as text and
    // tCliente() converts.
    tCliente_->hide();
    QFont negrita = font();
    negrita.setBold(true);
    negrita.setPointSize(negrita.pointSize() + 1);
    IdCliente_->setFont(negrita);
    Nombre_->setFont(negrita);
    Nombre_->setWordWrap(true);
    // The code keeps its room beside a long name.
    IdCliente_->setMinimumWidth(QFontMetrics(negrita).horizontalAdvance(QStringLiteral("000000")));
    IdCliente_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);

    auto* cabecera = new QHBoxLayout;
    cabecera->addWidget(IdCliente_);
    cabecera->addWidget(Nombre_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 12, 14, 14);
    layout->setSpacing(6);
    layout->addLayout(cabecera);
    auto* linea = new QFrame(this);
    linea->setFrameShape(QFrame::HLine);
    linea->setFrameShadow(QFrame::Sunken);
    layout->addWidget(linea);
    // Needs one name for each item of kEntradas, as the loop below indexes both with the same
    // counter.
    static const char* const kNombres[] = {"lInfo(0)", "lInfo(1)", "lInfo(2)", "lInfo(3)", "lInfo(4)",  "lInfo(5)",
                                           "lInfo(6)", "lInfo(7)", "lInfo(8)", "lInfo(9)", "lInfo(10)", "lInfo(11)"};
    for (size_t i = 0; i < kEntradas.size(); ++i) {
        QLabel* l = ui::control<QLabel>(this, kNombres[i], QString::fromUtf8(kEntradas[i].titulo));
        // eventFilter finds the entry through this property; a widget without it is not treated as
        // one.
        l->setProperty("indice", int(i));
        l->installEventFilter(this);
        l->setContentsMargins(10, 2, 4, 2);
        Funciones::CursorEnlace(l);
        // A hidden entry is still created and stored, so a position in lInfo_ always equals its
        // position in kEntradas.
        l->setVisible(EntradaVisible(int(i), Sesion::gIdInstalacion));
        lInfo_[i] = l;
        layout->addWidget(l);
    }
    layout->addStretch(1);
    // Labels do not take the focus, so the window itself must accept it for keyPressEvent to
    // receive the entries' keys.
    setFocusPolicy(Qt::StrongFocus);
    resize(380, 360);
    MostrarCliente(a.valores.value(QStringLiteral("IdCliente")).toString(), a.valores.value(QStringLiteral("Nombre")).toString(),
                   a.valores.value(QStringLiteral("tCliente")).toString());
}

frmInfo::~frmInfo()
{
    // Deletion comes some time after closing, and a newer window may have registered by then; its
    // pointer must not be cleared.
    if (gInstancia == this) gInstancia = nullptr;
}

// Reuses the open window when there is one. Neither path shows or raises it, which is left to the
// caller.
QWidget* frmInfo::Abrir(const shell::ArgumentosVentana& a)
{
    if (frmInfo* w = Instancia()) {
        // tCliente keeps its last number unless the opener writes one.
        const QString numero = a.valores.contains(QStringLiteral("tCliente")) ? a.valores.value(QStringLiteral("tCliente")).toString()
                                                                              : w->tCliente_->text();
        w->MostrarCliente(a.valores.value(QStringLiteral("IdCliente")).toString(), a.valores.value(QStringLiteral("Nombre")).toString(),
                          numero);
        return w;
    }
    return new frmInfo(a);
}

frmInfo* frmInfo::Instancia() { return gInstancia.data(); }

void frmInfo::Cerrar()
{
    if (frmInfo* w = Instancia()) w->close();
}

// The comparison has to come before the labels are overwritten, since they hold the previous
// customer. A change of name alone keeps the panes open, but a different number closes them even
// for the same code, because some panes were opened with it.
void frmInfo::MostrarCliente(const QString& idCliente, const QString& nombre, const QString& tCliente)
{
    // A pane belongs to the customer it opened for: another customer closes them.
    if (idCliente != IdCliente_->text() || tCliente != tCliente_->text()) CerrarPaneles();
    IdCliente_->setText(idCliente);
    Nombre_->setText(nombre);
    tCliente_->setText(tCliente);
    Recolorear();
}

QString frmInfo::idCliente() const { return IdCliente_->text(); }

int frmInfo::tCliente() const { return NumeroMostrador(tCliente_->text()); }

// Null both for a pane never opened and for one already destroyed, as the stored QPointer empties
// itself.
QWidget* frmInfo::Panel(const QString& nombre) const { return paneles_.value(nombre).data(); }

// Each label starts again from the window's own palette, which removes the grey left by an earlier
// kMostrador customer.
void frmInfo::Recolorear()
{
    const bool mostrador = idCliente() == kMostrador;
    for (size_t i = 0; i < lInfo_.size(); ++i) {
        QPalette p = palette();
        if (mostrador && !kEntradas[i].mostrador) p.setColor(QPalette::WindowText, kGris);
        lInfo_[i]->setPalette(p);
    }
}

bool frmInfo::event(QEvent* e)
{
    // Repeated on each activation so the labels follow the window's current palette.
    if (e->type() == QEvent::WindowActivate) Recolorear();
    return ui::Ventana::event(e);
}

// Acts on the release of the left button, and consumes it only for widgets that carry an entry
// index. Other buttons and widgets go to the base.
bool frmInfo::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonRelease) {
        const QVariant indice = watched->property("indice");
        if (indice.isValid() && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
            Elegir(indice.toInt());
            return true;
        }
    }
    return ui::Ventana::eventFilter(watched, e);
}

void frmInfo::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    // Looks at the text typed rather than the key code, so the keyboard layout and Shift count. A
    // negative result means no entry has that key, and the key goes on to the base.
    const int indice = EntradaDeTecla(e->text());
    if (indice >= 0) {
        Elegir(indice);
        return;
    }
    ui::Ventana::keyPressEvent(e);
}

void frmInfo::closeEvent(QCloseEvent* e)
{
    // The panes go first, so their own closing work is done while this window still exists.
    CerrarPaneles();
    ui::Ventana::closeEvent(e);
    // Its deletion is deferred: an opener right after this close gets a new window.
    if (e->isAccepted() && gInstancia == this) gInstancia = nullptr;
}

// Also reaches the rejected report, which is not in paneles_ because it is a preview and not a
// pane.
void frmInfo::CerrarPaneles()
{
    // The instructions pane saves its own customer's text as it closes.
    const auto paneles = paneles_;
    // The loop walks a copy and the map is emptied first, so anything a closing pane sets off can
    // change paneles_ without upsetting the iteration.
    paneles_.clear();
    for (const QPointer<QWidget>& p : paneles)
        if (p) p->close();
    const auto r = print::report::Instance<layouts::arInfo_Rechazados>();
    // Without a preview the report is not on screen and there is nothing to close.
    if (r->preview()) r->close();
}

// Asks the server whether this user may see this customer. A row whose error text is empty grants
// access; a text is shown and refuses it. The answer is not kept, so each choice asks again.
bool frmInfo::Acceso()
{
    db::RecordSet rs;
    // The order matters: the row is looked at only after the query succeeded, and the column only
    // when there is a row.
    if (!Funciones::Consultar(SentenciaAcceso(Sesion::gIdUsuario, idCliente()), rs) || rs.eof() ||
        !rs.hasColumn(QStringLiteral("Error"))) {
        // Fails closed: no answer is no access.
        Funciones::MostrarError(SinValidacion());
        return false;
    }
    const QString error = db::leerRespuesta(rs).texto;
    if (error.isEmpty()) return true;
    Funciones::MostrarError(error);
    return false;
}

// The gates run from cheapest to dearest: index, visibility, customer and availability are settled
// locally, and the server is asked last. Apart from Acceso, which explains its refusal, a failed
// gate ends the choice in silence.
void frmInfo::Elegir(int indice)
{
    if (indice < 0 || indice >= int(lInfo_.size())) return;
    lInfo_[size_t(indice)]->unsetCursor();
    Funciones::CursorEnlace(lInfo_[size_t(indice)]);
    // Checked again although hidden labels cannot be clicked, because a key can still name one.
    if (!EntradaVisible(indice, Sesion::gIdInstalacion)) return;
    const QString cliente = idCliente();
    // Stops the choice when no customer is set or the entry does not serve this one.
    if (cliente.isEmpty() || !EntradaDisponible(indice, cliente)) return;
    // The kMostrador customer goes straight through without a query; any other code needs the
    // server's consent.
    if (cliente != kMostrador && !Acceso()) return;
    const int numero = tCliente();
    // The numbers are positions in kEntradas, so reordering that table means reordering these
    // cases. The lambdas copy the customer and number, and run only if the pane is not already
    // open.
    switch (indice) {
    case 0: abrirPanel(QStringLiteral("frmInfo_SaldoCliente"), [cliente] { return new frmInfo_SaldoCliente(cliente); }); break;
    case 1: abrirPanel(QStringLiteral("frmInfo_ComprasRecientes"), [cliente, numero] { return new frmInfo_ComprasRecientes(cliente, numero); }); break;
    case 2: abrirPanel(QStringLiteral("frmInfo_MasCompra"), [cliente, numero] { return new frmInfo_MasCompra(cliente, numero); }); break;
    case 3: abrirPanel(QStringLiteral("frmInfo_Comprar"), [cliente] { return new frmInfo_Comprar(cliente); }); break;
    case 4: Muestras(); break;
    case 5: abrirPanel(QStringLiteral("frmInfo_Notas"), [cliente] { return new frmInfo_Notas(cliente); }); break;
    case 6: Rechazados(); break;
    case 7: abrirPanel(QStringLiteral("frmInfo_Facturas"), [cliente, numero] { return new frmInfo_Facturas(cliente, numero); }); break;
    case 8: abrirPanel(QStringLiteral("frmInfo_Llamadas"), [cliente] { return new frmInfo_Llamadas(cliente); }); break;
    case 9: {
        // The pane gets a guarded pointer, which reads as null if this window is destroyed before
        // the pane is.
        QPointer<QWidget> yo(this);
        abrirPanel(QStringLiteral("frmInfo_Programaciones"), [cliente, yo] { return new frmInfo_Programaciones(cliente, yo); });
        break;
    }
    case 10: abrirPanel(QStringLiteral("frmInfo_Instrucciones"), [cliente] { return new frmInfo_Instrucciones(cliente); }); break;
    case 11: DatosGenerales(); break;
    }
}

// Keeps one pane for each name. Choosing the same entry again brings the existing pane forward
// without calling crear, so its data is not read anew. Looking up an unknown name adds a null
// pointer, which is then filled.
void frmInfo::abrirPanel(const QString& nombre, const std::function<QWidget*()>& crear)
{
    QPointer<QWidget>& p = paneles_[nombre];
    if (!p) p = crear();
    p->show();
    p->raise();
    p->activateWindow();
}

void frmInfo::Muestras()
{
    layouts::VistaMuestrasCliente(idCliente());
}

void frmInfo::Rechazados()
{
    VistaRechazados(idCliente(), Nombre_->text());
}

// Opens the customer's record by its registered name and does nothing when no window comes back.
// It is not added to paneles_, so it stays open when this window closes or moves to another
// customer.
void frmInfo::DatosGenerales()
{
    shell::ArgumentosVentana a{this, false, QStringLiteral("4"), {{QStringLiteral("Codigo"), idCliente()}}};
    if (QWidget* w = shell::CrearVentana(QStringLiteral("frmCat_ClientesData"), a)) {
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->show();
        w->raise();
        w->activateWindow();
    }
}

// Base of the panes: it holds the customer and number given at opening, and the pane asks for its
// data with those even if the main window has moved on. Panes delete themselves on closing, which
// is what empties their pointer in paneles_.
PanelInfo::PanelInfo(const char* nombre, const QString& titulo, const QString& idCliente, int tCliente, bool escapeCierra)
    : escapeCierra_(escapeCierra), cliente_(idCliente), mostrador_(tCliente)
{
    setObjectName(QLatin1String(nombre));
    setWindowTitle(titulo);
    setAttribute(Qt::WA_DeleteOnClose);
    if (escapeCierra) {
        // With window context the shortcut works whichever child has the focus, even one that
        // would use Escape itself.
        auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
        esc->setContext(Qt::WindowShortcut);
        connect(esc, &QShortcut::activated, this, &QWidget::close);
    }
}

void PanelInfo::keyPressEvent(QKeyEvent* e)
{
    // Escape that the control with the focus left unused.
    if (escapeCierra_ && e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    ui::Ventana::keyPressEvent(e);
}

// The list is filled once, here; a failed query leaves it empty with its headings.
frmInfo_MasCompra::frmInfo_MasCompra(const QString& idCliente, int tCliente)
    : PanelInfo("frmInfo_MasCompra", QStringLiteral("Productos mas comprados por el cliente"), idCliente, tCliente, true)
{
    auto* l = crearLista(this, {QStringLiteral("CODIGO"), QStringLiteral("DESCRIPCION"), QStringLiteral("CANTIDAD"), QStringLiteral("MEDIDA")});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(l);
    resize(640, 420);
    db::RecordSet rs;
    if (!Funciones::Consultar(SentenciaMasCompra(cliente(), mostrador()), rs)) return;
    QList<QTreeWidgetItem*> filas;
    for (; !rs.eof(); rs.next()) {
        auto* i = new QTreeWidgetItem(QStringList{rs.text(QStringLiteral("IDARTICULO")), rs.text(QStringLiteral("DESCRIPCION")),
                                                  print::format(rs.field(QStringLiteral("TOTAL")).toDecimal(), QStringLiteral("##,##0.00")),
                                                  rs.text(QStringLiteral("MEDIDA"))});
        i->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        filas << i;
    }
    // Rows are gathered first and added in one call, so the view is updated once and not for every
    // row.
    l->addTopLevelItems(filas);
    Funciones::AjustarColumnas(l);
}

// Passes 0 as the number because its statement takes only the customer.
frmInfo_Comprar::frmInfo_Comprar(const QString& idCliente)
    : PanelInfo("frmInfo_Comprar", QStringLiteral("Productos que nos puede comprar el cliente"), idCliente, 0, true)
{
    auto* l = crearLista(this, {QStringLiteral("CODIGO"), QStringLiteral("DESCRIPCION")});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(l);
    resize(560, 420);
    db::RecordSet rs;
    if (!Funciones::Consultar(SentenciaComprar(cliente()), rs)) return;
    QList<QTreeWidgetItem*> filas;
    for (; !rs.eof(); rs.next())
        filas << new QTreeWidgetItem(QStringList{rs.text(QStringLiteral("IDARTICULO")), rs.text(QStringLiteral("DESCRIPCION"))});
    l->addTopLevelItems(filas);
    Funciones::AjustarColumnas(l);
}

// A list of calls above a box with the selected call's full note. notas_ holds the texts in the
// same order as the rows, which is how MostrarNotas finds them.
frmInfo_Llamadas::frmInfo_Llamadas(const QString& idCliente)
    : PanelInfo("frmInfo_Llamadas", QStringLiteral("Llamadas Telemarketing"), idCliente, 0, true)
{
    lvData_ = crearLista(this, {QStringLiteral("Notas"), QStringLiteral("Fecha"), QStringLiteral("Usuario"), QStringLiteral("Descripcion"),
                                QStringLiteral("Tipo")});
    Notas_ = ui::control<QPlainTextEdit>(this, "Notas");
    Notas_->setReadOnly(true);
    Notas_->installEventFilter(new SoloMostrar(Notas_));
    Notas_->setMaximumHeight(120);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lvData_, 1);
    layout->addWidget(Notas_);
    resize(720, 460);
    // Connected before the list is filled, so selecting the first row at the end already shows its
    // note.
    connect(lvData_, &QTreeWidget::currentItemChanged, this, &frmInfo_Llamadas::MostrarNotas);
    // Opened without a customer (no caller wrote one), it has nothing to ask.
    db::RecordSet rs;
    if (cliente().isEmpty() || !Funciones::Consultar(SentenciaLlamadas(cliente()), rs)) return;
    QList<QTreeWidgetItem*> filas;
    for (; !rs.eof(); rs.next()) {
        notas_ << rs.text(QStringLiteral("NOTAS"));
        filas << new QTreeWidgetItem(QStringList{rs.text(QStringLiteral("NOTAS")),
                                                 print::format(rs.field(QStringLiteral("FECHA")).toDateTime(), QStringLiteral("dd-MM-yyyy hh:nn")),
                                                 rs.text(QStringLiteral("IDUSUARIO")), rs.text(QStringLiteral("DESCRIPCION")),
                                                 rs.text(QStringLiteral("TIPO"))});
    }
    lvData_->addTopLevelItems(filas);
    Funciones::AjustarColumnas(lvData_);
    // Applied after the columns are fitted: a note 900 pixels wide is cut to 260, while one of 120
    // keeps its width.
    lvData_->setColumnWidth(0, qMin(lvData_->columnWidth(0), 260));
    if (!filas.isEmpty()) lvData_->setCurrentItem(filas.first());
}

// Way in for openers that pass named values; without IdCliente the code is empty and the pane
// shows an empty list.
QWidget* frmInfo_Llamadas::Abrir(const shell::ArgumentosVentana& a)
{
    return new frmInfo_Llamadas(a.valores.value(QStringLiteral("IdCliente")).toString());
}

// Matches by row number, so the list must keep the order in which it was filled. With no current
// item the index is -1 and the box is emptied.
void frmInfo_Llamadas::MostrarNotas()
{
    const int fila = lvData_->indexOfTopLevelItem(lvData_->currentItem());
    Notas_->setPlainText(fila >= 0 && fila < notas_.size() ? notas_.at(fila) : QString());
}

// An editable pane that saves as it closes, so it is built without closing on Escape: a stray key
// while typing would end the edit and store it.
frmInfo_Instrucciones::frmInfo_Instrucciones(const QString& idCliente)
    : PanelInfo("frmInfo_Instrucciones", QStringLiteral("Instrucciones de Despacho"), idCliente, 0, false)
{
    Despacho_ = ui::control<QPlainTextEdit>(this, "Despacho");
    Despacho_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Despacho_);
    resize(480, 300);
    db::RecordSet rs;
    if (!Funciones::Consultar(SentenciaLeerDespacho(cliente()), rs)) return;
    // No row counts as an empty text that was read, so a customer's first instructions can be
    // saved. A failed query returns earlier with cargado_ unset, and closing then cannot overwrite
    // a text that was never seen.
    if (!rs.eof()) leido_ = rs.text(QStringLiteral("Despacho"));
    Despacho_->setPlainText(leido_);
    cargado_ = true;
}

void frmInfo_Instrucciones::closeEvent(QCloseEvent* e)
{
    // Written back only for the customer it loaded, only when it loaded and only when changed.
    if (cargado_ && Despacho_->toPlainText() != leido_) {
        // leido_ moves on only after a successful write, so a further close event finds no
        // difference and does not write twice.
        if (Funciones::Grabar(SentenciaGrabarDespacho(cliente(), Despacho_->toPlainText()))) leido_ = Despacho_->toPlainText();
    }
    PanelInfo::closeEvent(e);
}

// Asks for a currency and prints the customer's aging report in it; the pane itself shows no
// balances.
frmInfo_SaldoCliente::frmInfo_SaldoCliente(const QString& idCliente)
    : PanelInfo("frmInfo_SaldoCliente", QStringLiteral("Detalle de Saldos de Clientes"), idCliente, 0, true)
{
    cbMoneda_ = ui::control<QComboBox>(this, "cbMoneda");
    cbMoneda_->setEditable(false);
    cbMoneda_->setMinimumWidth(240);
    auto* imprimir = ui::control<QPushButton>(this, "btImprimir", QStringLiteral("Imprimir"));
    auto* salida = ui::control<QPushButton>(this, "btRegresar", QStringLiteral("Salida"));
    imprimir->setAutoDefault(false);
    salida->setAutoDefault(false);
    connect(imprimir, &QPushButton::clicked, this, &frmInfo_SaldoCliente::Imprimir);
    connect(salida, &QPushButton::clicked, this, &QWidget::close);
    auto* fila = new QHBoxLayout;
    fila->addWidget(new QLabel(QStringLiteral("MONEDA:"), this));
    fila->addWidget(cbMoneda_, 1);
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(imprimir);
    botones->addWidget(salida);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 14, 14, 12);
    layout->addLayout(fila);
    layout->addSpacing(10);
    layout->addLayout(botones);
    Funciones::LlenarMonedas(cbMoneda_);
    // The combo and the buttons get a key before the window does, and the combo would use a letter
    // to search its items, so each is filtered.
    for (QWidget* w : {static_cast<QWidget*>(cbMoneda_), static_cast<QWidget*>(imprimir), static_cast<QWidget*>(salida)})
        w->installEventFilter(this);
    // Fixed at the layout's own size but never under 380 by 110.
    setFixedSize(sizeHint().expandedTo(QSize(380, 110)));
}

bool frmInfo_SaldoCliente::eventFilter(QObject* watched, QEvent* e)
{
    // Only the capital I prints, whichever control has the focus; the small one does nothing.
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->text() == QLatin1String("I")) {
        Imprimir();
        return true;
    }
    return PanelInfo::eventFilter(watched, e);
}

// Covers the case where the window itself has the focus, which the filters on its controls do not
// see.
void frmInfo_SaldoCliente::keyPressEvent(QKeyEvent* e)
{
    if (e->text() == QLatin1String("I")) {
        Imprimir();
        return;
    }
    PanelInfo::keyPressEvent(e);
}

// The text chosen serves twice: converted into the code for the query and printed as it stands on
// the report. The pane stays open, so another currency can be printed next.
void frmInfo_SaldoCliente::Imprimir()
{
    const QString item = cbMoneda_->currentText();
    VistaAntiguedad(cliente(), CodigoMoneda(item), item);
}
