/*
 * Runs the login from the choice of a connection to the opening of the next window. The combo box
 * carries each connection's six fields, Entrar checks the input, and Ingresar asks the database
 * and fills the Sesion globals that the rest of the program reads. An automatic login fills the
 * same boxes and presses the same button, so both ways share one path. A refused login leaves the
 * window open, while a failed update or version check ends the program.
 */
#include "shell/flogin.h"

#include "base/rutas.h"
#include "base/globales.h"
#include "base/texto.h"
#include "db/connectioninfo.h"
#include "db/respuesta.h"
#include "shell/conexion.h"
#include "shell/frmcat_conexiones.h"
#include "shell/menuprincipal.h"
#include "shell/registro.h"
#include "shell/sesion.h"
#include "shell/version.h"
#include "ui/messages.h"
#include "ui/teclas.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// QComboBox::addItem stores its user data under Qt::UserRole, so conexionActual has to read with
// this same role.
constexpr int kColumnaConexion = Qt::UserRole;

// The boxes hold small letters only: the key filter folds what is typed, this folds what is pasted.
void soloMinusculas(QLineEdit* caja)
{
    ui::FiltrarMinusculas(caja);
    QObject::connect(caja, &QLineEdit::textEdited, caja, [caja](const QString& t) {
        const QString baja = t.toLower();
        // Lower-casing can change the length of some texts; those are left alone, because the
        // saved cursor position would no longer fit.
        if (baja == t || baja.size() != t.size()) return;
        const int pos = caja->cursorPosition();
        // setText moves the cursor to the end, hence the restore after it. It does not emit
        // textEdited, so this handler does not call itself again.
        caja->setText(baja);
        caja->setCursorPosition(pos);
    });
}

}  // namespace

fLogin::fLogin(QWidget* parent) : ui::Ventana(parent)
{
    setObjectName(QStringLiteral("fLogin"));

    Modulo = new QLabel(this);
    Modulo->setObjectName(QStringLiteral("Modulo"));
    QFont f = Modulo->font();
    f.setPointSizeF(f.pointSizeF() * 1.6);
    f.setBold(true);
    Modulo->setFont(f);
    Modulo->setAlignment(Qt::AlignCenter);

    tUsuario = new QLineEdit(this);
    tUsuario->setObjectName(QStringLiteral("tUsuario"));
    tUsuario->setMaxLength(20);
    tClave = new QLineEdit(this);
    tClave->setObjectName(QStringLiteral("tClave"));
    tClave->setMaxLength(20);
    ui::MostrarComoClave(tClave);
    IdConexion = new QComboBox(this);
    IdConexion->setObjectName(QStringLiteral("IdConexion"));
    IdConexion->setMinimumContentsLength(28);

    cLogIn = new QPushButton(QStringLiteral("Ingresar"), this);
    cLogIn->setObjectName(QStringLiteral("cLogIn"));
    cEmpresas = new QPushButton(QStringLiteral("Administrar Empresas"), this);
    cEmpresas->setObjectName(QStringLiteral("cEmpresas"));
    cSalir = new QPushButton(QStringLiteral("Salir"), this);
    cSalir->setObjectName(QStringLiteral("cSalir"));
    // With autoDefault, Enter presses the button that has the focus, not only the space bar.
    for (QPushButton* b : {cLogIn, cEmpresas, cSalir}) b->setAutoDefault(true);

    auto* linea = new QFrame(this);
    linea->setFrameShape(QFrame::HLine);
    linea->setFrameShadow(QFrame::Sunken);

    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    form->addRow(QStringLiteral("Usuario:"), tUsuario);
    form->addRow(QStringLiteral("Contraseña:"), tClave);
    form->addRow(QStringLiteral("Empresa:"), IdConexion);

    auto* botones = new QHBoxLayout;
    botones->addWidget(cEmpresas);
    botones->addStretch();
    botones->addWidget(cLogIn);
    botones->addWidget(cSalir);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 14, 18, 14);
    layout->setSpacing(10);
    layout->addWidget(Modulo);
    layout->addWidget(linea);
    layout->addLayout(form);
    layout->addSpacing(6);
    layout->addLayout(botones);
    // Needs the finished layout for its size hint. The hint is widened to at least 460 and its
    // height kept: 380 x 220 becomes 460 x 220.
    setFixedSize(sizeHint().expandedTo(QSize(460, 0)));

    setTabOrder(tUsuario, tClave);
    setTabOrder(tClave, IdConexion);
    setTabOrder(IdConexion, cLogIn);
    setTabOrder(cLogIn, cEmpresas);
    setTabOrder(cEmpresas, cSalir);

    soloMinusculas(tUsuario);
    soloMinusculas(tClave);
    ui::SeleccionarAlEntrar(tUsuario);
    ui::SeleccionarAlEntrar(tClave);
    ui::EnterAvanza(this);

    connect(cLogIn, &QPushButton::clicked, this, [this] { Entrar(); });
    connect(cEmpresas, &QPushButton::clicked, this, &fLogin::administrarEmpresas);
    // quit() is called as well as close(), so the program ends even if another window is still
    // open.
    connect(cSalir, &QPushButton::clicked, this, [this] {
        close();
        QCoreApplication::quit();
    });

    // The combo box must already exist here, since this call clears and fills it.
    CargarConexiones();
    Sesion::gCambiarClave = false;
}

