#include "customers/frminfo_programaciones.h"

#include "base/globales.h"
#include "customers/frminfo_logica.h"
#include "print/format.h"
#include "shell/llamadas.h"
#include "ui/columnas.h"
#include "ui/controles.h"
#include "ui/messages.h"
#include "ui/teclas.h"

#include <QCloseEvent>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace customers::info;

namespace {

QLabel* cabecera(QWidget* padre, const QString& texto)
{
    auto* l = new QLabel(texto, padre);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

bool esTecla(QEvent* e, int tecla)
{
    if (e->type() != QEvent::KeyPress) return false;
    const int k = static_cast<QKeyEvent*>(e)->key();
    if (tecla == Qt::Key_Return) return k == Qt::Key_Return || k == Qt::Key_Enter;
    return k == tecla;
}

}  // namespace

frmInfo_Programaciones::frmInfo_Programaciones(const QString& idCliente, QPointer<QWidget> info)
    : PanelInfo("frmInfo_Programaciones", QStringLiteral("Programacion de Ventas"), idCliente, 0, false),
      info_(std::move(info)),
      lvData_(this, "lvData",
              {{QStringLiteral("IdProgramacionVenta"), [](const Programacion& p) { return QString::number(p.idProgramacion); }},
               {QStringLiteral("Tipo"), [](const Programacion& p) { return p.idTipoArticulo; }},
               {QStringLiteral("Codigo"), [](const Programacion& p) { return p.idArticulo; }},
               {QStringLiteral("Articulo"), [](const Programacion& p) { return p.articulo; }},
               {QStringLiteral("Tipo"), [](const Programacion& p) { return p.tipo; }},
               {QStringLiteral("Proveedor"), [](const Programacion& p) { return p.proveedor; }}}),
      lvFechas_(this, "lvFechas",
                {{QStringLiteral("IdTabla"), [](const FechaProgramada& f) { return QString::number(f.idTabla); }},
                 {QStringLiteral("Fecha"), [](const FechaProgramada& f) { return f.fecha; }},
                 {QStringLiteral("Cantidad"), [](const FechaProgramada& f) { return f.cantidad; }, {}, {}, Qt::AlignRight}})
{
    for (QAbstractItemView* l : {static_cast<QAbstractItemView*>(lvData_.vista()), static_cast<QAbstractItemView*>(lvFechas_.vista())})
        l->setAlternatingRowColors(true);
    connect(lvData_.vista(), &QAbstractItemView::clicked, this, &frmInfo_Programaciones::ListarFechas);
    auto boton = [this](const char* nombre, auto slot) {
        auto* b = ui::control<QPushButton>(this, nombre, QStringLiteral(""));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, slot);
        return b;
    };
    QPushButton* artAgregar = boton("cArtAgregar", &frmInfo_Programaciones::AgregarArticulo);
    QPushButton* artEliminar = boton("cArtEliminar", &frmInfo_Programaciones::EliminarArticulo);
    QPushButton* fecAgregar = boton("cFecAgregar", &frmInfo_Programaciones::AgregarFecha);
    QPushButton* fecEliminar = boton("cFecEliminar", &frmInfo_Programaciones::EliminarFecha);
    for (QPushButton* b : {artAgregar, fecAgregar}) b->setText(QStringLiteral("Agregar"));
    for (QPushButton* b : {artEliminar, fecEliminar}) b->setText(QStringLiteral("Eliminar"));

    auto* fila1 = new QHBoxLayout;
    fila1->addWidget(cabecera(this, QStringLiteral("ARTICULOS")));
    fila1->addStretch(1);
    fila1->addWidget(artAgregar);
    fila1->addWidget(artEliminar);
    auto* fila2 = new QHBoxLayout;
    fila2->addWidget(cabecera(this, QStringLiteral("FECHAS Y CANTIDADES")));
    fila2->addStretch(1);
    fila2->addWidget(fecAgregar);
    fila2->addWidget(fecEliminar);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fila1);
    layout->addWidget(lvData_.vista(), 3);
    layout->addLayout(fila2);
    layout->addWidget(lvFechas_.vista(), 2);
    resize(760, 520);
    lvFechas_.vista()->header()->setStretchLastSection(false);
    ListarLineas();
}

