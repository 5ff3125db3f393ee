#include "shell/frmsys_password.h"

#include "base/sesion.h"
#include "shell/conexion.h"
#include "shell/menuprincipal.h"
#include "shell/version.h"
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

QLineEdit* cajaClave(QWidget* parent, const char* nombre)
{
    auto* c = new QLineEdit(parent);
    c->setObjectName(QLatin1String(nombre));
    ui::MostrarComoClave(c);
    c->setMaxLength(20);
    ui::FiltrarMinusculas(c);
    ui::SeleccionarAlEntrar(c);
    return c;
}

}  // namespace

frmSys_Password::frmSys_Password(bool abrirMenuAlTerminar, QWidget* parent) : ui::Ventana(parent), abrirMenu_(abrirMenuAlTerminar)
{
    setObjectName(QStringLiteral("frmSys_Password"));
    setWindowTitle(QStringLiteral("Cambiar Clave"));
    setAttribute(Qt::WA_DeleteOnClose);

    cAnterior = cajaClave(this, "cAnterior");
    cActual = cajaClave(this, "cActual");
    cActual2 = cajaClave(this, "cActual2");
    btActualizar = new QPushButton(QStringLiteral("Grabar"), this);
    btActualizar->setObjectName(QStringLiteral("btActualizar"));
    btRegresar = new QPushButton(QStringLiteral("Salir"), this);
    btRegresar->setObjectName(QStringLiteral("btRegresar"));
    btActualizar->setAutoDefault(false);
    btRegresar->setAutoDefault(false);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("CLAVE ACTUAL:"), this), 0, 0);
    grid->addWidget(cAnterior, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("NUEVA CLAVE:"), this), 1, 0);
    grid->addWidget(cActual, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("VERIFICAR CLAVE:"), this), 2, 0);
    grid->addWidget(cActual2, 2, 1);
    grid->setColumnMinimumWidth(1, 180);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(btActualizar);
    botones->addWidget(btRegresar);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(8);
    layout->addLayout(botones);
    setFixedSize(sizeHint().expandedTo(QSize(340, 150)));

    ui::EnterAvanza(this);
    connect(btActualizar, &QPushButton::clicked, this, &frmSys_Password::Grabar);
    connect(btRegresar, &QPushButton::clicked, this, &QWidget::close);
}

void frmSys_Password::Grabar()
{
    const QString nueva = cActual->text().trimmed();
    if (nueva == cAnterior->text().trimmed()) {
        Funciones::MostrarError(QStringLiteral("La clave no puede ser la misma que la actual"));
        return;
    }
    if (cActual2->text().trimmed() != nueva) {
        Funciones::Mensaje(QStringLiteral("LA NUEVA CLAVE NO CONCUERDA"), QStringLiteral("Moravel Ventas"));
        return;
    }
    db::RecordSet rs;
    // The current password goes as typed, blanks included; the new one without its outer blanks.
    if (!Funciones::Consultar(db::Statement::opcion(QStringLiteral("xopSetUsuarios"), QStringLiteral("02"))
                                  .text(QStringLiteral("IDUSUARIO"), Sesion::gIdUsuario)
                                  .text(QStringLiteral("CLAVE"), cAnterior->text())
                                  .text(QStringLiteral("NUEVA"), nueva),
                              rs))
        return;
    const db::ErrorCodigo r = db::errorCodigo(rs);
    if (!r.presente || r.codigo == 0) {
        Funciones::MostrarError(r.descripcion.isEmpty() ? QStringLiteral("CLAVE ACTUAL INVALIDA") : r.descripcion);
        return;
    }
    Sesion::gCambiarClave = false;
    cambiada_ = true;
    close();
}

void frmSys_Password::closeEvent(QCloseEvent* event)
{
    ui::Ventana::closeEvent(event);
    if (!event->isAccepted()) return;
    if (Sesion::gCambiarClave) {
        // The database asked for a new password: there is no way past this window without one.
        QTimer::singleShot(0, [] { shell::TerminarPrograma(); });
        return;
    }
    if (abrirMenu_ && cambiada_) QTimer::singleShot(0, [] { shell::MostrarMenuPrincipal(); });
}

namespace shell {

void AbrirCambioClave(QWidget* origen)
{
    auto* w = new frmSys_Password(false);
    if (origen)
        ui::abrirHija(origen, w);
    else
        w->show();
}

}  // namespace shell