void fLogin::CargarConexiones()
{
    IdConexion->clear();
    // The path is set before the read because the connection editor later reads and writes the
    // file through this same global.
    Sesion::gRutaIni = Funciones::CarpetaConfiguracion() + QStringLiteral("/Vexa.ini");
    for (const shell::Conexion& c : shell::LeerConexiones(Sesion::gRutaIni))
        IdConexion->addItem(c.nombre, QVariant::fromValue(QStringList{c.nombre, c.server, c.database, c.ws1, c.ws2, c.webservice}));
    if (IdConexion->count() > 0) IdConexion->setCurrentIndex(0);
}

shell::Conexion fLogin::conexionActual() const
{
    const QStringList v = IdConexion->currentData(kColumnaConexion).toStringList();
    // With no current row the data is an empty list, and the caller gets a Conexion with all its
    // fields empty.
    if (v.size() != 6) return {};
    return {v[0], v[1], v[2], v[3], v[4], v[5]};
}

// The checks run from the cheapest on and each stops at its own message; the database is not
// contacted until all have passed.
bool fLogin::Entrar()
{
    if (tUsuario->text().isEmpty() || tClave->text().isEmpty()) {
        Funciones::MostrarError(tUsuario->text().isEmpty() ? QStringLiteral("Ingrese codigo de usuario")
                                                           : QStringLiteral("Ingrese su contraseña"));
        tUsuario->setFocus();
        return false;
    }
    if (IdConexion->currentIndex() < 0) {
        Funciones::MostrarError(QStringLiteral("Seleccione una empresa; si no hay ninguna, agreguela con \"Administrar Empresas\""));
        return false;
    }
    // Any value that reads as a nonzero number stops here, so a hand-edited 2 is refused just like
    // 1.
    if (Funciones::ANumero(conexionActual().webservice) != 0) {
        Funciones::MostrarError(QStringLiteral("No implementado"));
        return false;
    }
    return Ingresar();
}

