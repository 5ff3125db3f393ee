/*
 * Turns exact decimals and texts into JSON values, writes them out and reads JSON back. The
 * library's own dump could print a double with an exponent, so a recursive writer walks the tree
 * and formats floating-point numbers itself, leaving the other scalars to the library. The compact
 * and the indented output share that writer and differ only in its indentation argument.
 */
#include "edocs/sv/jsonsv.h"

#include <charconv>
#include <string>

namespace sv {

namespace {

// The shortest plain-decimal text that reads back as x.
std::string plano(double x)
{
    // Fixed notation can need over 300 characters for a very large or very small double; 400
    // leaves room for both.
    char buf[400];
    const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed);
    std::string s(buf, r.ptr);
    if (s == "-0") s = "0";
    return s;
}

// "12.500" -> "12.5", "3.00" -> "3", "-0.0" -> "0".
std::string sinCeros(const QString& texto)
{
    std::string s = texto.toStdString();
    // Zeros are stripped only after a point, so "100" is not cut down to "1".
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    if (s == "-0") s = "0";
    return s;
}

void escribir(const Json& j, std::string& salida, int sangria, int nivel)
{
    const auto saltar = [&](int n) {
        // A negative indentation means compact output: no line breaks or blanks at all.
        if (sangria < 0) return;
        salida += '\n';
        salida.append(size_t(sangria * n), ' ');
    };
    switch (j.type()) {
    case Json::value_t::object: {
        if (j.empty()) {
            salida += "{}";
            return;
        }
        salida += '{';
        bool primero = true;
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (!primero) salida += ',';
            primero = false;
            saltar(nivel + 1);
            // Dumping the key as a JSON string adds its quotes and escapes.
            salida += Json(it.key()).dump();
            salida += sangria < 0 ? ":" : ": ";
            escribir(it.value(), salida, sangria, nivel + 1);
        }
        saltar(nivel);
        salida += '}';
        return;
    }
    case Json::value_t::array: {
        if (j.empty()) {
            salida += "[]";
            return;
        }
        salida += '[';
        bool primero = true;
        for (const Json& e : j) {
            if (!primero) salida += ',';
            primero = false;
            saltar(nivel + 1);
            escribir(e, salida, sangria, nivel + 1);
        }
        saltar(nivel);
        salida += ']';
        return;
    }
    case Json::value_t::number_float: {
        std::string s = plano(j.get<double>());
        // Whole values held as doubles get ".0": 3.0 prints "3.0", while an integer 3 goes through
        // the default branch and prints "3".
        if (s.find('.') == std::string::npos) s += ".0";
        salida += s;
        return;
    }
    default:
        // Invalid UTF-8 in a text becomes the replacement character here instead of raising an
        // exception.
        salida += j.dump(-1, ' ', false, Json::error_handler_t::replace);
    }
}

}  // namespace

Json Numero(const Decimal& valor)
{
    const std::string exacto = sinCeros(valor.texto());
    double x = 0;
    const auto r = std::from_chars(exacto.data(), exacto.data() + exacto.size(), x);
    // The double is printed back and compared with the normalised input. "12.50" becomes "12.5",
    // is read as 12.5 and prints "12.5", so it passes; a value whose digits change on the way
    // throws.
    if (r.ec != std::errc() || plano(x) != exacto)
        throw ErrorDTE(QStringLiteral("El valor %1 no se puede escribir exacto en el documento").arg(valor.texto()));
    return Json(x);
}

Json Texto(const QString& valor)
{
    return Json(valor.toStdString());
}

QByteArray TextoJson(const Json& j)
{
    std::string s;
    escribir(j, s, -1, 0);
    return QByteArray::fromStdString(s);
}

QByteArray TextoJsonLegible(const Json& j)
{
    std::string s;
    escribir(j, s, 2, 0);
    return QByteArray::fromStdString(s);
}

Json LeerJson(const QByteArray& texto)
{
    // The last argument turns exceptions off, so bad input yields a discarded value that callers
    // must test for.
    return Json::parse(texto.constData(), texto.constData() + texto.size(), nullptr, false);
}

QString TextoDe(const Json& o, const char* miembro)
{
    // A discarded value is not an object either, so the result of LeerJson can be passed in
    // unchecked.
    if (!o.is_object()) return {};
    const auto it = o.find(miembro);
    if (it == o.end() || !it->is_string()) return {};
    return QString::fromStdString(it->get<std::string>());
}

}  // namespace sv