qint64 frmInfo_Programaciones::lineaSeleccionada() const
{
    const Programacion* p = lvData_.elegida();
    return p ? p->idProgramacion : 0;
}

void frmInfo_Programaciones::ListarLineas()
{
    lvData_.modelo()->reemplazar({});
    if (const auto lineas = LeerProgramaciones(shell::Llamadas::Reales(), cliente())) {
        lvData_.mostrar(*lineas);
        Funciones::AjustarColumnas(lvData_.vista());
    }
    ListarFechas();
}

void frmInfo_Programaciones::ListarFechas()
{
    lvFechas_.modelo()->reemplazar({});
    const qint64 linea = lineaSeleccionada();
    if (linea == 0) return;
    const auto fechas = LeerFechas(shell::Llamadas::Reales(), linea);
    if (!fechas) return;
    lvFechas_.mostrar(*fechas);
    Funciones::AjustarColumnas(lvFechas_.vista());
}

void frmInfo_Programaciones::abrirDialogo(QWidget* dialogo)
{
    dialogo_ = dialogo;
    dialogo->setAttribute(Qt::WA_DeleteOnClose);
    setEnabled(false);
    if (info_) info_->setEnabled(false);
    QPointer<frmInfo_Programaciones> yo(this);
    QPointer<QWidget> info = info_;
    connect(dialogo, &QObject::destroyed, this, [yo, info] {
        if (info) info->setEnabled(true);
        if (!yo) return;
        yo->setEnabled(true);
        yo->activateWindow();
        yo->raise();
    });
    dialogo->show();
    dialogo->raise();
    dialogo->activateWindow();
}

void frmInfo_Programaciones::AgregarArticulo()
{
    auto* d = new frmInfo_ProgramacionesArt({.idCliente = cliente()});
    connect(d, &frmInfo_ProgramacionesArt::agregada, this, &frmInfo_Programaciones::ListarLineas);
    abrirDialogo(d);
}

void frmInfo_Programaciones::AgregarFecha()
{
    if (lvData_.vacia()) return;
    auto* d = new frmInfo_ProgramacionesFechas({.idProgramacion = lineaSeleccionada()});
    connect(d, &frmInfo_ProgramacionesFechas::agregada, this, &frmInfo_Programaciones::ListarFechas);
    abrirDialogo(d);
}

void frmInfo_Programaciones::EliminarArticulo()
{
    const qint64 linea = lineaSeleccionada();
    if (linea != 0 && customers::info::EliminarProgramacion(shell::Llamadas::Reales(), linea)) ListarLineas();
}

void frmInfo_Programaciones::EliminarFecha()
{
    const FechaProgramada* f = lvFechas_.elegida();
    if (f && EliminarFechaProgramada(shell::Llamadas::Reales(), f->idTabla)) ListarFechas();
}

void frmInfo_Programaciones::closeEvent(QCloseEvent* e)
{
    if (dialogo_) dialogo_->close();
    PanelInfo::closeEvent(e);
}

