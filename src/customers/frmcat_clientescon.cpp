/*
 * Lets the user find customers and open the windows that deal with them, from two windows with a
 * search box above a tree. The catalog lists code and name and starts the editing windows from its
 * toolbar; the query loads fourteen columns per customer and repeats twelve of them in labels
 * below. Both handle their keys in an event filter on the box and the list, and search when Enter
 * is pressed in the box. Apart from adding a customer, the actions that open a window take the
 * customer from the current row and do nothing without one.
 */
#include "customers/frmcat_clientescon.h"

#include "base/globales.h"
#include "customers/comun.h"
#include "base/decimal.h"
#include "print/format.h"
#include "shell/conexion.h"
#include "ui/controles.h"
#include "ui/teclas.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace customers {

// Puts the text between percent signs: ACE is sent as %ACE%, and an empty box as %%. Percent signs
// the user types are passed on unchanged.
db::Statement BusquedaCatalogo(const QString& texto)
{
    return db::Statement::opcion(QStringLiteral("xopGetClientesI"), QStringLiteral("A"))
        .text(QStringLiteral("Consulta"), QLatin1Char('%') + texto + QLatin1Char('%'));
}

// Sends the text as typed, without the percent signs BusquedaCatalogo adds.
db::Statement BusquedaConsulta(const QString& texto)
{
    return db::Statement::opcion(QStringLiteral("xopGetClientes"), QStringLiteral("J")).text(QStringLiteral("CONSULTA"), texto);
}

}  // namespace customers

namespace {

// Sets the tree up as a flat, read-only table: no expand marks, and one whole row selected at a
// time. Uniform row heights spare Qt from measuring each row, which helps with long results.
QTreeWidget* crearLista(QWidget* padre, const QStringList& titulos)
{
    auto* l = ui::control<QTreeWidget>(padre, "lvData");
    l->setRootIsDecorated(false);
    l->setUniformRowHeights(true);
    l->setAlternatingRowColors(true);
    l->setSelectionBehavior(QAbstractItemView::SelectRows);
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    l->setEditTriggers(QAbstractItemView::NoEditTriggers);
    l->setHeaderLabels(titulos);
    return l;
}

// Counts presses and not releases, so a stroke is not handled twice. Asking for Key_Return also
// accepts the keypad's Key_Enter. The type is tested before the cast, which is valid just for key
// events.
bool esTecla(QEvent* e, int tecla)
{
    if (e->type() != QEvent::KeyPress) return false;
    const int k = static_cast<QKeyEvent*>(e)->key();
    if (tecla == Qt::Key_Return) return k == Qt::Key_Return || k == Qt::Key_Enter;
    return k == tecla;
}

// The query's columns after the code, as the list heads them, and the field each shows.
struct Columna {
    const char* titulo;
    const char* campo;
};
// Tree column 0 is the code, so entry n of this table is tree column n + 1. Inserting or moving an
// entry shifts the numbers in kColLimite, kColNombre and kEtiquetas, which must be changed with
// it.
constexpr std::array<Columna, 13> kColumnasConsulta{{{"Direccion", "DIRECCION"},
                                                    {"Telefono", "TELEFONO"},
                                                    {"Fax", "FAX"},
                                                    {"Dias", "DIAS"},
                                                    {"Limite", "LIMITE"},
                                                    {"Mail", "MAIL"},
                                                    {"PAgos", "PAGOS"},
                                                    {"Financiero", "FINANCIERO"},
                                                    {"General", "GENERAL"},
                                                    {"Vendedor", "VENDEDOR"},
                                                    {"Nit", "NIT"},
                                                    {"Nombre", "NOMBRE"},
                                                    {"MaxD", "MAXD"}}};
// LIMITE is entry 4 counting from 0, hence column 5; in the same way NOMBRE is entry 11, hence
// column 12.
constexpr int kColLimite = 5;
constexpr int kColNombre = 12;

// The value labels: name, caption, and the list column they show.
struct Etiqueta {
    const char* nombre;
    const char* titulo;
    int columna;
};
// The order here is the order on screen and is independent of columna: lVendedor comes seventh but
// reads column 10. valores_ is filled in this same order, so one index serves both arrays.
const std::array<Etiqueta, 12> kEtiquetas{{{"lDireccion", "Direccion:", 1},
                                           {"lTelefono", "Telefono:", 2},
                                           {"lFax", "Fax:", 3},
                                           {"lDias", "Dias Credito:", 4},
                                           {"lLimite", "Límite Credito:", kColLimite},
                                           {"lMail", "eMail:", 6},
                                           {"lVendedor", "Vendedor:", 10},
                                           {"lPagos", "Enc. de Pagos:", 7},
                                           {"lGeneral", "Gte. General", 9},
                                           {"lFinanciero", "Gte. Financiero:", 8},
                                           {"lNit", "Nit", 11},
                                           {"lMaxD", "% Descuento:", 13}}};

}  // namespace

