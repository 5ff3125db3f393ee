#pragma once
#include "ui/ventanadatos.h"

#include <QGroupBox>
#include <QString>
#include <QStyle>
#include <QStringList>
#include <array>
#include <functional>
#include <initializer_list>
#include <span>

class QComboBox;
class QEvent;
class QLabel;
class QTableWidget;
class QToolBar;
class QVBoxLayout;
class QWidget;

namespace db {
class RecordSet;
}
namespace ui {
class Grilla;
}

// What the catalog's edit windows share.
namespace catalog {

ui::DatosAuditoria LeerAuditoria(const db::RecordSet& rs);

// Chooses the row of a choice list holding `codigo`; a record read back whose code the list does not
// offer (a branch's centre before the list is filled, a code no longer offered) is shown as a row of
// its own, so the code is kept and sent back as it was. An empty code chooses nothing.
void Elegir(QComboBox* combo, const QString& codigo, const QString& texto);

// The search box over a list grid: Esc closes `ventana`; Down goes to the grid's first row at
// `columna` when there is one. Both keys are taken; anything else answers false.
bool TeclaConsulta(QEvent* e, QWidget* ventana, ui::Grilla* grilla, int columna);

// The panel "Informacion de Auditoria": "Generado Por:" and "Ultima Modificación:", each the user and
// the date ("dd-MMM-yyyy HH:MM:SS AMPM"), from the columns IdUsuarioCrea, FechaCrea, IdUsuarioModifica
// and FechaModifica of a record.
class PanelAuditoria : public QGroupBox {
    Q_OBJECT
public:
    explicit PanelAuditoria(QWidget* padre);
    void mostrar(const db::RecordSet& rs);

private:
    QLabel* crea_;
    QLabel* modifica_;
};

// A list window's toolbar "Toolbar1": text-only buttons, each {key, caption, tip}, the action named by
// its key; each runs `accion` with its key.
QToolBar* BarraAcciones(QWidget* ventana, std::initializer_list<std::array<const char*, 3>> botones,
                        const std::function<void(const QString&)>& accion);
// A toolbar of buttons with a picture over the caption: each {key, caption, tip (none when empty),
// picture}, the action named by its key; each runs `accion` with its key.
struct BotonIcono {
    const char* clave;
    const char* texto;
    const char* ayuda;
    QStyle::StandardPixmap icono;
};
QToolBar* BarraIconos(QWidget* ventana, const char* nombre, std::span<const BotonIcono> botones,
                      const std::function<void(const QString&)>& accion);
// A list window's body: the toolbar edge to edge on top, then a margined column that fills the rest and
// that the caller fills.
QVBoxLayout* CuerpoLista(QWidget* ventana, QToolBar* barra);
// A list grid: whole rows, its headings, no row numbers, the last column stretched.
QTableWidget* GrillaLista(QWidget* ventana, const QString& nombre, const QStringList& titulos);
// The text of the chosen row at `columna`; "" when no row is chosen or the cell is empty.
QString TextoElegido(const QTableWidget* grilla, int columna);

}  // namespace catalog
