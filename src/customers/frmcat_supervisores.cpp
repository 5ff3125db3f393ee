#include "customers/frmcat_supervisores.h"

#include "base/sesion.h"
#include "customers/comun.h"
#include "customers/frmcat_supervisores_logica.h"
#include "db/respuesta.h"
#include "shell/conexion.h"
#include "ui/consulta.h"
#include "ui/controles.h"
#include "ui/messages.h"
#include "ui/ordenlista.h"
#include "ui/teclas.h"

#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace frmCat_SupervisoresLogica;

namespace {

bool esTecla(QEvent* e, int tecla)
{
    return e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == tecla;
}

bool esEnter(QEvent* e)
{
    return esTecla(e, Qt::Key_Return) || esTecla(e, Qt::Key_Enter);
}

QLabel* encabezado(QWidget* w, const QString& texto)
{
    auto* l = ui::control<QLabel>(w, "lblTitulo", texto);
    QFont f = l->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.3);
    l->setFont(f);
    return l;
}

QPushButton* boton(QWidget* w, const char* nombre, const QString& texto, QStyle::StandardPixmap icono)
{
    auto* b = ui::control<QPushButton>(w, nombre, texto);
    b->setIcon(w->style()->standardIcon(icono));
    b->setAutoDefault(false);
    return b;
}

// Code and name of every row.
void llenarLista(QTreeWidget* lista, db::RecordSet& rs)
{
    lista->clear();
    QList<QTreeWidgetItem*> filas;
    for (; !rs.eof(); rs.next())
        filas << new QTreeWidgetItem(QStringList{rs.text(QStringLiteral("IDVENDEDOR")), rs.text(QStringLiteral("NOMBRE"))});
    lista->addTopLevelItems(filas);
    ui::AplicarOrden(lista);
    if (lista->topLevelItemCount() > 0) lista->setCurrentItem(lista->topLevelItem(0));
    lista->resizeColumnToContents(0);
}

void errorServidor(const db::Respuesta& r)
{
    Funciones::Mensaje(r.descripcion.isEmpty() ? r.rechazo() : r.descripcion, QStringLiteral("ERROR"), ui::Icon::Information);
}

}  // namespace

frmCat_SupervisoresCon::frmCat_SupervisoresCon(const shell::ArgumentosVentana& a)
{
    setObjectName(QStringLiteral("frmCat_SupervisoresCon"));
    setWindowTitle(QStringLiteral("Supervisores"));
    setAttribute(Qt::WA_DeleteOnClose);
    // No close box: the window closes through "Salida".
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowMinimizeButtonHint);
    setTag(a.tag);
    auto* agregar = boton(this, "cmdAgregar", QStringLiteral("Agregar"), QStyle::SP_FileIcon);
    auto* vendedores = boton(this, "cmdVendedores", QStringLiteral("Vendedores"), QStyle::SP_FileDialogDetailedView);
    auto* eliminar = boton(this, "cmdEliminar", QStringLiteral("Eliminar"), QStyle::SP_TrashIcon);
    auto* salida = boton(this, "cmdSalida", QStringLiteral("Salida"), QStyle::SP_ArrowBack);
    connect(agregar, &QPushButton::clicked, this, &frmCat_SupervisoresCon::Agregar);
    connect(vendedores, &QPushButton::clicked, this, &frmCat_SupervisoresCon::Vendedores);
    connect(eliminar, &QPushButton::clicked, this, &frmCat_SupervisoresCon::Eliminar);
    connect(salida, &QPushButton::clicked, this, &QWidget::close);
    tConsulta_ = ui::control<QLineEdit>(this, "tConsulta");
    tConsulta_->setMaxLength(100);
    ui::FiltrarMayusculas(tConsulta_);
    tConsulta_->installEventFilter(this);
    lvData_ = ui::nuevaLista(this, QStringLiteral("lvData"));
    lvData_->setHeaderLabels({QStringLiteral("CODIGO"), QStringLiteral("NOMBRE")});
    ui::OrdenarPorEncabezado(lvData_, 1);
    connect(lvData_, &QTreeWidget::itemDoubleClicked, this, [this] { Vendedores(); });

    auto* botones = new QHBoxLayout;
    for (QPushButton* b : {agregar, vendedores, eliminar}) botones->addWidget(b);
    botones->addStretch();
    botones->addWidget(salida);
    auto* buscar = new QHBoxLayout;
    buscar->addWidget(new QLabel(QStringLiteral("Buscar:"), this));
    buscar->addWidget(tConsulta_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(encabezado(this, QStringLiteral("• Supervisores")));
    layout->addLayout(botones);
    layout->addLayout(buscar);
    layout->addWidget(lvData_, 1);
    resize(560, 420);
}

