/*
 * Shows one presentation's stock per store in a small grid window. Abrir builds the window and
 * hands it to ui::abrirHija; alAbrir then fills the grid through Cargar, which gets its rows from
 * frmCon_ExistenciaTiendasLogica. Reactivation runs Cargar again, so it has to work any number of
 * times.
 */
#include "catalog/frmcon_existenciatiendas.h"

#include "catalog/frmcon_existenciatiendas_logica.h"
#include "shell/llamadas.h"
#include "ui/controles.h"
#include "ui/grilla.h"

#include <QKeyEvent>
#include <QVBoxLayout>

frmCon_ExistenciaTiendas* frmCon_ExistenciaTiendas::Abrir(QWidget* origen, const Apertura& apertura)
{
    auto* w = new frmCon_ExistenciaTiendas(apertura);
    ui::abrirHija(origen, w);
    return w;
}

frmCon_ExistenciaTiendas::frmCon_ExistenciaTiendas(const Apertura& a) : apertura_(a)
{
    setObjectName(QStringLiteral("frmCon_ExistenciaTiendas"));
    setWindowTitle(a.titulo.isEmpty() ? QStringLiteral("Existencia en tiendas") : a.titulo);
    // Qt deletes the window once it closes, so the pointer Abrir returns must not be used after
    // that.
    setAttribute(Qt::WA_DeleteOnClose);
    if (!a.idPresentacion.isEmpty()) setTag(a.idPresentacion);
    vsData_ = ui::control<ui::Grilla>(this, "vsData");
    vsData_->setEncabezados({QStringLiteral("Tienda"), QStringLiteral("Disponnible")});
    vsData_->setAlineacion(2, Qt::AlignRight | Qt::AlignVCenter);
    vsData_->installEventFilter(this);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(vsData_);
    resize(420, 300);
}

void frmCon_ExistenciaTiendas::alAbrir()
{
    Cargar();
    vsData_->setFocus();
}

void frmCon_ExistenciaTiendas::Cargar()
{
    // Emptied before the read, so a failed read leaves no old figures on show.
    vsData_->vaciar();
    const auto filas = frmCon_ExistenciaTiendasLogica::Existencias(shell::Llamadas::Reales(), apertura_.idPresentacion);
    if (!filas) return;
    for (const QStringList& f : *filas) vsData_->agregarFila(f);
    vsData_->ajustarColumnas();
}

bool frmCon_ExistenciaTiendas::eventFilter(QObject* objeto, QEvent* evento)
{
    // The grid holds the focus and gets the keys first, so Esc is caught here; returning true
    // keeps it from the grid.
    if (objeto == vsData_ && evento->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Escape) {
        close();
        return true;
    }
    return ui::Ventana::eventFilter(objeto, evento);
}
