#include "customers/frmcat_clienteinterno.h"

#include "base/globales.h"
#include "customers/libros.h"
#include "shell/llamadas.h"
#include "shell/zconsultas.h"
#include "shell/zconsultas2.h"
#include "shell/zlog.h"
#include "ui/consulta.h"
#include "ui/controles.h"
#include "ui/messages.h"
#include "ui/teclas.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QToolBar>
#include <QVBoxLayout>

using namespace clienteinterno;

namespace {

constexpr Qt::Alignment kDerecha = Qt::AlignRight;

}  // namespace

frmCat_ClienteInternoCon::frmCat_ClienteInternoCon(const shell::ArgumentosVentana& a)
    : vsData_(this, "vsData",
              {{QStringLiteral("Codigo"), [](const Fila& f) { return f.idCliente; }},
               {QStringLiteral("Cliente"), [](const Fila& f) { return f.nombre; }},
               {QStringLiteral("Estado"), [](const Fila& f) { return f.estado; }},
               {QStringLiteral("Margen"), [](const Fila& f) { return f.margen.conMiles(2); }, {}, {}, kDerecha}},
              true)
{
    setObjectName(QStringLiteral("frmCat_ClienteInternoCon"));
    setWindowTitle(QStringLiteral("Cliente Interno"));
    setAttribute(Qt::WA_DeleteOnClose);
    setTag(a.tag);
    QToolBar* barra = ui::barraAcciones(
        this, "Toolbar1",
        {{.clave = QStringLiteral("N"), .texto = QStringLiteral("Nuevo"), .ayuda = QStringLiteral("Agregar Solicitud"),
          .icono = QStyle::SP_FileIcon, .ejecutar = [this] { Nuevo(); }},
         {.clave = QStringLiteral("M"), .texto = QStringLiteral("Modificar"), .ayuda = QStringLiteral("Modificar Solicitud"),
          .icono = QStyle::SP_FileDialogDetailedView, .ejecutar = [this] { Modificar(); }},
         {.clave = QStringLiteral("E"), .texto = QStringLiteral("Eliminar"), .ayuda = QStringLiteral("Eliminar Solicitud"),
          .icono = QStyle::SP_TrashIcon},
         {.clave = QStringLiteral("P"), .texto = QStringLiteral("Productos"), .ayuda = QStringLiteral("Listado de productos y margenes"),
          .icono = QStyle::SP_FileIcon, .ejecutar = [this] { Productos(); }},
         {.clave = QStringLiteral("L"), .texto = QStringLiteral("Log"), .ayuda = QStringLiteral("Log de cambios"), .icono = QStyle::SP_FileIcon,
          .ejecutar = [this] { Log(); }},
         {.clave = QStringLiteral("S"), .texto = QStringLiteral("Salir"), .ayuda = QStringLiteral("Menu Principal"),
          .icono = QStyle::SP_ArrowBack, .ejecutar = [this] { close(); }, .separadorAntes = true}},
        ui::EstiloBarra::IconoSobreTexto, true);
    // Internal customers are switched off by their state, never deleted.
    ui::accionDe(barra, QStringLiteral("E"))->setEnabled(false);
    // A double click opens the customer; Enter on the grid does nothing of its own.
    connect(vsData_.vista(), &QAbstractItemView::doubleClicked, this, [this] { Modificar(); });
    ui::cuerpoLista(this, barra, false)->addWidget(vsData_.vista());
    resize(640, 400);
}

void frmCat_ClienteInternoCon::Llenar()
{
    vsData_.mostrar(Listar(shell::Llamadas::Reales()).value_or(std::vector<Fila>{}));
    vsData_.vista()->ajustarColumnas();
}

void frmCat_ClienteInternoCon::abrirDatos(bool nuevo, const QString& idCliente)
{
    auto* d = frmCat_ClienteInternoData::Abrir(this, {.nuevo = nuevo, .idCliente = idCliente});
    connect(d, &frmCat_ClienteInternoData::grabado, this, &frmCat_ClienteInternoCon::Llenar);
}

