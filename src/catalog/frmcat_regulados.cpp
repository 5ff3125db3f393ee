/*
 * Shows the regulated-product rules in a list window and edits one rule, with its excepted
 * customers, in a second window. The list reads its rows at the first show and hands the id of the
 * picked row, or "0" for a new rule, to the edit window, which keeps it as its own tag. Validation
 * and statements come from frmCat_ReguladosLogica; the windows move values between those and their
 * widgets. A save replaces the tag with the id the server answers, and adding an exception saves
 * first because an exception hangs on that id.
 */
#include "catalog/frmcat_regulados.h"

#include "base/globales.h"
#include "catalog/frmcat_regulados_logica.h"
#include "shell/conexion.h"
#include "shell/zconsultas.h"
#include "ui/consulta.h"
#include "ui/controles.h"
#include "ui/messages.h"
#include "ui/teclas.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace frmCat_ReguladosLogica;

namespace {

QPushButton* boton(QWidget* padre, const char* nombre, const QString& texto)
{
    // In a dialog an auto-default button can be pressed by Enter from another field, so it is
    // switched off here.
    auto* b = ui::control<QPushButton>(padre, nombre, texto);
    b->setAutoDefault(false);
    return b;
}

// Consumes the record set from its current row to the end. The order of campos must match the
// header labels of the list, and the row's id has to come first, because Modificar and
// RemoverExcepcion read it back with text(0).
void llenar(QTreeWidget* lista, db::RecordSet& rs, const QStringList& campos)
{
    lista->clear();
    for (; !rs.eof(); rs.next()) {
        QStringList textos;
        for (const QString& c : campos) textos << rs.text(c);
        lista->addTopLevelItem(new QTreeWidgetItem(textos));
    }
    // An empty result leaves the list with no current row, hence the count check.
    if (lista->topLevelItemCount() > 0) lista->setCurrentItem(lista->topLevelItem(0));
    for (int c = 0; c < lista->columnCount(); ++c) lista->resizeColumnToContents(c);
}

}  // namespace

frmCat_ReguladosCon::frmCat_ReguladosCon(const shell::ArgumentosVentana&)
{
    setObjectName(QStringLiteral("frmCat_ReguladosCon"));
    setWindowTitle(QStringLiteral("Listado de Productos Regulados"));
    // The window frees itself when closed, so a pointer to it must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* cNuevo = boton(this, "cNuevo", QStringLiteral("Nuevo"));
    auto* cModificar = boton(this, "cModificar", QStringLiteral("Modificar"));
    // No operation removes a rule.
    auto* cEliminar = boton(this, "cEliminar", QStringLiteral("Eliminar"));
    cEliminar->setEnabled(false);
    auto* cSalida = boton(this, "cSalida", QStringLiteral("Salida"));
    lvData_ = ui::nuevaLista(this, QStringLiteral("lvData"));
    lvData_->setHeaderLabels({QStringLiteral("IdTabla"), QStringLiteral("Codigo"), QStringLiteral("Articulo"), QStringLiteral("Tipo")});
    auto* barra = new QHBoxLayout;
    for (QPushButton* b : {cNuevo, cModificar, cEliminar, cSalida}) barra->addWidget(b);
    barra->addStretch();
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(barra);
    lay->addWidget(lvData_, 1);
    resize(720, 420);
    connect(cNuevo, &QPushButton::clicked, this, &frmCat_ReguladosCon::Nuevo);
    connect(cModificar, &QPushButton::clicked, this, &frmCat_ReguladosCon::Modificar);
    // The signal's item and column are dropped; Modificar asks the list for its chosen row, just
    // as it does for the button.
    connect(lvData_, &QTreeWidget::itemDoubleClicked, this, &frmCat_ReguladosCon::Modificar);
    connect(cSalida, &QPushButton::clicked, this, &QWidget::close);
}

void frmCat_ReguladosCon::showEvent(QShowEvent* evento)
{
    ui::Ventana::showEvent(evento);
    // Read once when it opens; not again while it stays open.
    if (cargada_) return;
    // Set before the read, so a failed query is not tried again at the next show.
    cargada_ = true;
    Cargar();
}

