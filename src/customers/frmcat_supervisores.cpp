/*
 * Drives three windows over one row type: the supervisors, the sellers of one supervisor, and a
 * seller picker that both of them open. The two lists load through llenar and the picker through
 * Buscar, each handing its result to the shared mostrar. Removals and choices follow one path:
 * take the chosen row, stop if there is none, call the logic function with its code, then reload
 * or close on success. A choice made in the picker reaches its opener when that window is
 * reactivated and calls llenar. Each window deletes itself on closing, so a pointer to it must not
 * be kept beyond that.
 */
#include "customers/frmcat_supervisores.h"

#include "base/globales.h"
#include "shell/llamadas.h"
#include "ui/controles.h"
#include "ui/teclas.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

using namespace frmCat_SupervisoresLogica;

namespace {

QLabel* encabezado(QWidget* w, const QString& texto)
{
    auto* l = ui::control<QLabel>(w, "lblTitulo", texto);
    QFont f = l->font();
    f.setBold(true);
    // Scales whatever size the label already has, so a 10 point font becomes 13.
    f.setPointSizeF(f.pointSizeF() * 1.3);
    l->setFont(f);
    return l;
}

QPushButton* boton(QWidget* w, const char* nombre, const QString& texto, QStyle::StandardPixmap icono)
{
    auto* b = ui::control<QPushButton>(w, nombre, texto);
    b->setIcon(w->style()->standardIcon(icono));
    // In a QDialog an auto-default button can take the Enter key; turning this off leaves Enter to
    // the search box and the list.
    b->setAutoDefault(false);
    return b;
}

// Code and name of every row; the code column fitted to its contents.
QList<ui::ColumnaFila<Vendedor>> columnas(const QString& segunda)
{
    return {{QStringLiteral("CODIGO"), [](const Vendedor& v) { return v.codigo; }},
            {segunda, [](const Vendedor& v) { return v.nombre; }}};
}

// Takes the rows by value so they can be moved into the list. A failed read (nullopt) returns
// before the list is touched and the rows on view stay, while an empty vector goes through like
// any other result.
void mostrar(ui::Lista<Vendedor>& lista, std::optional<std::vector<Vendedor>> filas)
{
    if (!filas) return;
    lista.mostrar(std::move(*filas));
    // Column 0 is the code. It is fitted after the rows are in, since the width depends on their
    // contents.
    lista.vista()->resizeColumnToContents(0);
}

}  // namespace

frmCat_SupervisoresCon::frmCat_SupervisoresCon(const shell::ArgumentosVentana& a)
    : lvData_(this, "lvData", columnas(QStringLiteral("NOMBRE")))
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
    // Escape is given an empty function here, so it has no action of its own in this box.
    ui::teclasBusqueda(tConsulta_, {.buscar = [this] { Buscar(); }, .escape = [] {}});
    lvData_.vista()->ordenarPorEncabezado(1);
    // A double click does the same as the "Vendedores" button and works on the chosen row.
    connect(lvData_.vista(), &ui::VistaLista::doubleClicked, this, [this] { Vendedores(); });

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
    layout->addWidget(lvData_.vista(), 1);
    resize(560, 420);
}

void frmCat_SupervisoresCon::llenar()
{
    // The box is read at each call. Until buscado_ is set its text has no effect; afterwards a
    // return to the window lists by whatever the box holds at that moment, even if it was edited
    // since the last search.
    mostrar(lvData_, ListarSupervisores(shell::Llamadas::Reales(), buscado_, tConsulta_->text()));
}

void frmCat_SupervisoresCon::Buscar()
{
    // Nothing here sets the flag back to false, so searching with an empty box still sends the
    // search statement, with an empty text, and not the one for the full list.
    buscado_ = true;
    llenar();
}

void frmCat_SupervisoresCon::Agregar()
{
    // Mode 0 needs no supervisor, so idSupervisor stays empty.
    frmCat_SupervisoresNew::Abrir(this, {.modo = 0});
}

void frmCat_SupervisoresCon::Vendedores()
{
    // elegida gives null when no row is chosen, hence the test before its fields are read.
    const Vendedor* v = lvData_.elegida();
    if (!v) return;
    frmCat_SupervisoresVendedores::Abrir(this, {.idSupervisor = v->codigo, .nombre = v->nombre});
}

void frmCat_SupervisoresCon::Eliminar()
{
    const Vendedor* v = lvData_.elegida();
    if (!v) return;
    // The reload goes through Buscar, not llenar, so a removal also sets buscado_ and later
    // reloads use the text of the box. A refused removal leaves the list as it was.
    if (QuitarSupervisor(shell::Llamadas::Reales(), v->codigo)) Buscar();
}

frmCat_SupervisoresNew* frmCat_SupervisoresNew::Abrir(QWidget* origen, const Apertura& apertura)
{
    // Created without a parent; WA_DeleteOnClose, set in the constructor, is what frees it.
    auto* w = new frmCat_SupervisoresNew(apertura);
    ui::abrirHija(origen, w);
    return w;
}

