/*
 * Runs two small catalogs, staff positions and regions, with one list window and one form window
 * that take their selectors, field names and messages from a Catalogo. The list fills when first
 * shown and creates its form by name through the shell, passing the selected code. The form loads
 * that row when it is shown, and Grabar either inserts or updates. After a successful save the
 * form emits `grabado`, which makes the list fill again; a successful deletion refills it
 * directly.
 */
#include "customers/frmcat_agenciasplazas.h"

#include "base/globales.h"
#include "shell/combosdb.h"
#include "shell/conexion.h"
#include "ui/combos.h"
#include "ui/controles.h"
#include "ui/messages.h"
#include "ui/teclas.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace agencias {

namespace {

// Reads and writes go to different procedures, so the same selector means different things in get
// and set: "08" is used with both.
db::Statement get(const char* selector)
{
    return db::Statement::opcion(QStringLiteral("xopGetVentasAgencias"), QLatin1String(selector));
}

db::Statement set(const char* selector)
{
    return db::Statement::opcion(QStringLiteral("xopSetVentasAgencias"), QLatin1String(selector));
}

}  // namespace

const Catalogo& Plazas()
{
    // The values fill the Catalogo by position, so their order must follow its declaration. The
    // empty selector is the one for the combo, and it makes the form offer the fixed list of
    // TiposPlaza. Being static, the object outlives the windows that keep a reference to it.
    static const Catalogo c{"frmCat_AgenciasPlazasCon", "frmCat_AgenciasPlazasData", QStringLiteral("Asignacion de Colaboradores y Plazas"),
                            "06", "07", "", "08", "09", "10",
                            "IdPlazaAgencia", "Nombre", "NombrePlaza", "Tipo", "TipoPlaza", "Tipo", "TipoD",
                            {QStringLiteral("Codigo"), QStringLiteral("Nombre"), QStringLiteral("Plaza")},
                            {QStringLiteral("IdPlazaAgencia"), QStringLiteral("Nombre"), QStringLiteral("TipoD")},
                            QStringLiteral("Ingrese un nombre valido"), QStringLiteral("Seleccione un tipo de Plaza"),
                            QStringLiteral("Desea eliminar la plaza seleccionada?")};
    return c;
}

const Catalogo& Regiones()
{
    // Here the combo has a selector, so the supervisors come from the server. Their key is
    // IdPlazaAgencia, which means that a region points to a staff position.
    static const Catalogo c{"frmCat_AgenciasRegionesCon", "frmCat_AgenciasRegionesData", QStringLiteral("Regiones"),
                            "08", "10", "09", "11", "12", "13",
                            "IdRegion", "Region", "Region", "IdSupervisor", "IdSupervisor", "IdSupervisor", "Supervisor",
                            {QStringLiteral("IdRegion"), QStringLiteral("Region"), QStringLiteral("Supervisor")},
                            {QStringLiteral("IdRegion"), QStringLiteral("Region"), QStringLiteral("Nombre")},
                            QStringLiteral("Ingrese una descripcion valida."), QStringLiteral("Seleccione un Supervisor"),
                            QStringLiteral("Desea eliminar la region seleccionada?")};
    return c;
}

// The numbers become the combo's codes, and Grabar sends the chosen one as the position's type.
QList<QPair<int, QString>> TiposPlaza()
{
    return {{1, QStringLiteral("Supervisor de Region")}, {2, QStringLiteral("Encargado de Sucursal")}, {3, QStringLiteral("Coordinador de Sucursal")}};
}