// The old rows are cleared in llenar, after the query has succeeded; a failed one leaves the list
// as it was.
void frmCat_ReguladosCon::Cargar()
{
    db::RecordSet rs;
    if (!Funciones::Consultar(Lista(), rs)) return;
    llenar(lvData_, rs, {QStringLiteral("IdRegulado"), QStringLiteral("IdArticulo"), QStringLiteral("Articulo"), QStringLiteral("Tipo")});
}

void frmCat_ReguladosCon::Nuevo()
{
    shell::ArgumentosVentana a{this};
    a.nuevo = true;
    // "0" stands for a rule without an id yet; BuscarArticulo allows choosing an article only
    // while the id is 0.
    a.tag = QStringLiteral("0");
    if (QWidget* w = shell::CrearVentana(QStringLiteral("frmCat_ReguladosData"), a)) abrirHija(w);
}

void frmCat_ReguladosCon::Modificar()
{
    const QTreeWidgetItem* fila = ui::filaElegida(lvData_);
    if (!fila) return;
    shell::ArgumentosVentana a{this};
    a.nuevo = false;
    // Column 0 holds IdRegulado; it travels as text and idRegulado() turns it back into a number.
    a.tag = fila->text(0);
    if (QWidget* w = shell::CrearVentana(QStringLiteral("frmCat_ReguladosData"), a)) abrirHija(w);
}

frmCat_ReguladosData::frmCat_ReguladosData(const shell::ArgumentosVentana& a) : nuevo_(a.nuevo)
{
    setObjectName(QStringLiteral("frmCat_ReguladosData"));
    setWindowTitle(QStringLiteral("Articulos Regulados"));
    setAttribute(Qt::WA_DeleteOnClose);
    // An empty tag is stored as "0", the same as a new rule.
    setTag(a.tag.isEmpty() ? QStringLiteral("0") : a.tag);

    auto* cGrabar = boton(this, "cGrabar", QStringLiteral("Grabar"));
    auto* cSalir = boton(this, "cSalir", QStringLiteral("Salir"));
    IdArticulo_ = ui::control<QLineEdit>(this, "IdArticulo");
    // The code cannot be typed, so it comes from the look-up or from a loaded rule, together with
    // the article's name and type.
    IdArticulo_->setReadOnly(true);
    IdArticulo_->setToolTip(QStringLiteral("[F1] o doble click para buscar el articulo"));
    IdArticulo_->installEventFilter(this);
    Articulo_ = ui::control<QLabel>(this, "Articulo");
    Tipo_ = ui::control<QLabel>(this, "Tipo");
    for (QLabel* l : {Articulo_, Tipo_}) {
        l->setFrameShape(QFrame::StyledPanel);
        l->setMinimumWidth(280);
    }
    Maximo_ = ui::control<QLineEdit>(this, "Maximo");
    // Accepts digits and commas, then at most one point, and no sign. It still lets through "",
    // "," and ".", which are no numbers; Revisar refuses those when saving.
    Maximo_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9,]*\\.?[0-9]*")), Maximo_));
    Maximo_->setAlignment(Qt::AlignRight);
    Maximo_->installEventFilter(this);
    // Formatting its own output again is harmless, because LeerMaximo strips the commas: "1234.5"
    // becomes "1,234.50" and stays so.
    connect(Maximo_, &QLineEdit::editingFinished, this, [this] { Maximo_->setText(FormatoMaximo(Maximo_->text())); });
    Dias_ = ui::control<QLineEdit>(this, "Dias");
    // At most five digits, so 99999 is the highest value. An empty box passes here, reads as 0 and
    // is refused by Revisar.
    Dias_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,5}")), Dias_));
    Dias_->setAlignment(Qt::AlignRight);
    Dias_->installEventFilter(this);
    auto* cMas = boton(this, "cMas", QStringLiteral("+"));
    auto* cMenos = boton(this, "cMenos", QStringLiteral("-"));
    lvData_ = ui::nuevaLista(this, QStringLiteral("lvData"));
    lvData_->setHeaderLabels({QStringLiteral("IdTabla"), QStringLiteral("Tipo Cliente"), QStringLiteral("Codigo"), QStringLiteral("Cliente")});

    auto* barra = new QHBoxLayout;
    barra->addWidget(cGrabar);
    barra->addWidget(cSalir);
    barra->addStretch();
    auto* datos = new QGridLayout;
    datos->addWidget(new QLabel(QStringLiteral("Codigo:"), this), 0, 0);
    datos->addWidget(IdArticulo_, 0, 1);
    datos->addWidget(new QLabel(QStringLiteral("Articulo:"), this), 1, 0);
    datos->addWidget(Articulo_, 1, 1, 1, 3);
    datos->addWidget(new QLabel(QStringLiteral("Tipo:"), this), 2, 0);
    datos->addWidget(Tipo_, 2, 1, 1, 3);
    datos->addWidget(new QLabel(QStringLiteral("Maximo:"), this), 3, 0);
    datos->addWidget(Maximo_, 3, 1);
    datos->addWidget(new QLabel(QStringLiteral("En Kilos/Litros/Unidades segun sea el caso."), this), 3, 2, 1, 2);
    datos->addWidget(new QLabel(QStringLiteral("Cada:"), this), 4, 0);
    datos->addWidget(Dias_, 4, 1);
    datos->addWidget(new QLabel(QStringLiteral("Dias."), this), 4, 2);
    datos->setColumnStretch(3, 1);
    auto* excepciones = new QHBoxLayout;
    excepciones->addWidget(new QLabel(QStringLiteral("A excepcion de:"), this));
    excepciones->addStretch();
    excepciones->addWidget(cMas);
    excepciones->addWidget(cMenos);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(barra);
    lay->addLayout(datos);
    lay->addLayout(excepciones);
    lay->addWidget(lvData_, 1);
    resize(620, 460);

    ui::EnterAvanza(this);
    connect(cGrabar, &QPushButton::clicked, this, [this] { Grabar(); });
    connect(cMas, &QPushButton::clicked, this, &frmCat_ReguladosData::AgregarExcepcion);
    connect(cMenos, &QPushButton::clicked, this, &frmCat_ReguladosData::RemoverExcepcion);
    connect(cSalir, &QPushButton::clicked, this, &QWidget::close);
}

