#include "customers/frmcat_clientescon.h"

#include "customers/frmcat_clientescontactos.h"
#include "customers/frmcat_clientesdata.h"
#include "customers/frmcat_clientesdireccioneslist.h"
#include "customers/frmcat_clientesprecursores.h"
#include "customers/frminfo.h"
#include "shell/llamadas.h"
#include "ui/controles.h"
#include "ui/teclas.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

using namespace frmCat_ClientesConLogica;

namespace {

// The value labels: name and caption, in the order Etiquetas() gives their texts.
struct Etiqueta {
    const char* nombre;
    const char* titulo;
};
const std::array<Etiqueta, 12> kEtiquetas{{{"lDireccion", "Direccion:"},
                                           {"lTelefono", "Telefono:"},
                                           {"lFax", "Fax:"},
                                           {"lDias", "Dias Credito:"},
                                           {"lLimite", "Límite Credito:"},
                                           {"lMail", "eMail:"},
                                           {"lVendedor", "Vendedor:"},
                                           {"lPagos", "Enc. de Pagos:"},
                                           {"lGeneral", "Gte. General"},
                                           {"lFinanciero", "Gte. Financiero:"},
                                           {"lNit", "Nit"},
                                           {"lMaxD", "% Descuento:"}}};

using ColumnaConsulta = ui::ColumnaFila<Consultado>;

ColumnaConsulta columna(const char* titulo, QString Consultado::*campo)
{
    return {QLatin1String(titulo), [campo](const Consultado& c) { return c.*campo; }};
}

}  // namespace

frmCat_ClientesCon::frmCat_ClientesCon(const shell::ArgumentosVentana& a)
    : lvData_(this, "lvData",
              {{QStringLiteral("CODIGO"), [](const Encontrado& e) { return e.codigo; }},
               {QStringLiteral("CLIENTE"), [](const Encontrado& e) { return e.nombre; }}})
{
    setObjectName(QStringLiteral("frmCat_ClientesCon"));
    setWindowTitle(QStringLiteral("Catalogo de Clientes"));
    setAttribute(Qt::WA_DeleteOnClose);
    setTag(a.tag);
    QToolBar* barra = ui::barraAcciones(
        this, "Toolbar1",
        {{.clave = QStringLiteral("N"), .texto = QStringLiteral("Nuevo"), .ayuda = QStringLiteral("Agregar cliente"),
          .icono = QStyle::SP_FileIcon, .ejecutar = [this] { Nuevo(); }},
         {.clave = QStringLiteral("M"), .texto = QStringLiteral("Modificar"), .ayuda = QStringLiteral("Modificar Cliente"),
          .icono = QStyle::SP_FileDialogDetailedView, .ejecutar = [this] { Modificar(); }},
         {.clave = QStringLiteral("D"), .texto = QStringLiteral("Direcciones"), .ayuda = QStringLiteral("Direcciones de Entrega"),
          .icono = QStyle::SP_FileIcon, .ejecutar = [this] { Direcciones(); }},
         // Customers are not deleted from this client: the button is there and does nothing.
         {.clave = QStringLiteral("E"), .texto = QStringLiteral("Eliminar"), .ayuda = QStringLiteral("Eliminar Cliente"),
          .icono = QStyle::SP_TrashIcon},
         {.clave = QStringLiteral("C"), .texto = QStringLiteral("Contactos"), .ayuda = QStringLiteral("Administracion de Contactos"),
          .icono = QStyle::SP_FileIcon, .ejecutar = [this] { Contactos(); }},
         {.clave = QStringLiteral("Pr"), .texto = QStringLiteral("Precursores"), .ayuda = QStringLiteral("Autorizacion de Venta de Precursores"),
          .icono = QStyle::SP_FileIcon, .ejecutar = [this] { Precursores(); }},
         {.clave = QStringLiteral("S"), .texto = QStringLiteral("Salir"), .ayuda = QStringLiteral("Menu Principal"),
          .icono = QStyle::SP_ArrowBack, .ejecutar = [this] { close(); }, .separadorAntes = true}},
        ui::EstiloBarra::IconoSobreTexto, true);
    tConsulta_ = ui::control<QLineEdit>(this, "tConsulta");
    tConsulta_->setMaxLength(100);
    ui::FiltrarMayusculas(tConsulta_);
    ui::teclasBusqueda(tConsulta_, {.buscar = [this] { Buscar(); }, .escape = [] {}, .lista = lvData_.vista()});
    lvData_.vista()->setAlternatingRowColors(true);
    // A double click opens the customer; Enter on the list does nothing of its own.
    connect(lvData_.vista(), &QAbstractItemView::doubleClicked, this, [this] { Modificar(); });
    connect(lvData_.vista(), &ui::VistaLista::escape, tConsulta_, [this] { tConsulta_->setFocus(); });

    auto* fila = new QHBoxLayout;
    fila->setContentsMargins(8, 6, 8, 6);
    fila->addWidget(new QLabel(QStringLiteral("Buscar:"), this));
    fila->addWidget(tConsulta_, 1);
    auto* layout = ui::cuerpoLista(this, barra, false);
    layout->addLayout(fila);
    layout->addWidget(lvData_.vista(), 1);
    lvData_.vista()->setColumnWidth(0, 110);
    // The list follows the search box in the focus order.
    setTabOrder(tConsulta_, lvData_.vista());
    resize(720, 460);
}

