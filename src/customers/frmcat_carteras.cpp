#include "customers/frmcat_carteras.h"

#include "base/globales.h"
#include "platform/abrir.h"
#include "platform/xlsx.h"
#include "print/format.h"
#include "shell/llamadas.h"
#include "shell/validaciones.h"
#include "shell/zconsultas.h"
#include "ui/consulta.h"
#include "ui/controles.h"
#include "ui/messages.h"
#include "ui/teclas.h"
#include "ui/ventanadatos.h"

#include <QDateTime>
#include <QDir>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

using namespace frmCat_CarterasLogica;

namespace {

using Columna = ui::ColumnaFila<FilaCartera>;

constexpr Qt::Alignment kDerecha = Qt::AlignRight;

Columna texto(const QString& titulo, QString FilaCartera::*campo)
{
    return {titulo, [campo](const FilaCartera& c) { return c.*campo; }};
}

// The tick column, then the portfolio's columns; days and limit right-aligned and kept as numbers.
QList<Columna> columnas()
{
    const QStringList t = Titulos();
    return {{QStringLiteral("*"), [](const FilaCartera&) { return QString(); }, {}, {}, {}, {}, {},
             [](const FilaCartera& c) { return std::optional<bool>(c.marcada); }, [](FilaCartera& c, bool m) { c.marcada = m; return true; }},
            texto(t[0], &FilaCartera::idCliente),
            texto(t[1], &FilaCartera::cliente),
            texto(t[2], &FilaCartera::nit),
            texto(t[3], &FilaCartera::idVendedor),
            texto(t[4], &FilaCartera::vendedor),
            texto(t[5], &FilaCartera::direccion),
            texto(t[6], &FilaCartera::telefono),
            texto(t[7], &FilaCartera::mail),
            texto(t[8], &FilaCartera::contacto),
            texto(t[9], &FilaCartera::pagos),
            texto(t[10], &FilaCartera::financiero),
            texto(t[11], &FilaCartera::general),
            {t[12], [](const FilaCartera& c) { return c.dias; }, {}, {}, kDerecha, [](const FilaCartera& c) { return QVariant(c.diasNumero); }},
            {t[13], [](const FilaCartera& c) { return print::format(c.limite, QStringLiteral("##,##0.00")); }, {}, {}, kDerecha,
             [](const FilaCartera& c) { return QVariant::fromValue(c.limite); }},
            texto(t[14], &FilaCartera::fax)};
}

}  // namespace

frmCat_CarterasCon::frmCat_CarterasCon(const shell::ArgumentosVentana& a) : vsData_(this, "vsData", columnas(), true)
{
    setObjectName(QStringLiteral("frmCat_CarterasCon"));
    setWindowTitle(QStringLiteral("Administracion de Carteras"));
    setAttribute(Qt::WA_DeleteOnClose);
    setTag(a.tag);
    QToolBar* barra = ui::barraAcciones(
        this, "Toolbar1",
        {{.clave = QStringLiteral("F"), .texto = QStringLiteral("Filtrar"), .ayuda = QStringLiteral("Filtrar por cliente, por vendedor, por nit."),
          .icono = QStyle::SP_FileIcon, .ejecutar = [this] { Filtrar(); }},
         {.clave = QStringLiteral("D"), .texto = QStringLiteral("Desmarcar"), .ayuda = QStringLiteral("Desmarcar Todos"),
          .icono = QStyle::SP_FileIcon, .ejecutar = [this] { MarcarTodos(false); }},
         {.clave = QStringLiteral("M"), .texto = QStringLiteral("Marcar"), .ayuda = QStringLiteral("Marcar Todos"),
          .icono = QStyle::SP_FileDialogDetailedView, .ejecutar = [this] { MarcarTodos(true); }},
         {.clave = QStringLiteral("R"), .texto = QStringLiteral("Re Asignar"),
          .ayuda = QStringLiteral("Asigna los clientes marcados a un nuevo vendedor"), .icono = QStyle::SP_FileIcon, .ejecutar = [this] { ReAsignar(); }},
         {.clave = QStringLiteral("X"), .texto = QStringLiteral("Exportar"), .ayuda = QStringLiteral("Exportar Listado"),
          .icono = QStyle::SP_FileIcon, .ejecutar = [this] { Exportar(); }},
         {.clave = QStringLiteral("VA"), .texto = QStringLiteral("Adicionales"), .ayuda = QStringLiteral("Vendedores Adicionales"),
          .icono = QStyle::SP_FileIcon, .ejecutar = [this] { Adicionales(); }},
         {.clave = QStringLiteral("S"), .texto = QStringLiteral("Salir"), .ayuda = QStringLiteral("Menu Principal"),
          .icono = QStyle::SP_ArrowBack, .ejecutar = [this] { close(); }, .separadorAntes = true}},
        ui::EstiloBarra::IconoSobreTexto, true);
    vsData_.vista()->horizontalHeader()->setStretchLastSection(false);
    vsData_.vista()->setColumnWidth(0, 28);
    auto* layout = ui::cuerpoLista(this, barra, false);
    // The grid follows the window as it is resized.
    layout->addWidget(vsData_.vista(), 1);
    resize(980, 520);
}

