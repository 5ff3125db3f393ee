/*
 * Asks for the number of a commission cut and opens the report of its discounts. Imprimir passes
 * the typed text through two gates, first the number and then whether that cut has discounts, and
 * the report opens only when both let it through. Closing the window returns to the main menu
 * unless another window opened it.
 */
#include "reports/frmrep_descuentoscomisiones.h"

#include "base/texto.h"
#include "reports/arrep_descuentoscomisiones.h"
#include "reports/comisiones.h"
#include "shell/llamadas.h"
#include "shell/menuprincipal.h"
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

frmRep_DescuentosComisiones::frmRep_DescuentosComisiones(const shell::ArgumentosVentana& argumentos) : abrirMenu_(!argumentos.origen)
{
    setObjectName(QStringLiteral("frmRep_DescuentosComisiones"));
    setWindowTitle(QStringLiteral("Descuentos de Comisiones"));
    setAttribute(Qt::WA_DeleteOnClose);

    Corte_ = ui::control<QLineEdit>(this, "Corte");
    // Six digits at most, with other characters filtered out below, keep the number at 999999 or
    // less, well within an int.
    Corte_->setMaxLength(6);
    Corte_->setAlignment(Qt::AlignRight);
    ui::FiltrarSoloDigitos(Corte_);
    auto* cImprimir = ui::control<QPushButton>(this, "cImprimir", QStringLiteral("Imprimir"));
    auto* cSalida = ui::control<QPushButton>(this, "cSalida", QStringLiteral("Salida"));
    cImprimir->setAutoDefault(false);
    cSalida->setAutoDefault(false);

    auto* fila = new QHBoxLayout;
    fila->addWidget(new QLabel(QStringLiteral("NUMERO DE CORTE:"), this));
    fila->addWidget(Corte_);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cImprimir);
    botones->addWidget(cSalida);
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(fila);
    todo->addLayout(botones);

    connect(cImprimir, &QPushButton::clicked, this, &frmRep_DescuentosComisiones::Imprimir);
    connect(cSalida, &QPushButton::clicked, this, &QWidget::close);
    // Enter moves on from field to field, which is why the buttons gave up auto-default above.
    ui::EnterAvanza(this);
    resize(360, 110);
}

void frmRep_DescuentosComisiones::Imprimir()
{
    // An empty optional ends the action here, so the number is dereferenced below only when there
    // is one.
    const std::optional<int> corte = reports::comisiones::RevisarNumeroCorte(Corte_->text());
    if (!corte) return;
    if (reports::comisiones::HayDescuentos(shell::Llamadas::Reales(), *corte)) reports::VerDescuentosComisiones(*corte);
}

void frmRep_DescuentosComisiones::closeEvent(QCloseEvent* event)
{
    ui::Ventana::closeEvent(event);
    // The menu is shown on a later turn of the event loop, once this window's close event is over.
    if (abrirMenu_) QTimer::singleShot(0, [] { shell::MostrarMenuPrincipal(); });
}