void frmCat_ClientesCon::Buscar()
{
    lvData_.mostrar(BuscarCatalogo(shell::Llamadas::Reales(), tConsulta_->text()).value_or(std::vector<Encontrado>{}));
}

void frmCat_ClientesCon::Nuevo()
{
    // The customer window does not disable the catalog; the list is not refreshed on return.
    frmCat_ClientesData::Abrir(this, {.nuevo = true}, false);
}

void frmCat_ClientesCon::Modificar()
{
    if (const Encontrado* e = lvData_.elegida()) frmCat_ClientesData::Abrir(this, {.nuevo = false, .codigo = e->codigo, .tag = QStringLiteral("1")}, false);
}

void frmCat_ClientesCon::Direcciones()
{
    if (const Encontrado* e = lvData_.elegida()) frmCat_ClientesDireccionesList::Abrir(this, {.idCliente = e->codigo, .nombre = e->nombre});
}

void frmCat_ClientesCon::Contactos()
{
    if (const Encontrado* e = lvData_.elegida()) frmCat_ClientesContactosCon::Abrir(this, {.idCliente = e->codigo, .nombre = e->nombre});
}

void frmCat_ClientesCon::Precursores()
{
    if (const Encontrado* e = lvData_.elegida()) frmCat_ClientesPrecursores::Abrir(this, {.idCliente = e->codigo, .cliente = e->nombre});
}

frmCon_Clientes::frmCon_Clientes(const shell::ArgumentosVentana& a)
    : lvData_(this, "lvData",
              {columna("Codigo", &Consultado::codigo), columna("Direccion", &Consultado::direccion), columna("Telefono", &Consultado::telefono),
               columna("Fax", &Consultado::fax), columna("Dias", &Consultado::dias), columna("Limite", &Consultado::limite),
               columna("Mail", &Consultado::mail), columna("PAgos", &Consultado::pagos), columna("Financiero", &Consultado::financiero),
               columna("General", &Consultado::general), columna("Vendedor", &Consultado::vendedor), columna("Nit", &Consultado::nit),
               columna("Nombre", &Consultado::nombre), columna("MaxD", &Consultado::maxd)})
{
    setObjectName(QStringLiteral("frmCon_Clientes"));
    setWindowTitle(QStringLiteral("Consulta de Clientes"));
    setAttribute(Qt::WA_DeleteOnClose);
    setTag(a.tag);
    Consulta_ = ui::control<QLineEdit>(this, "Consulta");
    ui::FiltrarMayusculas(Consulta_);
    ui::SeleccionarAlEntrar(Consulta_);
    ui::teclasBusqueda(Consulta_, {.buscar = [this] { Buscar(); }, .lista = lvData_.vista()});
    lvData_.vista()->setAlternatingRowColors(true);
    connect(lvData_.vista(), &QAbstractItemView::clicked, this, [this] { MostrarFila(); });
    connect(lvData_.vista()->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { MostrarFila(); });
    connect(lvData_.vista(), &ui::VistaLista::elegida, this, &frmCon_Clientes::Info);
    connect(lvData_.vista(), &ui::VistaLista::escape, Consulta_, [this] { Consulta_->setFocus(); });
    // Entering the list shows its customer: the first one when none was chosen yet.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* ahora) {
        if (ahora == lvData_.vista()) MostrarFila();
    });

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
    layout->addWidget(lvData_.vista(), 1);
    layout->addLayout(datos);
    // The list follows the search box in the focus order.
    setTabOrder(Consulta_, lvData_.vista());
    resize(900, 560);
    limpiarEtiquetas();
}

void frmCon_Clientes::limpiarEtiquetas()
{
    for (QLabel* l : valores_) l->clear();
}

void frmCon_Clientes::Buscar()
{
    lvData_.modelo()->reemplazar({});
    limpiarEtiquetas();
    // Filled without a current row: the labels show a customer once one is clicked or the list is entered.
    if (const auto filas = BuscarConsulta(shell::Llamadas::Reales(), Consulta_->text())) lvData_.modelo()->reemplazar(*filas);
}

void frmCon_Clientes::MostrarFila()
{
    if (!lvData_.elegida() && !lvData_.vacia() && lvData_.vista()->hasFocus()) lvData_.vista()->seleccionar(0);
    const Consultado* c = lvData_.elegida();
    if (!c) return;
    const QStringList textos = Etiquetas(*c);
    for (size_t n = 0; n < valores_.size(); ++n) valores_[n]->setText(textos.value(int(n)));
}

void frmCon_Clientes::Info()
{
    const Consultado* c = lvData_.elegida();
    // The query stays enabled while the information window is open.
    if (c) frmInfo::Abrir(this, {.idCliente = c->codigo, .nombre = c->nombre});
}

void frmCon_Clientes::Contactos()
{
    if (const Consultado* c = lvData_.elegida()) frmCat_ClientesContactosCon::Abrir(this, {.idCliente = c->codigo, .nombre = c->nombre});
}
