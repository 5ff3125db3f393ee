#include "customers/frmcat_descripcionesventa.h"

#include "base/globales.h"
#include "shell/llamadas.h"
#include "shell/zconsultas.h"
#include "ui/consulta.h"
#include "ui/controles.h"
#include "ui/teclas.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>
#include <QVBoxLayout>

using namespace frmCat_DescripcionesVentaLogica;

frmCat_DescripcionesVentaCon::frmCat_DescripcionesVentaCon(const shell::ArgumentosVentana& a)
    : vsData_(this, "vsData",
              {{QStringLiteral("IdGrupoDescripcion"), [](const FilaGrupo& g) { return QString::number(g.id); }},
               {QStringLiteral("Sistema"), [](const FilaGrupo& g) { return g.sistema; }},
               {QStringLiteral("Descripcion"), [](const FilaGrupo& g) { return NombrePropio(g.descripcion); }},
               {QStringLiteral("Estado"), [](const FilaGrupo& g) { return g.estado; }}},
              true)
{
    setObjectName(QStringLiteral("frmCat_DescripcionesVentaCon"));
    setWindowTitle(QStringLiteral("Grupos de Descripciones de Venta"));
    setAttribute(Qt::WA_DeleteOnClose);
    setTag(a.tag);
    QToolBar* barra = ui::barraAcciones(
        this, "Toolbar1",
        {{.clave = QStringLiteral("N"), .texto = QStringLiteral("Nuevo"), .ayuda = QStringLiteral("Agregar Registro"),
          .icono = QStyle::SP_FileIcon, .ejecutar = [this] { Nuevo(); }},
         {.clave = QStringLiteral("M"), .texto = QStringLiteral("Modificar"), .ayuda = QStringLiteral("Modificar Registro"),
          .icono = QStyle::SP_FileDialogDetailedView, .ejecutar = [this] { Modificar(); }},
         {.clave = QStringLiteral("E"), .texto = QStringLiteral("Eliminar"), .ayuda = QStringLiteral("Eliminar Registro"),
          .icono = QStyle::SP_TrashIcon},
         {.clave = QStringLiteral("I"), .texto = QStringLiteral("Imprimir"), .ayuda = QStringLiteral("Imprimir Registro"),
          .icono = QStyle::SP_FileIcon},
         {.clave = QStringLiteral("A"), .texto = QStringLiteral("Articulos"), .ayuda = QStringLiteral("Agregar Articulos al listado"),
          .icono = QStyle::SP_FileIcon},
         {.clave = QStringLiteral("C"), .texto = QStringLiteral("Clientes"), .ayuda = QStringLiteral("Agregar clientes al listado"),
          .icono = QStyle::SP_FileIcon, .ejecutar = [this] { Clientes(); }},
         {.clave = QStringLiteral("Au"), .texto = QStringLiteral("Autorizar"), .ayuda = QStringLiteral("Autorizar Listados"),
          .icono = QStyle::SP_FileIcon},
         {.clave = QStringLiteral("S"), .texto = QStringLiteral("Salir"), .ayuda = QStringLiteral("Menu Principal"),
          .icono = QStyle::SP_ArrowBack, .ejecutar = [this] { close(); }, .separadorAntes = true}},
        ui::EstiloBarra::IconoSobreTexto, true);
    // Buttons without an action in this catalog are shown, but disabled.
    for (const char* c : {"E", "I", "A", "Au"}) ui::accionDe(barra, QLatin1String(c))->setEnabled(false);
    Consulta_ = ui::control<QLineEdit>(this, "Consulta");
    Consulta_->setMaxLength(50);
    ui::SeleccionarAlEntrar(Consulta_);
    ui::teclasBusqueda(Consulta_, {.buscar = [this] { GetDataDV(); }, .escape = [] {}, .lista = vsData_.vista()});
    // A double click opens the row; Enter on the grid does nothing of its own.
    connect(vsData_.vista(), &QAbstractItemView::doubleClicked, this, [this] { Modificar(); });
    connect(vsData_.vista(), &ui::VistaTabla::escape, Consulta_, [this] { Consulta_->setFocus(); });
    auto* busqueda = new QHBoxLayout;
    busqueda->setContentsMargins(6, 4, 6, 4);
    busqueda->addWidget(new QLabel(QStringLiteral("Buscar:"), this));
    busqueda->addWidget(Consulta_, 1);
    auto* layout = ui::cuerpoLista(this, barra, false);
    layout->addLayout(busqueda);
    layout->addWidget(vsData_.vista());
    // The grid follows the search box in the focus order.
    setTabOrder(Consulta_, vsData_.vista());
    resize(720, 420);
}

