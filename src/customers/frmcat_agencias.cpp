/*
 * Runs the store catalog: a list window, the form that edits one store, and a window of ticks that
 * assigns warehouses or invoice series to it. The list opens the others by name through its abrir
 * and passes the store's id, either among the named values or as the window's tag. Reads go
 * through xopGetVentasAgencias and writes mostly through xopSetVentasAgencias, with a two-digit
 * selector choosing the operation. When the form saves it emits grabado, which makes the list read
 * itself again. The tick window has no save button: each tick is written at once and undone on
 * screen if the write fails.
 */
#include "customers/frmcat_agencias.h"

#include "base/globales.h"
#include "customers/frmcat_agencias_logica.h"
#include "platform/abrir.h"
#include "shell/combosdb.h"
#include "shell/conexion.h"
#include "shell/sesion.h"
#include "ui/combos.h"
#include "ui/controles.h"
#include "ui/messages.h"
#include "ui/teclas.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Starts a read. The selectors used are "03" for the list, "01" for one store, "11" and "12" for
// the form's combos, and "02" and "04" for a store's warehouses and series. The caller adds the
// parameters.
db::Statement get(const char* selector)
{
    return db::Statement::opcion(QStringLiteral("xopGetVentasAgencias"), QLatin1String(selector));
}

// Starts a write: "01" adds a store, "02" changes one, "07" deletes one. The numbers are separate
// from those of get, so "01" here is not the "01" that reads.
db::Statement set(const char* selector)
{
    return db::Statement::opcion(QStringLiteral("xopSetVentasAgencias"), QLatin1String(selector));
}

}  // namespace

frmCat_AgenciasCon::frmCat_AgenciasCon(const shell::ArgumentosVentana& a)
{
    setObjectName(QStringLiteral("frmCat_AgenciasCon"));
    setWindowTitle(QStringLiteral("Catalogo de Tiendas/Agencias"));
    // Closing also deletes the window, so a pointer to it must not be used after close().
    setAttribute(Qt::WA_DeleteOnClose);
    setTag(a.tag);
    // Each letter is both the action's name and its Alt shortcut, so it must be unique in the bar.
    // "S" belongs to Salir, which is why Series has "F". The "S" that button passes to Asignar is
    // the kind of assignment and not a key.
    QToolBar* barra = customers::crearBarra(
        this, {{"N", QStringLiteral("Nuevo"), QStringLiteral("Agregar Rango"), [this] { Nuevo(); }},
               {"M", QStringLiteral("Modificar"), QStringLiteral("Modificar Rango"), [this] { Modificar(); }},
               {"E", QStringLiteral("Eliminar"), QStringLiteral("Eliminar Rango"), [this] { Eliminar(); }},
               {"B", QStringLiteral("Bodegas"), QStringLiteral("Bodegas para Existencia"), [this] { Asignar(QStringLiteral("B")); }},
               {"F", QStringLiteral("Series"), QStringLiteral("Series Facturas"), [this] { Asignar(QStringLiteral("S")); }},
               {"Q", QStringLiteral("Max Min"), QStringLiteral("Definicion de Maximos y Minimos"), [this] { MaxMin(); }},
               {"P", QStringLiteral("Plazas"), QString(),
                [this] { abrir(QStringLiteral("frmCat_AgenciasPlazasCon"), shell::ArgumentosVentana{this}); }},
               {"R", QStringLiteral("Regiones"), QString(),
                [this] { abrir(QStringLiteral("frmCat_AgenciasRegionesCon"), shell::ArgumentosVentana{this}); }},
               {"S", QStringLiteral("Salir"), QStringLiteral("Menu Principal"), [this] { close(); }}});
    vsData_ = customers::crearGrilla(this, {QStringLiteral("IdAgencia"), QStringLiteral("Nombre"), QStringLiteral("Estado")});
    // The id is hidden but stays column 0, and the row actions read it from there. Moving or
    // dropping the column would send them the wrong value.
    vsData_->setColumnHidden(0, true);
    connect(vsData_, &QTableWidget::cellDoubleClicked, this, [this] { Modificar(); });
    auto* layout = customers::pilaLista(this, barra);
    layout->addWidget(vsData_);
    resize(720, 420);
}

void frmCat_AgenciasCon::showEvent(QShowEvent* event)
{
    ui::Ventana::showEvent(event);
    // The list is read on the first show only; after that it is read again when a form saves or a
    // store is deleted.
    if (!customers::primeraVez(event, abierta_)) return;
    GetVentasAgencias();
}

