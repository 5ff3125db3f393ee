/*
 * Edits the connection list in memory and saves it as a whole on closing. Every change, whether
 * from the toolbar or from the detail window, alters conexiones_, sets cambiado_ and repaints the
 * grid, which only displays the list. Sesion::gRutaIni must be set before the window is built,
 * since both the load and the save use it.
 */
#include "shell/frmcat_conexiones.h"

#include "base/globales.h"
#include "shell/frmcat_conexionesdata.h"
#include "ui/messages.h"

#include <QAction>
#include <QCloseEvent>
#include <QHeaderView>
#include <QStyle>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

frmCat_Conexiones::frmCat_Conexiones(QWidget* parent) : ui::Ventana(parent)
{
    setObjectName(QStringLiteral("frmCat_Conexiones"));
    setWindowTitle(QStringLiteral("Empresas"));

    Toolbar = new QToolBar(this);
    Toolbar->setObjectName(QStringLiteral("Toolbar"));
    Toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    Toolbar->setIconSize(QSize(24, 24));
    // One letter serves three purposes: it names the action, forms its Alt shortcut and marks
    // where the separator goes. It has to be a capital, because Qt's key codes for letters equal
    // the capital's ASCII code; N gives Alt+N.
    struct Boton {
        const char* clave;
        const char* texto;
        const char* ayuda;
        QStyle::StandardPixmap icono;
        void (frmCat_Conexiones::*accion)();
    };
    const Boton botones[] = {
        {"N", "Nueva", "Agregar Conexion", QStyle::SP_FileIcon, &frmCat_Conexiones::Nueva},
        {"M", "Modificar", "Modificar Conexion", QStyle::SP_FileDialogDetailedView, &frmCat_Conexiones::Modificar},
        {"E", "Eliminar", "Eliminar Conexion", QStyle::SP_TrashIcon, &frmCat_Conexiones::Eliminar},
        {"U", "Subir", "Subir Prioriodad", QStyle::SP_ArrowUp, &frmCat_Conexiones::Subir},
        {"B", "Bajar", "Bajar Prioridad", QStyle::SP_ArrowDown, &frmCat_Conexiones::Bajar},
        {"S", "Regresar", "", QStyle::SP_ArrowBack, &frmCat_Conexiones::Regresar},
    };
    for (const Boton& b : botones) {
        if (b.clave[0] == 'S') Toolbar->addSeparator();
        QAction* a = Toolbar->addAction(style()->standardIcon(b.icono), QString::fromUtf8(b.texto));
        a->setObjectName(QLatin1String(b.clave));
        a->setToolTip(QString::fromUtf8(b.ayuda));
        a->setShortcut(QKeySequence(Qt::ALT | Qt::Key(b.clave[0])));
        connect(a, &QAction::triggered, this, b.accion);
    }

    Grid = new QTableWidget(0, 6, this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setHorizontalHeaderLabels({QStringLiteral("No."), QStringLiteral("Empresa"), QStringLiteral("Servidor"),
                                     QStringLiteral("WS1"), QStringLiteral("WS2"), QStringLiteral("WebService")});
    Grid->verticalHeader()->hide();
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->setAlternatingRowColors(true);
    Grid->horizontalHeader()->setStretchLastSection(true);
    connect(Grid, &QTableWidget::cellDoubleClicked, this, [this] { Modificar(); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Toolbar);
    layout->addWidget(Grid);
    resize(720, 300);

    conexiones_ = shell::LeerConexiones(Sesion::gRutaIni);
    // Brings any other value to 0, the same rule the writer applies. This does not count as a
    // change, so opening and closing the window leaves the file untouched.
    for (shell::Conexion& c : conexiones_)
        c.webservice = c.webservice == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("0");
    pintar(conexiones_.isEmpty() ? -1 : 0);
}

// Rebuilds every row from conexiones_, so the numbers in the first column are always 1 to n, also
// after a removal or a swap. setItem hands the items to the grid, which deletes the ones they
// replace. A `seleccion` outside the list, such as -1, selects nothing.
void frmCat_Conexiones::pintar(int seleccion)
{
    Grid->setRowCount(int(conexiones_.size()));
    for (int i = 0; i < conexiones_.size(); ++i) {
        const shell::Conexion& c = conexiones_.at(i);
        const QString textos[] = {QString::number(i + 1), c.nombre, c.server, c.ws1, c.ws2};
        for (int col = 0; col < 5; ++col) Grid->setItem(i, col, new QTableWidgetItem(textos[col]));
        Grid->item(i, 0)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* marca = new QTableWidgetItem;
        // Without ItemIsUserCheckable the box cannot be ticked in the grid; the value changes only
        // through the detail window.
        marca->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        marca->setCheckState(c.webservice == QLatin1String("1") ? Qt::Checked : Qt::Unchecked);
        Grid->setItem(i, 5, marca);
    }
    Grid->resizeColumnsToContents();
    if (seleccion >= 0 && seleccion < conexiones_.size()) Grid->selectRow(seleccion);
}

void frmCat_Conexiones::Nueva()
{
    // Row -1 tells the detail window to append. The number shown is the one the row will get: with
    // 3 rows it is 4.
    abrirHija(new frmCat_ConexionesData(this, -1, int(conexiones_.size()) + 1, {}));
}

void frmCat_Conexiones::Modificar()
{
    const int fila = Grid->currentRow();
    // currentRow is -1 when nothing is current, so the key does nothing on an empty grid.
    if (fila < 0 || fila >= conexiones_.size()) return;
    abrirHija(new frmCat_ConexionesData(this, fila, fila + 1, conexiones_.at(fila)));
}

void frmCat_Conexiones::Eliminar()
{
    const int fila = Grid->currentRow();
    if (fila < 0 || fila >= conexiones_.size()) return;
    if (!Funciones::Preguntar(QStringLiteral("Desea eliminar la conexion [%1]?").arg(conexiones_.at(fila).nombre),
                              QStringLiteral("Eliminar?")))
        return;
    conexiones_.removeAt(fila);
    cambiado_ = true;
    // The row that moved up into the gap is selected, or the new last one: removing row 2 of 0 to
    // 2 selects row 1. Removing the only row gives -1, no selection.
    pintar(std::min(fila, int(conexiones_.size()) - 1));
}

// The selection follows the moved row to `b`, so pressing Subir or Bajar repeatedly keeps carrying
// the same connection. Callers must pass two valid rows.
void frmCat_Conexiones::intercambiar(int a, int b)
{
    conexiones_.swapItemsAt(a, b);
    cambiado_ = true;
    pintar(b);
}

void frmCat_Conexiones::Subir()
{
    const int fila = Grid->currentRow();
    if (fila >= 1 && fila < conexiones_.size()) intercambiar(fila, fila - 1);
}

void frmCat_Conexiones::Bajar()
{
    const int fila = Grid->currentRow();
    // The last row has nowhere to go: with 3 rows only 0 and 1 can move down.
    if (fila >= 0 && fila + 1 < conexiones_.size()) intercambiar(fila, fila + 1);
}

// Saving is left to closeEvent, so this button and the window's own close button behave alike.
void frmCat_Conexiones::Regresar()
{
    close();
}

void frmCat_Conexiones::Agregar(const shell::Conexion& c)
{
    conexiones_.append(c);
    cambiado_ = true;
    pintar(int(conexiones_.size()) - 1);
}

void frmCat_Conexiones::Reemplazar(int fila, const shell::Conexion& c)
{
    // The detail window holds a row number taken when it was opened, so it is checked again
    // against the present list.
    if (fila < 0 || fila >= conexiones_.size()) return;
    conexiones_[fila] = c;
    cambiado_ = true;
    pintar(fila);
}

// The file is written here and nowhere else in this class, and only after a change. A failed write
// cancels the closing and keeps cambiado_ set, so the next attempt to close writes again.
void frmCat_Conexiones::closeEvent(QCloseEvent* event)
{
    if (cambiado_) {
        QString motivo;
        if (!shell::EscribirConexiones(Sesion::gRutaIni, conexiones_, &motivo)) {
            // The edits stay on screen so nothing is lost; the user may fix the file's rights and retry.
            Funciones::MostrarError(QStringLiteral("No se pudo grabar la lista de empresas en %1\n%2").arg(Sesion::gRutaIni, motivo));
            event->ignore();
            return;
        }
        // Cleared only after a successful write, so another close event does not write the same
        // list twice.
        cambiado_ = false;
    }
    ui::Ventana::closeEvent(event);
}