frmCat_SupervisoresNew::frmCat_SupervisoresNew(const Apertura& a)
    : apertura_(a), lvData_(this, "lvData", columnas(QStringLiteral("VENDEDOR")))
{
    setObjectName(QStringLiteral("frmCat_SupervisoresNew"));
    setWindowTitle(QStringLiteral("Vendedores"));
    setAttribute(Qt::WA_DeleteOnClose);
    setTag(a.idSupervisor);
    Consulta_ = ui::control<QLineEdit>(this, "Consulta");
    Consulta_->setMaxLength(50);
    ui::SeleccionarAlEntrar(Consulta_);
    ui::teclasBusqueda(Consulta_, {.buscar = [this] { Buscar(); }, .lista = lvData_.vista()});
    connect(lvData_.vista(), &ui::VistaLista::elegida, this, &frmCat_SupervisoresNew::Elegir);
    // Escape in the list goes back to the search box. Consulta_ is the context object, so the
    // connection ends with it.
    connect(lvData_.vista(), &ui::VistaLista::escape, Consulta_, [this] { Consulta_->setFocus(); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Consulta_);
    layout->addWidget(lvData_.vista(), 1);
    resize(460, 380);
}

// This class does not override alAbrir, so the list gets its rows when a search runs, not on
// opening. Both the mode and the supervisor shape the statement.
void frmCat_SupervisoresNew::Buscar()
{
    mostrar(lvData_, Leer(shell::Llamadas::Reales(), Candidatos(apertura_.modo, apertura_.idSupervisor, Consulta_->text())));
}

void frmCat_SupervisoresNew::Elegir()
{
    const Vendedor* v = lvData_.elegida();
    if (!v) return;
    // Closes only if the call went through; otherwise the picker stays open for another try.
    // Closing from its own slot works because Qt defers the deletion to the event loop.
    if (ElegirVendedor(shell::Llamadas::Reales(), apertura_.modo, v->codigo, apertura_.idSupervisor, Sesion::gIdUsuario)) close();
}

frmCat_SupervisoresVendedores* frmCat_SupervisoresVendedores::Abrir(QWidget* origen, const Apertura& apertura)
{
    auto* w = new frmCat_SupervisoresVendedores(apertura);
    ui::abrirHija(origen, w);
    return w;
}

frmCat_SupervisoresVendedores::frmCat_SupervisoresVendedores(const Apertura& a)
    : apertura_(a), lvData_(this, "lvData", columnas(QStringLiteral("DESCRIPCION")))
{
    setObjectName(QStringLiteral("frmCat_SupervisoresVendedores"));
    setWindowTitle(QStringLiteral("Vendedores por Supervisor"));
    setAttribute(Qt::WA_DeleteOnClose);
    // CustomizeWindowHint drops the default title bar buttons and no close hint is added, so this
    // window too is left through "Salida".
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowMinimizeButtonHint);
    setTag(a.idSupervisor);
    auto* agregar = boton(this, "cmdAgregar", QStringLiteral("Agregar"), QStyle::SP_FileIcon);
    auto* eliminar = boton(this, "cmdEliminar", QStringLiteral("Eliminar"), QStyle::SP_TrashIcon);
    auto* salida = boton(this, "cmdSalida", QStringLiteral("Salida"), QStyle::SP_ArrowBack);
    connect(agregar, &QPushButton::clicked, this, &frmCat_SupervisoresVendedores::Agregar);
    connect(eliminar, &QPushButton::clicked, this, &frmCat_SupervisoresVendedores::Eliminar);
    connect(salida, &QPushButton::clicked, this, &QWidget::close);
    lvData_.vista()->ordenarPorEncabezado(1);
    // Both labels show what the opener passed in apertura; the name is not read again from the
    // database.
    auto* idVendedor = ui::control<QLabel>(this, "IDVendedor", a.idSupervisor);
    auto* nombre = ui::control<QLabel>(this, "Nombre", a.nombre);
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
    layout->addWidget(lvData_.vista(), 1);
    layout->addLayout(pie);
    resize(520, 400);
}

void frmCat_SupervisoresVendedores::llenar()
{
    mostrar(lvData_, Leer(shell::Llamadas::Reales(), frmCat_SupervisoresLogica::Vendedores(apertura_.idSupervisor)));
}

void frmCat_SupervisoresVendedores::Agregar()
{
    // Mode 1 ties the choice to this supervisor: opened for "007", the picker lists candidates for
    // "007" and assigns the chosen seller to it.
    frmCat_SupervisoresNew::Abrir(this, {.modo = 1, .idSupervisor = apertura_.idSupervisor});
}

void frmCat_SupervisoresVendedores::Eliminar()
{
    const Vendedor* v = lvData_.elegida();
    if (!v) return;
    // The removal needs both codes, the seller's from the row and the supervisor's from apertura_.
    // With no search box here, llenar is the whole reload.
    if (QuitarVendedor(shell::Llamadas::Reales(), v->codigo, apertura_.idSupervisor)) llenar();
}
