#include "shell/frmcon_usuarios.h"

#include "shell/consultas_comun.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

frmCon_Usuarios::frmCon_Usuarios(ui::ProtocoloPermisos protocolo) : p_(std::move(protocolo))
{
    setObjectName(QStringLiteral("frmCon_Usuarios"));
    setWindowTitle(QStringLiteral("Consulta de Usuarios"));
    vsData_ = new QTableWidget(0, 2, this);
    vsData_->setObjectName(QStringLiteral("vsData"));
    vsData_->setHorizontalHeaderLabels({QStringLiteral("Codigo"), QStringLiteral("Nombre")});
    vsData_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    vsData_->setSelectionBehavior(QAbstractItemView::SelectRows);
    vsData_->setSelectionMode(QAbstractItemView::SingleSelection);
    vsData_->verticalHeader()->setDefaultSectionSize(20);
    idTag_ = new QLabel(p_.darAccesoBO ? QStringLiteral("C") : QString(), this);
    idTag_->setObjectName(QStringLiteral("IdTag"));
    idTag_->hide();
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(vsData_);
    resize(420, 400);

    connect(vsData_, &QTableWidget::cellDoubleClicked, this, [this] { Elegir(); });
    consultas::Teclas::instalar(vsData_, [this](QKeyEvent* k) {
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            Elegir();
            return true;
        }
        if (k->key() == Qt::Key_Escape) {
            close();
            return true;
        }
        return false;
    });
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
    vsData_->setRowCount(0);
    if (!consultas::Leer(p_.usuarios, rs)) return;
    for (; !rs.eof(); rs.next()) {
        const int r = vsData_->rowCount();
        vsData_->insertRow(r);
        vsData_->setItem(r, 0, new QTableWidgetItem(rs.text(QStringLiteral("IdUsuario"))));
        vsData_->setItem(r, 1, new QTableWidgetItem(rs.text(QStringLiteral("Nombre"))));
    }
    if (vsData_->rowCount() > 0) vsData_->setCurrentCell(0, 0);
    vsData_->resizeColumnsToContents();
}

void frmCon_Usuarios::Elegir()
{
    const int fila = vsData_->currentRow();
    if (vsData_->rowCount() == 0 || fila < 0) return;
    const QString usuario = vsData_->item(fila, 0)->text();
    if (idTag_->text() == QLatin1String("C") && p_.darAccesoBO) {
        db::Statement s = *p_.darAccesoBO;
        s.text(QStringLiteral("IdBO"), usuario);
        if (!consultas::Escribir(s)) return;
        ui::devolverA(p_.origen, "getBO", p_.alDevolver);
    } else {
        db::Statement s = p_.darAcceso;
        s.text(QStringLiteral("IDUSUARIO"), usuario);
        if (!consultas::Escribir(s)) return;
    }
    close();
}
