/*
 * Lets the user tick the warehouses of one report and saves each tick as it happens, so "Aceptar"
 * only closes the window. Llenar loads the rows with their saved marks; a click then reaches
 * alCambiarMarca through itemChanged, while Marcar sets the rows itself and calls alCambiarMarca
 * for each. The flag llenando_ separates the two kinds of change: while it is true, a changed item
 * is the code's own doing and is not sent. The choice between all and active warehouses is kept in
 * the ini file and reloads the list when it changes.
 */
#include "shell/frmsys_bodegas.h"

#include "base/ini.h"
#include "base/globales.h"
#include "shell/conexion.h"
#include "shell/consultas_comun.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// Ini key of the listing choice: "1" lists only active warehouses, and any other value read back
// lists all.
const QString kClave = QStringLiteral("ListarBodegas");
}

frmSys_Bodegas::frmSys_Bodegas(ui::ProtocoloConsulta protocolo, const QString& idReporte) : p_(std::move(protocolo))
{
    setObjectName(QStringLiteral("frmSys_Bodegas"));
    setWindowTitle(QStringLiteral("Seleccione Bodegas para Reporte"));
    // The report id lives in the window's tag; Llenar and alCambiarMarca read it from there for
    // their statements.
    ui::setTag(this, idReporte);

    auto* etiqueta = new QLabel(QStringLiteral("Listar Bodegas:"), this);
    opTodas_ = new QRadioButton(QStringLiteral("Todas"), this);
    opTodas_->setObjectName(QStringLiteral("opTodas"));
    opActivas_ = new QRadioButton(QStringLiteral("Activas"), this);
    opActivas_->setObjectName(QStringLiteral("opActivas"));

    lvData_ = new QTreeWidget(this);
    lvData_->setObjectName(QStringLiteral("lvData"));
    lvData_->setRootIsDecorated(false);
    lvData_->setAllColumnsShowFocus(true);
    lvData_->setColumnCount(3);
    lvData_->setHeaderLabels({QStringLiteral("ID"), QStringLiteral("Descripcion"), QStringLiteral("Estado")});
    lvData_->setColumnWidth(0, 90);
    lvData_->setColumnWidth(1, 220);

    auto boton = [this](const char* nombre, const QString& texto) {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(QLatin1String(nombre));
        return b;
    };
    QPushButton* todas = boton("cMarcarTodas", QStringLiteral("Marcar Todas"));
    QPushButton* activas = boton("cMarcarActivas", QStringLiteral("Marcar Activas"));
    QPushButton* inactivas = boton("cMarcarInactivas", QStringLiteral("Marcar Inactivas"));
    QPushButton* ninguna = boton("cDesmarcarTodas", QStringLiteral("Desmarcar Todas"));
    QPushButton* aceptar = boton("cAceptar", QStringLiteral("Aceptar"));

    auto* opciones = new QHBoxLayout;
    opciones->addWidget(etiqueta);
    opciones->addWidget(opTodas_);
    opciones->addWidget(opActivas_);
    opciones->addStretch();
    auto* botones = new QVBoxLayout;
    for (QPushButton* b : {todas, activas, inactivas, ninguna}) botones->addWidget(b);
    botones->addStretch();
    botones->addWidget(aceptar);
    auto* centro = new QHBoxLayout;
    centro->addWidget(lvData_, 1);
    centro->addLayout(botones);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(opciones);
    lay->addLayout(centro);
    resize(560, 420);

    // The stored choice is applied before the toggled signals are connected, so restoring it
    // neither writes the ini file again nor loads the list.
    const bool soloActivas = Funciones::LeerIni(Sesion::gRutaIni, Sesion::gIdUsuario, kClave, QStringLiteral("0")) == QLatin1String("1");
    (soloActivas ? opActivas_ : opTodas_)->setChecked(true);

    // A switch between the two buttons emits toggled twice, once for the button going off and once
    // for the one going on. Testing `on` makes one change write and reload once.
    connect(opTodas_, &QRadioButton::toggled, this, [this](bool on) { if (on) alElegirOpcion(false); });
    connect(opActivas_, &QRadioButton::toggled, this, [this](bool on) { if (on) alElegirOpcion(true); });
    connect(todas, &QPushButton::clicked, this, [this] { Marcar(QStringLiteral("1")); });
    connect(ninguna, &QPushButton::clicked, this, [this] { Marcar(QStringLiteral("0")); });
    connect(activas, &QPushButton::clicked, this, [this] { Marcar(QStringLiteral("A")); });
    connect(inactivas, &QPushButton::clicked, this, [this] { Marcar(QStringLiteral("I")); });
    connect(aceptar, &QPushButton::clicked, this, &QWidget::close);
    connect(lvData_, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int) { alCambiarMarca(item); });
}

