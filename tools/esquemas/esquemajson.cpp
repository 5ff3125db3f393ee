/*
 * Checks a JSON value against a schema and gathers readable errors, each with the path of the
 * value at fault. EsquemaJson::validar starts a Validador, which tests type, const and enum and
 * then passes the value to the routine for its kind; lists and objects call back into validar for
 * their children, extending the path. Errors accumulate, though a wrong type ends the work on that
 * value. Multiples are worked out on decimal text to avoid binary rounding, and compiled patterns
 * are kept in a cache shared under a mutex.
 */
#include "esquemajson.h"

#include <QDate>
#include <QRegularExpression>
#include <QString>
#include <charconv>
#include <cmath>
#include <map>
#include <mutex>

namespace esquemas {

namespace {

// With the replace handler, invalid UTF-8 becomes a replacement character; the default handler
// would throw while an error message is being built.
std::string escrito(const Json& v)
{
    return v.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// The shortest plain decimal that reads back as x: "0.01", "1234.5", "1" followed by zeros.
std::string decimal(double x)
{
    // Fixed notation can be long: the largest double has 309 digits and the smallest needs over
    // 320 decimals, so 400 leaves room. to_chars writes no terminator, hence the string built from
    // the end pointer.
    char buf[400];
    const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed);
    return std::string(buf, r.ptr);
}

std::string decimal(const Json& n)
{
    // Integers skip the double, which would round above 2^53: 9007199254740993 would print as
    // 9007199254740992. Unsigned ones are read apart because they may exceed the signed range.
    if (n.is_number_integer()) return n.is_number_unsigned() ? std::to_string(n.get<std::uint64_t>()) : std::to_string(n.get<std::int64_t>());
    return decimal(n.get<double>());
}

// A decimal text as its digits and the count of them after the point ("-12.05" -> "1205", 2).
std::pair<std::string, int> digitos(std::string s)
{
    // The sign has no bearing on divisibility.
    if (!s.empty() && s[0] == '-') s.erase(0, 1);
    const auto punto = s.find('.');
    int decimales = 0;
    if (punto != std::string::npos) {
        decimales = int(s.size() - punto - 1);
        s.erase(punto, 1);
    }
    // Leading zeros go after the decimals are counted: "0.01" becomes "001" and then "1", with 2
    // decimals. A text of nothing but zeros gives "0".
    const auto primero = s.find_first_not_of('0');
    return {primero == std::string::npos ? "0" : s.substr(primero), decimales};
}

// Whether the value is a whole multiple of the divisor, on their decimal texts: 12.35 is a multiple
// of 0.01 although their binary fractions are not.
bool multiplo(const Json& valor, const Json& divisor)
{
    auto [v, dv] = digitos(decimal(valor));
    auto [m, dm] = digitos(decimal(divisor));
    // Padding to the same number of decimals turns both into integers: 12.35 and 0.1 become 1235
    // and 10, whose remainder 5 means not a multiple.
    const int escala = std::max(dv, dm);
    v.append(size_t(escala - dv), '0');
    m.append(size_t(escala - dm), '0');
    // Up to 18 digits, the remainder times ten plus a digit stays below 10^19 and fits in 64 bits.
    // Longer divisors fall back to doubles, with a tolerance relative to the quotient.
    if (m.size() > 18) {
        const double q = valor.get<double>() / divisor.get<double>();
        return std::isfinite(q) && std::abs(q - std::round(q)) < 1e-9 * std::max(1.0, std::abs(q));
    }
    const std::uint64_t d = std::stoull(m);
    if (d == 0) return false;
    std::uint64_t resto = 0;
    // Long division, one digit at a time, so the value may have any length. For 12.35 by 0.25,
    // 1235 over 25 leaves 1, 12, 23 and finally 10: not a multiple.
    for (char c : v) resto = (resto * 10 + std::uint64_t(c - '0')) % d;
    return resto == 0;
}

double numero(const Json& n)
{
    return n.get<double>();
}

// Goes by value, not by storage: 3.0 counts as an integer and 3.5 does not. Infinity equals its
// own floor, hence the finite test.
bool entero(const Json& n)
{
    if (n.is_number_integer()) return true;
    if (!n.is_number_float()) return false;
    const double x = n.get<double>();
    return std::isfinite(x) && std::floor(x) == x;
}

bool esDeTipo(const Json& v, const std::string& tipo)
{
    if (tipo == "null") return v.is_null();
    if (tipo == "boolean") return v.is_boolean();
    if (tipo == "object") return v.is_object();
    if (tipo == "array") return v.is_array();
    if (tipo == "string") return v.is_string();
    if (tipo == "number") return v.is_number();
    if (tipo == "integer") return v.is_number() && entero(v);
    // An unknown type name matches no value.
    return false;
}

// Characters, not bytes: a UTF-8 continuation byte starts none.
size_t caracteres(const std::string& s)
{
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// The reference outlives the lock because a std::map does not move its nodes on insertion and
// nothing is erased here. Replacing it with a container that relocates elements would leave
// callers with dangling references.
const QRegularExpression& patron(const std::string& p)
{
    static std::mutex guarda;
    static std::map<std::string, QRegularExpression> compilados;
    const std::lock_guard<std::mutex> l(guarda);
    auto it = compilados.find(p);
    if (it == compilados.end())
        it = compilados.emplace(p, QRegularExpression(QString::fromStdString(p), QRegularExpression::UseUnicodePropertiesOption)).first;
    return it->second;
}

// RFC 3339 full-date: four-digit year, month and day of the calendar.
bool fechaValida(const std::string& s)
{
    // The pattern settles the shape and QDate the calendar: 2023-02-29 has the right shape but is
    // not a date.
    static const QRegularExpression forma(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})$"));
    const auto m = forma.match(QString::fromStdString(s));
    return m.hasMatch() && QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt()).isValid();
}

bool correoValido(const std::string& s)
{
    static const QRegularExpression forma(QStringLiteral("^[^@\\s]+@[^@\\s.]+(\\.[^@\\s.]+)+$"));
    return forma.match(QString::fromStdString(s)).hasMatch();
}

// The root has an empty path, so its members carry no leading dot: "emisor", then "emisor.nit".
std::string hijo(const std::string& ruta, const std::string& miembro)
{
    return ruta.empty() ? miembro : ruta + "." + miembro;
}

// Holds the errors of one run in the order they are found; the recursive calls add to the same
// list.
class Validador {
public:
    std::vector<ErrorJson> errores;

