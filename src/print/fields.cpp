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

QString amountField(double value, int width, const QString& pattern)
{
    return rightAligned(format(value, pattern), width);
}

QString amountInWords(double total, const QString& suffix)
{
    double rounded = Funciones::ANumero(format(total, QStringLiteral("##,##0.00")));
    return Funciones::MontoEnLetras(rounded) + suffix;
}

}  // namespace print