bool fLogin::Ingresar()
{
    const shell::Conexion c = conexionActual();
    const int fila = IdConexion->currentIndex();
    // All three texts are built from the chosen row's server and differ in the database name. They
    // stay set when the login is refused, and the next attempt overwrites them.
    Sesion::gCadenaConexion = db::ConnectionInfo::fromServer(c.server, QStringLiteral("MoravelOne")).toText();
    Sesion::gCadenaConexionSistema = db::ConnectionInfo::fromServer(c.server, QStringLiteral("Sistema_Xop")).toText();
    Sesion::gCadenaConexionImagenes = db::ConnectionInfo::fromServer(c.server, QStringLiteral("MoravelImagenes")).toText();

    Funciones::Conexion cn(QStringLiteral("S"), 10);
    if (!cn) return false;
    db::RecordSet rs;
    if (!cn.Consultar(db::Statement::opcion(QStringLiteral("xopGetUsuarios"), QStringLiteral("03"))
                          .text(QStringLiteral("IdUsuario"), tUsuario->text())
                          .text(QStringLiteral("Contrasena"), tClave->text())
                          .text(QStringLiteral("Modulo"), Sesion::gIdModulo),
                      rs))
        return false;
    const QString error = db::leerRespuesta(rs).texto;
    // A login is refused in two ways: the database sends an error text, which is shown as it is,
    // or it returns no row, which gets the general message.
    if (!error.isEmpty() || rs.eof()) {
        Funciones::MostrarError(error.isEmpty() ? QStringLiteral("Usuario o contraseña incorrectos") : error);
        return false;
    }
    // From here on every connection states the session the database just opened for this user.
    db::setSessionKey(rs.text(QStringLiteral("Sesion")));
    Sesion::gUsuario = rs.text(QStringLiteral("Usuario"));
    Sesion::gIdUsuario = tUsuario->text();
    Sesion::gNombreConexion = c.nombre;
    Sesion::gServidor = c.server;
    // Combo rows count from 0 and ini sections from 1, so row 0 is kept as 1, the number of
    // CONEXION1.
    Sesion::gIdConexion = fila + 1;
    Sesion::gCambiarClave = rs.field(QStringLiteral("ResetPassword")).toInt() == 1;
    cn.Cerrar();

    if (!Funciones::CargarSesion()) return false;
    Funciones::AbrirSesionCentral(tUsuario->text(), tClave->text());
    // The version check only runs once the update check has passed. The update check also receives
    // the user, the password and the combo row counted from 0.
    if (!General::VerificarActualizacion({tUsuario->text(), tClave->text(), fila}) || !Funciones::VerificarVersion()) {
        close();
        QCoreApplication::quit();
        return false;
    }
    // A password the database wants changed is changed before the menu opens; leaving without
    // changing it ends the program.
    if (Sesion::gCambiarClave)
        shell::CrearVentana(QStringLiteral("frmSys_Password"), shell::ArgumentosVentana{})->show();
    else
        shell::MostrarMenuPrincipal();
    // Closed after the next window is shown: by default Qt quits when the last visible window
    // closes, so the reverse order could end the program here.
    close();
    return true;
}

void fLogin::showEvent(QShowEvent* event)
{
    ui::Ventana::showEvent(event);
    // Once only: a refused automatic login leaves the window to the user.
    if (Sesion::gAutoLogin && !automaticoHecho_) {
        automaticoHecho_ = true;
        // The zero timer waits for the event loop, so the login, which may show messages or close
        // this window, does not run inside its own show event.
        QTimer::singleShot(0, this, &fLogin::ingresoAutomatico);
    } else if (!Sesion::gAutoLogin) {
        tUsuario->setFocus();
    }
}

void fLogin::ingresoAutomatico()
{
    bool ok = false;
    const int fila = Sesion::gConexionCmd.toInt(&ok);
    // Rows count from 0 here: with 3 connections, 0 to 2 are accepted, while 3, -1 and a text that
    // is not a number are refused.
    if (!ok || fila < 0 || fila >= IdConexion->count()) {
        Funciones::MostrarError(QStringLiteral("La conexion %1 indicada con -c no existe; hay %2 conexiones en la lista (la primera es 0)")
                                    .arg(Sesion::gConexionCmd)
                                    .arg(IdConexion->count()));
        tUsuario->setFocus();
        return;
    }
    // The boxes hold small letters only, as if the values had been typed.
    tUsuario->setText(Sesion::gUsuarioCmd.toLower());
    tClave->setText(Sesion::gClaveCmd.toLower());
    IdConexion->setCurrentIndex(fila);
    // Pressing the button takes the same checks in Entrar as a login by hand.
    cLogIn->click();
}

// The refill shows any change made to the file in the meantime. It also selects the first row
// again, whatever was chosen before.
void fLogin::alReactivar()
{
    CargarConexiones();
}

// The editor gets no list from here: it loads its own from Sesion::gRutaIni, which
// CargarConexiones has set by now.
void fLogin::administrarEmpresas()
{
    abrirHija(new frmCat_Conexiones);
}
