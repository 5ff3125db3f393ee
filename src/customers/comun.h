#pragma once
#include "db/recordset.h"
#include "ui/ventanadatos.h"

#include <QString>
#include <functional>
#include <initializer_list>

class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QShowEvent;
class QTableWidget;
class QToolBar;
class QVBoxLayout;
class QWidget;

namespace db {
class Statement;
}

// How the customer windows write dates, audit values and addresses.
namespace customers {

// "dd-MMM-yyyy HH:MM:SS AMPM" (day, month abbreviation, year, a 12-hour clock); "" for Null.
QString FechaHora(const db::Field& f);

// The record's IdUsuarioCrea, FechaCrea, IdUsuarioModifica and FechaModifica, dates written by FechaHora,
// as the audit frame shows them.
ui::DatosAuditoria LeerAuditoria(const db::RecordSet& rs);

// An address's two lines as one text: trailing blanks of each removed, one space between them (none
// when the second line is empty).
QString DireccionUnida(const QString& linea1, const QString& linea2);

// The builders below are kept for the point-of-sale catalogs alone, until those windows are built with
// the ui kit; no customer window uses them, and none should: they go with the last of their callers.

// The frame "Informacion de Auditoria": "Generado Por:" with the labels IdUsuarioCrea and FechaCrea,
// "Ultima Modificación:" with IdUsuarioModifica and FechaModifica.
struct Auditoria {
    QGroupBox* marco = nullptr;
    QLabel* idUsuarioCrea = nullptr;
    QLabel* fechaCrea = nullptr;
    QLabel* idUsuarioModifica = nullptr;
    QLabel* fechaModifica = nullptr;

    // The four columns of the same names of the current row, dates written by FechaHora.
    void mostrar(const db::RecordSet& rs) const;
    void limpiar() const;
};
Auditoria crearAuditoria(QWidget* padre);

// A data form's buttons "Grabar" (btActualizar, runs `grabar`) and "Salir" (btRegresar, closes the
// window), neither a default button, in a row pushed to the right.
QHBoxLayout* botonesGrabarSalir(QWidget* ventana, const std::function<void()>& grabar);
// A data form's body: its fields, a stretch, the audit frame (when there is one) and the buttons row at
// the bottom; then its size, and Enter advancing through its fields.
void armarFormulario(QWidget* ventana, QLayout* campos, QWidget* auditoria, QLayout* botones, int ancho, int alto);

// Whether this show is the window's first one made by the program (a show the window system makes does
// not count), the one its data is read at; it marks `abierta` so the window reads it only once.
bool primeraVez(const QShowEvent* event, bool& abierta);

// A data combo whose chosen row's code goes to its Tag, which is what the window saves.
void TagAlElegir(QComboBox* combo);
// Shows a stored code with its name: the row holding the code, or a row of its own when the list lacks
// it (a seller no longer listed), so what was stored is what is shown and sent again. Tag = the code.
void MostrarEnCombo(QComboBox* combo, const QString& codigo, const QString& nombre);

// A catalog list's toolbar: one action per button, named by its key ("N", "M", "E", "S"), with its
// caption, tooltip and Alt+key.
struct Boton {
    const char* clave;
    QString texto;
    QString ayuda;
    std::function<void()> accion;
};
QToolBar* crearBarra(QWidget* padre, std::initializer_list<Boton> botones);

// A catalog list's column: its toolbar on top, edge to edge with nothing between; the caller adds the rest.
QVBoxLayout* pilaLista(QWidget* ventana, QToolBar* barra);

// A catalog list's grid `vsData`: whole rows, read-only, a narrow fixed column before `titulos`.
QTableWidget* crearGrilla(QWidget* padre, const QStringList& titulos);
// Reduces the grid to its heading row, adds one row per record (the fields named by `campos`) and
// fits the columns to their contents.
void llenarGrilla(QTableWidget* grilla, db::RecordSet& rs, const QStringList& campos);
// Empties the grid, then fills it from what `sentencia` reads; a failed read (already shown) leaves it
// empty and answers false.
bool recargarGrilla(QTableWidget* grilla, const db::Statement& sentencia, const QStringList& campos);
// The selected row: -1 when the grid has no data row.
int filaSeleccionada(const QTableWidget* grilla);
QString celda(const QTableWidget* grilla, int fila, int columna);

}  // namespace customers
