#pragma once
#include <QLineEdit>
#include <QString>

namespace ui {

// A masked account box. Its input format is the company's account mask (gContaFormatoCuentas): "#" is
// one digit and every other character stays where the mask writes it ("#-##-##-###"); without a mask
// the box takes any text.
class CajaCuenta : public QLineEdit {
    Q_OBJECT
public:
    explicit CajaCuenta(QWidget* padre = nullptr);

    // Sets the input format; the box is emptied.
    void setFormato(const QString& formato);
    const QString& formato() const { return formato_; }

    // The account as the box shows it, without the mask's blanks and the separators left after the last
    // digit typed ("1-10-" reads "1-10"); "" while no digit is typed.
    QString valor() const;
    // Shows an account read back: its digits fill the mask from the left.
    void setValor(const QString& valor);
    // Every "#" of the mask holds a digit (always true without a mask).
    bool completa() const;

private:
    QString formato_;
};

// The input mask a format stands for: "#" a digit, any other character written as it is.
QString mascaraCuenta(const QString& formato);

}  // namespace ui
