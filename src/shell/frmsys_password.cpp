/*
 * Runs the password change window and decides what follows when it closes. Grabar checks the three
 * boxes, sends the change and reads the answer; only a success clears gCambiarClave, sets
 * cambiada_ and closes. closeEvent then reads those two values to end the program, open the main
 * menu or do nothing more.
 */
#include "shell/frmsys_password.h"

#include "base/globales.h"
#include "shell/conexion.h"
#include "shell/frmsys_password_logica.h"
#include "shell/menuprincipal.h"
#include "shell/version.h"
#include "ui/controles.h"
#include "ui/messages.h"
#include "ui/teclas.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The three boxes share one set-up, so the current and new passwords are typed under the same
// limit and filters and can be compared fairly.
QLineEdit* cajaClave(QWidget* padre, const char* nombre)
{
    auto* c = ui::control<QLineEdit>(padre, nombre);
    ui::MostrarComoClave(c);
    c->setMaxLength(20);
    ui::FiltrarMinusculas(c);
    ui::SeleccionarAlEntrar(c);
    return c;
}

void avisar(const frmSys_PasswordLogica::Aviso& a)
{
    if (a.cajaError)
        Funciones::MostrarError(a.texto);
    else
        Funciones::Mensaje(a.texto, QStringLiteral("Moravel Ventas"));
}

}  // namespace

// Having no opener is recorded once, here; closeEvent needs it later to know whether the main menu
// is still to be opened.
frmSys_Password::frmSys_Password(const shell::ArgumentosVentana& argumentos) : abrirMenu_(!argumentos.origen)
{
    setObjectName(QStringLiteral("frmSys_Password"));
    setWindowTitle(QStringLiteral("Cambiar Clave"));
    setAttribute(Qt::WA_DeleteOnClose);
    construir();
}

void frmSys_Password::construir()
{
    cAnterior_ = cajaClave(this, "cAnterior");
    cActual_ = cajaClave(this, "cActual");
    cActual2_ = cajaClave(this, "cActual2");
    auto* btActualizar = ui::control<QPushButton>(this, "btActualizar", QStringLiteral("Grabar"));
    auto* btRegresar = ui::control<QPushButton>(this, "btRegresar", QStringLiteral("Salir"));
    // In a dialog, Enter in a text box can press an auto-default button; with this off for both,
    // it cannot save or leave by accident.
    btActualizar->setAutoDefault(false);
    btRegresar->setAutoDefault(false);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("CLAVE ACTUAL:"), this), 0, 0);
    grid->addWidget(cAnterior_, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("NUEVA CLAVE:"), this), 1, 0);
    grid->addWidget(cActual_, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("VERIFICAR CLAVE:"), this), 2, 0);
    grid->addWidget(cActual2_, 2, 1);
    grid->setColumnMinimumWidth(1, 180);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(btActualizar);
    botones->addWidget(btRegresar);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(8);
    layout->addLayout(botones);
    // Needs the finished layout for its size hint. Each dimension takes the larger value: a hint
    // of 300 by 170 gives 340 by 170.
    setFixedSize(sizeHint().expandedTo(QSize(340, 150)));

    ui::EnterAvanza(this);
    connect(btActualizar, &QPushButton::clicked, this, &frmSys_Password::Grabar);
    connect(btRegresar, &QPushButton::clicked, this, &QWidget::close);
}

void frmSys_Password::Grabar()
{
    using namespace frmSys_PasswordLogica;
    if (const auto aviso = Revisar(cAnterior_->text(), cActual_->text(), cActual2_->text())) {
        avisar(*aviso);
        return;
    }
    db::RecordSet rs;
    // When the call itself fails, the window stays open and gCambiarClave is untouched.
    if (!Funciones::Consultar(Sentencia(Sesion::gIdUsuario, cAnterior_->text(), cActual_->text()), rs)) return;
    // A refusal leaves the three boxes as typed, so the user can correct the current password.
    if (const auto aviso = Resultado(db::leerRespuesta(rs))) {
        avisar(*aviso);
        return;
    }
    // Must come before close(): closeEvent would otherwise still find the flag set and end the
    // program after a successful change.
    Sesion::gCambiarClave = false;
    cambiada_ = true;
    close();
}

void frmSys_Password::closeEvent(QCloseEvent* event)
{
    // The base class goes first because it may refuse the close; in that case nothing below may
    // run.
    ui::Ventana::closeEvent(event);
    if (!event->isAccepted()) return;
    if (Sesion::gCambiarClave) {
        // The database asked for a new password: there is no way past this window without one.
        QTimer::singleShot(0, [] { shell::TerminarPrograma(); });
        return;
    }
    // Deferred until control returns to the event loop. The lambda captures nothing, as the window
    // deletes itself on closing.
    if (abrirMenu_ && cambiada_) QTimer::singleShot(0, [] { shell::MostrarMenuPrincipal(); });
}

namespace shell {

void AbrirCambioClave(QWidget* origen)
{
    QWidget* w = CrearVentana(QStringLiteral("frmSys_Password"), ArgumentosVentana{origen});
    if (origen)
        ui::abrirHija(origen, w);
    else
        w->show();
}

}  // namespace shell
