#pragma once
#include <QString>

class QComboBox;

// Data combos: each row has a visible text and a hidden code (a second model column), so a text
// holding ";" or any other character stays whole. The window reads the chosen row's code.
namespace Funciones {

// Empties the combo: rows, shown text and its "Tag"; the code column stays hidden; nothing selected.
void PrepararCombo(QComboBox* combo);
// Adds a row at the end.
void AgregarFilaCombo(QComboBox* combo, const QString& texto, const QString& codigo);
// The code of a row (the current one for -1); "" when there is none.
QString CodigoCombo(const QComboBox* combo, int fila = -1);
// Selects the first row holding that code; false (and nothing selected) when none does.
bool SeleccionarCodigoCombo(QComboBox* combo, const QString& codigo);

// The article search-field combo: "Codigo" (C), "Descripción" (D), "Barra Presentación" (B), with the
// user's last choice selected (Vexa.ini, section "<login>-BC", keys Key and Txt).
void PrepararBusquedaArticulo(QComboBox* combo);
// Remembers the chosen search field for the user, as the article searches do when it changes.
void GuardarBusquedaArticulo(const QComboBox* combo);

}  // namespace Funciones