frmSys_Bodegas* frmSys_Bodegas::Mostrar(ui::ProtocoloConsulta protocolo, const QString& idReporte)
{
    // Saved first, because protocolo is moved into the constructor on the next line.
    QWidget* origen = protocolo.origen;
    auto* w = new frmSys_Bodegas(std::move(protocolo), idReporte);
    w->mostrar(origen);
    return w;
}

void frmSys_Bodegas::activar()
{
    Llenar();
}

void frmSys_Bodegas::alElegirOpcion(bool activas)
{
    Funciones::EscribirIni(Sesion::gRutaIni, Sesion::gIdUsuario, kClave, activas ? QStringLiteral("1") : QStringLiteral("0"));
    Llenar();
}

void frmSys_Bodegas::Llenar()
{
    // The items belong to the tree from their creation, so setting their texts and marks below
    // emits itemChanged. Without the flag, every loaded row would be sent straight back to the
    // server.
    llenando_ = true;
    lvData_->clear();
    db::RecordSet rs;
    const auto s = db::Statement::procedure(QStringLiteral("xopGetBodegas"), QStringLiteral("OPCION"), QStringLiteral("H"))
                       .text(QStringLiteral("IDREPORTE"), ui::tag(this));
    // The list is already empty here, so a failed query leaves it empty; the flag is lowered on
    // both paths.
    if (Funciones::Consultar(s, rs)) {
        const bool soloActivas = opActivas_->isChecked();
        for (; !rs.eof(); rs.next()) {
            const QString estado = rs.text(QStringLiteral("ESTADO"));
            // The filter is applied here, not in the statement. With states "A", "I", "A" and
            // opActivas_ checked, two rows are listed; the skipped one keeps its mark on the
            // server and is out of Marcar's reach.
            if (soloActivas && estado != QLatin1String("A")) continue;
            auto* item = new QTreeWidgetItem(lvData_);
            item->setText(0, rs.text(QStringLiteral("IDBODEGA")));
            item->setText(1, rs.text(QStringLiteral("NOMBRE")));
            item->setText(2, estado);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(0, rs.field(QStringLiteral("CHK")).toInt() == 1 ? Qt::Checked : Qt::Unchecked);
        }
    }
    llenando_ = false;
}

void frmSys_Bodegas::alCambiarMarca(QTreeWidgetItem* item)
{
    if (llenando_) return;
    // The row being saved becomes the current one, so during Marcar the selection moves down the
    // list with the work.
    lvData_->setCurrentItem(item);
    // The item already holds its new state: a row just ticked is sent with option "F", one just
    // unticked with "G".
    const bool marcada = item->checkState(0) == Qt::Checked;
    const auto s = db::Statement::procedure(QStringLiteral("xopSetBodegas"), QStringLiteral("OPCION"),
                                            marcada ? QStringLiteral("F") : QStringLiteral("G"))
                       .text(QStringLiteral("IDREPORTE"), ui::tag(this))
                       .text(QStringLiteral("IDBODEGA"), item->text(0));
    if (Funciones::Grabar(s)) return;
    // Refused: the tick goes back to what the server holds.
    llenando_ = true;
    // Putting the mark back is itself an item change; the flag keeps it from being sent as another
    // one.
    item->setCheckState(0, marcada ? Qt::Unchecked : Qt::Checked);
    llenando_ = false;
}

void frmSys_Bodegas::Marcar(const QString& como)
{
    for (int i = 0; i < lvData_->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = lvData_->topLevelItem(i);
        bool marcar;
        // "A" and "I" are compared with the state column, and rows that do not match are unticked.
        // With "A", a row in state "A" is ticked and one in state "I" loses its tick, whatever
        // they had before.
        if (como == QLatin1String("1")) marcar = true;
        else if (como == QLatin1String("0")) marcar = false;
        else marcar = item->text(2).startsWith(como);
        // Every row is sent, changed or not, so the server ends as the list shows.
        llenando_ = true;
        // The signal is silenced and alCambiarMarca called by hand, because setCheckState emits
        // nothing when the state stays the same. This way each row is sent exactly once.
        item->setCheckState(0, marcar ? Qt::Checked : Qt::Unchecked);
        llenando_ = false;
        alCambiarMarca(item);
    }
}