void frmCat_AgenciasCon::GetVentasAgencias()
{
    // The fields go in the same order as the headings given to crearGrilla, since the two lists
    // are matched by position.
    customers::recargarGrilla(vsData_, get("03"),
                              {QStringLiteral("IdAgencia"), QStringLiteral("Nombre"), QStringLiteral("Estado")});
}

void frmCat_AgenciasCon::abrir(const QString& ventana, const shell::ArgumentosVentana& a, const QString& titulo)
{
    // Creates the window by its registered name. Without a window nothing is opened, and an empty
    // `titulo` keeps the title the window gave itself.
    QWidget* w = shell::CrearVentana(ventana, a);
    if (!w) return;
    if (!titulo.isEmpty()) w->setWindowTitle(titulo);
    // Only the edit form has the grabado signal, so the cast picks it out and other windows pass
    // through unconnected. Connecting before abrirHija means that no save can happen before the
    // list is listening.
    if (auto* d = qobject_cast<frmCat_AgenciasData*>(w)) connect(d, &frmCat_AgenciasData::grabado, this, &frmCat_AgenciasCon::GetVentasAgencias);
    abrirHija(w);
}

void frmCat_AgenciasCon::Nuevo()
{
    // The second argument is the flag that frmCat_AgenciasData keeps as nuevo_: the form opens
    // blank and saving adds a store.
    abrir(QStringLiteral("frmCat_AgenciasData"), shell::ArgumentosVentana{this, true});
}

void frmCat_AgenciasCon::Modificar()
{
    const int fila = customers::filaSeleccionada(vsData_);
    // With no row there is no store to work on, so the action ends silently; Eliminar, Asignar and
    // MaxMin do the same.
    if (fila < 0) return;
    abrir(QStringLiteral("frmCat_AgenciasData"),
          shell::ArgumentosVentana{this, false, QString(), {{QStringLiteral("IdAgencia"), customers::celda(vsData_, fila, 0)}}});
}

void frmCat_AgenciasCon::Eliminar()
{
    const int fila = customers::filaSeleccionada(vsData_);
    if (fila < 0) return;
    // An answer other than Yes, whatever it is, leaves the store alone.
    if (ui::messages().box(QStringLiteral("Desea Eliminar"), agencias::AvisoEliminar(), ui::Icon::Question, ui::Buttons::YesNo)
        != ui::Answer::Yes)
        return;
    if (!Funciones::Grabar(set("07")
                               .integer(QStringLiteral("IdAgencia"), customers::celda(vsData_, fila, 0).toLongLong())
                               .text(QStringLiteral("IdUsuario"), Sesion::gIdUsuario)))
        return;
    // Reached only after a successful delete, so a refused one leaves the rows and the selection
    // as they were.
    GetVentasAgencias();
}

void frmCat_AgenciasCon::Asignar(const QString& tipo)
{
    const int fila = customers::filaSeleccionada(vsData_);
    if (fila < 0) return;
    // Here the id travels as the tag, and "Tipo" says what is to be ticked. The Series button
    // passes "S", so the window reads selector "04"; Bodegas passes "B" and it reads "02".
    abrir(QStringLiteral("frmCat_AgenciasSB"),
          shell::ArgumentosVentana{this, false, customers::celda(vsData_, fila, 0), {{QStringLiteral("Tipo"), tipo}}});
}

void frmCat_AgenciasCon::MaxMin()
{
    const int fila = customers::filaSeleccionada(vsData_);
    if (fila < 0) return;
    // The id goes as the tag, and the store's name from column 1 completes the title, so the user
    // sees which store the limits belong to.
    abrir(QStringLiteral("frmCat_AgenciasMM"), shell::ArgumentosVentana{this, false, customers::celda(vsData_, fila, 0)},
          QStringLiteral("Maximos y Minimos =>") + customers::celda(vsData_, fila, 1));
}