// Builds the catalog with an empty list. No customer is read until the user searches.
frmCat_ClientesCon::frmCat_ClientesCon(const shell::ArgumentosVentana& a)
{
    setObjectName(QStringLiteral("frmCat_ClientesCon"));
    setWindowTitle(QStringLiteral("Catalogo de Clientes"));
    setAttribute(Qt::WA_DeleteOnClose);
    setTag(a.tag);
    QToolBar* barra = customers::crearBarra(
        this, {{"N", QStringLiteral("Nuevo"), QStringLiteral("Agregar cliente"), [this] { Nuevo(); }},
               {"M", QStringLiteral("Modificar"), QStringLiteral("Modificar Cliente"), [this] { Modificar(); }},
               {"D", QStringLiteral("Direcciones"), QStringLiteral("Direcciones de Entrega"), [this] { Direcciones(); }},
               // Customers are not deleted from this client: the button is there and does nothing.
               {"E", QStringLiteral("Eliminar"), QStringLiteral("Eliminar Cliente"), [] {}},
               {"C", QStringLiteral("Contactos"), QStringLiteral("Administracion de Contactos"), [this] { Contactos(); }},
               {"Pr", QStringLiteral("Precursores"), QStringLiteral("Autorizacion de Venta de Precursores"), [this] { Precursores(); }},
               {"S", QStringLiteral("Salir"), QStringLiteral("Menu Principal"), [this] { close(); }}});
    barra->setObjectName(QStringLiteral("Toolbar1"));
    tConsulta_ = ui::control<QLineEdit>(this, "tConsulta");
    tConsulta_->setMaxLength(100);
    ui::FiltrarMayusculas(tConsulta_);
    tConsulta_->installEventFilter(this);
    lvData_ = crearLista(this, {QStringLiteral("CODIGO"), QStringLiteral("CLIENTE")});
    lvData_->installEventFilter(this);
    // The double-click has already made its row current, so Modificar finds it through seleccion.
    connect(lvData_, &QTreeWidget::itemDoubleClicked, this, [this] { Modificar(); });

    auto* fila = new QHBoxLayout;
    fila->setContentsMargins(8, 6, 8, 6);
    fila->addWidget(new QLabel(QStringLiteral("Buscar:"), this));
    fila->addWidget(tConsulta_, 1);
    auto* layout = customers::pilaLista(this, barra);
    layout->addLayout(fila);
    layout->addWidget(lvData_, 1);
    lvData_->setColumnWidth(0, 110);
    resize(720, 460);
}

// Moves between the box and the list by keyboard: Down enters the list and Escape comes back.
// Returning true keeps the key from the widget; other keys, such as the arrows inside the list, go
// on to the base class.
bool frmCat_ClientesCon::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == tConsulta_) {
        if (esTecla(event, Qt::Key_Return)) {
            Buscar();
            return true;
        }
        if (esTecla(event, Qt::Key_Down)) {
            lvData_->setFocus();
            return true;
        }
    } else if (watched == lvData_ && esTecla(event, Qt::Key_Escape)) {
        tConsulta_->setFocus();
        return true;
    }
    return ui::Ventana::eventFilter(watched, event);
}