// A tag that is not a number gives 0, which the rest of the window treats as a rule not saved yet.
qint64 frmCat_ReguladosData::idRegulado() const { return tag().toLongLong(); }

void frmCat_ReguladosData::showEvent(QShowEvent* evento)
{
    ui::Ventana::showEvent(evento);
    if (mostrada_) return;
    mostrada_ = true;
    if (!nuevo_) cargarRegla();
}

// Replaces what the boxes hold with the stored values, edits not yet saved included. nuevo_ keeps
// its opening value after a save, so a window opened for a new rule is not read again here.
void frmCat_ReguladosData::alReactivar()
{
    if (!nuevo_) cargarRegla();
}

// A failed query changes nothing. When the rule is not found the boxes keep their contents, but
// the exceptions are still read.
void frmCat_ReguladosData::cargarRegla()
{
    db::RecordSet rs;
    if (!Funciones::Consultar(Regla(idRegulado()), rs)) return;
    if (!rs.eof()) {
        IdArticulo_->setText(rs.text(QStringLiteral("IdArticulo")));
        Articulo_->setText(rs.text(QStringLiteral("Articulo")));
        Tipo_->setText(rs.text(QStringLiteral("Tipo")));
        // The label shows the type's name; its id rides along as the label's tag, and Grabar sends
        // that tag.
        ui::setTag(Tipo_, rs.text(QStringLiteral("IdTipoArticulo")));
        Maximo_->setText(FormatoMaximo(rs.text(QStringLiteral("Maximo"))));
        Dias_->setText(rs.text(QStringLiteral("Dias")));
    }
    CargarExcepciones();
}