void frmCat_DescripcionesVentaCon::alAbrir()
{
    GetDataDV();
    Consulta_->setFocus();
}

void frmCat_DescripcionesVentaCon::GetDataDV()
{
    vsData_.mostrar(ListarGrupos(shell::Llamadas::Reales(), Consulta_->text()).value_or(std::vector<FilaGrupo>{}));
    // Fitted to their contents, the last one too: this list leaves the rest of the grid empty.
    vsData_.vista()->resizeColumnsToContents();
}

void frmCat_DescripcionesVentaCon::abrirDatos(bool nuevo, qint64 id)
{
    auto* d = frmCat_DescripcionesVentaData::Abrir(this, {.nuevo = nuevo, .idGrupo = id});
    connect(d, &frmCat_DescripcionesVentaData::grabado, this, &frmCat_DescripcionesVentaCon::GetDataDV);
}

void frmCat_DescripcionesVentaCon::Nuevo()
{
    abrirDatos(true, 0);
}

void frmCat_DescripcionesVentaCon::Modificar()
{
    const FilaGrupo* g = vsData_.elegida();
    // A system group is not opened for change.
    if (!g || g->delSistema()) return;
    abrirDatos(false, g->id);
}

void frmCat_DescripcionesVentaCon::Clientes()
{
    if (const FilaGrupo* g = vsData_.elegida()) frmCat_DescripcionesVentaCli::Abrir(this, {.idGrupo = g->id, .grupo = NombrePropio(g->descripcion)});
}

frmCat_DescripcionesVentaData* frmCat_DescripcionesVentaData::Abrir(QWidget* origen, const Apertura& apertura)
{
    auto* w = new frmCat_DescripcionesVentaData(apertura);
    ui::abrirHija(origen, w);
    return w;
}

frmCat_DescripcionesVentaData::frmCat_DescripcionesVentaData(const Apertura& a) : apertura_(a)
{
    setObjectName(QStringLiteral("frmCat_DescripcionesVentaData"));
    setWindowTitle(QStringLiteral("Grupos de Descripciones de Venta"));
    setAttribute(Qt::WA_DeleteOnClose);
    IdGrupoDescripcion_ = ui::control<QLineEdit>(this, "IdGrupoDescripcion");
    ui::bloquear(IdGrupoDescripcion_);
    IdGrupoDescripcion_->setMaximumWidth(100);
    IdGrupoDescripcion_->setText(a.nuevo ? QStringLiteral("Auto..") : QString::number(a.idGrupo));
    Descripcion_ = ui::control<QLineEdit>(this, "Descripcion");
    Descripcion_->setMaxLength(50);
    ui::SeleccionarAlEntrar(Descripcion_);
    chkEstado_ = ui::control<QCheckBox>(this, "chkEstado", QStringLiteral("Activa:"));
    chkEstado_->setLayoutDirection(Qt::RightToLeft);
    chkEstado_->setChecked(true);
    auditoria_ = new ui::Auditoria(this, ui::Auditoria::Estilo::Etiquetas);
    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Codigo:"), this), 0, 0);
    g->addWidget(IdGrupoDescripcion_, 0, 1, Qt::AlignLeft);
    g->addWidget(new QLabel(QString::fromUtf8("Descripción:"), this), 1, 0);
    g->addWidget(Descripcion_, 1, 1);
    g->addWidget(chkEstado_, 2, 0, 1, 2, Qt::AlignLeft);
    g->setColumnStretch(1, 1);
    armar(g, auditoria_, 560, 280);
}

