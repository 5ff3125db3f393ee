#include "customers/frmcat_agencias.h"

#include "base/globales.h"
#include "customers/frmcat_agenciasmm.h"
#include "customers/frmcat_agenciasplazas.h"
#include "platform/abrir.h"
#include "shell/combosdb.h"
#include "shell/llamadas.h"
#include "ui/combos.h"
#include "ui/controles.h"
#include "ui/messages.h"
#include "ui/teclas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

using namespace agencias;

frmCat_AgenciasCon::frmCat_AgenciasCon(const shell::ArgumentosVentana& a)
    : vsData_(this, "vsData",
              {{QStringLiteral("IdAgencia"), [](const FilaAgencia& f) { return QString::number(f.id); }},
               {QStringLiteral("Nombre"), [](const FilaAgencia& f) { return f.nombre; }},
               {QStringLiteral("Estado"), [](const FilaAgencia& f) { return f.estado; }}},
              true)
{
    setObjectName(QStringLiteral("frmCat_AgenciasCon"));
    setWindowTitle(QStringLiteral("Catalogo de Tiendas/Agencias"));
    setAttribute(Qt::WA_DeleteOnClose);
    setTag(a.tag);
    QToolBar* barra = ui::barraAcciones(
        this, "Toolbar1",
        {{.clave = QStringLiteral("N"), .texto = QStringLiteral("Nuevo"), .ayuda = QStringLiteral("Agregar Rango"),
          .icono = QStyle::SP_FileIcon, .ejecutar = [this] { Nuevo(); }},
         {.clave = QStringLiteral("M"), .texto = QStringLiteral("Modificar"), .ayuda = QStringLiteral("Modificar Rango"),
          .icono = QStyle::SP_FileDialogDetailedView, .ejecutar = [this] { Modificar(); }},
         {.clave = QStringLiteral("E"), .texto = QStringLiteral("Eliminar"), .ayuda = QStringLiteral("Eliminar Rango"),
          .icono = QStyle::SP_TrashIcon, .ejecutar = [this] { Eliminar(); }},
         {.clave = QStringLiteral("B"), .texto = QStringLiteral("Bodegas"), .ayuda = QStringLiteral("Bodegas para Existencia"),
          .icono = QStyle::SP_FileIcon, .ejecutar = [this] { Asignar(QStringLiteral("B")); }},
         {.clave = QStringLiteral("F"), .texto = QStringLiteral("Series"), .ayuda = QStringLiteral("Series Facturas"),
          .icono = QStyle::SP_FileIcon, .ejecutar = [this] { Asignar(QStringLiteral("S")); }},
         {.clave = QStringLiteral("Q"), .texto = QStringLiteral("Max Min"), .ayuda = QStringLiteral("Definicion de Maximos y Minimos"),
          .icono = QStyle::SP_FileIcon, .ejecutar = [this] { MaxMin(); }},
         {.clave = QStringLiteral("P"), .texto = QStringLiteral("Plazas"), .icono = QStyle::SP_FileIcon,
          .ejecutar = [this] { frmCat_AgenciasPlazasCon::Abrir(this, {}); }},
         {.clave = QStringLiteral("R"), .texto = QStringLiteral("Regiones"), .icono = QStyle::SP_FileIcon,
          .ejecutar = [this] { frmCat_AgenciasRegionesCon::Abrir(this, {}); }},
         {.clave = QStringLiteral("S"), .texto = QStringLiteral("Salir"), .ayuda = QStringLiteral("Menu Principal"),
          .icono = QStyle::SP_ArrowBack, .ejecutar = [this] { close(); }, .separadorAntes = true}},
        ui::EstiloBarra::IconoSobreTexto, true);
    vsData_.vista()->setColumnHidden(0, true);
    // A double click opens the agency; Enter on the grid does nothing of its own.
    connect(vsData_.vista(), &QAbstractItemView::doubleClicked, this, [this] { Modificar(); });
    ui::cuerpoLista(this, barra, false)->addWidget(vsData_.vista());
    resize(720, 420);
}

void frmCat_AgenciasCon::GetVentasAgencias()
{
    vsData_.mostrar(ListarAgencias(shell::Llamadas::Reales()).value_or(std::vector<FilaAgencia>{}));
    vsData_.vista()->ajustarColumnas();
}

void frmCat_AgenciasCon::abrirDatos(bool nuevo, qint64 idAgencia)
{
    auto* d = frmCat_AgenciasData::Abrir(this, {.nuevo = nuevo, .idAgencia = idAgencia});
    connect(d, &frmCat_AgenciasData::grabado, this, &frmCat_AgenciasCon::GetVentasAgencias);
}

void frmCat_AgenciasCon::Nuevo()
{
    abrirDatos(true, 0);
}

void frmCat_AgenciasCon::Modificar()
{
    if (const FilaAgencia* f = vsData_.elegida()) abrirDatos(false, f->id);
}

void frmCat_AgenciasCon::Eliminar()
{
    const FilaAgencia* f = vsData_.elegida();
    if (f && EliminarAgencia(shell::Llamadas::Reales(), f->id, Sesion::gIdUsuario)) GetVentasAgencias();
}

