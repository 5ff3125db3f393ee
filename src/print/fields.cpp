#include "print/fields.h"

#include "base/letras.h"
#include "base/texto.h"
#include "print/format.h"

#include <stdexcept>

namespace print {

QString rightAligned(const QString& text, int width)
{
    try {
        return Funciones::Rellenar(text, width, QStringLiteral("I"));
    } catch (const std::invalid_argument&) {
        return text.trimmed();
    }
}

QString amountField(const base::Decimal& value, int width, const QString& pattern)
{
    return rightAligned(format(value, pattern), width);
}

QString amountInWords(const base::Decimal& total, const QString& suffix)
{
    // Cents as the amount is printed (halves away from zero), so the words never disagree with the figure.
    return Funciones::MontoEnLetras(total.redondeado(2, base::Redondeo::MitadArriba)) + suffix;
}

}  // namespace print
