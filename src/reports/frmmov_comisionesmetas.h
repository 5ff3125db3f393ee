#pragma once
#include "shell/registro.h"
#include "ui/ventana.h"

#include <QPointer>
#include <optional>

class QComboBox;
class QLineEdit;

namespace reports {
// The month data combo of the commission windows: the Spanish names shown, the chosen month's code
// kept in the combo's Tag (empty until one is chosen).
bool LlenarMeses(QComboBox* combo);
}  // namespace reports

// "Seleccione Fecha": records a month's sales exchange rate for dollars. Opened from the commissions
// desk, whose month grid it reloads after a rate is recorded.
class frmMov_ComisionesMetas : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmMov_ComisionesMetas(const shell::ArgumentosVentana& argumentos = {});
    void Grabar();

    // The refusal of the boxes as they stand, checked in the window's order; nothing when they may go.
    static std::optional<QString> Revisar(const QString& mes, const QString& ano, const QString& tasa);

private:
    QPointer<QWidget> escritorio_;
    QComboBox* Mes_ = nullptr;
    QLineEdit* Ano_ = nullptr;
    QLineEdit* Tasa_ = nullptr;
};
