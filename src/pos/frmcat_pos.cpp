#include "pos/frmcat_pos.h"

#include "base/globales.h"
#include "platform/equipo.h"
#include "print/format.h"
#include "shell/combosdb.h"
#include "shell/llamadas.h"
#include "ui/combos.h"
#include "ui/controles.h"
#include "ui/messages.h"
#include "ui/teclas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QToolBar>
#include <QVBoxLayout>

using namespace frmCat_POSLogica;

namespace {

// The catalog lists' toolbar: a picture over each caption, Alt and the key.
ui::Accion accion(const char* clave, const QString& texto, const QString& ayuda, QStyle::StandardPixmap icono, std::function<void()> hacer)
{
    return {.clave = QLatin1String(clave),
            .texto = texto,
            .ayuda = ayuda,
            .icono = icono,
            .ejecutar = std::move(hacer),
            .separadorAntes = icono == QStyle::SP_ArrowBack};
}

QString id(qint64 n)
{
    return QString::number(n);
}

}  // namespace

// ---- the definitions list ----

frmCat_POSCon::frmCat_POSCon(const shell::ArgumentosVentana&)
    : vsData_(this, "vsData",
              {{QStringLiteral("IdPos"), [](const PuntoVenta& d) { return id(d.idPos); }},
               {QStringLiteral("Descripcion"), [](const PuntoVenta& d) { return d.descripcion; }},
               {QStringLiteral("Tipo"), [](const PuntoVenta& d) { return d.tipo; }},
               {QStringLiteral("Estado"), [](const PuntoVenta& d) { return d.estado; }}},
              true)
{
    setObjectName(QStringLiteral("frmCat_POSCon"));
    setWindowTitle(QStringLiteral("Definicion de POS"));
    setAttribute(Qt::WA_DeleteOnClose);
    QToolBar* barra = ui::barraAcciones(
        this, "Toolbar1",
        {accion("N", QStringLiteral("Nuevo"), QStringLiteral("Agregar Registro"), QStyle::SP_FileIcon, [this] { Nuevo(); }),
         accion("M", QStringLiteral("Modificar"), QStringLiteral("Modificar Registro"), QStyle::SP_FileDialogDetailedView, [this] { Modificar(); }),
         accion("E", QStringLiteral("Eliminar"), QStringLiteral("Eliminar Registro"), QStyle::SP_TrashIcon, [this] { Eliminar(); }),
         accion("Q", QStringLiteral("Equipos"), QStringLiteral("Equipos del POS"), QStyle::SP_FileIcon, [this] { Equipos(); }),
         accion("S", QStringLiteral("Salir"), QStringLiteral("Menu Principal"), QStyle::SP_ArrowBack, [this] { close(); })},
        ui::EstiloBarra::IconoSobreTexto, true);
    vsData_.vista()->setColumnHidden(0, true);
    connect(vsData_.vista(), &QAbstractItemView::doubleClicked, this, [this] { Modificar(); });
    QVBoxLayout* layout = ui::cuerpoLista(this, barra, false);
    layout->addWidget(vsData_.vista());
    resize(560, 380);
}

void frmCat_POSCon::GetPos()
{
    vsData_.mostrar(ListarDefiniciones(shell::Llamadas::Reales()).value_or(std::vector<PuntoVenta>{}));
    vsData_.vista()->ajustarColumnas();
}

void frmCat_POSCon::abrirDatos(bool nuevo, qint64 idPos)
{
    auto* d = frmCat_POSData::Abrir(this, {.nueva = nuevo, .idPos = idPos});
    connect(d, &frmCat_POSData::grabado, this, &frmCat_POSCon::GetPos);
}

void frmCat_POSCon::Nuevo()
{
    abrirDatos(true, 0);
}

void frmCat_POSCon::Modificar()
{
    if (const PuntoVenta* d = vsData_.elegida()) abrirDatos(false, d->idPos);
}

void frmCat_POSCon::Eliminar()
{
    const PuntoVenta* d = vsData_.elegida();
    if (!d) return;
    if (QuitarDefinicion(shell::Llamadas::Reales(), d->idPos, Sesion::gIdUsuario)) GetPos();
}

void frmCat_POSCon::Equipos()
{
    const PuntoVenta* d = vsData_.elegida();
    if (!d) return;
    frmCat_PosEquiposCON::Abrir(this, {d->idPos, d->descripcion});
}

// ---- one definition ----

frmCat_POSData* frmCat_POSData::Abrir(QWidget* origen, const Apertura& apertura)
{
    auto* w = new frmCat_POSData(apertura);
    ui::abrirHija(origen, w);
    return w;
}

