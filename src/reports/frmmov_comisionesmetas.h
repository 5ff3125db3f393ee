#pragma once
#include "ui/ventana.h"

#include <optional>

class QComboBox;
class QGridLayout;
class QLineEdit;
class QPushButton;

namespace reports {
// The month data combo of the commission windows: the Spanish names shown, the chosen month's code
// kept in the combo's Tag (empty until one is chosen).
bool LlenarMeses(QComboBox* combo);

// What the commission forms over a month share: the month ("Mes") and the year ("Ano", four digits) ...
void CajasMesAno(QWidget* ventana, QComboBox*& mes, QLineEdit*& ano);
// ... their buttons btActualizar (`texto`) and btRegresar ("Salir", closes the form), neither a default one ...
struct BotonesMes {
    QPushButton* actualizar;
    QPushButton* regresar;
};
BotonesMes BotonesMesAno(QWidget* ventana, const QString& texto);
// ... their body: a grid with "Mes:" and "Año:" on its first two rows (the form adds its own rows after),
// the buttons at the right under it ...
QGridLayout* ArmarMesAno(QWidget* ventana, QComboBox* mes, QLineEdit* ano, const BotonesMes& botones);
// ... and the first refusals of what is typed: no month, then a year short of four digits.
std::optional<QString> RevisarMesAno(const QString& mes, const QString& ano);
}  // namespace reports

// "Seleccione Fecha": records a month's sales exchange rate for dollars. Opened from the commissions
// desk, which reloads its month grid when a rate is recorded (`grabado`, the month's code).
class frmMov_ComisionesMetas : public ui::Ventana {
    Q_OBJECT
public:
    static frmMov_ComisionesMetas* Abrir(QWidget* origen);
    frmMov_ComisionesMetas();
    void Grabar();

    // The refusal of the boxes as they stand, checked in the window's order; nothing when they may go.
    static std::optional<QString> Revisar(const QString& mes, const QString& ano, const QString& tasa);

signals:
    void grabado(const QString& clave);

private:
    QComboBox* Mes_ = nullptr;
    QLineEdit* Ano_ = nullptr;
    QLineEdit* Tasa_ = nullptr;
};
