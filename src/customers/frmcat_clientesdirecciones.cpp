#include "customers/frmcat_clientesdirecciones.h"

#include "base/globales.h"
#include "customers/comun.h"
#include "shell/combosdb.h"
#include "shell/llamadas.h"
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
#include <QVBoxLayout>

using namespace frmCat_ClientesDireccionesLogica;

frmCat_ClientesDirecciones* frmCat_ClientesDirecciones::Abrir(QWidget* origen, const Apertura& apertura)
{
    auto* w = new frmCat_ClientesDirecciones(apertura);
    ui::abrirHija(origen, w);
    return w;
}

frmCat_ClientesDirecciones::frmCat_ClientesDirecciones(const Apertura& a)
    : tipo_(a.tipo), nueva_(a.nueva && tipo_ != QLatin1String("P")), idDireccion_(a.idDireccion)
{
    setObjectName(QStringLiteral("frmCat_ClientesDirecciones"));
    setWindowTitle(QStringLiteral("Direccion"));
    setAttribute(Qt::WA_DeleteOnClose);
    setTag(a.idCliente);
    construir();
}

void frmCat_ClientesDirecciones::construir()
{
    // The opening parameters, where the system keeps them.
    ui::control<QLabel>(this, "TipoDireccion", tipo_)->hide();
    ui::control<QLabel>(this, "Nuevo", nueva_ ? QStringLiteral("T") : QStringLiteral("F"))->hide();
    ui::control<QLabel>(this, "IdDireccion", idDireccion_)->hide();

    Linea1_ = ui::control<QLineEdit>(this, "Linea1");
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
        ui::tagAlElegir(c);
        c->setMinimumWidth(220);
    }
    connect(IdPais_, &QComboBox::activated, this, &frmCat_ClientesDirecciones::paisElegido);
    connect(IdEstado_, &QComboBox::activated, this, &frmCat_ClientesDirecciones::estadoElegido);
    connect(IdCiudad_, &QComboBox::activated, this, &frmCat_ClientesDirecciones::ciudadElegida);
    CP_ = ui::control<QLineEdit>(this, "CP");
    CP_->setMaxLength(10);
    CP_->setMaximumWidth(100);
    auto* lEstatus = ui::control<QLabel>(this, "lEstatus", QStringLiteral("Estatus:"));
    opActiva_ = ui::control<QRadioButton>(this, "opActiva", QStringLiteral("Activa"));
    opInactiva_ = ui::control<QRadioButton>(this, "opInactiva", QStringLiteral("Inactiva"));
    auto* grupo = new QButtonGroup(this);
    grupo->addButton(opActiva_);
    grupo->addButton(opInactiva_);
    // A new delivery address is active until the user says otherwise.
    opActiva_->setChecked(true);
    const bool principal = tipo_ == QLatin1String("P");
    for (QWidget* w : std::initializer_list<QWidget*>{lEstatus, opActiva_, opInactiva_}) w->setVisible(!principal);

    auditoria_ = new ui::Auditoria(this, ui::Auditoria::Estilo::Etiquetas);

    auto* g = new QGridLayout;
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
    armar(g, auditoria_, 620, 360);
}

void frmCat_ClientesDirecciones::alAbrir()
{
    Funciones::LlenarCombo(IdPais_, QStringLiteral("NOMBRE"), QStringLiteral("IDPAIS"), Paises());
    // Read once, when it opens: coming back to the window keeps what the user has typed.
    if (!nueva_) cargar();
    Linea1_->setFocus();
}

void frmCat_ClientesDirecciones::cargar()
{
    const auto l = Leer(shell::Llamadas::Reales(), tipo_, tag(), idDireccion_);
    if (!l) return;
    Linea1_->setText(l->direccion.linea1);
    Linea2_->setText(l->direccion.linea2);
    ui::mostrarEnCombo(IdPais_, l->direccion.idPais, l->pais);
    CP_->setText(l->direccion.cp);
    auditoria_->mostrar(l->auditoria);
    (l->direccion.activa ? opActiva_ : opInactiva_)->setChecked(true);
    llenarEstados();
    ui::mostrarEnCombo(IdEstado_, l->direccion.idEstado, l->estado);
    llenarCiudades();
    ui::mostrarEnCombo(IdCiudad_, l->direccion.idCiudad, l->ciudad);
}

void frmCat_ClientesDirecciones::llenarEstados()
{
    Funciones::PrepararCombo(IdEstado_);
    Funciones::PrepararCombo(IdCiudad_);
    if (ui::tag(IdPais_).isEmpty()) return;
    Funciones::LlenarCombo(IdEstado_, QStringLiteral("Estado"), QStringLiteral("IdEstado"), Estados(ui::tag(IdPais_)));
}

void frmCat_ClientesDirecciones::llenarCiudades()
{
    Funciones::PrepararCombo(IdCiudad_);
    if (ui::tag(IdEstado_).isEmpty()) return;
    Funciones::LlenarCombo(IdCiudad_, QStringLiteral("Ciudad"), QStringLiteral("IdCiudad"), Ciudades(ui::tag(IdPais_), ui::tag(IdEstado_)));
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

void frmCat_ClientesDirecciones::ciudadElegida()
{
    if (EsGuatemala(ui::tag(IdPais_))) CP_->setText(ui::tag(IdCiudad_));
}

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
    if (!Guardar(shell::Llamadas::Reales(), d, tipo_, nueva_, idDireccion_, tag(), Sesion::gIdUsuario)) return;
    if (tipo_ == QLatin1String("P")) emit direccionGrabada(customers::DireccionUnida(d.linea1, d.linea2));
    emit grabado(idDireccion_);
    close();
}