frmCat_AgenciasData::frmCat_AgenciasData(const shell::ArgumentosVentana& a) : nuevo_(a.nuevo)
{
    setObjectName(QStringLiteral("frmCat_AgenciasData"));
    setWindowTitle(QStringLiteral("Agencias/Tiendas"));
    setAttribute(Qt::WA_DeleteOnClose);
    setTag(a.tag);
    // This label is where the form keeps the id: cargar and Grabar both read it back from its
    // text. It stays empty for a new store.
    IdAgencia_ = ui::control<QLabel>(this, "IdAgencia", nuevo_ ? QString() : a.valores.value(QStringLiteral("IdAgencia")).toString());
    IdAgencia_->setFrameShape(QFrame::StyledPanel);
    IdAgencia_->setMinimumWidth(80);
    // Makes a text box of limited length. QLineEdit applies the limit to setText as well as to
    // typing, so it also holds for what cargar puts in. The name given is the one Grabar searches
    // for when it moves the focus.
    auto caja = [this](const char* nombre, int largo) {
        auto* c = ui::control<QLineEdit>(this, nombre);
        c->setMaxLength(largo);
        ui::SeleccionarAlEntrar(c);
        return c;
    };
    Nombre_ = caja("Nombre", 100);
    Direccion_ = caja("Direccion", 200);
    Telefonos_ = caja("Telefonos", 100);
    Inicial_ = caja("Inicial", 5);
    Inicial_->setMaximumWidth(80);
    Inicial_->setToolTip(QStringLiteral("Obligatorio, 5 Caracteres Máximo, Identifica a la Agencia en los reportes."));
    Latitud_ = caja("Latitud", 30);
    Longitud_ = caja("Longitud", 30);
    chkEstado_ = ui::control<QCheckBox>(this, "chkEstado", QStringLiteral("Activa:"));
    chkEstado_->setLayoutDirection(Qt::RightToLeft);
    chkEstado_->setChecked(true);
    chkWeb_ = ui::control<QCheckBox>(this, "chkWeb", QStringLiteral("Activa www:"));
    chkWeb_->setLayoutDirection(Qt::RightToLeft);
    chkWeb_->setToolTip(QStringLiteral("Si esta chequeada aparece en consultas de la aplicacion web"));
    IdEncargado_ = ui::control<QComboBox>(this, "IdEncargado");
    IdRegion_ = ui::control<QComboBox>(this, "IdRegion");
    // Both combos are filled here, before cargar runs on the first show, so a stored code can be
    // looked for among their rows. The manager's rows take their code from IdPlazaAgencia,
    // although the form saves it as IdEncargado.
    for (QComboBox* c : {IdEncargado_, IdRegion_}) {
        Funciones::LlenarCombo(c, c == IdEncargado_ ? QStringLiteral("Nombre") : QStringLiteral("Region"),
                               c == IdEncargado_ ? QStringLiteral("IdPlazaAgencia") : QStringLiteral("IdRegion"),
                               get(c == IdEncargado_ ? "11" : "12"));
        customers::TagAlElegir(c);
    }
    auto* cmdMapa = ui::control<QPushButton>(this, "cmdMapa", QStringLiteral("Verificar en Google Maps"));
    cmdMapa->setAutoDefault(false);
    connect(cmdMapa, &QPushButton::clicked, this, &frmCat_AgenciasData::VerificarMapa);
    QHBoxLayout* botones = customers::botonesGrabarSalir(this, [this] { Grabar(); });
    auditoria_ = customers::crearAuditoria(this);

    auto* g = new QGridLayout;
    int fila = 0;
    // `fila` is captured by reference and advances once per call, after the title and the widget
    // have used the same row. The widget spans three columns because the grid has four, which the
    // latitude and longitude pairs need.
    auto renglon = [&](const QString& titulo, QWidget* w, Qt::Alignment al = {}) {
        g->addWidget(new QLabel(titulo, this), fila, 0);
        g->addWidget(w, fila++, 1, 1, 3, al);
    };
    renglon(QStringLiteral("Codigo:"), IdAgencia_, Qt::AlignLeft);
    renglon(QStringLiteral("Nombre:"), Nombre_);
    renglon(QStringLiteral("Direccion:"), Direccion_);
    renglon(QStringLiteral("Telefonos:"), Telefonos_);
    renglon(QStringLiteral("Encargado:"), IdEncargado_);
    renglon(QStringLiteral("Region:"), IdRegion_);
    renglon(QStringLiteral("Inicial:"), Inicial_, Qt::AlignLeft);
    // Two titles and two boxes share this row, so `fila` advances only with the last of them.
    g->addWidget(new QLabel(QStringLiteral("Latitud:"), this), fila, 0);
    g->addWidget(Latitud_, fila, 1);
    g->addWidget(new QLabel(QStringLiteral("Longitud:"), this), fila, 2);
    g->addWidget(Longitud_, fila++, 3);
    g->addWidget(cmdMapa, fila++, 1, 1, 3, Qt::AlignLeft);
    auto* marcas = new QHBoxLayout;
    marcas->addWidget(chkEstado_);
    marcas->addSpacing(24);
    marcas->addWidget(chkWeb_);
    marcas->addStretch();
    g->addLayout(marcas, fila++, 1, 1, 3);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    customers::armarFormulario(this, g, auditoria_.marco, botones, 600, 460);
}