void frmCat_ClienteInternoCon::Nuevo()
{
    abrirDatos(true, QString());
}

void frmCat_ClienteInternoCon::Modificar()
{
    if (const Fila* f = vsData_.elegida()) abrirDatos(false, f->idCliente);
}

void frmCat_ClienteInternoCon::Productos()
{
    if (const Fila* f = vsData_.elegida()) frmCat_ClienteInternoDet::Abrir(this, {.idCliente = f->idCliente, .cliente = f->nombre});
}

void frmCat_ClienteInternoCon::Log()
{
    const Fila* f = vsData_.elegida();
    if (!f) return;
    zLog::Mostrar(this, clienteinterno::Log(f->idCliente),
                  QStringLiteral("Log de cambios del cliente: ") + f->idCliente + QStringLiteral(" - ") + f->nombre);
}

frmCat_ClienteInternoData* frmCat_ClienteInternoData::Abrir(QWidget* origen, const Apertura& apertura)
{
    auto* w = new frmCat_ClienteInternoData(apertura);
    ui::abrirHija(origen, w);
    return w;
}

frmCat_ClienteInternoData::frmCat_ClienteInternoData(const Apertura& a) : nuevo_(a.nuevo)
{
    setObjectName(QStringLiteral("frmCat_ClienteInternoData"));
    setWindowTitle(QStringLiteral("Cliente Interno"));
    setAttribute(Qt::WA_DeleteOnClose);
    IdCliente_ = ui::control<QLineEdit>(this, "IdCliente");
    IdCliente_->setMaxLength(5);
    IdCliente_->setMaximumWidth(100);
    IdCliente_->setText(a.idCliente);
    IdCliente_->setToolTip(QStringLiteral("F1 o doble click para buscar el cliente"));
    ui::busquedaF1(IdCliente_, [this] { BuscarCliente(); });
    Cliente_ = ui::control<QLineEdit>(this, "Cliente");
    ui::bloquear(Cliente_);
    Margen_ = ui::control<QLineEdit>(this, "Margen");
    Margen_->setMaximumWidth(120);
    Margen_->setAlignment(Qt::AlignRight);
    ui::FiltrarNumero(Margen_);
    ui::SeleccionarAlEntrar(Margen_);
    connect(Margen_, &QLineEdit::editingFinished, Margen_, [this] { Margen_->setText(Margen(Margen_->text()).conMiles(2)); });
    chkEstado_ = ui::control<QCheckBox>(this, "chkEstado", QStringLiteral("Activo:"));
    chkEstado_->setLayoutDirection(Qt::RightToLeft);
    chkEstado_->setChecked(true);
    SoloLista_ = ui::control<QComboBox>(this, "SoloLista");
    SoloLista_->addItem(QStringLiteral("SI - Si la presentacion existe en el listado toma el margen de la lista, de lo contrario devuelve error, sin precio."), 1);
    SoloLista_->addItem(QStringLiteral("NO - Si la presentacion existe en el listado toma el margen de la lista, de lo contrario toma el descrito de aqui."), 0);
    SoloLista_->setCurrentIndex(1);
    auditoria_ = new ui::Auditoria(this, ui::Auditoria::Estilo::Etiquetas);
    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Cliente:"), this), 0, 0);
    g->addWidget(IdCliente_, 0, 1);
    g->addWidget(Cliente_, 0, 2);
    g->addWidget(new QLabel(QStringLiteral("Margen (%):"), this), 1, 0);
    g->addWidget(Margen_, 1, 1);
    g->addWidget(chkEstado_, 1, 2, Qt::AlignLeft);
    g->addWidget(new QLabel(QStringLiteral("Solo Lista:"), this), 2, 0);
    g->addWidget(SoloLista_, 2, 1, 1, 2);
    g->setColumnStretch(2, 1);
    armar(g, auditoria_, 720, 300);
}