// The list is cleared before the query, so a failure leaves it empty instead of showing old
// results. The items are gathered first and added in one call, which spares the view an update per
// row.
void frmCat_ClientesCon::Buscar()
{
    lvData_->clear();
    db::RecordSet rs;
    if (!Funciones::Consultar(customers::BusquedaCatalogo(tConsulta_->text()), rs)) return;
    QList<QTreeWidgetItem*> filas;
    for (; !rs.eof(); rs.next())
        filas << new QTreeWidgetItem(QStringList{rs.text(QStringLiteral("Codigo")), rs.text(QStringLiteral("Nombre"))});
    lvData_->addTopLevelItems(filas);
    // The first customer found becomes current, so the toolbar actions have one to work on
    // straight away.
    if (!filas.isEmpty()) lvData_->setCurrentItem(filas.first());
}

// On false both outputs are left untouched, so the callers return before using them.
bool frmCat_ClientesCon::seleccion(QString& codigo, QString& nombre) const
{
    QTreeWidgetItem* i = lvData_->currentItem();
    if (!i) return false;
    codigo = i->text(0);
    nombre = i->text(1);
    return true;
}

// Opens nothing when CrearVentana gives null. deshabilitar says whether the catalog is disabled
// while the child window is open.
void frmCat_ClientesCon::abrir(const QString& ventana, const shell::ArgumentosVentana& argumentos, bool deshabilitar)
{
    if (QWidget* w = shell::CrearVentana(ventana, argumentos)) abrirHija(w, deshabilitar);
}

void frmCat_ClientesCon::Nuevo()
{
    // The customer window does not disable the catalog; the list is not refreshed on return.
    abrir(QStringLiteral("frmCat_ClientesData"), shell::ArgumentosVentana{this, true, QString(), {}}, false);
}

// The editor receives the code under Codigo in the value map, with a fixed tag. The windows for
// addresses, contacts and precursors receive the code as the tag itself, so the two forms are not
// interchangeable.
void frmCat_ClientesCon::Modificar()
{
    QString codigo, nombre;
    if (!seleccion(codigo, nombre)) return;
    abrir(QStringLiteral("frmCat_ClientesData"),
          shell::ArgumentosVentana{this, false, QStringLiteral("1"), {{QStringLiteral("Codigo"), codigo}}}, false);
}

// Disables the catalog while the addresses are open, unlike the customer editor, so the current
// row cannot change under the child window.
void frmCat_ClientesCon::Direcciones()
{
    QString codigo, nombre;
    if (!seleccion(codigo, nombre)) return;
    abrir(QStringLiteral("frmCat_ClientesDireccionesList"),
          shell::ArgumentosVentana{this, false, codigo, {{QStringLiteral("Nombre"), nombre}}}, true);
}

// frmCon_Clientes opens this same window with the same arguments, so a change to them has to be
// made in both places.
void frmCat_ClientesCon::Contactos()
{
    QString codigo, nombre;
    if (!seleccion(codigo, nombre)) return;
    abrir(QStringLiteral("frmCat_ClientesContactosCon"),
          shell::ArgumentosVentana{this, false, codigo, {{QStringLiteral("Nombre"), nombre}}}, true);
}

// The name goes under the key Cliente here, not under Nombre as for addresses and contacts.
void frmCat_ClientesCon::Precursores()
{
    QString codigo, nombre;
    if (!seleccion(codigo, nombre)) return;
    abrir(QStringLiteral("frmCat_ClientesPrecursores"),
          shell::ArgumentosVentana{this, false, codigo, {{QStringLiteral("Cliente"), nombre}}}, true);
}