void frmCat_SupervisoresCon::showEvent(QShowEvent* event)
{
    ui::Ventana::showEvent(event);
    if (!customers::primeraVez(event, abierta_)) return;
    llenar();
}

bool frmCat_SupervisoresCon::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == tConsulta_ && esEnter(event)) {
        Buscar();
        return true;
    }
    return ui::Ventana::eventFilter(watched, event);
}

void frmCat_SupervisoresCon::llenar()
{
    db::RecordSet rs;
    if (!Funciones::Consultar(buscado_ ? frmCat_SupervisoresLogica::Buscar(tConsulta_->text()) : Todos(), rs)) return;
    llenarLista(lvData_, rs);
}

void frmCat_SupervisoresCon::Buscar()
{
    buscado_ = true;
    llenar();
}

void frmCat_SupervisoresCon::Agregar()
{
    if (QWidget* w = shell::CrearVentana(QStringLiteral("frmCat_SupervisoresNew"),
                                         shell::ArgumentosVentana{this, true, QString(), {{QStringLiteral("gModoSelector"), 0}}}))
        abrirHija(w);
}

void frmCat_SupervisoresCon::Vendedores()
{
    QTreeWidgetItem* it = ui::filaElegida(lvData_);
    if (!it) return;
    if (QWidget* w = shell::CrearVentana(QStringLiteral("frmCat_SupervisoresVendedores"),
                                         shell::ArgumentosVentana{this, false, it->text(0), {{QStringLiteral("Nombre"), it->text(1)}}}))
        abrirHija(w);
}

void frmCat_SupervisoresCon::Eliminar()
{
    QTreeWidgetItem* it = ui::filaElegida(lvData_);
    if (!it) return;
    db::RecordSet rs;
    if (!Funciones::Consultar(frmCat_SupervisoresLogica::Eliminar(it->text(0)), rs)) return;
    const db::Respuesta r = db::leerRespuesta(rs);
    if (r.presente && r.codigo == 0) {
        Buscar();
        return;
    }
    errorServidor(r);
}

frmCat_SupervisoresNew::frmCat_SupervisoresNew(const shell::ArgumentosVentana& a)
    : modo_(a.valores.value(QStringLiteral("gModoSelector")).toInt())
{
    setObjectName(QStringLiteral("frmCat_SupervisoresNew"));
    setWindowTitle(QStringLiteral("Vendedores"));
    setAttribute(Qt::WA_DeleteOnClose);
    setTag(a.tag);
    Consulta_ = ui::control<QLineEdit>(this, "Consulta");
    Consulta_->setMaxLength(50);
    ui::SeleccionarAlEntrar(Consulta_);
    Consulta_->installEventFilter(this);
    lvData_ = ui::nuevaLista(this, QStringLiteral("lvData"));
    lvData_->setHeaderLabels({QStringLiteral("CODIGO"), QStringLiteral("VENDEDOR")});
    lvData_->header()->setSectionsClickable(false);
    lvData_->installEventFilter(this);
    connect(lvData_, &QTreeWidget::itemDoubleClicked, this, [this] { Elegir(); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Consulta_);
    layout->addWidget(lvData_, 1);
    resize(460, 380);
}

bool frmCat_SupervisoresNew::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Consulta_) {
        if (esEnter(event)) {
            Buscar();
            return true;
        }
        if (esTecla(event, Qt::Key_Escape)) {
            close();
            return true;
        }
        if (esTecla(event, Qt::Key_Down) && lvData_->topLevelItemCount() > 0) {
            lvData_->setFocus();
            return true;
        }
    } else if (watched == lvData_) {
        if (esEnter(event)) {
            Elegir();
            return true;
        }
        if (esTecla(event, Qt::Key_Escape)) {
            Consulta_->setFocus();
            return true;
        }
    }
    return ui::Ventana::eventFilter(watched, event);
}