CatalogoCon::CatalogoCon(const Catalogo& c, const shell::ArgumentosVentana& a) : c_(c)
{
    setObjectName(QLatin1String(c.lista));
    setWindowTitle(c.titulo);
    // Closing destroys the window, so a pointer to it must not be used afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setTag(a.tag);
    QToolBar* barra = customers::crearBarra(
        this, {{"N", QStringLiteral("Nuevo"), QString(), [this] { Nuevo(); }},
               {"M", QStringLiteral("Modificar"), QString(), [this] { Modificar(); }},
               {"E", QStringLiteral("Eliminar"), QString(), [this] { Eliminar(); }},
               {"S", QStringLiteral("Salir"), QString(), [this] { close(); }}});
    vsData_ = customers::crearGrilla(this, c.titulos);
    // The hidden first column holds the row's code, which Modificar and Eliminar read back. The
    // code must therefore stay first in `campos`.
    vsData_->setColumnHidden(0, true);
    connect(vsData_, &QTableWidget::cellDoubleClicked, this, [this] { Modificar(); });
    auto* layout = customers::pilaLista(this, barra);
    layout->addWidget(vsData_);
    resize(560, 360);
}

void CatalogoCon::showEvent(QShowEvent* event)
{
    ui::Ventana::showEvent(event);
    // Qt can send further show events, for example after the window has been hidden; `abierta_`
    // keeps them from repeating the first fill.
    if (!customers::primeraVez(event, abierta_)) return;
    Llenar();
}

void CatalogoCon::Llenar()
{
    customers::recargarGrilla(vsData_, get(c_.getLista), c_.campos);
}

void CatalogoCon::abrirDatos(bool nuevo, const QString& codigo)
{
    // The code travels under the name in `c_.codigo`, and the form's constructor looks it up by
    // that same name.
    QWidget* w = shell::CrearVentana(QLatin1String(c_.datos),
                                     shell::ArgumentosVentana{this, nuevo, QString(), {{QLatin1String(c_.codigo), codigo}}});
    if (!w) return;
    // Connected before the form opens, so no save can be missed. Qt drops the connection when
    // either window is destroyed, so the form may outlive the list.
    if (auto* d = qobject_cast<CatalogoData*>(w)) connect(d, &CatalogoData::grabado, this, &CatalogoCon::Llenar);
    abrirHija(w);
}

void CatalogoCon::Nuevo()
{
    abrirDatos(true, QString());
}

void CatalogoCon::Modificar()
{
    const int fila = customers::filaSeleccionada(vsData_);
    // A negative row means nothing is selected, and the action ends silently.
    if (fila < 0) return;
    abrirDatos(false, customers::celda(vsData_, fila, 0));
}

void CatalogoCon::Eliminar()
{
    const int fila = customers::filaSeleccionada(vsData_);
    if (fila < 0) return;
    if (ui::messages().box(QStringLiteral("Eliminar?"), c_.preguntaBorrar, ui::Icon::Question, ui::Buttons::YesNo) != ui::Answer::Yes) return;
    // The user goes along with the code. If the call fails, the list is left as it was.
    if (!Funciones::Grabar(set(c_.setBorrar)
                               .integer(QLatin1String(c_.codigo), customers::celda(vsData_, fila, 0).toLongLong())
                               .text(QStringLiteral("IdUsuario"), Sesion::gIdUsuario)))
        return;
    Llenar();
}