void frmCat_DescripcionesVentaData::alAbrir()
{
    Descripcion_->setFocus();
    if (apertura_.nuevo) return;
    const auto d = LeerGrupo(shell::Llamadas::Reales(), apertura_.idGrupo);
    if (!d) return;
    Descripcion_->setText(d->descripcion);
    chkEstado_->setChecked(d->activa);
    auditoria_->mostrar(d->auditoria);
}

void frmCat_DescripcionesVentaData::Grabar()
{
    const Resultado r = Guardar(shell::Llamadas::Reales(), apertura_.nuevo, apertura_.idGrupo, Descripcion_->text(), chkEstado_->isChecked(),
                                Sesion::gIdUsuario);
    if (r.enfocar) Descripcion_->setFocus();
    if (!r.grabado) return;
    emit grabado(apertura_.nuevo ? QString() : QString::number(apertura_.idGrupo));
    close();
}

frmCat_DescripcionesVentaCli* frmCat_DescripcionesVentaCli::Abrir(QWidget* origen, const Apertura& apertura)
{
    auto* w = new frmCat_DescripcionesVentaCli(apertura);
    ui::abrirHija(origen, w);
    return w;
}

frmCat_DescripcionesVentaCli::frmCat_DescripcionesVentaCli(const Apertura& a)
    : apertura_(a),
      vsData_(this, "vsData",
              {{QStringLiteral("Codigo"), [](const Cliente& c) { return c.idCliente; }},
               {QStringLiteral("Cliente"), [](const Cliente& c) { return c.nombre; }}},
              true)
{
    setObjectName(QStringLiteral("frmCat_DescripcionesVentaCli"));
    setWindowTitle(QStringLiteral("GRUPO: ") + a.grupo);
    setAttribute(Qt::WA_DeleteOnClose);
    setTag(QString::number(a.idGrupo));
    QToolBar* barra = ui::barraAcciones(this, "Toolbar1",
                                        {{.clave = QStringLiteral("N"), .texto = QStringLiteral("Nuevo"), .icono = QStyle::SP_FileIcon,
                                          .ejecutar = [this] { Nuevo(); }},
                                         {.clave = QStringLiteral("E"), .texto = QStringLiteral("Eliminar"), .icono = QStyle::SP_TrashIcon,
                                          .ejecutar = [this] { Eliminar(); }},
                                         {.clave = QStringLiteral("S"), .texto = QStringLiteral("Salir"), .icono = QStyle::SP_ArrowBack,
                                          .ejecutar = [this] { close(); }, .separadorAntes = true}},
                                        ui::EstiloBarra::IconoSobreTexto, true);
    ui::cuerpoLista(this, barra, false)->addWidget(vsData_.vista());
    resize(560, 400);
}

void frmCat_DescripcionesVentaCli::getDataDVCte()
{
    vsData_.mostrar(ListarClientes(shell::Llamadas::Reales(), apertura_.idGrupo).value_or(std::vector<Cliente>{}));
    vsData_.vista()->ajustarColumnas();
}

void frmCat_DescripcionesVentaCli::Nuevo()
{
    ui::ProtocoloConsulta p;
    p.tipo = 9;
    p.origen = this;
    QPointer<frmCat_DescripcionesVentaCli> yo(this);
    // The chosen customer joins the group and shows at once.
    p.alElegir = [yo, idGrupo = apertura_.idGrupo](const ui::Fila& fila) {
        if (!Agregar(shell::Llamadas::Reales(), idGrupo, fila.value(0), Sesion::gIdUsuario)) return false;
        if (yo) yo->getDataDVCte();
        return true;
    };
    zConsultas::Mostrar(std::move(p));
}

void frmCat_DescripcionesVentaCli::Eliminar()
{
    const Cliente* c = vsData_.elegida();
    if (c && Quitar(shell::Llamadas::Reales(), c->idCliente, apertura_.idGrupo, Sesion::gIdUsuario)) getDataDVCte();
}