void frmCat_SupervisoresNew::Buscar()
{
    db::RecordSet rs;
    if (!Funciones::Consultar(Candidatos(modo_, tag(), Consulta_->text()), rs)) return;
    llenarLista(lvData_, rs);
}

void frmCat_SupervisoresNew::Elegir()
{
    QTreeWidgetItem* it = ui::filaElegida(lvData_);
    if (!it) return;
    // The answer is not read: a refused choice simply does not appear when the opener lists again.
    db::RecordSet rs;
    if (!Funciones::Consultar(frmCat_SupervisoresLogica::Elegir(modo_, it->text(0), tag(), Sesion::gIdUsuario), rs)) return;
    close();
}

frmCat_SupervisoresVendedores::frmCat_SupervisoresVendedores(const shell::ArgumentosVentana& a)
{
    setObjectName(QStringLiteral("frmCat_SupervisoresVendedores"));
    setWindowTitle(QStringLiteral("Vendedores por Supervisor"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowMinimizeButtonHint);
    setTag(a.tag);
    auto* agregar = boton(this, "cmdAgregar", QStringLiteral("Agregar"), QStyle::SP_FileIcon);
    auto* eliminar = boton(this, "cmdEliminar", QStringLiteral("Eliminar"), QStyle::SP_TrashIcon);
    auto* salida = boton(this, "cmdSalida", QStringLiteral("Salida"), QStyle::SP_ArrowBack);
    connect(agregar, &QPushButton::clicked, this, &frmCat_SupervisoresVendedores::Agregar);
    connect(eliminar, &QPushButton::clicked, this, &frmCat_SupervisoresVendedores::Eliminar);
    connect(salida, &QPushButton::clicked, this, &QWidget::close);
    lvData_ = ui::nuevaLista(this, QStringLiteral("lvData"));
    lvData_->setHeaderLabels({QStringLiteral("CODIGO"), QStringLiteral("DESCRIPCION")});
    ui::OrdenarPorEncabezado(lvData_, 1);
    auto* idVendedor = ui::control<QLabel>(this, "IDVendedor", a.tag);
    auto* nombre = ui::control<QLabel>(this, "Nombre", a.valores.value(QStringLiteral("Nombre")).toString());
    QFont negrita = idVendedor->font();
    negrita.setBold(true);
    idVendedor->setFont(negrita);
    nombre->setFont(negrita);

    auto* botones = new QHBoxLayout;
    botones->addWidget(agregar);
    botones->addWidget(eliminar);
    botones->addStretch();
    botones->addWidget(salida);
    auto* pie = new QHBoxLayout;
    pie->addWidget(new QLabel(QStringLiteral("Supervisor:"), this));
    pie->addWidget(idVendedor);
    pie->addWidget(nombre, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(encabezado(this, QStringLiteral("• Vendedores por Supervisor")));
    layout->addLayout(botones);
    layout->addWidget(lvData_, 1);
    layout->addLayout(pie);
    resize(520, 400);
}

void frmCat_SupervisoresVendedores::showEvent(QShowEvent* event)
{
    ui::Ventana::showEvent(event);
    if (!customers::primeraVez(event, abierta_)) return;
    llenar();
}

void frmCat_SupervisoresVendedores::llenar()
{
    db::RecordSet rs;
    if (!Funciones::Consultar(frmCat_SupervisoresLogica::Vendedores(tag()), rs)) return;
    llenarLista(lvData_, rs);
}

void frmCat_SupervisoresVendedores::Agregar()
{
    if (QWidget* w = shell::CrearVentana(QStringLiteral("frmCat_SupervisoresNew"),
                                         shell::ArgumentosVentana{this, true, tag(), {{QStringLiteral("gModoSelector"), 1}}}))
        abrirHija(w);
}

void frmCat_SupervisoresVendedores::Eliminar()
{
    QTreeWidgetItem* it = ui::filaElegida(lvData_);
    if (!it) return;
    db::RecordSet rs;
    if (!Funciones::Consultar(Quitar(it->text(0), tag()), rs)) return;
    const db::Respuesta r = db::leerRespuesta(rs);
    if (r.presente && r.codigo == 0) {
        llenar();
        return;
    }
    errorServidor(r);
}
