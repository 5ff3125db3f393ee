/*
 * Shows the users returned by the query in the request and grants access to the one picked. The
 * request carries the grant statements without their user; Elegir adds the code from column 0,
 * saves and closes. Which statement is used depends on darAccesoBO, recorded at construction in
 * the hidden label idTag_.
 */
#include "shell/frmcon_usuarios.h"

#include "shell/conexion.h"
#include "shell/consultas_comun.h"

#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

frmCon_Usuarios::frmCon_Usuarios(ui::ProtocoloPermisos protocolo) : p_(std::move(protocolo))
{
    setObjectName(QStringLiteral("frmCon_Usuarios"));
    setWindowTitle(QStringLiteral("Consulta de Usuarios"));
    vsData_ = ui::nuevaGrid(this, QStringLiteral("vsData"), 2, true);
    vsData_->setHorizontalHeaderLabels({QStringLiteral("Codigo"), QStringLiteral("Nombre")});
    idTag_ = new QLabel(p_.darAccesoBO ? QStringLiteral("C") : QString(), this);
    idTag_->setObjectName(QStringLiteral("IdTag"));
    idTag_->hide();
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(vsData_);
    resize(420, 400);

    connect(vsData_, &QTableWidget::cellDoubleClicked, this, [this] { Elegir(); });
    consultas::teclasDeLista(vsData_, [this] { Elegir(); }, [this] { close(); });
}

frmCon_Usuarios* frmCon_Usuarios::Mostrar(ui::ProtocoloPermisos protocolo)
{
    QWidget* origen = protocolo.origen;
    auto* w = new frmCon_Usuarios(std::move(protocolo));
    w->mostrar(origen);
    w->vsData_->setFocus();
    return w;
}

void frmCon_Usuarios::activar()
{
    db::RecordSet rs;
    // Emptied before the query, so a failure shows no users instead of an outdated list.
    vsData_->setRowCount(0);
    if (!Funciones::Consultar(p_.usuarios, rs)) return;
    ui::llenarGrid(vsData_, {QStringLiteral("IdUsuario"), QStringLiteral("Nombre")}, rs);
}

void frmCon_Usuarios::Elegir()
{
    const int fila = ui::filaElegida(vsData_);
    if (fila < 0) return;
    const QString usuario = vsData_->item(fila, 0)->text();
    if (idTag_->text() == QLatin1String("C") && p_.darAccesoBO) {
        // The user is added to a local copy, so the statement in the request stays without one if
        // the save fails and another user is picked.
        db::Statement s = *p_.darAccesoBO;
        s.text(QStringLiteral("IdBO"), usuario);
        if (!Funciones::Grabar(s)) return;
        // The opener is notified only on this branch, after the grant is saved and before the
        // window closes.
        if (p_.alDevolver) p_.alDevolver();
    } else {
        db::Statement s = p_.darAcceso;
        s.text(QStringLiteral("IDUSUARIO"), usuario);
        if (!Funciones::Grabar(s)) return;
    }
    close();
}
