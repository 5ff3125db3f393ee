#pragma once
#include "ui/ventana.h"

#include <QGroupBox>
#include <QString>
#include <functional>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QLayout;
class QLineEdit;

// The data window kit: the fields a window states, the audit frame, "Grabar"/"Salir" at the bottom,
// Enter moving through the fields, and the signal that tells the opener what was saved.
namespace ui {

// Who made and last changed a record and when, as the audit frame shows them (dates already written
// as the system writes them).
struct DatosAuditoria {
    QString usuarioCrea, fechaCrea, usuarioModifica, fechaModifica;
};

// The frame "Informacion de Auditoria" ("fraAuditoria"): "Generado Por:" and "Ultima Modificación:".
// The customer windows show the user and the date in four labels of their own (IdUsuarioCrea,
// FechaCrea, IdUsuarioModifica, FechaModifica); the catalog windows one line each (lGenerado,
// lModificado: the user, three blanks, the date).
class Auditoria : public QGroupBox {
    Q_OBJECT
public:
    enum class Estilo { Etiquetas, Lineas };
    Auditoria(QWidget* padre, Estilo estilo);

    void mostrar(const DatosAuditoria& d);
    void limpiar();

private:
    Estilo estilo_;
    QLabel* usuarioCrea_ = nullptr;
    QLabel* fechaCrea_ = nullptr;
    QLabel* usuarioModifica_ = nullptr;
    QLabel* fechaModifica_ = nullptr;
};

// The buttons "Grabar" (btActualizar, runs `grabar`) and "Salir" (btRegresar, closes the window),
// neither a default button, in a row pushed to the right.
QHBoxLayout* botonesGrabarSalir(QWidget* ventana, const std::function<void()>& grabar);
// A data form's body: its fields, a stretch, the audit frame (when there is one) and the buttons row at
// the bottom; then its size, and Enter advancing through its fields.
void armarFormulario(QWidget* ventana, QLayout* campos, QWidget* auditoria, QLayout* botones, int ancho, int alto);

// A box the user reads but does not type into (a code the server gives, a name a look-up fills): read
// only, with the window's background so it does not invite typing. `bloquear` false gives it back.
void bloquear(QLineEdit* caja, bool bloquear = true);

// A data combo whose chosen row's code goes to its Tag, which is what the window saves.
void tagAlElegir(QComboBox* combo);
// Shows a stored code with its name: the row holding the code, or a row of its own when the list lacks
// it (a seller no longer listed), so what was stored is what is shown and sent again. Tag = the code.
// An empty code chooses nothing.
void mostrarEnCombo(QComboBox* combo, const QString& codigo, const QString& nombre);

// Base of the data windows: `armar` lays out the fields with the kit's body, "Grabar" runs alGrabar(),
// and a save the database took is announced with `grabado` (the record's key) to whoever opened it.
class VentanaDatos : public Ventana {
    Q_OBJECT
public:
    explicit VentanaDatos(QWidget* parent = nullptr);

signals:
    void grabado(const QString& clave);

protected:
    void armar(QLayout* campos, QWidget* auditoria, int ancho, int alto);
    virtual void alGrabar() {}
};

}  // namespace ui
