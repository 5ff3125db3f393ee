#pragma once
#include <QString>
#include <QWidget>

// How a window builds its controls. One rule for all of them:
// - every control is made with ui::control, which names it (objectName) as the system names it, so a
//   test, a screenshot or a look-up target finds it by that name;
// - a window keeps a private pointer member, named after the control with a trailing underscore
//   (cAnterior_), only for the controls its own code reads or changes after building; labels and
//   layouts it never touches again stay local to the building function;
// - nothing outside the window holds those pointers: tests use findChild by name, other windows the
//   public operations the window declares.
namespace ui {

template <typename W>
W* control(QWidget* padre, const char* nombre)
{
    auto* w = new W(padre);
    w->setObjectName(QLatin1String(nombre));
    return w;
}

// The same with its visible text (a label's caption, a button's or a box's text).
template <typename W>
W* control(QWidget* padre, const char* nombre, const QString& texto)
{
    W* w = control<W>(padre, nombre);
    w->setText(texto);
    return w;
}

}  // namespace ui