void frmCat_ReguladosData::CargarExcepciones()
{
    db::RecordSet rs;
    if (!Funciones::Consultar(Excepciones(idRegulado()), rs)) return;
    llenar(lvData_, rs, {QStringLiteral("IdTabla"), QStringLiteral("Tipo"), QStringLiteral("IdCliente"), QStringLiteral("Cliente")});
}

bool frmCat_ReguladosData::Grabar()
{
    if (const auto aviso = Revisar(IdArticulo_->text(), Maximo_->text(), Dias_->text())) {
        Funciones::MostrarError(*aviso);
        return false;
    }
    db::RecordSet rs;
    // LeerMaximo can be dereferenced because Revisar has just refused any text it cannot read. The
    // namespace is spelled out since the member Grabar hides the function of the same name. An id
    // of 0 goes out for a new rule; if the server answers 57, the tag becomes "57" and the next
    // save sends 57.
    if (!Funciones::Consultar(frmCat_ReguladosLogica::Grabar(IdArticulo_->text(), ui::tag(Tipo_).toLongLong(), *LeerMaximo(Maximo_->text()),
                                                             Dias_->text().toLongLong(), Sesion::gIdUsuario, idRegulado()),
                              rs))
        return false;
    // The id the server gave: "+" and the next "Grabar" act on this rule.
    if (!rs.eof()) setTag(rs.text(QStringLiteral("IdRegulado")));
    // Also reached when the server answers no row; the tag then keeps the id it had.
    return true;
}

void frmCat_ReguladosData::AgregarExcepcion()
{
    // Gives a new rule its id before any exception is added; a refused or failed save ends here
    // and the look-up does not open.
    if (!Grabar()) return;
    ui::ProtocoloConsulta p;
    p.tipo = 14;
    p.modoRetorno = QStringLiteral("ESP4");
    p.origen = this;
    // The chosen row is not used here; the list is read again from the server. The callback holds
    // a bare this, so it must not run once the window is gone.
    p.alElegir = [this](const ui::Fila&) {
        CargarExcepciones();
        return true;
    };
    zConsultas::Mostrar(std::move(p));
}

// Each step can end the removal: no row chosen, a "no" to the question, or a failed call. The list
// is read again only after the removal went through, so otherwise it stays as it was.
void frmCat_ReguladosData::RemoverExcepcion()
{
    const QTreeWidgetItem* fila = ui::filaElegida(lvData_);
    if (!fila) return;
    if (!Funciones::Preguntar(QStringLiteral("Esta seguro de remover de excepciones a este cliente?"), QStringLiteral("Remover?"))) return;
    if (!Funciones::Grabar(Remover(fila->text(0).toLongLong()))) return;
    CargarExcepciones();
}

void frmCat_ReguladosData::BuscarArticulo()
{
    // The article of a saved rule stays.
    if (!nuevo_ || idRegulado() != 0) return;
    ui::ProtocoloConsulta p;
    p.tipo = 13;
    p.modoRetorno = QStringLiteral("ESP3");
    p.origen = this;
    // The look-up is given the widgets for code, name and type, and then the box that comes next,
    // Maximo.
    p.txtDestino = IdArticulo_;
    p.objDestino = Articulo_;
    p.lblDestino = Tipo_;
    p.foco = Maximo_;
    zConsultas::Mostrar(std::move(p));
}

bool frmCat_ReguladosData::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == IdArticulo_) {
        if (evento->type() == QEvent::MouseButtonDblClick
            || (evento->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(evento)->key() == Qt::Key_F1)) {
            BuscarArticulo();
            // The event is swallowed even when BuscarArticulo declines, so the line edit does not
            // also act on the double click, such as by selecting a word.
            return true;
        }
    }
    if ((objeto == Maximo_ || objeto == Dias_) && evento->type() == QEvent::FocusIn) {
        auto* caja = static_cast<QLineEdit*>(objeto);
        // Runs once the current event is done, since a mouse press that brought the focus would
        // otherwise place the cursor and undo the selection. With caja as context the call is
        // dropped if the box is destroyed first.
        QTimer::singleShot(0, caja, [caja] { caja->selectAll(); });
    }
    return ui::Ventana::eventFilter(objeto, evento);
}
