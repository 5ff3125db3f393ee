#pragma once
#include <QDate>
#include <QLineEdit>
#include <QString>
#include <optional>

namespace ui {

// A masked date box: the day, month and year are typed over "__-__-____" (or the separator the window
// states, "__/__/____"); it selects its whole text when it takes the focus. A window asks whether the box
// is empty (the bare mask) or holds a real date before it sends it, and never sends anything else.
class CajaFecha : public QLineEdit {
    Q_OBJECT
public:
    explicit CajaFecha(QWidget* padre = nullptr, QChar separador = QLatin1Char('-'));

    // Nothing typed: the box shows the bare mask.
    bool vacia() const;
    // A whole, real date is typed (31-02-2024 is not one).
    bool valida() const { return fecha().has_value(); }
    std::optional<QDate> fecha() const;
    // Shows the date day first; a null date leaves the bare mask.
    void setFecha(const QDate& fecha);
    void limpiar();
    // The date as a statement takes it, "yyyy-MM-dd"; "" when the box holds no real date.
    QString textoSQL() const;

private:
    QChar separador_;
};

// The date a masked text shows ("dd-mm-yyyy" with any separator, every position typed), or nothing.
std::optional<QDate> fechaDeMascara(const QString& texto);

}  // namespace ui