// Builds the list's headings from kColumnasConsulta and the labels from kEtiquetas, so captions
// and columns are changed in those tables and not here. valores_ needs room for one label per
// entry of kEtiquetas.
frmCon_Clientes::frmCon_Clientes(const shell::ArgumentosVentana& a)
{
    setObjectName(QStringLiteral("frmCon_Clientes"));
    setWindowTitle(QStringLiteral("Consulta de Clientes"));
    setAttribute(Qt::WA_DeleteOnClose);
    setTag(a.tag);
    Consulta_ = ui::control<QLineEdit>(this, "Consulta");
    ui::FiltrarMayusculas(Consulta_);
    ui::SeleccionarAlEntrar(Consulta_);
    Consulta_->installEventFilter(this);
    QStringList titulos{QStringLiteral("Codigo")};
    for (const Columna& c : kColumnasConsulta) titulos << QLatin1String(c.titulo);
    lvData_ = crearLista(this, titulos);
    lvData_->installEventFilter(this);
    // Both signals are needed: currentItemChanged covers moves with the keyboard, and itemClicked
    // covers a click on the row that is already current, which changes nothing.
    connect(lvData_, &QTreeWidget::itemClicked, this, [this] { MostrarFila(); });
    connect(lvData_, &QTreeWidget::currentItemChanged, this, [this] { MostrarFila(); });

    auto* cInfo = ui::control<QPushButton>(this, "cInfo", QStringLiteral("Info"));
    cInfo->setToolTip(QStringLiteral("Zentiq Info"));
    cInfo->setAutoDefault(false);
    connect(cInfo, &QPushButton::clicked, this, &frmCon_Clientes::Info);
    auto* contactos = ui::control<QPushButton>(this, "Contactos", QStringLiteral("Contactos"));
    contactos->setAutoDefault(false);
    connect(contactos, &QPushButton::clicked, this, &frmCon_Clientes::Contactos);

    auto* datos = new QGridLayout;
    datos->setContentsMargins(8, 4, 8, 8);
    for (int i = 0; i < int(kEtiquetas.size()); ++i) {
        const Etiqueta& e = kEtiquetas[size_t(i)];
        auto* valor = ui::control<QLabel>(this, e.nombre);
        valor->setFrameShape(QFrame::StyledPanel);
        valor->setTextInteractionFlags(Qt::TextSelectableByMouse);
        valor->setMinimumWidth(200);
        valores_[size_t(i)] = valor;
        const int fila = i / 2;
        const int col = (i % 2) * 2;
        // fromUtf8 keeps the accent in "Límite Credito:" intact.
        datos->addWidget(new QLabel(QString::fromUtf8(e.titulo), this), fila, col);
        datos->addWidget(valor, fila, col + 1);
    }
    datos->setColumnStretch(1, 1);
    datos->setColumnStretch(3, 1);

    auto* arriba = new QHBoxLayout;
    arriba->setContentsMargins(8, 8, 8, 4);
    arriba->addWidget(new QLabel(QStringLiteral("Buscar:"), this));
    arriba->addWidget(Consulta_, 1);
    arriba->addWidget(cInfo);
    arriba->addWidget(contactos);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(arriba);
    layout->addWidget(lvData_, 1);
    layout->addLayout(datos);
    resize(900, 560);
    // Comes after the loop because valores_ holds the labels from then on.
    limpiarEtiquetas();
}

// Escape and Enter depend on where the focus is: in the box they close the window and search, in
// the list they go back to the box and open the information window. Down on an empty list is
// consumed but moves nothing.
bool frmCon_Clientes::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Consulta_) {
        if (esTecla(event, Qt::Key_Return)) {
            Buscar();
            return true;
        }
        if (esTecla(event, Qt::Key_Escape)) {
            close();
            return true;
        }
        if (esTecla(event, Qt::Key_Down)) {
            if (lvData_->topLevelItemCount() > 0) lvData_->setFocus();
            return true;
        }
    } else if (watched == lvData_) {
        if (esTecla(event, Qt::Key_Escape)) {
            Consulta_->setFocus();
            return true;
        }
        if (esTecla(event, Qt::Key_Return)) {
            Info();
            return true;
        }
        // Entering the list shows a customer even if no row was chosen yet. The event is not
        // consumed here and goes on to the base class.
        if (event->type() == QEvent::FocusIn) MostrarFila();
    }
    return ui::Ventana::eventFilter(watched, event);
}