void frmCat_CarterasCon::getCarterasVendedores(const QString& cliente, const QString& idVendedor, const QString& nit)
{
    // Listed without a current row.
    vsData_.modelo()->reemplazar(Listar(shell::Llamadas::Reales(), cliente, idVendedor, nit).value_or(std::vector<FilaCartera>{}));
    vsData_.vista()->ajustarColumnas();
    vsData_.vista()->setColumnWidth(0, 28);
}

void frmCat_CarterasCon::Filtrar()
{
    auto* f = frmCat_CarterasFiltro::Abrir(this, {});
    connect(f, &frmCat_CarterasFiltro::filtrar, this, &frmCat_CarterasCon::getCarterasVendedores);
}

void frmCat_CarterasCon::MarcarTodos(bool marcar)
{
    for (int f = 0; f < int(vsData_.filas().size()); ++f) {
        FilaCartera c = vsData_.filas()[size_t(f)];
        c.marcada = marcar;
        vsData_.modelo()->cambiar(f, c);
    }
}

void frmCat_CarterasCon::ReAsignar()
{
    const auto& filas = vsData_.filas();
    if (std::none_of(filas.begin(), filas.end(), [](const FilaCartera& c) { return c.marcada; })) {
        Funciones::MostrarError(QStringLiteral("Debe marcar al menos un cliente para reasignar cartera"));
        return;
    }
    auto* r = frmCat_CarterasReAsignar::Abrir(this, {});
    connect(r, &frmCat_CarterasReAsignar::asignar, this, &frmCat_CarterasCon::Reasignar);
}

void frmCat_CarterasCon::Reasignar(const QString& idVendedor, const QString& vendedor)
{
    // A refused row keeps the seller it had: the grid shows only what was stored.
    for (int f : frmCat_CarterasLogica::Reasignar(shell::Llamadas::Reales(), vsData_.filas(), idVendedor, Sesion::gIdUsuario)) {
        FilaCartera c = vsData_.filas()[size_t(f)];
        c.idVendedor = idVendedor;
        c.vendedor = vendedor;
        vsData_.modelo()->cambiar(f, c);
    }
}