void frmCat_AgenciasCon::Asignar(const QString& tipo)
{
    if (const FilaAgencia* f = vsData_.elegida()) frmCat_AgenciasSB::Abrir(this, {.idAgencia = f->id, .tipo = tipo});
}

void frmCat_AgenciasCon::MaxMin()
{
    if (const FilaAgencia* f = vsData_.elegida()) frmCat_AgenciasMM::Abrir(this, {.idAgencia = f->id, .nombre = f->nombre});
}

frmCat_AgenciasData* frmCat_AgenciasData::Abrir(QWidget* origen, const Apertura& apertura)
{
    auto* w = new frmCat_AgenciasData(apertura);
    ui::abrirHija(origen, w);
    return w;
}

frmCat_AgenciasData::frmCat_AgenciasData(const Apertura& a) : apertura_(a)
{
    setObjectName(QStringLiteral("frmCat_AgenciasData"));
    setWindowTitle(QStringLiteral("Agencias/Tiendas"));
    setAttribute(Qt::WA_DeleteOnClose);
    IdAgencia_ = ui::control<QLabel>(this, "IdAgencia", a.nuevo ? QString() : QString::number(a.idAgencia));
    IdAgencia_->setFrameShape(QFrame::StyledPanel);
    IdAgencia_->setMinimumWidth(80);
    auto caja = [this](const char* nombre, int largo) {
        auto* c = ui::control<QLineEdit>(this, nombre);
        c->setMaxLength(largo);
        ui::SeleccionarAlEntrar(c);
        return c;
    };
    Nombre_ = caja("Nombre", 100);
    Direccion_ = caja("Direccion", 200);
    Telefonos_ = caja("Telefonos", 100);
    Inicial_ = caja("Inicial", 5);
    Inicial_->setMaximumWidth(80);
    Inicial_->setToolTip(QStringLiteral("Obligatorio, 5 Caracteres Máximo, Identifica a la Agencia en los reportes."));
    Latitud_ = caja("Latitud", 30);
    Longitud_ = caja("Longitud", 30);
    chkEstado_ = ui::control<QCheckBox>(this, "chkEstado", QStringLiteral("Activa:"));
    chkEstado_->setLayoutDirection(Qt::RightToLeft);
    chkEstado_->setChecked(true);
    chkWeb_ = ui::control<QCheckBox>(this, "chkWeb", QStringLiteral("Activa www:"));
    chkWeb_->setLayoutDirection(Qt::RightToLeft);
    chkWeb_->setToolTip(QStringLiteral("Si esta chequeada aparece en consultas de la aplicacion web"));
    IdEncargado_ = ui::control<QComboBox>(this, "IdEncargado");
    IdRegion_ = ui::control<QComboBox>(this, "IdRegion");
    Funciones::LlenarCombo(IdEncargado_, QStringLiteral("Nombre"), QStringLiteral("IdPlazaAgencia"),
                           db::Statement::opcion(QStringLiteral("xopGetVentasAgencias"), QStringLiteral("11")));
    Funciones::LlenarCombo(IdRegion_, QStringLiteral("Region"), QStringLiteral("IdRegion"),
                           db::Statement::opcion(QStringLiteral("xopGetVentasAgencias"), QStringLiteral("12")));
    ui::tagAlElegir(IdEncargado_);
    ui::tagAlElegir(IdRegion_);
    auto* cmdMapa = ui::control<QPushButton>(this, "cmdMapa", QStringLiteral("Verificar en Google Maps"));
    cmdMapa->setAutoDefault(false);
    connect(cmdMapa, &QPushButton::clicked, this, &frmCat_AgenciasData::VerificarMapa);
    auditoria_ = new ui::Auditoria(this, ui::Auditoria::Estilo::Etiquetas);

    auto* g = new QGridLayout;
    int fila = 0;
    auto renglon = [&](const QString& titulo, QWidget* w, Qt::Alignment al = {}) {
        g->addWidget(new QLabel(titulo, this), fila, 0);
        g->addWidget(w, fila++, 1, 1, 3, al);
    };
    renglon(QStringLiteral("Codigo:"), IdAgencia_, Qt::AlignLeft);
    renglon(QStringLiteral("Nombre:"), Nombre_);
    renglon(QStringLiteral("Direccion:"), Direccion_);
    renglon(QStringLiteral("Telefonos:"), Telefonos_);
    renglon(QStringLiteral("Encargado:"), IdEncargado_);
    renglon(QStringLiteral("Region:"), IdRegion_);
    renglon(QStringLiteral("Inicial:"), Inicial_, Qt::AlignLeft);
    g->addWidget(new QLabel(QStringLiteral("Latitud:"), this), fila, 0);
    g->addWidget(Latitud_, fila, 1);
    g->addWidget(new QLabel(QStringLiteral("Longitud:"), this), fila, 2);
    g->addWidget(Longitud_, fila++, 3);
    g->addWidget(cmdMapa, fila++, 1, 1, 3, Qt::AlignLeft);
    auto* marcas = new QHBoxLayout;
    marcas->addWidget(chkEstado_);
    marcas->addSpacing(24);
    marcas->addWidget(chkWeb_);
    marcas->addStretch();
    g->addLayout(marcas, fila++, 1, 1, 3);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    armar(g, auditoria_, 600, 460);
}

