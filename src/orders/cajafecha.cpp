/*
 * A masked line edit for dd-MM-yyyy dates that tells an empty box from an invalid date.
 */
#include "orders/cajafecha.h"

namespace orders {

CajaFecha::CajaFecha(QWidget* padre) : QLineEdit(padre)
{
    setInputMask(QStringLiteral("99-99-9999;_"));
}

bool CajaFecha::vacia() const
{
    // The mask leaves its hyphens in text(), so an untouched box is not an empty string; only
    // digits count.
    for (const QChar c : text())
        if (c.isDigit()) return false;
    return true;
}

std::optional<QDate> CajaFecha::fecha() const
{
    const QDate d = QDate::fromString(text(), QStringLiteral("dd-MM-yyyy"));
    // Covers both a blank box and an impossible date such as 31-02-2024; vacia() tells them apart.
    if (!d.isValid()) return std::nullopt;
    return d;
}

void CajaFecha::ponerFecha(const QDate& fecha)
{
    setText(fecha.isValid() ? fecha.toString(QStringLiteral("dd-MM-yyyy")) : QString());
}

}  // namespace orders