frmInfo_ProgramacionesArt::frmInfo_ProgramacionesArt(const Apertura& a)
    : apertura_(a),
      lvData_(this, "lvData",
              {{QStringLiteral("Tipo"), [](const Candidato& c) { return c.idTipoArticulo; }},
               {QStringLiteral("IdProveedor"), [](const Candidato& c) { return c.idProveedor; }},
               {QStringLiteral("Codigo"), [](const Candidato& c) { return c.idArticulo; }},
               {QStringLiteral("Articulo"), [](const Candidato& c) { return c.articulo; }},
               {QStringLiteral("Tipo"), [](const Candidato& c) { return c.tipo; }},
               {QStringLiteral("Proveedor"), [](const Candidato& c) { return c.proveedor; }}})
{
    setObjectName(QStringLiteral("frmInfo_ProgramacionesArt"));
    setWindowTitle(QStringLiteral("Agregar Articulos"));
    Consulta_ = ui::control<QLineEdit>(this, "Consulta");
    Consulta_->setMaxLength(100);
    ui::FiltrarMayusculas(Consulta_);
    ui::SeleccionarAlEntrar(Consulta_);
    ui::teclasBusqueda(Consulta_, {.buscar = [this] { Buscar(); }, .lista = lvData_.vista()});
    lvData_.vista()->setAlternatingRowColors(true);
    connect(lvData_.vista(), &ui::VistaLista::elegida, this, &frmInfo_ProgramacionesArt::Agregar);
    connect(lvData_.vista(), &ui::VistaLista::escape, Consulta_, [this] { Consulta_->setFocus(); });
    auto* fila = new QHBoxLayout;
    fila->addWidget(new QLabel(QStringLiteral("Buscar:"), this));
    fila->addWidget(Consulta_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fila);
    layout->addWidget(lvData_.vista(), 1);
    // The list follows the search box in the focus order.
    setTabOrder(Consulta_, lvData_.vista());
    resize(760, 420);
    lvData_.vista()->setColumnWidth(3, 260);
}

void frmInfo_ProgramacionesArt::Buscar()
{
    lvData_.modelo()->reemplazar({});
    const auto candidatos = BuscarCandidatos(shell::Llamadas::Reales(), Consulta_->text());
    if (!candidatos) return;
    lvData_.modelo()->reemplazar(*candidatos);
    // Columns fitted first, then the first row current, so the list is not left scrolled.
    Funciones::AjustarColumnas(lvData_.vista());
    if (!lvData_.vacia()) lvData_.vista()->seleccionar(0);
}

void frmInfo_ProgramacionesArt::Agregar()
{
    if (const Candidato* c = lvData_.elegida()) {
        if (!AgregarProgramacion(shell::Llamadas::Reales(), *c, apertura_.idCliente, Sesion::gIdUsuario)) return;
        emit agregada();
    }
    close();
}

frmInfo_ProgramacionesFechas::frmInfo_ProgramacionesFechas(const Apertura& a) : apertura_(a)
{
    setObjectName(QStringLiteral("frmInfo_ProgramacionesFechas"));
    setWindowTitle(QStringLiteral("Ingrese fecha de Entrega y Cantidad"));
    Fecha_ = ui::control<QDateEdit>(this, "Fecha");
    Fecha_->setCalendarPopup(true);
    Fecha_->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
    Fecha_->setDate(QDate::currentDate());
    Fecha_->installEventFilter(this);
    Cantidad_ = ui::control<QLineEdit>(this, "Cantidad");
    Cantidad_->setMaxLength(15);
    Cantidad_->setAlignment(Qt::AlignRight);
    ui::FiltrarNumero(Cantidad_);
    Cantidad_->installEventFilter(this);
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Fecha:"), this), 0, 0);
    layout->addWidget(Fecha_, 0, 1);
    layout->addWidget(new QLabel(QStringLiteral("Cantidad:"), this), 1, 0);
    layout->addWidget(Cantidad_, 1, 1);
    layout->addWidget(new QLabel(QStringLiteral("En Kg o Unidades"), this), 1, 2);
    setFixedSize(sizeHint().expandedTo(QSize(360, 100)));
}

bool frmInfo_ProgramacionesFechas::eventFilter(QObject* watched, QEvent* e)
{
    if (esTecla(e, Qt::Key_Return)) {
        Aceptar();
        return true;
    }
    if (esTecla(e, Qt::Key_Escape)) {
        close();
        return true;
    }
    return ui::Ventana::eventFilter(watched, e);
}

void frmInfo_ProgramacionesFechas::Aceptar()
{
    if (!AgregarFechaProgramada(shell::Llamadas::Reales(), apertura_.idProgramacion, Fecha_->date(), Cantidad_->text(), Sesion::gIdUsuario))
        return;
    emit agregada();
    close();
}
