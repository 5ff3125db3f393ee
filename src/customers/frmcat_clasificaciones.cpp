#include "customers/frmcat_clasificaciones.h"

#include "customers/comun.h"
#include "shell/conexion.h"
#include "shell/frmcat_listaspreciosclinew.h"
#include "ui/consulta.h"
#include "ui/controles.h"
#include "ui/messages.h"
#include "ui/teclas.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

db::Statement get(const char* selector)
{
    return db::Statement::procedure(QStringLiteral("xopGetClasificaciones"), QStringLiteral("OPCION"), QLatin1String(selector));
}

db::Statement set(const char* selector)
{
    return db::Statement::procedure(QStringLiteral("xopSetClasificaciones"), QStringLiteral("OPCION"), QLatin1String(selector));
}

QPushButton* boton(QWidget* w, const char* nombre, const QString& texto)
{
    auto* b = ui::control<QPushButton>(w, nombre, texto);
    b->setAutoDefault(false);
    return b;
}

QTreeWidget* lista(QWidget* w, const char* nombre, const QStringList& columnas)
{
    auto* l = ui::control<QTreeWidget>(w, nombre);
    l->setHeaderLabels(columnas);
    l->setRootIsDecorated(false);
    l->setAlternatingRowColors(true);
    l->setAllColumnsShowFocus(true);
    return l;
}

void llenar(QTreeWidget* l, db::RecordSet& rs, const QStringList& campos)
{
    l->clear();
    for (; !rs.eof(); rs.next()) {
        auto* it = new QTreeWidgetItem(l);
        for (int c = 0; c < campos.size(); ++c) it->setText(c, rs.text(campos[c]));
    }
    if (l->topLevelItemCount() > 0) l->setCurrentItem(l->topLevelItem(0));
    for (int c = 0; c < campos.size(); ++c) l->resizeColumnToContents(c);
}

QLabel* encabezado(QWidget* w, const QString& texto)
{
    auto* l = new QLabel(texto, w);
    QFont f = l->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.3);
    l->setFont(f);
    return l;
}

}  // namespace

frmCat_ClasificacionesCon::frmCat_ClasificacionesCon(const shell::ArgumentosVentana& a)
{
    setObjectName(QStringLiteral("frmCat_ClasificacionesCon"));
    setWindowTitle(QStringLiteral("Clasificaciones de Negocios"));
    setAttribute(Qt::WA_DeleteOnClose);
    setTag(a.tag);
    lvData_ = lista(this, "lvData", {QStringLiteral("CODIGO"), QStringLiteral("DESCRIPCION")});
    connect(lvData_, &QTreeWidget::itemDoubleClicked, this, &frmCat_ClasificacionesCon::Consultar);
    auto* botones = new QVBoxLayout;
    const std::pair<const char*, QString> nombres[] = {{"cmdAgregar", QStringLiteral("Agregar")},   {"cmdConsultar", QStringLiteral("Consultar")},
                                                       {"cmdArticulos", QStringLiteral("Articulos")}, {"cmdClientes", QStringLiteral("Clientes")},
                                                       {"cmdEliminar", QStringLiteral("Eliminar")},   {"cmdSalida", QStringLiteral("Salida")}};
    for (const auto& [nombre, texto] : nombres) botones->addWidget(boton(this, nombre, texto));
    botones->addStretch();
    connect(findChild<QPushButton*>(QStringLiteral("cmdAgregar")), &QPushButton::clicked, this, &frmCat_ClasificacionesCon::Agregar);
    connect(findChild<QPushButton*>(QStringLiteral("cmdConsultar")), &QPushButton::clicked, this, &frmCat_ClasificacionesCon::Consultar);
    connect(findChild<QPushButton*>(QStringLiteral("cmdArticulos")), &QPushButton::clicked, this,
            [this] { Miembros(QStringLiteral("frmCat_ClasificacionesArt")); });
    connect(findChild<QPushButton*>(QStringLiteral("cmdClientes")), &QPushButton::clicked, this,
            [this] { Miembros(QStringLiteral("frmCat_ClasificacionesCli")); });
    connect(findChild<QPushButton*>(QStringLiteral("cmdEliminar")), &QPushButton::clicked, this, &frmCat_ClasificacionesCon::Eliminar);
    connect(findChild<QPushButton*>(QStringLiteral("cmdSalida")), &QPushButton::clicked, this, &QWidget::close);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(lvData_, 1);
    layout->addLayout(botones);
    resize(560, 380);
}