    void validar(const Json& s, const Json& v, const std::string& ruta)
    {
        // A boolean is a whole schema: true accepts any value and false refuses any.
        if (s.is_boolean()) {
            if (!s.get<bool>()) falla(ruta, "NO SE ADMITE NINGUN VALOR");
            return;
        }
        if (!s.is_object()) return;
        // Stops at a wrong type so that one mistake gives one error, not a trail of const and enum
        // failures. The text can read t as a string when it is not a list, since tipo() accepts
        // any other form.
        if (const auto t = s.find("type"); t != s.end() && !tipo(*t, v)) {
            falla(ruta, "DEBE SER DE TIPO " + (t->is_array() ? unidos(*t, "|") : t->get<std::string>()));
            return;
        }
        // Compared by Iguales, so a const of 1 accepts 1.0. This does not return: a value may
        // break const, enum and the rules of its kind, and report each.
        if (const auto c = s.find("const"); c != s.end() && !Iguales(*c, v)) falla(ruta, "DEBE SER " + escrito(*c));
        if (const auto e = s.find("enum"); e != s.end() && e->is_array()) {
            bool alguno = false;
            for (const Json& x : *e) alguno = alguno || Iguales(x, v);
            if (!alguno) falla(ruta, "VALOR NO PERMITIDO: " + escrito(v));
        }
        // Keywords count just for their own kind, so minLength says nothing about a number. Null
        // and booleans have no further rules.
        if (v.is_number()) numeros(s, v, ruta);
        else if (v.is_string()) textos(s, v.get<std::string>(), ruta);
        else if (v.is_array()) listas(s, v, ruta);
        else if (v.is_object()) objetos(s, v, ruta);
    }

private:
    void falla(const std::string& ruta, const std::string& mensaje) { errores.push_back({ruta, mensaje}); }