frmCat_POSData::frmCat_POSData(const Apertura& a) : apertura_(a)
{
    setObjectName(QStringLiteral("frmCat_POSData"));
    setWindowTitle(QStringLiteral("Definicion POS"));
    setAttribute(Qt::WA_DeleteOnClose);
    IdPOS_ = ui::control<QLabel>(this, "IdPOS", a.nueva ? QString() : id(a.idPos));
    Descripcion_ = ui::control<QLineEdit>(this, "Descripcion");
    Descripcion_->setMaxLength(100);
    Tipo_ = ui::control<QComboBox>(this, "Tipo");
    Tipo_->addItems(kTipos);
    Aumento_ = ui::control<QLineEdit>(this, "Aumento");
    Aumento_->setMaximumWidth(110);
    Aumento_->setAlignment(Qt::AlignRight);
    ui::FiltrarNumero(Aumento_);
    ui::SeleccionarAlEntrar(Aumento_);
    Negativos_ = ui::control<QCheckBox>(this, "Negativos");
    Estado_ = ui::control<QCheckBox>(this, "Estado");
    Estado_->setChecked(true);
    auditoria_ = new ui::Auditoria(this, ui::Auditoria::Estilo::Etiquetas);
    connect(Tipo_, &QComboBox::currentTextChanged, this, &frmCat_POSData::alCambiarTipo);
    alCambiarTipo(Tipo_->currentText());

    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Id:"), this), 0, 0);
    g->addWidget(IdPOS_, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Descripcion:"), this), 1, 0);
    g->addWidget(Descripcion_, 1, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Tipo:"), this), 2, 0);
    g->addWidget(Tipo_, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("Acepta Negativos:"), this), 2, 2);
    g->addWidget(Negativos_, 2, 3);
    g->addWidget(new QLabel(QStringLiteral("Incremento Precio:"), this), 3, 0);
    g->addWidget(Aumento_, 3, 1, Qt::AlignLeft);
    g->addWidget(new QLabel(QStringLiteral("Activo:"), this), 3, 2);
    g->addWidget(Estado_, 3, 3);
    g->setColumnStretch(1, 1);
    armar(g, auditoria_, 540, 260);
}

void frmCat_POSData::alCambiarTipo(const QString& tipo)
{
    const bool retail = PermiteNegativos(tipo);
    if (!retail) Negativos_->setChecked(false);
    Negativos_->setEnabled(retail);
}

void frmCat_POSData::alAbrir()
{
    if (apertura_.nueva) return;
    const std::optional<DefinicionLeida> d = LeerDefinicion(shell::Llamadas::Reales(), apertura_.idPos);
    if (!d) return;
    Descripcion_->setText(d->descripcion);
    const QString entrada = EntradaTipo(d->tipo);
    if (!entrada.isEmpty()) Tipo_->setCurrentText(entrada);
    Aumento_->setText(print::format(d->aumento, QStringLiteral("##,##0.00")));
    Estado_->setChecked(d->activo);
    Negativos_->setChecked(d->negativos);
    Negativos_->setEnabled(PermiteNegativos(d->tipo));
    auditoria_->mostrar(d->auditoria);
}

void frmCat_POSData::showEvent(QShowEvent* event)
{
    ui::VentanaDatos::showEvent(event);
    Descripcion_->setFocus();
}

void frmCat_POSData::Grabar()
{
    if (!GuardarDefinicion(shell::Llamadas::Reales(), apertura_.nueva, apertura_.idPos, Descripcion_->text(), Tipo_->currentText(),
                           Negativos_->isChecked(), Aumento_->text(), Estado_->isChecked(), Sesion::gIdUsuario))
        return;
    emit grabado(IdPOS_->text());
    close();
}

// ---- the terminals of a definition ----

frmCat_PosEquiposCON* frmCat_PosEquiposCON::Abrir(QWidget* origen, const Apertura& apertura)
{
    auto* w = new frmCat_PosEquiposCON(apertura);
    ui::abrirHija(origen, w);
    return w;
}

frmCat_PosEquiposCON::frmCat_PosEquiposCON(const Apertura& a)
    : apertura_(a),
      vsData_(this, "vsData",
              {{QStringLiteral("Equipo"), [](const Terminal& t) { return t.idEquipo; }},
               {QStringLiteral("Caja"), [](const Terminal& t) { return t.caja; }},
               {QStringLiteral("Estado"), [](const Terminal& t) { return t.estado; }}},
              true)
{
    setObjectName(QStringLiteral("frmCat_PosEquiposCON"));
    setWindowTitle(QStringLiteral("Equipos [") + a.descripcion + QLatin1Char(']'));
    setAttribute(Qt::WA_DeleteOnClose);
    setTag(id(a.idPos));
    QToolBar* barra = ui::barraAcciones(
        this, "Toolbar1",
        {accion("N", QStringLiteral("Nuevo"), QStringLiteral("Agregar Registro"), QStyle::SP_FileIcon, [this] { Nuevo(); }),
         accion("M", QStringLiteral("Modificar"), QStringLiteral("Modificar Registro"), QStyle::SP_FileDialogDetailedView, [this] { Modificar(); }),
         accion("E", QStringLiteral("Eliminar"), QStringLiteral("Eliminar Registro"), QStyle::SP_TrashIcon, [this] { Eliminar(); }),
         accion("S", QStringLiteral("Salir"), QStringLiteral("Regresar"), QStyle::SP_ArrowBack, [this] { close(); })},
        ui::EstiloBarra::IconoSobreTexto, true);
    connect(vsData_.vista(), &QAbstractItemView::doubleClicked, this, [this] { Modificar(); });
    QVBoxLayout* layout = ui::cuerpoLista(this, barra, false);
    layout->addWidget(vsData_.vista());
    resize(520, 340);
}

void frmCat_PosEquiposCON::getEquiposPOS()
{
    vsData_.mostrar(ListarEquipos(shell::Llamadas::Reales(), apertura_.idPos).value_or(std::vector<Terminal>{}));
    vsData_.vista()->ajustarColumnas();
}

void frmCat_PosEquiposCON::abrirDatos(bool nuevo, const QString& idEquipo)
{
    frmCat_POSEquiposData::Abrir(this, {.nuevo = nuevo, .idPos = apertura_.idPos, .idEquipo = idEquipo});
}

void frmCat_PosEquiposCON::Nuevo()
{
    abrirDatos(true, QString());
}

void frmCat_PosEquiposCON::Modificar()
{
    if (const Terminal* t = vsData_.elegida()) abrirDatos(false, t->idEquipo);
}

void frmCat_PosEquiposCON::Eliminar()
{
    const Terminal* t = vsData_.elegida();
    if (!t) return;
    if (QuitarEquipo(shell::Llamadas::Reales(), t->idEquipo, Sesion::gIdUsuario)) getEquiposPOS();
}

// ---- one terminal ----

frmCat_POSEquiposData* frmCat_POSEquiposData::Abrir(QWidget* origen, const Apertura& apertura)
{
    auto* w = new frmCat_POSEquiposData(apertura);
    ui::abrirHija(origen, w);
    return w;
}

frmCat_POSEquiposData::frmCat_POSEquiposData(const Apertura& a) : apertura_(a)
{
    setObjectName(QStringLiteral("frmCat_POSEquiposData"));
    setWindowTitle(QStringLiteral("Equipos []"));
    setAttribute(Qt::WA_DeleteOnClose);
    setTag(id(a.idPos));
    IdEquipo_ = ui::control<QLineEdit>(this, "IdEquipo");
    IdEquipo_->setMaxLength(50);
    if (!a.nuevo) IdEquipo_->setText(a.idEquipo);
    eqBuscar_ = ui::control<QPushButton>(this, "eqBuscar", QStringLiteral("Este Equipo"));
    eqBuscar_->setAutoDefault(false);
    connect(eqBuscar_, &QPushButton::clicked, this, [this] { IdEquipo_->setText(Funciones::NombreEquipo()); });
    Caja_ = ui::control<QComboBox>(this, "Caja");
    Caja_->setMinimumWidth(240);
    ui::tagAlElegir(Caja_);
    Funciones::LlenarCombo(Caja_, QStringLiteral("Descripcion"), QStringLiteral("IdCaja"), Cajas());
    Caja_->setCurrentIndex(-1);
    Estado_ = ui::control<QCheckBox>(this, "Estado");
    Estado_->setChecked(true);
    auditoria_ = new ui::Auditoria(this, ui::Auditoria::Estilo::Etiquetas);

    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Equipo:"), this), 0, 0);
    g->addWidget(IdEquipo_, 0, 1);
    g->addWidget(eqBuscar_, 0, 2);
    g->addWidget(new QLabel(QStringLiteral("Caja:"), this), 1, 0);
    g->addWidget(Caja_, 1, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Activo:"), this), 2, 0);
    g->addWidget(Estado_, 2, 1);
    g->setColumnStretch(1, 1);
    armar(g, auditoria_, 500, 240);
}

void frmCat_POSEquiposData::alAbrir()
{
    if (apertura_.nuevo) return;
    // The computer name is the terminal's key: it cannot be changed here.
    IdEquipo_->setEnabled(false);
    eqBuscar_->setEnabled(false);
    const std::optional<TerminalLeida> t = LeerEquipo(shell::Llamadas::Reales(), IdEquipo_->text());
    if (!t) return;
    ui::mostrarEnCombo(Caja_, t->idCaja, t->caja);
    Estado_->setChecked(t->activo);
    auditoria_->mostrar(t->auditoria);
}

void frmCat_POSEquiposData::Grabar()
{
    if (!GuardarEquipo(shell::Llamadas::Reales(), apertura_.nuevo, IdEquipo_->text(), ui::tag(Caja_), apertura_.idPos, Estado_->isChecked(),
                       Sesion::gIdUsuario))
        return;
    close();
}