void frmCat_ClasificacionesCon::showEvent(QShowEvent* event)
{
    ui::Ventana::showEvent(event);
    if (!event->spontaneous()) Llenar();
}

void frmCat_ClasificacionesCon::Llenar()
{
    db::RecordSet rs;
    if (!Funciones::Consultar(get("A"), rs)) return;
    llenar(lvData_, rs, {QStringLiteral("IDCLASIFICACION"), QStringLiteral("DESCRIPCION")});
}

void frmCat_ClasificacionesCon::Agregar()
{
    if (QWidget* w = shell::CrearVentana(QStringLiteral("frmCat_ClasificacionesData"), shell::ArgumentosVentana{this, true})) abrirHija(w);
}

void frmCat_ClasificacionesCon::Consultar()
{
    QTreeWidgetItem* it = lvData_->currentItem();
    if (!it) return;
    if (QWidget* w = shell::CrearVentana(QStringLiteral("frmCat_ClasificacionesData"),
                                         shell::ArgumentosVentana{this, false, QString(), {{QStringLiteral("IDClasificacion"), it->text(0)}}}))
        abrirHija(w);
}

void frmCat_ClasificacionesCon::Miembros(const QString& ventana)
{
    QTreeWidgetItem* it = lvData_->currentItem();
    if (!it) return;
    if (QWidget* w = shell::CrearVentana(ventana, shell::ArgumentosVentana{this, false, QString(),
                                                                           {{QStringLiteral("IDClasificacion"), it->text(0)},
                                                                            {QStringLiteral("Descripcion"), it->text(1)}}}))
        abrirHija(w);
}

void frmCat_ClasificacionesCon::Eliminar()
{
    QTreeWidgetItem* it = lvData_->currentItem();
    if (!it) return;
    const QString pregunta = QStringLiteral("DESEA ELIMINAR LA CLASIFICACION  >>") + it->text(1) + QStringLiteral("<< ?");
    if (ui::messages().box(QStringLiteral("ELIMINAR?"), pregunta, ui::Icon::Question, ui::Buttons::YesNo) != ui::Answer::Yes) return;
    Funciones::Grabar(set("C").integer(QStringLiteral("IDCLASIFICACION"), it->text(0).toLongLong()));
    Llenar();
}

frmCat_ClasificacionesData::frmCat_ClasificacionesData(const shell::ArgumentosVentana& a) : nuevo_(a.nuevo)
{
    setObjectName(QStringLiteral("frmCat_ClasificacionesData"));
    setWindowTitle(QStringLiteral("Clasificaciones de Negocios"));
    setAttribute(Qt::WA_DeleteOnClose);
    setTag(a.tag);
    IDClasificacion_ = ui::control<QLineEdit>(this, "IDClasificacion");
    IDClasificacion_->setReadOnly(true);
    IDClasificacion_->setMaximumWidth(100);
    IDClasificacion_->setText(nuevo_ ? QStringLiteral("Auto..") : a.valores.value(QStringLiteral("IDClasificacion")).toString());
    Descripcion_ = ui::control<QLineEdit>(this, "Descripcion");
    Descripcion_->setMaxLength(100);
    ui::FiltrarMayusculas(Descripcion_);
    ui::SeleccionarAlEntrar(Descripcion_);
    auto* btGrabar = boton(this, "cmdGrabar", QStringLiteral("Grabar"));
    auto* btSalir = boton(this, "cmdSalir", QStringLiteral("Salir"));
    connect(btGrabar, &QPushButton::clicked, this, &frmCat_ClasificacionesData::Grabar);
    connect(btSalir, &QPushButton::clicked, this, &QWidget::close);
    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("CODIGO:"), this), 0, 0);
    g->addWidget(IDClasificacion_, 0, 1, Qt::AlignLeft);
    g->addWidget(new QLabel(QStringLiteral("DESCRIPCION:"), this), 1, 0);
    g->addWidget(Descripcion_, 1, 1);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(btGrabar);
    botones->addWidget(btSalir);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(encabezado(this, QString::fromUtf8("• Clasificaciones de Negocios")));
    layout->addLayout(g);
    layout->addStretch();
    layout->addLayout(botones);
    resize(480, 200);
    ui::EnterAvanza(this);
}