void frmCon_Clientes::limpiarEtiquetas()
{
    for (QLabel* l : valores_) l->clear();
}

// Clears the labels along with the list before the query, so they do not keep a customer of the
// previous search even when the query fails.
void frmCon_Clientes::Buscar()
{
    lvData_->clear();
    limpiarEtiquetas();
    db::RecordSet rs;
    if (!Funciones::Consultar(customers::BusquedaConsulta(Consulta_->text()), rs)) return;
    QList<QTreeWidgetItem*> filas;
    for (; !rs.eof(); rs.next()) {
        // The texts follow the tree's column order: the code first, then the fields in the order
        // of the table that also gave the headings.
        QStringList textos{rs.field(QStringLiteral("CODIGO")).toString()};
        for (const Columna& c : kColumnasConsulta) textos << rs.field(QLatin1String(c.campo)).toString();
        filas << new QTreeWidgetItem(textos);
    }
    // Filled without a current row: the labels show a customer once one is clicked or the list is entered.
    const QSignalBlocker bloqueo(lvData_);
    // The blocker silences the tree widget's own signals and not those of its model, so the view
    // still shows the new rows.
    lvData_->addTopLevelItems(filas);
}

// Copies the current row into the labels. With no current row it takes the first one, provided the
// list has the focus; otherwise the labels stay as they are.
void frmCon_Clientes::MostrarFila()
{
    QTreeWidgetItem* i = lvData_->currentItem();
    if (!i && lvData_->topLevelItemCount() > 0 && lvData_->hasFocus()) {
        // Without the blocker, setCurrentItem would raise currentItemChanged and call this method
        // again from inside itself.
        const QSignalBlocker bloqueo(lvData_);
        lvData_->setCurrentItem(i = lvData_->topLevelItem(0));
    }
    if (!i) return;
    for (size_t n = 0; n < kEtiquetas.size(); ++n) {
        const int col = kEtiquetas[n].columna;
        QString texto = i->text(col);
        // The credit limit is the one value that is reformatted. Text that is no number, an empty
        // one included, is shown as zero, while the other labels show their text unchanged.
        if (col == kColLimite) texto = print::format(base::Decimal::leer(texto).value_or(base::Decimal()), QStringLiteral("##,##0.00"));
        valores_[n]->setText(texto);
    }
}

// Reached from the button and from Enter in the list. The name is taken from column 12 because in
// this list column 1 is the address, unlike the catalog, where it is the name.
void frmCon_Clientes::Info()
{
    QTreeWidgetItem* i = lvData_->currentItem();
    if (!i) return;
    // The query stays enabled while the information window is open.
    if (QWidget* w = shell::CrearVentana(QStringLiteral("frmInfo"),
                                         shell::ArgumentosVentana{this, false, QString(),
                                                                  {{QStringLiteral("IdCliente"), i->text(0)},
                                                                   {QStringLiteral("Nombre"), i->text(kColNombre)}}}))
        abrirHija(w, false);
}

// The query is disabled while the contacts are open, unlike with Info. Right after a search no row
// is current, so nothing opens until one is chosen.
void frmCon_Clientes::Contactos()
{
    QTreeWidgetItem* i = lvData_->currentItem();
    if (!i) return;
    if (QWidget* w = shell::CrearVentana(QStringLiteral("frmCat_ClientesContactosCon"),
                                         shell::ArgumentosVentana{this, false, i->text(0), {{QStringLiteral("Nombre"), i->text(kColNombre)}}}))
        abrirHija(w, true);
}
