/*
 * Drives two windows: the list of order series, and the list of warehouses one series may sell
 * from. Each builds its widgets in the constructor and runs its first query when it is first
 * shown. In the series list, buttons and double clicks end in one dispatcher, which takes the
 * selected row's cells from the grid and passes them on to the window it opens. The warehouse
 * window receives the series that way, and writes each tick change to the database as it happens.
 * The grids are the only copy of the loaded rows, so column positions matter to the code that
 * reads them back.
 */
#include "catalog/frmcat_seriespedidos.h"

#include "base/globales.h"
#include "catalog/comun.h"
#include "shell/conexion.h"
#include "shell/frmpermisoscon.h"
#include "shell/sesion.h"
#include "ui/columnamarca.h"
#include "ui/consulta.h"
#include "ui/controles.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

frmCat_SeriesPedidos::frmCat_SeriesPedidos(const shell::ArgumentosVentana&)
{
    setObjectName(QStringLiteral("frmCat_SeriesPedidos"));
    setWindowTitle(QStringLiteral("Series Pedidos"));
    // Closing the window destroys it, so it has to be created with new and no pointer to it may be
    // used after the close.
    setAttribute(Qt::WA_DeleteOnClose);

    auto* toolbar = catalog::BarraAcciones(this,
                                           {{{"N", "Nuevo", "Agregar Rango"}},
                                            {{"M", "Modificar", "Modificar Rango"}},
                                            {{"E", "Eliminar", "Eliminar Rango"}},
                                            {{"U", "Usuarios", "Usuarios con acceso a facturar"}},
                                            {{"B", "Bodegas", "Bodegas de las que puede vender"}},
                                            {{"S", "Salir", "Menu Principal"}}},
                                           [this](const QString& c) { Accion(c); });
    // The action is found by its key as object name and used at once, so the key here must match
    // the one in the list above. Accion has no branch for "E" either.
    toolbar->findChild<QAction*>(QStringLiteral("E"))->setEnabled(false);

    consulta_ = ui::control<QLineEdit>(this, "Consulta");
    consulta_->setMaxLength(50);
    // Accion reads these columns by position: 0 the series, 1 its description, 2 its type.
    // Reordering them means changing the celda calls too.
    vsData_ = catalog::GrillaLista(this, QStringLiteral("vsData"),
                                   {QStringLiteral("Serie"), QStringLiteral("Descripción"), QStringLiteral("Tipo")});

    auto* filtro = new QHBoxLayout;
    filtro->addWidget(new QLabel(QStringLiteral("Buscar:"), this));
    filtro->addWidget(consulta_, 1);
    QVBoxLayout* cuerpo = catalog::CuerpoLista(this, toolbar);
    cuerpo->addLayout(filtro);
    cuerpo->addWidget(vsData_, 1);
    resize(520, 420);

    // The search runs on Enter, not at each keystroke, so typing causes no queries.
    connect(consulta_, &QLineEdit::returnPressed, this, &frmCat_SeriesPedidos::GetSeriesPed);
    connect(vsData_, &QTableWidget::cellDoubleClicked, this, [this] { Accion(QStringLiteral("M")); });
}

// Qt calls this at every show, for example after a hide; `abierta_` lets the parameter check and
// the first load run once only.
void frmCat_SeriesPedidos::showEvent(QShowEvent* event)
{
    ui::Ventana::showEvent(event);
    if (abierta_) return;
    abierta_ = true;
    // Single-series mode: the one series in use is changed here, never a new one made.
    if (Funciones::LeerParametro(QStringLiteral("SFUnica")) == QLatin1String("S")) {
        // Hiding alone would not be enough: Accion can be called without the button, and it tests
        // whether "N" is enabled.
        for (const char* clave : {"N", "E"}) {
            QAction* a = findChild<QAction*>(QLatin1String(clave));
            a->setEnabled(false);
            a->setVisible(false);
        }
    }
    GetSeriesPed();
}

// The grid is emptied before the query, so a failed read leaves no rows from the previous search
// on screen.
void frmCat_SeriesPedidos::GetSeriesPed()
{
    vsData_->setRowCount(0);
    db::RecordSet rs;
    // The typed text is wrapped in wildcards: "ab" is sent as "%ab%" and an empty box as "%%".
    const auto s = db::Statement::opcion(QStringLiteral("xopGetSeriesPedidos"), QStringLiteral("01"))
                       .text(QStringLiteral("Consulta"), QLatin1Char('%') + consulta_->text() + QLatin1Char('%'));
    if (!Funciones::Consultar(s, rs)) return;
    // These are the record set's field names, given in the order of the grid's columns;
    // "Descripcion" has no accent here although the heading does.
    ui::llenarGrid(vsData_, {QStringLiteral("Serie"), QStringLiteral("Descripcion"), QStringLiteral("Tipo")}, rs);
}

QString frmCat_SeriesPedidos::celda(int columna) const
{
    return catalog::TextoElegido(vsData_, columna);
}