void frmCat_ClienteInternoData::alAbrir()
{
    if (nuevo_) {
        IdCliente_->setFocus();
        return;
    }
    Margen_->setFocus();
    const auto d = LeerDatos(shell::Llamadas::Reales(), IdCliente_->text());
    if (!d) return;
    Cliente_->setText(d->nombre);
    guardado_ = d->guardado;
    Margen_->setText(guardado_.margen.conMiles(2));
    chkEstado_->setChecked(guardado_.estado == QLatin1String("A"));
    SoloLista_->setCurrentIndex(guardado_.soloLista ? 0 : 1);
    auditoria_->mostrar(d->auditoria);
    IdCliente_->setEnabled(false);
}

void frmCat_ClienteInternoData::BuscarCliente()
{
    ui::Busqueda b{[](ui::ProtocoloConsulta p) -> QWidget* { return zConsultas::Mostrar(std::move(p)); }, 9, QStringLiteral("TXT")};
    ui::abrirBusqueda(b, this, IdCliente_, Cliente_);
}

void frmCat_ClienteInternoData::Grabar()
{
    if (!Guardar(shell::Llamadas::Reales(), nuevo_, guardado_,
                 {IdCliente_->text(), Margen_->text(), chkEstado_->isChecked(), SoloLista_->currentData().toInt()}, Sesion::gIdUsuario))
        return;
    emit grabado(IdCliente_->text());
    close();
}

frmCat_ClienteInternoDet* frmCat_ClienteInternoDet::Abrir(QWidget* origen, const Apertura& apertura)
{
    auto* w = new frmCat_ClienteInternoDet(apertura);
    ui::abrirHija(origen, w);
    return w;
}

