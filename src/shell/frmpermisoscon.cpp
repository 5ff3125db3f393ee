/*
 * Lists the users who have access to one object, removes the selected one and passes on to the
 * user picker for new ones. The opener's protocol, kept in p_, brings both the captions and the
 * statements: activar runs p_.accesos to fill the list, and Eliminar completes p_.quitarAcceso
 * with the chosen user's id. After a removal the list is queried again instead of being edited in
 * place, so it shows what the database returned.
 */
#include "shell/frmpermisoscon.h"

#include "shell/conexion.h"
#include "shell/consultas_comun.h"
#include "shell/frmcon_usuarios.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

frmPermisosCon::frmPermisosCon(ui::ProtocoloPermisos protocolo) : p_(std::move(protocolo))
{
    setObjectName(QStringLiteral("frmPermisosCon"));
    setWindowTitle(p_.caption);

    auto etiqueta = [this](const char* nombre, const QString& texto) {
        auto* l = new QLabel(texto, this);
        l->setObjectName(QLatin1String(nombre));
        return l;
    };
    QLabel* titulo = etiqueta("lTitulo", p_.titulo);
    QLabel* id = etiqueta("lId", p_.id);
    QLabel* desc = etiqueta("lDesc", p_.descripcion);
    QFont negrita = id->font();
    negrita.setBold(true);
    id->setFont(negrita);
    auto* encabezado = new QLabel(QStringLiteral("\u2022 Permisos"), this);
    encabezado->setFont(negrita);

    lvData_ = ui::nuevaLista(this, QStringLiteral("lvData"));
    lvData_->setColumnCount(2);
    lvData_->setHeaderLabels({QStringLiteral("CODIGO"), QStringLiteral("USUARIO")});
    lvData_->setColumnWidth(0, 120);

    auto boton = [this](const char* nombre, const QString& texto) {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(QLatin1String(nombre));
        return b;
    };
    QPushButton* nuevo = boton("cNuevo", QStringLiteral("Nuevo"));
    QPushButton* eliminar = boton("cEliminar", QStringLiteral("Eliminar"));
    QPushButton* salida = boton("cSalida", QStringLiteral("Salida"));
    connect(nuevo, &QPushButton::clicked, this, &frmPermisosCon::Nuevo);
    connect(eliminar, &QPushButton::clicked, this, &frmPermisosCon::Eliminar);
    connect(salida, &QPushButton::clicked, this, &QWidget::close);

    auto* cabeza = new QGridLayout;
    cabeza->addWidget(titulo, 0, 0);
    cabeza->addWidget(id, 0, 1);
    cabeza->addWidget(desc, 1, 0, 1, 2);
    cabeza->setColumnStretch(1, 1);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(nuevo);
    botones->addWidget(eliminar);
    botones->addWidget(salida);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(cabeza);
    lay->addWidget(encabezado);
    lay->addWidget(lvData_);
    lay->addLayout(botones);
    resize(460, 420);
}

frmPermisosCon* frmPermisosCon::Mostrar(ui::ProtocoloPermisos protocolo)
{
    // Taken out before the move, because protocolo's contents cannot be relied on afterwards.
    QWidget* origen = protocolo.origen;
    auto* w = new frmPermisosCon(std::move(protocolo));
    w->mostrar(origen);
    return w;
}

void frmPermisosCon::activar()
{
    db::RecordSet rs;
    // A failed query returns before the list is cleared, so the rows already shown stay.
    if (!Funciones::Consultar(p_.accesos, rs)) return;
    lvData_->clear();
    for (; !rs.eof(); rs.next()) {
        // A row without a user id is left out: Eliminar identifies the user by the text of column
        // 0.
        if (rs.field(QStringLiteral("IDUSUARIO")).isNull()) continue;
        auto* item = new QTreeWidgetItem(lvData_);
        item->setText(0, rs.text(QStringLiteral("IDUSUARIO")));
        item->setText(1, rs.text(QStringLiteral("NOMBRE")));
    }
    // Sorting comes before selecting, so the current row is the first by name and not the first
    // one the query returned.
    lvData_->sortItems(1, Qt::AscendingOrder);
    if (lvData_->topLevelItemCount() > 0) lvData_->setCurrentItem(lvData_->topLevelItem(0));
}

void frmPermisosCon::Nuevo()
{
    // Works on a copy, since p_ must keep its own origen and darAccesoBO for this window's later
    // use.
    ui::ProtocoloPermisos para = p_;
    para.origen = this;
    // The picker's grant is ours, never a back-office attachment left from another opener.
    para.darAccesoBO.reset();
    frmCon_Usuarios::Mostrar(std::move(para));
}

void frmPermisosCon::Eliminar()
{
    QTreeWidgetItem* item = ui::filaElegida(lvData_);
    if (!item) return;
    // The user is added to a copy; p_.quitarAcceso stays without one, so a second removal does not
    // carry the first user's id.
    db::Statement quitar = p_.quitarAcceso;
    quitar.text(QStringLiteral("IDUSUARIO"), item->text(0));
    if (!Funciones::Grabar(quitar)) return;
    activar();
}
