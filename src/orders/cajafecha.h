#pragma once
#include <QDate>
#include <QLineEdit>
#include <optional>

namespace orders {

// A date typed day, month and year over the mask "__-__-____". Stands in for the shared masked date
// box until it is available to the order form.
class CajaFecha : public QLineEdit {
    Q_OBJECT
public:
    explicit CajaFecha(QWidget* padre = nullptr);

    // Nothing typed (the mask alone).
    bool vacia() const;
    // The typed date; nothing when the box is empty or does not hold a real date.
    std::optional<QDate> fecha() const;
    // An invalid date empties the box.
    void ponerFecha(const QDate& fecha);
};

}  // namespace orders
