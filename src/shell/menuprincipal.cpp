#include "shell/menuprincipal.h"

#include "base/sesion.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

namespace shell {

// Until the menu window exists, a window that says who logged in proves the path.
void MostrarMenuPrincipal()
{
    auto* w = new QWidget;
    w->setObjectName(QStringLiteral("frmMenu"));
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setWindowTitle(Sesion::gNomCorp);
    auto* layout = new QVBoxLayout(w);
    auto* label = new QLabel(QStringLiteral("%1 (%2)").arg(Sesion::gUsuario, Sesion::gIdUsuario), w);
    label->setObjectName(QStringLiteral("lUsuario"));
    layout->addWidget(label);
    w->resize(480, 160);
    w->show();
}

}  // namespace shell