frmCat_ClienteInternoDet::frmCat_ClienteInternoDet(const Apertura& a)
    : idCliente_(a.idCliente),
      vsData_(this, "vsData",
              {{QStringLiteral("IdTabla"), [](const Producto& p) { return QString::number(p.idTabla); }},
               {QStringLiteral("SKU"), [](const Producto& p) { return QString::number(p.idPresentacion); }, {}, {}, {},
                [](const Producto& p) { return QVariant(p.idPresentacion); }},
               {QStringLiteral("Codigo"), [](const Producto& p) { return p.idArticulo; }},
               {QStringLiteral("Descripcion"), [](const Producto& p) { return p.descripcion; }},
               {QStringLiteral("Presentacion"), [](const Producto& p) { return p.presentacion; }},
               {QStringLiteral("Proveedor"), [](const Producto& p) { return p.proveedor; }},
               {QStringLiteral("(%) de Margen"), [](const Producto& p) { return p.margen.conMiles(4); }, {}, {}, kDerecha,
                [](const Producto& p) { return QVariant::fromValue(p.margen); }}},
              true)
{
    setObjectName(QStringLiteral("frmCat_ClienteInternoDet"));
    setWindowTitle(QStringLiteral("Listado de Productos"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Alt+E belongs to "Eliminar"; the export and import have no key of their own.
    QToolBar* barra = ui::barraAcciones(
        this, "tbMenu",
        {{.clave = QStringLiteral("N"), .texto = QStringLiteral("Agregar"), .ayuda = QStringLiteral("Adicionar producto al listado"),
          .icono = QStyle::SP_FileIcon, .ejecutar = [this] { Agregar(); }},
         {.clave = QStringLiteral("E"), .texto = QStringLiteral("Eliminar"), .ayuda = QStringLiteral("Eliminar producto del listado"),
          .icono = QStyle::SP_TrashIcon, .ejecutar = [this] { Eliminar(); }},
         {.clave = QStringLiteral("Exp"), .texto = QStringLiteral("Exportar"), .ayuda = QStringLiteral("Descargar Plantilla"),
          .icono = QStyle::SP_FileIcon, .ejecutar = [this] { Exportar(); }},
         {.clave = QStringLiteral("Imp"), .texto = QStringLiteral("Importar"), .ayuda = QStringLiteral("Importar Plantilla"),
          .icono = QStyle::SP_FileIcon, .ejecutar = [this] { Importar(); }},
         {.clave = QStringLiteral("S"), .texto = QStringLiteral("Menu"), .ayuda = QStringLiteral("Menu Principal"),
          .icono = QStyle::SP_ArrowBack, .ejecutar = [this] { close(); }, .separadorAntes = true}},
        ui::EstiloBarra::IconoSobreTexto, true);
    for (const char* c : {"Exp", "Imp"}) ui::accionDe(barra, QLatin1String(c))->setShortcut(QKeySequence());
    auto* idCliente = ui::control<QLabel>(this, "IdCliente", a.idCliente);
    auto* cliente = ui::control<QLabel>(this, "Cliente", a.cliente);
    for (QLabel* l : {idCliente, cliente}) l->setFrameShape(QFrame::StyledPanel);
    Consulta_ = ui::control<QLineEdit>(this, "Consulta");
    Consulta_->setMaxLength(150);
    // Enter searches; Esc and Down do nothing of their own here.
    ui::teclasBusqueda(Consulta_, {.buscar = [this] { Llenar(); }, .escape = [] {}});
    auto* g = new QGridLayout;
    g->setContentsMargins(6, 4, 6, 4);
    g->addWidget(new QLabel(QStringLiteral("Codigo:"), this), 0, 0);
    g->addWidget(idCliente, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Cliente:"), this), 0, 2);
    g->addWidget(cliente, 0, 3);
    g->addWidget(new QLabel(QStringLiteral("Buscar:"), this), 1, 0);
    g->addWidget(Consulta_, 1, 1, 1, 3);
    g->setColumnStretch(3, 1);
    QVBoxLayout* layout = ui::cuerpoLista(this, barra, false);
    layout->addLayout(g);
    layout->addWidget(vsData_.vista());
    // The grid follows the search box in the focus order.
    setTabOrder(Consulta_, vsData_.vista());
    resize(900, 460);
}

void frmCat_ClienteInternoDet::showEvent(QShowEvent* event)
{
    ui::Ventana::showEvent(event);
    // Every show the program makes lists again and puts the user in the search box.
    if (event->spontaneous()) return;
    Llenar();
    Consulta_->setFocus();
}

void frmCat_ClienteInternoDet::Llenar()
{
    vsData_.mostrar(ListarProductos(shell::Llamadas::Reales(), idCliente_, Consulta_->text()).value_or(std::vector<Producto>{}));
    if (!vsData_.vacia()) vsData_.vista()->seleccionar(0, 1);
    // Fitted to their contents, the last one too: this list leaves the rest of the grid empty.
    vsData_.vista()->resizeColumnsToContents();
}

void frmCat_ClienteInternoDet::Agregar()
{
    ui::ProtocoloConsulta p;
    p.tipo = 3;
    p.modoRetorno = QStringLiteral("CIDET");
    p.origen = this;
    p.param1 = idCliente_;
    zConsultas2::Mostrar(std::move(p));
}

void frmCat_ClienteInternoDet::Eliminar()
{
    const Producto* p = vsData_.elegida();
    if (p && QuitarProducto(shell::Llamadas::Reales(), p->idTabla, Sesion::gIdUsuario)) Llenar();
}

void frmCat_ClienteInternoDet::Exportar()
{
    customers::AbrirComoLibro(vsData_.modelo(), 1, QStringLiteral("ClienteInterno-") + idCliente_);
}

void frmCat_ClienteInternoDet::Importar()
{
    Funciones::MostrarInfo(QStringLiteral("El archivo de Excel debe cumplir con la plantilla descargada.") + QChar(u'\r'));
    // A cancelled dialog or a file that cannot be read ends the import here, with its reason.
    const auto hoja = customers::LeerLibroElegido();
    if (!hoja) return;
    setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool completa = clienteinterno::Importar(shell::Llamadas::Reales(), *hoja, idCliente_, Sesion::gIdUsuario);
    QApplication::restoreOverrideCursor();
    setEnabled(true);
    Funciones::Mensaje(FinDeImportacion(completa), QStringLiteral("Info"));
    Llenar();
}