// Runs the command for one key on the selected row. The branches that need a series do nothing
// when its cell is empty, and a key without a branch is ignored.
void frmCat_SeriesPedidos::Accion(const QString& clave)
{
    const QString serie = celda(0);
    if (clave == QLatin1String("N")) {
        if (!findChild<QAction*>(QStringLiteral("N"))->isEnabled()) return;
        // The flag after `this` tells a new series (true) from an existing one (false), which also
        // passes its key. Nothing opens when no window is created.
        if (QWidget* w = shell::CrearVentana(QStringLiteral("frmCat_SeriesPedidosData"), shell::ArgumentosVentana{this, true}))
            ui::abrirHija(this, w);
    } else if (clave == QLatin1String("M")) {
        if (serie.isEmpty()) return;
        if (QWidget* w = shell::CrearVentana(QStringLiteral("frmCat_SeriesPedidosData"), shell::ArgumentosVentana{this, false, serie}))
            ui::abrirHija(this, w);
    } else if (clave == QLatin1String("U")) {
        // A counter series has no user list.
        if (serie.isEmpty() || celda(2) == QLatin1String("POS")) return;
        ui::ProtocoloPermisos p;
        p.caption = QStringLiteral("Usuarios que pueden facturar esta serie");
        p.titulo = QStringLiteral("Serie");
        p.id = serie;
        p.descripcion = celda(1);
        // Adds the series to each of the four statements below. Capturing `serie` by reference
        // holds because the lambda is used only inside this branch, while `serie` is alive.
        auto sentencia = [&serie](const char* procedimiento, const char* selector) {
            return db::Statement::opcion(QLatin1String(procedimiento), QLatin1String(selector)).text(QStringLiteral("Serie"), serie);
        };
        // The permissions window gets its statements ready-made: the current accesses, granting,
        // withdrawing, and the user list. "02" appears twice but belongs to different procedures,
        // one reading and one writing.
        p.accesos = sentencia("xopGetSeriesPedidos", "02");
        p.darAcceso = sentencia("xopSetSeriesPedidos", "01");
        p.quitarAcceso = sentencia("xopSetSeriesPedidos", "02");
        p.usuarios = sentencia("xopGetSeriesPedidos", "03");
        p.origen = this;
        frmPermisosCon::Mostrar(std::move(p));
    } else if (clave == QLatin1String("B")) {
        if (serie.isEmpty()) return;
        // The description travels under the name "Descripcion", which the warehouse window's
        // constructor looks up for its heading; both places must use the same name.
        shell::ArgumentosVentana a{this, false, serie, {{QStringLiteral("Descripcion"), celda(1)}}};
        if (QWidget* w = shell::CrearVentana(QStringLiteral("frmCat_SeriesPedidosBodegas"), a)) ui::abrirHija(this, w);
    } else if (clave == QLatin1String("S")) {
        close();
    }
}

// Keeps only the series key, which later queries and saves use; the description serves just the
// heading, so "A" with "Norte" shows "A - Norte".
frmCat_SeriesPedidosBodegas::frmCat_SeriesPedidosBodegas(const shell::ArgumentosVentana& a) : serie_(a.tag)
{
    setObjectName(QStringLiteral("frmCat_SeriesPedidosBodegas"));
    setWindowTitle(QStringLiteral("Bodegas de las que puede Vender"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* lSerie = ui::control<QLabel>(this, "lSerie",
                                       a.tag + QStringLiteral(" - ") + a.valores.value(QStringLiteral("Descripcion")).toString());
    QFont negrita = lSerie->font();
    negrita.setBold(true);
    lSerie->setFont(negrita);
    // The unnamed first column holds the tick. alMarcar takes the warehouse key from column 1, so
    // that position must stay as it is.
    vsData_ = catalog::GrillaLista(this, QStringLiteral("vsData"), {QString(), QStringLiteral("IdBodega"), QStringLiteral("Bodega")});
    marca_ = new ui::ColumnaMarca(vsData_, 0);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(lSerie);
    lay->addWidget(vsData_, 1);
    resize(420, 360);
    connect(marca_, &ui::ColumnaMarca::cambiada, this, &frmCat_SeriesPedidosBodegas::alMarcar);
}

void frmCat_SeriesPedidosBodegas::showEvent(QShowEvent* event)
{
    ui::Ventana::showEvent(event);
    if (abierta_) return;
    abierta_ = true;
    Llenar();
}

// Empties and refills the grid from the server, so a failed query leaves it empty.
void frmCat_SeriesPedidosBodegas::Llenar()
{
    vsData_->setRowCount(0);
    db::RecordSet rs;
    const auto s = db::Statement::opcion(QStringLiteral("xopGetSeriesPedidos"), QStringLiteral("04")).text(QStringLiteral("Serie"), serie_);
    if (!Funciones::Consultar(s, rs)) return;
    for (; !rs.eof(); rs.next()) {
        const int r = vsData_->rowCount();
        vsData_->insertRow(r);
        // Any text in SL means ticked, even "0"; only an empty value leaves the box clear.
        marca_->poner(r, !rs.text(QStringLiteral("SL")).isEmpty());
        vsData_->setItem(r, 1, new QTableWidgetItem(rs.text(QStringLiteral("IdBodega"))));
        vsData_->setItem(r, 2, new QTableWidgetItem(rs.text(QStringLiteral("Nombre"))));
    }
    if (vsData_->rowCount() > 0) vsData_->setCurrentCell(0, 0);
    vsData_->resizeColumnsToContents();
}

// Stores one tick as soon as it changes, without a question: selector "03" when it was set, "04"
// when it was cleared.
void frmCat_SeriesPedidosBodegas::alMarcar(int fila, bool marcada)
{
    const auto s = db::Statement::opcion(QStringLiteral("xopSetSeriesPedidos"), marcada ? QStringLiteral("03") : QStringLiteral("04"))
                       .text(QStringLiteral("IdUsuario"), Sesion::gIdUsuario)
                       .text(QStringLiteral("IdBodega"), vsData_->item(fila, 1)->text())
                       .text(QStringLiteral("Serie"), serie_);
    // Refused (its text already shown): the tick goes back to what the server holds.
    if (!Funciones::Grabar(s)) marca_->poner(fila, !marcada);
}