void frmCat_ClasificacionesData::showEvent(QShowEvent* event)
{
    ui::Ventana::showEvent(event);
    if (!customers::primeraVez(event, abierta_)) return;
    Descripcion_->setFocus();
    if (nuevo_) return;
    db::RecordSet rs;
    if (Funciones::Consultar(get("B").integer(QStringLiteral("IDCLASIFICACION"), IDClasificacion_->text().toLongLong()), rs) && !rs.eof())
        Descripcion_->setText(rs.text(QStringLiteral("DESCRIPCION")));
}

void frmCat_ClasificacionesData::Grabar()
{
    if (Descripcion_->text().size() <= 3) {
        Funciones::Mensaje(QStringLiteral("INGRESE UNA DESCRIPCION VALIDA"), QStringLiteral("ERROR"));
        Descripcion_->setFocus();
        return;
    }
    db::Statement s = nuevo_ ? set("A") : set("B").integer(QStringLiteral("IDCLASIFICACION"), IDClasificacion_->text().toLongLong());
    s.text(QStringLiteral("DESCRIPCION"), Descripcion_->text());
    if (!Funciones::Grabar(s)) return;
    close();
}

ClasificacionMiembros::ClasificacionMiembros(bool articulos, const shell::ArgumentosVentana& a) : articulos_(articulos)
{
    setObjectName(articulos ? QStringLiteral("frmCat_ClasificacionesArt") : QStringLiteral("frmCat_ClasificacionesCli"));
    setWindowTitle(articulos ? QStringLiteral("Articulos en Clasificacion") : QStringLiteral("Clientes en Clasificacion"));
    setAttribute(Qt::WA_DeleteOnClose);
    setTag(a.tag);
    cConsulta_ = ui::control<QLineEdit>(this, "cConsulta");
    cConsulta_->setMaxLength(100);
    ui::FiltrarMayusculas(cConsulta_);
    cConsulta_->installEventFilter(this);
    lista_ = articulos ? lista(this, "lvCab", {QStringLiteral("IDTABLA"), QStringLiteral("CODIGO"), QStringLiteral("DESCRIPCION")})
                       : lista(this, "lvData", {QStringLiteral("IDTABLA"), QStringLiteral("CODIGO"), QStringLiteral("CLIENTE")});
    if (articulos) {
        // A click on a heading sorts by it; a second click reverses the order.
        lista_->setSortingEnabled(true);
        lista_->header()->setSortIndicatorShown(true);
        lista_->sortByColumn(-1, Qt::AscendingOrder);
    }
    IDClasificacion_ = ui::control<QLabel>(this, "IDClasificacion", a.valores.value(QStringLiteral("IDClasificacion")).toString());
    auto* descripcion = ui::control<QLabel>(this, "Descripcion", a.valores.value(QStringLiteral("Descripcion")).toString());
    for (QLabel* l : {IDClasificacion_, descripcion}) l->setFrameShape(QFrame::StyledPanel);
    auto* cmdAgregar = boton(this, "cmdAgregar", QStringLiteral("Agregar"));
    auto* cmdEliminar = boton(this, "cmdEliminar", QStringLiteral("Eliminar"));
    auto* cmdSalida = boton(this, "cmdSalida", QStringLiteral("Salida"));
    connect(cmdAgregar, &QPushButton::clicked, this, &ClasificacionMiembros::Agregar);
    connect(cmdEliminar, &QPushButton::clicked, this, &ClasificacionMiembros::Eliminar);
    connect(cmdSalida, &QPushButton::clicked, this, &QWidget::close);
    auto* arriba = new QHBoxLayout;
    arriba->addWidget(cConsulta_, 1);
    arriba->addWidget(cmdAgregar);
    arriba->addWidget(cmdEliminar);
    arriba->addWidget(cmdSalida);
    auto* abajo = new QHBoxLayout;
    abajo->addWidget(new QLabel(QStringLiteral("Lista No.:"), this));
    abajo->addWidget(IDClasificacion_);
    abajo->addWidget(descripcion, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(encabezado(this, articulos ? QString::fromUtf8("• Articulos") : QString::fromUtf8("• Clientes")));
    layout->addLayout(arriba);
    layout->addWidget(lista_, 1);
    layout->addLayout(abajo);
    resize(620, 420);
}

void ClasificacionMiembros::showEvent(QShowEvent* event)
{
    ui::Ventana::showEvent(event);
    if (event->spontaneous()) return;
    cConsulta_->setFocus();
    if (!articulos_) Buscar();
}

void ClasificacionMiembros::alReactivar()
{
    if (!articulos_ || buscado_) Buscar();
}

void ClasificacionMiembros::Buscar()
{
    db::RecordSet rs;
    if (!Funciones::Consultar(get(articulos_ ? "C" : "D")
                                  .text(QStringLiteral("CONSULTA"), cConsulta_->text())
                                  .integer(QStringLiteral("IDClasificacion"), IDClasificacion_->text().toLongLong()),
                              rs))
        return;
    buscado_ = true;
    llenar(lista_, rs,
           {QStringLiteral("IDTABLA"), articulos_ ? QStringLiteral("IDARTICULO") : QStringLiteral("IDCLIENTE"),
            articulos_ ? QStringLiteral("DESCRIPCION") : QStringLiteral("NOMBRE")});
}

void ClasificacionMiembros::Agregar()
{
    ui::ProtocoloConsulta p;
    p.tipo = articulos_ ? 3 : 4;
    p.origen = this;
    // The picker binds the chosen article or customer to the number this label shows.
    p.lblDestino = IDClasificacion_;
    frmCat_ListasPreciosCliNew::Mostrar(std::move(p));
}

void ClasificacionMiembros::Eliminar()
{
    QTreeWidgetItem* it = lista_->currentItem();
    if (!it) return;
    const QString pregunta = (articulos_ ? QStringLiteral("DESEA ELIMINAR AL ARTICULO >>") : QStringLiteral("DESEA ELIMINAR AL CLIENTE >>"))
                             + it->text(2) + QStringLiteral("<< DE ESTA CLASIFICACION?");
    if (ui::messages().box(QStringLiteral("ELIMINAR?"), pregunta, ui::Icon::Question, ui::Buttons::YesNo) != ui::Answer::Yes) return;
    Funciones::Grabar(articulos_ ? set("D").integer(QStringLiteral("IDTabla"), it->text(0).toLongLong())
                                 : set("F").integer(QStringLiteral("IDTABLA"), it->text(0).toLongLong()));
    Buscar();
}

bool ClasificacionMiembros::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == cConsulta_ && event->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(event)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            Buscar();
            return true;
        }
        if (k == Qt::Key_Escape) {
            close();
            return true;
        }
        if (k == Qt::Key_Down && lista_->topLevelItemCount() > 0) {
            lista_->setFocus();
            return true;
        }
    }
    return ui::Ventana::eventFilter(watched, event);
}