void frmCat_AgenciasData::showEvent(QShowEvent* event)
{
    ui::Ventana::showEvent(event);
    // On later shows the focus also stays where the user left it.
    if (!customers::primeraVez(event, abierta_)) return;
    Nombre_->setFocus();
    // Read once, when it opens: coming back keeps what the user has typed.
    if (!nuevo_) cargar();
}

void frmCat_AgenciasData::cargar()
{
    db::RecordSet rs;
    // When the read fails or finds no row, the form stays as the constructor left it, with the id
    // still in its label. The eof() test must come before the fields are read.
    if (!Funciones::Consultar(get("01").integer(QStringLiteral("IdAgencia"), IdAgencia_->text().toLongLong()), rs) || rs.eof()) return;
    Nombre_->setText(rs.text(QStringLiteral("Nombre")));
    Direccion_->setText(rs.text(QStringLiteral("Direccion")));
    Telefonos_->setText(rs.text(QStringLiteral("Telefonos")));
    Inicial_->setText(rs.text(QStringLiteral("Inicial")));
    // Only "A" counts as active: "I", an empty value or anything else clears the box, and Grabar
    // would then write "I".
    chkEstado_->setChecked(rs.text(QStringLiteral("Estado")) == QLatin1String("A"));
    chkWeb_->setChecked(rs.text(QStringLiteral("Web")) == QLatin1String("1"));
    Latitud_->setText(rs.text(QStringLiteral("Latitud")));
    Longitud_->setText(rs.text(QStringLiteral("Longitud")));
    auditoria_.mostrar(rs);
    // A stored 0 (or none) leaves the combo empty, so the form cannot be saved until one is chosen.
    const QString encargado = rs.text(QStringLiteral("IdEncargado"));
    if (!encargado.isEmpty() && encargado != QLatin1String("0"))
        customers::MostrarEnCombo(IdEncargado_, encargado, rs.text(QStringLiteral("Encargado")));
    const QString region = rs.text(QStringLiteral("IdRegion"));
    if (!region.isEmpty() && region != QLatin1String("0")) customers::MostrarEnCombo(IdRegion_, region, rs.text(QStringLiteral("Region")));
}

void frmCat_AgenciasData::VerificarMapa()
{
    // Uses the coordinates as they stand in the boxes, so they can be checked on the map before
    // saving. The answer carries either an error text or an address, and the address is used only
    // when the error is empty.
    const agencias::Mapa m = agencias::DireccionMapa(Funciones::LeerParametro(QStringLiteral("MapasBusqueda")), Latitud_->text(), Longitud_->text());
    if (!m.error.isEmpty()) {
        Funciones::MostrarError(m.error);
        return;
    }
    if (!platform::AbrirDireccion(m.url)) Funciones::MostrarError(QStringLiteral("No se pudo abrir el mapa"));
}

void frmCat_AgenciasData::Grabar()
{
    // The values are matched by position, with the region before the manager. Both come from the
    // combos' Tags, so what is checked is the code that will be sent and not the text on display.
    const agencias::Falta f = agencias::Revisar({Nombre_->text(), Inicial_->text(), Latitud_->text(), Longitud_->text(),
                                                 ui::tag(IdRegion_), ui::tag(IdEncargado_)});
    if (!f.ok()) {
        Funciones::MostrarError(f.mensaje);
        // `f.control` is an object name, found among the form's children. Renaming a control in
        // the constructor would still show the message but no longer move the focus.
        if (auto* w = findChild<QWidget*>(f.control)) w->setFocus();
        return;
    }
    // Only a change carries IdAgencia; a new store is sent without an id. The parameters that
    // follow are common to both.
    db::Statement s = nuevo_ ? set("01") : set("02").integer(QStringLiteral("IdAgencia"), IdAgencia_->text().toLongLong());
    // The manager goes twice, as the text shown (Encargado) and as the code in the Tag
    // (IdEncargado), so the two must agree. TagAlElegir and MostrarEnCombo keep them in step. The
    // coordinates lose their outer blanks here, while the other texts go as typed.
    s.text(QStringLiteral("Nombre"), Nombre_->text())
        .text(QStringLiteral("Direccion"), Direccion_->text())
        .text(QStringLiteral("Telefonos"), Telefonos_->text())
        .text(QStringLiteral("Encargado"), IdEncargado_->currentText())
        .text(QStringLiteral("Inicial"), Inicial_->text())
        .text(QStringLiteral("Estado"), chkEstado_->isChecked() ? QStringLiteral("A") : QStringLiteral("I"))
        .integer(QStringLiteral("Web"), chkWeb_->isChecked() ? 1 : 0)
        .text(QStringLiteral("Longitud"), Longitud_->text().trimmed())
        .text(QStringLiteral("Latitud"), Latitud_->text().trimmed())
        .integer(QStringLiteral("IdRegion"), ui::tag(IdRegion_).toLongLong())
        .integer(QStringLiteral("IdEncargado"), ui::tag(IdEncargado_).toLongLong())
        .text(QStringLiteral("IdUsuario"), Sesion::gIdUsuario);
    // A failed save keeps the form open with everything the user typed.
    if (!Funciones::Grabar(s)) return;
    // Emitted before close(), while the form is certainly alive, so the list behind it reloads
    // with the change.
    emit grabado();
    close();
}

