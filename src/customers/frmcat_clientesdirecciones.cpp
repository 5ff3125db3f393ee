/*
 * Shows one customer address and stores it, in a window whose tag is the customer's code. The
 * constructor keeps the opening parameters and builds the controls; the first show fills the
 * countries and, unless the address is new, reads the record into the controls. The country, state
 * and city combos form a chain: each keeps its chosen code in its tag, and filling a lower combo
 * reads the tags above it. Saving gathers the controls into a Direccion, checks it, writes it and
 * closes only after the write succeeds.
 */
#include "customers/frmcat_clientesdirecciones.h"

#include "base/globales.h"
#include "shell/combosdb.h"
#include "shell/conexion.h"
#include "ui/combos.h"
#include "ui/controles.h"
#include "ui/messages.h"
#include "ui/teclas.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

using namespace frmCat_ClientesDireccionesLogica;

// The type is "E" unless the opener passes another. A principal address never counts as new: with
// "P" and a.nuevo true, nueva_ is still false, so showEvent reads the stored address. nueva_ is
// worked out from tipo_, so tipo_ must stay declared before it in the class, because members are
// initialised in declaration order.
frmCat_ClientesDirecciones::frmCat_ClientesDirecciones(const shell::ArgumentosVentana& a)
    : tipo_(a.valores.value(QStringLiteral("TipoDireccion"), QStringLiteral("E")).toString()),
      nueva_(a.nuevo && tipo_ != QLatin1String("P")),
      idDireccion_(a.valores.value(QStringLiteral("IdDireccion")).toString())
{
    setObjectName(QStringLiteral("frmCat_ClientesDirecciones"));
    setWindowTitle(QStringLiteral("Direccion"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Loading and saving both take the customer's code from this tag, so it has to be set before
    // the window is shown.
    setTag(a.tag);
    construir();
}

void frmCat_ClientesDirecciones::construir()
{
    // The opening parameters, where the system keeps them.
    ui::control<QLabel>(this, "TipoDireccion", tipo_)->hide();
    // Holds the adjusted value, so a principal address shows "F" even when it was opened as new.
    ui::control<QLabel>(this, "Nuevo", nueva_ ? QStringLiteral("T") : QStringLiteral("F"))->hide();
    ui::control<QLabel>(this, "IdDireccion", idDireccion_)->hide();

    Linea1_ = ui::control<QLineEdit>(this, "Linea1");
    // Revisar sets only a minimum length, so the upper limit of each line is kept here by the box.
    Linea1_->setMaxLength(149);
    Linea1_->setPlaceholderText(QStringLiteral("Calle, Avenida, Diagonal, Numero de Casa, Zona"));
    Linea2_ = ui::control<QLineEdit>(this, "Linea2");
    Linea2_->setMaxLength(149);
    Linea2_->setPlaceholderText(QStringLiteral("Colonia, Residencial, Barrio, Edificio, Oficina #."));
    IdPais_ = ui::control<QComboBox>(this, "IdPais");
    IdEstado_ = ui::control<QComboBox>(this, "IdEstado");
    IdCiudad_ = ui::control<QComboBox>(this, "IdCiudad");
    for (QComboBox* c : {IdPais_, IdEstado_, IdCiudad_}) {
        Funciones::PrepararCombo(c);
        customers::TagAlElegir(c);
        c->setMinimumWidth(220);
    }
    // Qt emits activated only when the user chooses, so cargar can set the combos from code
    // without these handlers emptying what it has just shown. The handlers read the combo's tag,
    // which must already hold the new choice; keep these connections after the loop above, since
    // Qt calls slots in the order they were connected.
    connect(IdPais_, &QComboBox::activated, this, &frmCat_ClientesDirecciones::paisElegido);
    connect(IdEstado_, &QComboBox::activated, this, &frmCat_ClientesDirecciones::estadoElegido);
    connect(IdCiudad_, &QComboBox::activated, this, &frmCat_ClientesDirecciones::ciudadElegida);
    CP_ = ui::control<QLineEdit>(this, "CP");
    CP_->setMaxLength(10);
    CP_->setMaximumWidth(100);
    auto* lEstatus = ui::control<QLabel>(this, "lEstatus", QStringLiteral("Estatus:"));
    opActiva_ = ui::control<QRadioButton>(this, "opActiva", QStringLiteral("Activa"));
    opInactiva_ = ui::control<QRadioButton>(this, "opInactiva", QStringLiteral("Inactiva"));
    // The group lets only one of the two options be checked, which is why valores can read the
    // status from opActiva_ alone.
    auto* grupo = new QButtonGroup(this);
    grupo->addButton(opActiva_);
    grupo->addButton(opInactiva_);
    // A new delivery address is active until the user says otherwise.
    opActiva_->setChecked(true);
    const bool principal = tipo_ == QLatin1String("P");
    // The status belongs to delivery addresses: SentenciaGrabar sends none for "P", so its
    // controls are hidden here.
    for (QWidget* w : std::initializer_list<QWidget*>{lEstatus, opActiva_, opInactiva_}) w->setVisible(!principal);

    auditoria_ = customers::crearAuditoria(this);
    QHBoxLayout* botones = customers::botonesGrabarSalir(this, [this] { Grabar(); });

    auto* g = new QGridLayout;
    // f is the current grid row: the label uses it as it is and the field beside it moves it on,
    // so both land on the same row.
    int f = 0;
    g->addWidget(new QLabel(QStringLiteral("Linea 1:"), this), f, 0);
    g->addWidget(Linea1_, f++, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Linea 2:"), this), f, 0);
    g->addWidget(Linea2_, f++, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Pais:"), this), f, 0);
    g->addWidget(IdPais_, f++, 1);
    g->addWidget(new QLabel(QStringLiteral("Estado / Departamento:"), this), f, 0);
    g->addWidget(IdEstado_, f++, 1);
    g->addWidget(new QLabel(QStringLiteral("Ciudad / Municipio:"), this), f, 0);
    g->addWidget(IdCiudad_, f++, 1);
    g->addWidget(new QLabel(QStringLiteral("Codigo Postal:"), this), f, 0);
    g->addWidget(CP_, f++, 1, Qt::AlignLeft);
    auto* estatus = new QHBoxLayout;
    estatus->addWidget(opActiva_);
    estatus->addWidget(opInactiva_);
    estatus->addStretch();
    g->addWidget(lEstatus, f, 0);
    g->addLayout(estatus, f++, 1);
    g->setColumnStretch(3, 1);
    customers::armarFormulario(this, g, auditoria_.marco, botones, 620, 360);
}

void frmCat_ClientesDirecciones::showEvent(QShowEvent* event)
{
    ui::Ventana::showEvent(event);
    // The countries must be in their combo before cargar selects the stored one.
    if (!customers::primeraVez(event, abierta_)) return;
    Funciones::LlenarCombo(IdPais_, QStringLiteral("NOMBRE"), QStringLiteral("IDPAIS"),
                           db::Statement::sql(QStringLiteral("SELECT idpais AS \"IDPAIS\", nombre AS \"NOMBRE\" FROM paises ORDER BY nombre")));
    // Read once, when it opens: coming back to the window keeps what the user has typed.
    if (!nueva_) cargar();
    Linea1_->setFocus();
}

// When the query fails or finds no row, the controls stay as construir left them and the window
// remains open.
void frmCat_ClientesDirecciones::cargar()
{
    db::RecordSet rs;
    if (!Funciones::Consultar(SentenciaLeer(tipo_, tag(), idDireccion_), rs) || rs.eof()) return;
    Linea1_->setText(rs.text(QStringLiteral("Linea1")));
    Linea2_->setText(rs.text(QStringLiteral("Linea2")));
    // The stored name goes along with the code, for a country that the list may lack.
    customers::MostrarEnCombo(IdPais_, rs.text(QStringLiteral("IdPais")), rs.text(QStringLiteral("Pais")));
    CP_->setText(rs.text(QStringLiteral("CP")));
    auditoria_.mostrar(rs);
    (rs.text(QStringLiteral("Estatus")) == QLatin1String("I") ? opInactiva_ : opActiva_)->setChecked(true);
    const QString idEstado = rs.text(QStringLiteral("IdEstado")), estado = rs.text(QStringLiteral("Estado"));
    const QString idCiudad = rs.text(QStringLiteral("IdCiudad")), ciudad = rs.text(QStringLiteral("Ciudad"));
    // The order matters here. llenarEstados reads the country's tag and resets both lower combos,
    // so the country has to be shown before it and the stored state after it; the same holds for
    // llenarCiudades and the city. Showing the city before filling the cities would lose it.
    llenarEstados();
    customers::MostrarEnCombo(IdEstado_, idEstado, estado);
    llenarCiudades();
    customers::MostrarEnCombo(IdCiudad_, idCiudad, ciudad);
}

void frmCat_ClientesDirecciones::llenarEstados()
{
    Funciones::PrepararCombo(IdEstado_);
    Funciones::PrepararCombo(IdCiudad_);
    // Without a country there is nothing to ask for, and both lower combos stay reset.
    if (ui::tag(IdPais_).isEmpty()) return;
    Funciones::LlenarCombo(IdEstado_, QStringLiteral("Estado"), QStringLiteral("IdEstado"),
                           db::Statement::opcion(QStringLiteral("xopGetClientesDirecciones"), QStringLiteral("02"))
                               .text(QStringLiteral("IdPais"), ui::tag(IdPais_)));
}

// The query takes the country and the state together, so both tags must belong to the same choice
// when this runs.
void frmCat_ClientesDirecciones::llenarCiudades()
{
    Funciones::PrepararCombo(IdCiudad_);
    if (ui::tag(IdEstado_).isEmpty()) return;
    Funciones::LlenarCombo(IdCiudad_, QStringLiteral("Ciudad"), QStringLiteral("IdCiudad"),
                           db::Statement::opcion(QStringLiteral("xopGetClientesDirecciones"), QStringLiteral("03"))
                               .text(QStringLiteral("IdPais"), ui::tag(IdPais_))
                               .text(QStringLiteral("IdEstado"), ui::tag(IdEstado_)));
}

// Another country empties state and city, and another state the city: a code of another place never
// reaches the server.
void frmCat_ClientesDirecciones::paisElegido()
{
    llenarEstados();
}

void frmCat_ClientesDirecciones::estadoElegido()
{
    llenarCiudades();
}

// In Guatemala the city's code serves as the postal code: choosing a city whose code is 01001 puts
// 01001 in the box. For another country the box keeps what was typed.
void frmCat_ClientesDirecciones::ciudadElegida()
{
    if (EsGuatemala(ui::tag(IdPais_))) CP_->setText(ui::tag(IdCiudad_));
}

// Places are taken as codes from the tags, not as the names on screen. The lines are copied
// untrimmed, so spaces count towards the minimum length in Revisar.
Direccion frmCat_ClientesDirecciones::valores() const
{
    Direccion d;
    d.linea1 = Linea1_->text();
    d.linea2 = Linea2_->text();
    d.idPais = ui::tag(IdPais_);
    d.idEstado = ui::tag(IdEstado_);
    d.idCiudad = ui::tag(IdCiudad_);
    d.cp = CP_->text();
    d.activa = opActiva_->isChecked();
    return d;
}

void frmCat_ClientesDirecciones::Grabar()
{
    const Direccion d = valores();
    if (const auto aviso = Revisar(d)) {
        Funciones::MostrarError(*aviso);
        return;
    }
    // d was copied before the write, so the signal below carries the same lines that were sent.
    // The signal goes out before close(), because closing leads to the window's deletion.
    if (!Funciones::Grabar(SentenciaGrabar(d, tipo_, nueva_, idDireccion_, tag(), Sesion::gIdUsuario))) return;
    if (tipo_ == QLatin1String("P")) emit direccionGrabada(customers::DireccionUnida(d.linea1, d.linea2));
    close();
}