void frmCat_CarterasCon::Exportar()
{
    QList<QVariantList> filas;
    for (const FilaCartera& c : vsData_.filas()) filas << ValoresLibro(c);
    platform::Xlsx libro;
    ALibro(filas, libro);
    // A new workbook of its own in the user's cache folder, which the spreadsheet program shows.
    const QString carpeta = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/moravel-ventas/libros");
    QDir().mkpath(carpeta);
    const QString archivo = QDir(carpeta).filePath(
        QStringLiteral("Carteras-%1.xlsx").arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"))));
    if (!libro.save(archivo)) {
        Funciones::MostrarError(libro.error());
        return;
    }
    if (!platform::AbrirArchivo(archivo)) Funciones::MostrarError(QStringLiteral("No se pudo abrir el libro ") + archivo);
}

void frmCat_CarterasCon::Adicionales()
{
    if (const FilaCartera* c = vsData_.elegida()) frmCat_CarterasVA::Abrir(this, {.idCliente = c->idCliente, .cliente = c->cliente});
}

bool VentanaCodigoVendedor::ValidarCodigo()
{
    if (IdVendedor_->text().isEmpty() && !validarVacio_) {
        Vendedor_->clear();
        return true;
    }
    if (ValidacionesDB::ValidarVendedor(IdVendedor_, Vendedor_)) return true;
    Funciones::MostrarError(QStringLiteral("Codigo de vendedor invalido, debe ingresarlo con todo y ceros"));
    // The focus stays in the box until a seller's code is typed.
    QTimer::singleShot(0, IdVendedor_, [c = IdVendedor_] { c->setFocus(); });
    IdVendedor_->setFocus();
    return false;
}

void VentanaCodigoVendedor::prepararCodigo(QLineEdit* idVendedor, QLineEdit* vendedor, bool validarVacio)
{
    IdVendedor_ = idVendedor;
    Vendedor_ = vendedor;
    validarVacio_ = validarVacio;
    IdVendedor_->setMaxLength(5);
    IdVendedor_->setMaximumWidth(90);
    IdVendedor_->setToolTip(QStringLiteral("F1 o doble clic para buscar el vendedor"));
    ui::busquedaF1(IdVendedor_, [this] {
        ui::abrirBusqueda(ui::Busqueda{[](ui::ProtocoloConsulta p) -> QWidget* { return zConsultas::Mostrar(std::move(p)); }, 10,
                                       QStringLiteral("TXT")},
                          this, IdVendedor_, Vendedor_);
    });
    IdVendedor_->installEventFilter(this);
    ui::bloquear(Vendedor_);
    Vendedor_->setFocusPolicy(Qt::NoFocus);
}

bool VentanaCodigoVendedor::eventFilter(QObject* watched, QEvent* event)
{
    // Not when a look-up or a message takes the focus away.
    if (watched == IdVendedor_ && event->type() == QEvent::FocusOut && !validando_ && isActiveWindow()
        && static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason
        && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
        validando_ = true;
        ValidarCodigo();
        validando_ = false;
    }
    return ui::Ventana::eventFilter(watched, event);
}

frmCat_CarterasFiltro* frmCat_CarterasFiltro::Abrir(QWidget* origen, const Apertura&)
{
    auto* w = new frmCat_CarterasFiltro;
    // The list stays enabled while the filter is open.
    ui::abrirHija(origen, w, false);
    return w;
}

frmCat_CarterasFiltro::frmCat_CarterasFiltro()
{
    setObjectName(QStringLiteral("frmCat_CarterasFiltro"));
    setWindowTitle(QStringLiteral("Aplicar Filtro"));
    setAttribute(Qt::WA_DeleteOnClose);
    Cliente_ = ui::control<QLineEdit>(this, "Cliente");
    Cliente_->setMaxLength(100);
    Nit_ = ui::control<QLineEdit>(this, "Nit");
    Nit_->setMaxLength(20);
    prepararCodigo(ui::control<QLineEdit>(this, "IdVendedor"), ui::control<QLineEdit>(this, "Vendedor"), false);
    auto* filtrar = ui::control<QPushButton>(this, "cmdFiltrar", QStringLiteral("Filltrar"));
    auto* salir = ui::control<QPushButton>(this, "cmdSalir", QStringLiteral("Salir"));
    filtrar->setAutoDefault(false);
    salir->setAutoDefault(false);
    connect(filtrar, &QPushButton::clicked, this, &frmCat_CarterasFiltro::Filtrar);
    connect(salir, &QPushButton::clicked, this, &QWidget::close);

    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Nombre del cliente:"), this), 0, 0);
    g->addWidget(Cliente_, 0, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Nit del cliente:"), this), 1, 0);
    g->addWidget(Nit_, 1, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Vendedor:"), this), 2, 0);
    g->addWidget(IdVendedor_, 2, 1);
    g->addWidget(Vendedor_, 2, 2);
    g->setColumnStretch(2, 1);
    auto* nota = ui::control<QLabel>(this, "lblNota", QStringLiteral("** Dejar en blanco aplica TODOS"));
    auto* botones = new QHBoxLayout;
    botones->addWidget(nota);
    botones->addStretch();
    botones->addWidget(filtrar);
    botones->addWidget(salir);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(g);
    layout->addStretch();
    layout->addLayout(botones);
    resize(520, 170);
    ui::EnterAvanza(this);
}

void frmCat_CarterasFiltro::Filtrar()
{
    if (!ValidarCodigo()) return;
    emit filtrar(Cliente_->text(), IdVendedor_->text(), Nit_->text());
    close();
}

frmCat_CarterasReAsignar* frmCat_CarterasReAsignar::Abrir(QWidget* origen, const Apertura&)
{
    auto* w = new frmCat_CarterasReAsignar;
    ui::abrirHija(origen, w);
    return w;
}

frmCat_CarterasReAsignar::frmCat_CarterasReAsignar()
{
    setObjectName(QStringLiteral("frmCat_CarterasReAsignar"));
    setWindowTitle(QStringLiteral("Re Asignacion de Vendedor"));
    setAttribute(Qt::WA_DeleteOnClose);
    prepararCodigo(ui::control<QLineEdit>(this, "IdVendedor"), ui::control<QLineEdit>(this, "Vendedor"), true);
    auto* asignar = ui::control<QPushButton>(this, "cmdAsignar", QStringLiteral("Asignar"));
    auto* salir = ui::control<QPushButton>(this, "cmdSalir", QStringLiteral("Salir"));
    asignar->setAutoDefault(false);
    salir->setAutoDefault(false);
    connect(asignar, &QPushButton::clicked, this, &frmCat_CarterasReAsignar::Asignar);
    connect(salir, &QPushButton::clicked, this, &QWidget::close);
    auto* g = new QHBoxLayout;
    g->addWidget(new QLabel(QStringLiteral("Nuevo Vendedor:"), this));
    g->addWidget(IdVendedor_);
    g->addWidget(Vendedor_, 1);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(asignar);
    botones->addWidget(salir);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(g);
    layout->addStretch();
    layout->addLayout(botones);
    resize(480, 110);
    ui::EnterAvanza(this);
}

void frmCat_CarterasReAsignar::Asignar()
{
    // The seller is checked again here, so an unchecked code never reaches the customers.
    if (!ValidarCodigo()) return;
    emit asignar(IdVendedor_->text(), Vendedor_->text());
    close();
}

frmCat_CarterasVA* frmCat_CarterasVA::Abrir(QWidget* origen, const Apertura& apertura)
{
    auto* w = new frmCat_CarterasVA(apertura);
    ui::abrirHija(origen, w);
    return w;
}

frmCat_CarterasVA::frmCat_CarterasVA(const Apertura& a)
    : apertura_(a),
      vsData_(this, "vsData",
              {{QStringLiteral("Codigo"), [](const Adicional& v) { return v.idVendedor; }},
               {QStringLiteral("Vendedor"), [](const Adicional& v) { return v.nombre; }}},
              true)
{
    setObjectName(QStringLiteral("frmCat_CarterasVA"));
    setAttribute(Qt::WA_DeleteOnClose);
    setTag(a.idCliente);
    setWindowTitle(TituloAdicionales(a.idCliente, a.cliente));
    QToolBar* barra = ui::barraAcciones(this, "Toolbar1",
                                        {{.clave = QStringLiteral("N"), .texto = QStringLiteral("Nuevo"), .ayuda = QStringLiteral("Agregar Vendedor"),
                                          .icono = QStyle::SP_FileIcon, .ejecutar = [this] { Nuevo(); }},
                                         {.clave = QStringLiteral("E"), .texto = QStringLiteral("Eliminar"), .ayuda = QStringLiteral("Eliminar Vendedor"),
                                          .icono = QStyle::SP_TrashIcon, .ejecutar = [this] { Eliminar(); }},
                                         {.clave = QStringLiteral("S"), .texto = QStringLiteral("Salir"), .ayuda = QStringLiteral("Salir"),
                                          .icono = QStyle::SP_ArrowBack, .ejecutar = [this] { close(); }, .separadorAntes = true}},
                                        ui::EstiloBarra::IconoSobreTexto, true);
    ui::cuerpoLista(this, barra, false)->addWidget(vsData_.vista(), 1);
    resize(480, 320);
}

void frmCat_CarterasVA::llenar()
{
    // A failed read leaves the list as it was.
    const auto filas = ListarAdicionales(shell::Llamadas::Reales(), apertura_.idCliente);
    if (!filas) return;
    vsData_.mostrar(*filas);
    vsData_.vista()->ajustarColumnas();
}

void frmCat_CarterasVA::Nuevo()
{
    ui::ProtocoloConsulta p;
    p.tipo = 10;
    p.origen = this;
    // The chosen seller joins the customer here; the grid shows it when the user comes back.
    p.alElegir = [idCliente = apertura_.idCliente](const ui::Fila& fila) {
        return Agregar(shell::Llamadas::Reales(), idCliente, fila.value(0), Sesion::gIdUsuario);
    };
    zConsultas::Mostrar(std::move(p));
}

void frmCat_CarterasVA::Eliminar()
{
    const Adicional* v = vsData_.elegida();
    if (v && Quitar(shell::Llamadas::Reales(), *v, apertura_.idCliente, Sesion::gIdUsuario)) llenar();
}