frmCat_AgenciasSB::frmCat_AgenciasSB(const shell::ArgumentosVentana& a)
{
    setObjectName(QStringLiteral("frmCat_AgenciasSB"));
    setWindowTitle(QStringLiteral("Marque los pertenecientes a esta Sucursal"));
    setAttribute(Qt::WA_DeleteOnClose);
    setTag(a.tag);
    lvData_ = ui::control<QTreeWidget>(this, "lvData");
    // Anything other than "B" is treated as series, a missing "Tipo" included. The choice is kept
    // in the tree's Tag, where Llenar and marcar read it; the window's own tag holds the store's
    // id.
    const bool bodegas = a.valores.value(QStringLiteral("Tipo")).toString() == QLatin1String("B");
    ui::setTag(lvData_, bodegas ? QStringLiteral("B") : QStringLiteral("S"));
    lvData_->setHeaderLabels({bodegas ? QStringLiteral("Bodega") : QStringLiteral("Serie"),
                              bodegas ? QStringLiteral("Nombre") : QStringLiteral("Descripcion")});
    lvData_->setRootIsDecorated(false);
    lvData_->setAlternatingRowColors(true);
    // itemChanged reports every change to an item, its text included and whether by code or by the
    // user. The tick sits in column 0, so other columns are ignored, and `llenando_` shuts out the
    // changes this window makes itself.
    connect(lvData_, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* it, int col) {
        if (!llenando_ && col == 0) marcar(it);
    });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lvData_);
    resize(460, 360);
}

void frmCat_AgenciasSB::showEvent(QShowEvent* event)
{
    ui::Ventana::showEvent(event);
    // Unlike the other two windows, this one reads again each time the program shows it. Nothing
    // typed can be lost, since each tick is already saved.
    if (!event->spontaneous()) Llenar();
}

void frmCat_AgenciasSB::Llenar()
{
    // Building the rows sets texts and ticks on items already in the tree, which fires
    // itemChanged. Without this flag the load would write rows back to the database. There is no
    // early return, so the flag is lowered even when the read fails.
    llenando_ = true;
    lvData_->clear();
    const bool bodegas = ui::tag(lvData_) == QLatin1String("B");
    db::RecordSet rs;
    if (Funciones::Consultar(get(bodegas ? "02" : "04").integer(QStringLiteral("IdAgencia"), tag().toLongLong()), rs)) {
        for (; !rs.eof(); rs.next()) {
            // Giving the tree as parent adds the row to it and makes the tree its owner, so
            // clear() deletes the rows of the earlier read.
            auto* it = new QTreeWidgetItem(lvData_);
            it->setText(0, rs.text(bodegas ? QStringLiteral("IdBodega") : QStringLiteral("Serie")));
            it->setText(1, rs.text(bodegas ? QStringLiteral("Nombre") : QStringLiteral("Descripcion")));
            it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
            it->setCheckState(0, rs.text(QStringLiteral("Chk")) == QLatin1String("1") ? Qt::Checked : Qt::Unchecked);
        }
    }
    lvData_->resizeColumnToContents(0);
    llenando_ = false;
}

void frmCat_AgenciasSB::marcar(QTreeWidgetItem* item)
{
    lvData_->setCurrentItem(item);
    const bool marcado = item->checkState(0) == Qt::Checked;
    // The tick has already changed on screen, so its new state is what gets saved. agencias::Marca
    // builds the write from the kind, the new state, the store's id and the code in column 0.
    if (Funciones::Grabar(agencias::Marca(ui::tag(lvData_), marcado, tag().toInt(), item->text(0)))) return;
    // Refused: the tick goes back to what the database keeps.
    llenando_ = true;
    // Setting the tick back fires itemChanged too. With the flag down, marcar would run again and
    // try to save the opposite change.
    item->setCheckState(0, marcado ? Qt::Unchecked : Qt::Checked);
    llenando_ = false;
}
