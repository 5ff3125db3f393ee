#pragma once
#include <QObject>
#include <functional>

class QLineEdit;
class QWidget;

namespace ui {

// A key filter for a line edit: the typed character (or Backspace 8, Enter 13, Esc 27) goes through
// `regla` with the box's text before the key; 0 swallows the key, another code types that character
// instead. Navigation keys and shortcuts with Ctrl or Alt are left alone.
class FiltroTeclas : public QObject {
    Q_OBJECT
public:
    using Regla = std::function<void(const QString& texto, int& tecla)>;
    FiltroTeclas(QLineEdit* caja, Regla regla);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* caja_;
    Regla regla_;
};

// The usual filters, installed on a box (the filter lives as long as the box).
void FiltrarSoloDigitos(QLineEdit* caja);
// Digits, one "." at most, Backspace, Enter and Esc.
void FiltrarNumero(QLineEdit* caja);
void FiltrarMayusculas(QLineEdit* caja);
void FiltrarMinusculas(QLineEdit* caja);

// A password box: every character typed shows as "*", the same in every window.
void MostrarComoClave(QLineEdit* caja);

// Selects the whole text of `caja` whenever it takes the focus (by Tab or by a click).
void SeleccionarAlEntrar(QWidget* caja);

// Enter moves to the next field and Esc to the previous one, both swallowed, in every text box,
// combo, check box and spin box `ventana` holds now (call it once its controls are built).
void EnterAvanza(QWidget* ventana);

}  // namespace ui

namespace Funciones {

// Selects the whole text of the box that has the focus, caret at the end.
void SeleccionarTexto();
void SeleccionarTexto(QWidget* caja);

}  // namespace Funciones