    static std::string unidos(const Json& lista, const char* separador)
    {
        std::string r;
        for (const Json& x : lista) r += (r.empty() ? "" : separador) + (x.is_string() ? x.get<std::string>() : escrito(x));
        return r;
    }

    // A list of types accepts the value if one of them fits: ["string","null"] takes both.
    static bool tipo(const Json& t, const Json& v)
    {
        if (t.is_string()) return esDeTipo(v, t.get<std::string>());
        if (!t.is_array()) return true;
        for (const Json& x : t)
            if (x.is_string() && esDeTipo(v, x.get<std::string>())) return true;
        return false;
    }

    // Limits are compared as doubles but printed through decimal(). A limit that is not a number
    // is skipped, such as the boolean exclusiveMinimum of older schema drafts.
    void numeros(const Json& s, const Json& v, const std::string& ruta)
    {
        const double x = numero(v);
        if (const auto m = s.find("minimum"); m != s.end() && m->is_number() && x < numero(*m)) falla(ruta, "DEBE SER MAYOR O IGUAL A " + decimal(*m));
        if (const auto m = s.find("maximum"); m != s.end() && m->is_number() && x > numero(*m)) falla(ruta, "DEBE SER MENOR O IGUAL A " + decimal(*m));
        if (const auto m = s.find("exclusiveMinimum"); m != s.end() && m->is_number() && x <= numero(*m))
            falla(ruta, "DEBE SER MAYOR QUE " + decimal(*m));
        if (const auto m = s.find("exclusiveMaximum"); m != s.end() && m->is_number() && x >= numero(*m))
            falla(ruta, "DEBE SER MENOR QUE " + decimal(*m));
        // The test for a positive divisor comes before multiplo, which could not divide by zero.
        if (const auto m = s.find("multipleOf"); m != s.end() && m->is_number() && numero(*m) > 0 && !multiplo(v, *m))
            falla(ruta, "DEBE SER MULTIPLO DE " + decimal(*m));
    }

    void textos(const Json& s, const std::string& t, const std::string& ruta)
    {
        const size_t n = caracteres(t);
        if (const auto m = s.find("minLength"); m != s.end() && m->is_number() && double(n) < numero(*m))
            falla(ruta, "DEBE TENER AL MENOS " + decimal(*m) + " CARACTERES");
        if (const auto m = s.find("maxLength"); m != s.end() && m->is_number() && double(n) > numero(*m))
            falla(ruta, "DEBE TENER A LO SUMO " + decimal(*m) + " CARACTERES");
        // match() searches anywhere in the text, so a pattern has to carry its own ^ and $ to
        // cover the whole of it.
        if (const auto p = s.find("pattern"); p != s.end() && p->is_string() && !patron(p->get<std::string>()).match(QString::fromStdString(t)).hasMatch())
            falla(ruta, "NO CUMPLE EL PATRON " + p->get<std::string>());
        if (const auto f = s.find("format"); f != s.end() && f->is_string()) {
            const std::string forma = f->get<std::string>();
            // Formats other than date and email are accepted without a check.
            if ((forma == "date" && !fechaValida(t)) || (forma == "email" && !correoValido(t)))
                falla(ruta, "NO TIENE EL FORMATO " + forma + ": " + escrito(Json(t)));
        }
    }

