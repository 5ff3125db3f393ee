/*
 * Turns displayed text into numbers, filters typed key codes, and pads, cuts and checks short
 * texts. Nothing here keeps state: a result depends on the arguments alone. Both text readers go
 * through numeroInicial, so ANumero and ADecimal accept the same texts and differ just in the type
 * they convert to; the QVariant reader falls back to the text one. Unusable input is answered in
 * different ways: the number readers give 0, the key filters write 0 into the code, and Rellenar
 * and ParteCodigoBarra throw std::invalid_argument.
 */
#include "base/texto.h"


#include <QMetaType>
#include <cmath>
#include <stdexcept>

namespace Funciones {

namespace {

// ASCII digits only, unlike QChar::isDigit, which also accepts the digits of other scripts.
bool esDigito(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
bool esBlanco(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n'); }

// Only the space counts as a blank for trimming, as in the fixed-width layouts.
QString sinBlancosExteriores(const QString& s)
{
    qsizetype a = 0, b = s.size();
    while (a < b && s.at(a) == QLatin1Char(' ')) ++a;
    while (b > a && s.at(b - 1) == QLatin1Char(' ')) --b;
    return s.mid(a, b - a);
}

}  // namespace

namespace {

// The text without its commas and blanks, and the length of its leading number
// ([sign] digits [. digits] [e [sign] digits]); 0 when it starts with none.
qsizetype numeroInicial(const QString& valor, QString& s)
{
    s.clear();
    s.reserve(valor.size());
    // Commas go wherever they stand: "1,234.50 kg" becomes "1234.50kg", with a leading number of
    // length 7, and "1,5" becomes "15".
    for (QChar c : valor)
        if (c != QLatin1Char(',') && !esBlanco(c)) s.append(c);
    qsizetype i = 0;
    const qsizetype n = s.size();
    if (i < n && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-'))) ++i;
    bool hayDigitos = false;
    while (i < n && esDigito(s[i])) { ++i; hayDigitos = true; }
    if (i < n && s[i] == QLatin1Char('.')) {
        ++i;
        while (i < n && esDigito(s[i])) { ++i; hayDigitos = true; }
    }
    // A sign or a point alone is no number: "-" and "." give 0, while "5." and ".5" both count.
    if (!hayDigitos) return 0;
    qsizetype fin = i;
    // The exponent is taken only when a digit follows it: "12e+" ends at 2, "12e+3" at 5.
    if (i < n && (s[i] == QLatin1Char('e') || s[i] == QLatin1Char('E'))) {
        qsizetype j = i + 1;
        if (j < n && (s[j] == QLatin1Char('+') || s[j] == QLatin1Char('-'))) ++j;
        const qsizetype inicioExp = j;
        while (j < n && esDigito(s[j])) ++j;
        if (j > inicioExp) fin = j;
    }
    return fin;
}

}  // namespace

double ANumero(const QString& valor)
{
    QString s;
    const qsizetype fin = numeroInicial(valor, s);
    if (!fin) return 0;
    bool ok = false;
    const double d = s.left(fin).toDouble(&ok);  // QString::toDouble is locale-independent ("C")
    // A number too large for a double, such as "1e999", reads as 0 rather than infinity.
    if (!ok || !std::isfinite(d)) return 0;
    return d;
}

base::Decimal ADecimal(const QString& valor)
{
    QString s;
    const qsizetype fin = numeroInicial(valor, s);
    if (!fin) return {};
    return base::Decimal::leer(QStringView(s).left(fin)).value_or(base::Decimal());
}

double ANumero(const QVariant& valor)
{
    if (!valor.isValid() || valor.isNull()) return 0;
    switch (valor.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return valor.toDouble();
    default:
        // Other types are read through their text, so a bool becomes "true" or "false" and gives
        // 0.
        return ANumero(valor.toString());
    }
}

QString Rellenar(const QString& valor, int ancho, const QString& lado)
{
    const QString t = sinBlancosExteriores(valor);
    // " 12 " in a field of 5 trims to 2 characters and gets 3 blanks; a text as wide as the field
    // gets none. A negative ancho throws too, because no size is below 0.
    if (ancho < t.size())
        throw std::invalid_argument("Rellenar: the text is wider than the field");
    const QString blancos(ancho - t.size(), QLatin1Char(' '));
    return lado == QLatin1String("D") ? t + blancos : blancos + t;
}

QVariant SiNulo(const QVariant& valor, const QVariant& porDefecto)
{
    return (!valor.isValid() || valor.isNull()) ? porDefecto : valor;
}

int UltimoEspacio(const QString& texto)
{
    // lastIndexOf counts from 0 and gives -1 for no blank, so adding 1 yields both the position
    // and the 0: "AB CD" gives 2 + 1 = 3.
    return int(texto.lastIndexOf(QLatin1Char(' ')) + 1);
}

void SoloDigitos(int& tecla)
{
    // Enter and Esc are swallowed here too; SoloNumeros lets them through.
    if (!((tecla >= '0' && tecla <= '9') || tecla == kTeclaRetroceso)) tecla = 0;
}

void SoloNumeros(int& tecla)
{
    // Repeated points pass this filter, since it does not see the text; UnSoloPunto stops the
    // second one. A minus sign is swallowed.
    if (!((tecla >= '0' && tecla <= '9') || tecla == kTeclaPunto || tecla == kTeclaRetroceso || tecla == kTeclaEnter
          || tecla == kTeclaEsc))
        tecla = 0;
}

void UnSoloPunto(const QString& texto, int& tecla)
{
    if (tecla == kTeclaPunto && texto.contains(QLatin1Char('.'))) tecla = 0;
}

void AMayusculas(int& tecla)
{
    // Only the ASCII letters and the ñ change; other accented letters keep their code.
    if (tecla >= 'a' && tecla <= 'z')
        tecla -= 32;
    else if (tecla == 241)  // ñ
        tecla = 209;
}

void AMinusculas(int& tecla)
{
    if (tecla >= 'A' && tecla <= 'Z')
        tecla += 32;
    else if (tecla == 209)  // Ñ
        tecla = 241;
}

bool ValidarEmail(const QString& texto)
{
    if (texto.trimmed().size() < 5) return false;

    const qsizetype arroba = texto.indexOf(QLatin1Char('@'));
    if (arroba < 0 || arroba == 0 || arroba == texto.size() - 1) return false;
    if (texto.indexOf(QLatin1Char('@'), arroba + 1) >= 0) return false;

    const qsizetype punto = texto.lastIndexOf(QLatin1Char('.'));
    if (punto < 0 || punto < arroba + 2 || texto.size() - 1 - punto < 2) return false;

    for (QChar c : texto) {
        const char16_t u = c.unicode();
        const bool valido = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '@'
                            || u == '.' || u == '-' || u == '_';
        if (!valido) return false;
    }

    if (texto.contains(QLatin1String(".."))) return false;
    if (texto.front() == QLatin1Char('.') || texto.back() == QLatin1Char('.')) return false;
    // The earlier tests put the "@" neither first nor last, so both neighbours exist when they are
    // read here.
    if (texto.at(arroba - 1) == QLatin1Char('.') || texto.at(arroba + 1) == QLatin1Char('.')) return false;
    return true;
}

qint64 ParteCodigoBarra(const QString& barra, int parte)
{
    if (parte != 1 && parte != 2) throw std::invalid_argument("ParteCodigoBarra: parte must be 1 or 2");
    // The final character is dropped unread. "120015349" leaves "12001534": parte 1 is "12", parte
    // 2 is "001534", which gives 1534.
    const QString digitos = barra.left(barra.size() - 1);
    // At least one presentation digit before the 6 of the batch.
    if (digitos.size() < 7) throw std::invalid_argument("ParteCodigoBarra: code too short");
    for (QChar c : digitos)
        if (!esDigito(c)) throw std::invalid_argument("ParteCodigoBarra: code is not numeric");
    const QString pieza = parte == 1 ? digitos.left(digitos.size() - 6) : digitos.right(6);
    bool ok = false;
    const qint64 n = pieza.toLongLong(&ok);
    if (!ok) throw std::invalid_argument("ParteCodigoBarra: number too large");
    return n;
}

bool EnLista(const QString& lista, const QString& valor)
{
    QString elemento;
    for (QChar c : lista) {
        if (c == QLatin1Char(',')) {
            if (elemento == valor) return true;
            elemento.clear();
        } else {
            elemento.append(c);
        }
    }
    // The last element has no comma after it, so it is compared here. Blanks are part of an
    // element ("A, B" holds " B", not "B"), and an empty lista counts as one empty element.
    return elemento == valor;
}

QString CarpetaDeRuta(const QString& ruta)
{
    // The later of the two separators wins, so a path that mixes them is still cut after its last
    // folder.
    const qsizetype i = std::max(ruta.lastIndexOf(QLatin1Char('\\')), ruta.lastIndexOf(QLatin1Char('/')));
    return i < 0 ? QString() : ruta.left(i + 1);
}

QString AgregarLinea(const QString& texto, const QString& linea)
{
    return texto + linea + QStringLiteral("\r\n");
}

bool InstalacionValidaNIT(int i)
{
    return i == 1 || i == 2 || i == 3 || i == 5;
}

}  // namespace Funciones