CatalogoData::CatalogoData(const Catalogo& c, const shell::ArgumentosVentana& a) : c_(c), nuevo_(a.nuevo)
{
    setObjectName(QLatin1String(c.datos));
    setWindowTitle(c.titulo);
    setAttribute(Qt::WA_DeleteOnClose);
    setTag(a.tag);
    codigo_ = ui::control<QLineEdit>(this, c.codigo);
    customers::Bloquear(codigo_);
    codigo_->setMaximumWidth(100);
    // This locked box is also where loading and updating take the code from. "Auto" would convert
    // to 0, but neither path reads the box for a new record.
    codigo_->setText(nuevo_ ? QStringLiteral("Auto") : a.valores.value(QLatin1String(c.codigo)).toString());
    nombre_ = ui::control<QLineEdit>(this, c.caja);
    nombre_->setMaxLength(100);
    ui::SeleccionarAlEntrar(nombre_);
    combo_ = ui::control<QComboBox>(this, c.combo);
    // An empty selector means the choices are fixed in code; otherwise they are queried. The
    // labels below use the same test to tell the two forms apart.
    if (*c.getCombo) {
        Funciones::LlenarCombo(combo_, QStringLiteral("Nombre"), QStringLiteral("IdPlazaAgencia"), get(c.getCombo));
    } else {
        Funciones::PrepararCombo(combo_);
        for (const auto& [numero, nombre] : TiposPlaza()) Funciones::AgregarFilaCombo(combo_, nombre, QString::number(numero));
        // A new position is a region supervisor until the user says otherwise.
        customers::MostrarEnCombo(combo_, QStringLiteral("1"), QString());
    }
    // Grabar reads the combo's tag and not its visible text, so the tag has to follow the user's
    // choice.
    customers::TagAlElegir(combo_);
    auditoria_ = customers::crearAuditoria(this);
    QHBoxLayout* botones = customers::botonesGrabarSalir(this, [this] { Grabar(); });

    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Codigo:"), this), 0, 0);
    g->addWidget(codigo_, 0, 1, Qt::AlignLeft);
    g->addWidget(new QLabel(*c.getCombo ? QStringLiteral("Region:") : QStringLiteral("Nombre:"), this), 1, 0);
    g->addWidget(nombre_, 1, 1);
    g->addWidget(new QLabel(*c.getCombo ? QStringLiteral("Supervisor:") : QStringLiteral("Tipo de Plaza:"), this), 2, 0);
    g->addWidget(combo_, 2, 1);
    g->setColumnStretch(1, 1);
    customers::armarFormulario(this, g, auditoria_.marco, botones, 520, 260);
}

void CatalogoData::showEvent(QShowEvent* event)
{
    ui::Ventana::showEvent(event);
    if (!customers::primeraVez(event, abierta_)) return;
    nombre_->setFocus();
    // A new record has nothing to load; the focus is set before this so that both kinds of form
    // start in the name box.
    if (nuevo_) return;
    db::RecordSet rs;
    if (!Funciones::Consultar(get(c_.getUno).integer(QLatin1String(c_.codigo), codigo_->text().toLongLong()), rs) || rs.eof()) return;
    nombre_->setText(rs.text(QLatin1String(c_.caja)));
    const QString codigo = rs.text(QLatin1String(c_.columnaCombo));
    // A stored code of 0 stands for no choice and is passed on as empty. Grabar refuses both
    // forms, so a supervisor or type must be picked before saving.
    customers::MostrarEnCombo(combo_, codigo == QLatin1String("0") ? QString() : codigo, rs.text(QLatin1String(c_.columnaComboTexto)));
    auditoria_.mostrar(rs);
}

void CatalogoData::Grabar()
{
    // The name needs at least five characters: "Norte" passes and "Este" does not. Nothing is
    // trimmed, so spaces count.
    if (nombre_->text().size() <= 4) {
        Funciones::MostrarError(c_.reglaNombre);
        nombre_->setFocus();
        return;
    }
    const QString codigoCombo = ui::tag(combo_);
    if (codigoCombo.isEmpty() || codigoCombo == QLatin1String("0")) {
        Funciones::MostrarError(c_.reglaCombo);
        combo_->setFocus();
        return;
    }
    // An insert carries no code, while an update adds the one from the locked box. The parameters
    // that follow are common to both.
    db::Statement s = nuevo_ ? set(c_.setNuevo) : set(c_.setCambio).integer(QLatin1String(c_.codigo), codigo_->text().toLongLong());
    s.text(QLatin1String(c_.parametroNombre), nombre_->text())
        .integer(QLatin1String(c_.parametroCombo), codigoCombo.toLongLong())
        .text(QStringLiteral("IdUsuario"), Sesion::gIdUsuario);
    // After a failed save the form stays open with what the user typed.
    if (!Funciones::Grabar(s)) return;
    // Emitted before closing, so the list refills while the form still exists.
    emit grabado();
    close();
}

}  // namespace agencias