    void listas(const Json& s, const Json& v, const std::string& ruta)
    {
        if (const auto m = s.find("minItems"); m != s.end() && m->is_number() && double(v.size()) < numero(*m))
            falla(ruta, "DEBE TENER AL MENOS " + decimal(*m) + " ELEMENTOS");
        if (const auto m = s.find("maxItems"); m != s.end() && m->is_number() && double(v.size()) > numero(*m))
            falla(ruta, "DEBE TENER A LO SUMO " + decimal(*m) + " ELEMENTOS");
        if (const auto u = s.find("uniqueItems"); u != s.end() && u->is_boolean() && u->get<bool>()) {
            for (size_t i = 0; i < v.size(); ++i)
                for (size_t j = i + 1; j < v.size(); ++j)
                    if (Iguales(v[i], v[j])) {
                        falla(ruta, "NO DEBE REPETIR ELEMENTOS");
                        // Sends both counters to the end, so a list with several repeats gets one
                        // error.
                        i = j = v.size();
                    }
        }
        if (const auto it = s.find("items"); it != s.end()) {
            for (size_t i = 0; i < v.size(); ++i) {
                const std::string r = ruta + "[" + std::to_string(i) + "]";
                // A list of schemas applies by position and leaves elements beyond its length
                // unchecked; a single schema applies to each element.
                if (it->is_array()) {
                    if (i < it->size()) validar((*it)[i], v[i], r);
                } else {
                    validar(*it, v[i], r);
                }
            }
        }
    }

    void objetos(const Json& s, const Json& v, const std::string& ruta)
    {
        const auto propiedades = s.find("properties");
        const bool conPropiedades = propiedades != s.end() && propiedades->is_object();
        // The error carries the path of the missing member, not of its parent. A member that is
        // present with null counts as present.
        if (const auto r = s.find("required"); r != s.end() && r->is_array())
            for (const Json& m : *r)
                if (m.is_string() && !v.contains(m.get<std::string>())) falla(hijo(ruta, m.get<std::string>()), "ES REQUERIDO");
        const auto adicionales = s.find("additionalProperties");
        for (auto it = v.begin(); it != v.end(); ++it) {
            const std::string r = hijo(ruta, it.key());
            if (conPropiedades && propiedades->contains(it.key()))
                validar(propiedades->at(it.key()), it.value(), r);
            else if (adicionales != s.end()) {
                // Reached by members not declared in properties; without additionalProperties they
                // pass. False is handled here to name the field as not permitted, while true or a
                // schema goes through validar.
                if (adicionales->is_boolean() && !adicionales->get<bool>()) falla(r, "NO ES UN CAMPO PERMITIDO");
                else validar(*adicionales, it.value(), r);
            }
        }
    }
};

}  // namespace

// Equality by value: 1 equals 1.0, and the order of members in an object does not matter. Two
// integers are compared exactly, since as doubles large neighbours could look equal.
bool Iguales(const Json& a, const Json& b)
{
    if (a.is_number() && b.is_number()) {
        if (a.is_number_integer() && b.is_number_integer()) return a == b;
        return numero(a) == numero(b);
    }
    // Must follow the number case, because integers and floats are different types to the library.
    if (a.type() != b.type()) return false;
    if (a.is_object()) {
        // With equal sizes and no repeated keys, finding each member of a in b is enough; b cannot
        // hold another.
        if (a.size() != b.size()) return false;
        for (auto it = a.begin(); it != a.end(); ++it) {
            const auto otro = b.find(it.key());
            if (otro == b.end() || !Iguales(it.value(), *otro)) return false;
        }
        return true;
    }
    if (a.is_array()) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (!Iguales(a[i], b[i])) return false;
        return true;
    }
    return a == b;
}

std::vector<ErrorJson> EsquemaJson::validar(const Json& documento) const
{
    Validador v;
    v.validar(esquema_, documento, {});
    // A member of a local object is not moved on return by itself; without std::move the list
    // would be copied. An empty list means the document passed.
    return std::move(v.errores);
}

// Matches the keywords Validador looks up, so one added or dropped there has to change here too.
const std::vector<std::string>& EsquemaJson::Palabras()
{
    static const std::vector<std::string> p{"type",      "const",     "enum",       "properties", "required",   "additionalProperties",
                                            "items",     "minItems",  "maxItems",   "uniqueItems", "minLength", "maxLength",
                                            "pattern",   "format",    "minimum",    "maximum",    "exclusiveMinimum",
                                            "exclusiveMaximum", "multipleOf"};
    return p;
}

}  // namespace esquemas