void frmCat_AgenciasData::alAbrir()
{
    Nombre_->setFocus();
    // Read once, when it opens: coming back keeps what the user has typed.
    if (apertura_.nuevo) return;
    const auto a = LeerAgencia(shell::Llamadas::Reales(), apertura_.idAgencia);
    if (!a) return;
    Nombre_->setText(a->nombre);
    Direccion_->setText(a->direccion);
    Telefonos_->setText(a->telefonos);
    Inicial_->setText(a->inicial);
    chkEstado_->setChecked(a->activa);
    chkWeb_->setChecked(a->web);
    Latitud_->setText(a->latitud);
    Longitud_->setText(a->longitud);
    auditoria_->mostrar(a->auditoria);
    // No position or region leaves the combo empty, so the form cannot be saved until one is chosen.
    if (!a->idEncargado.isEmpty()) ui::mostrarEnCombo(IdEncargado_, a->idEncargado, a->encargado);
    if (!a->idRegion.isEmpty()) ui::mostrarEnCombo(IdRegion_, a->idRegion, a->region);
}

void frmCat_AgenciasData::VerificarMapa()
{
    const auto url = MapaAgencia(shell::Llamadas::Reales(), Latitud_->text(), Longitud_->text());
    if (url && !platform::AbrirDireccion(*url)) Funciones::MostrarError(QStringLiteral("No se pudo abrir el mapa"));
}

void frmCat_AgenciasData::Grabar()
{
    DatosAgencia a;
    a.nombre = Nombre_->text();
    a.direccion = Direccion_->text();
    a.telefonos = Telefonos_->text();
    a.inicial = Inicial_->text();
    a.latitud = Latitud_->text();
    a.longitud = Longitud_->text();
    a.activa = chkEstado_->isChecked();
    a.web = chkWeb_->isChecked();
    a.idEncargado = ui::tag(IdEncargado_);
    a.idRegion = ui::tag(IdRegion_);
    const Guardado g = GuardarAgencia(shell::Llamadas::Reales(), apertura_.nuevo, apertura_.idAgencia, a, IdEncargado_->currentText(),
                                      Sesion::gIdUsuario);
    const std::pair<const char*, QWidget*> focos[] = {{"Nombre", Nombre_},   {"Inicial", Inicial_},   {"Latitud", Latitud_},
                                                      {"Longitud", Longitud_}, {"IdRegion", IdRegion_}, {"IdEncargado", IdEncargado_}};
    for (const auto& [nombre, control] : focos)
        if (g.foco == QLatin1String(nombre)) control->setFocus();
    if (!g.grabado) return;
    emit grabado(IdAgencia_->text());
    close();
}

frmCat_AgenciasSB* frmCat_AgenciasSB::Abrir(QWidget* origen, const Apertura& apertura)
{
    auto* w = new frmCat_AgenciasSB(apertura);
    ui::abrirHija(origen, w);
    return w;
}

frmCat_AgenciasSB::frmCat_AgenciasSB(const Apertura& a)
    : apertura_(a),
      lvData_(this, "lvData",
              {{a.tipo == QLatin1String("B") ? QStringLiteral("Bodega") : QStringLiteral("Serie"), [](const Asignable& f) { return f.codigo; },
                {}, {}, {}, {}, {}, [](const Asignable& f) { return std::optional<bool>(f.marcado); },
                [](Asignable& f, bool m) { f.marcado = m; return true; }},
               {a.tipo == QLatin1String("B") ? QStringLiteral("Nombre") : QStringLiteral("Descripcion"), [](const Asignable& f) { return f.nombre; }}})
{
    setObjectName(QStringLiteral("frmCat_AgenciasSB"));
    setWindowTitle(QStringLiteral("Marque los pertenecientes a esta Sucursal"));
    setAttribute(Qt::WA_DeleteOnClose);
    setTag(QString::number(a.idAgencia));
    ui::setTag(lvData_.vista(), a.tipo == QLatin1String("B") ? QStringLiteral("B") : QStringLiteral("S"));
    lvData_.vista()->setAlternatingRowColors(true);
    lvData_.modelo()->antesDeMarcar = [this](int fila, bool marcado) { return marcar(fila, marcado); };
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lvData_.vista());
    resize(460, 360);
}

void frmCat_AgenciasSB::Llenar()
{
    // Listed without a current row: a tick makes its row the current one.
    lvData_.modelo()->reemplazar(ListarAsignables(shell::Llamadas::Reales(), apertura_.tipo, apertura_.idAgencia).value_or(std::vector<Asignable>{}));
    lvData_.vista()->resizeColumnToContents(0);
}

bool frmCat_AgenciasSB::marcar(int fila, bool marcado)
{
    lvData_.vista()->seleccionar(fila);
    // Refused: the tick stays as the database keeps it.
    return Marcar(shell::Llamadas::Reales(), apertura_.tipo, marcado, apertura_.idAgencia, lvData_.filas()[size_t(fila)].codigo);
}
