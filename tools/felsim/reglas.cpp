/*
 * Reduces a tax document to the few values its rules need, then tests those values against each
 * other. The XML is streamed once by leer into a Leido, and Revisar works on that alone, so a new
 * rule that needs another attribute must first have it collected there. The checks don't stop at
 * the first failure: one document can yield several entries, and the order of the appends is the
 * order of the result. Nothing is kept between calls.
 */
#include "reglas.h"

#include <QXmlStreamReader>
#include <cmath>

namespace reglas {

namespace {

// Amounts stay as text so that a missing or unreadable one can still be told from a real zero, and
// so that messages quote the document as written.
struct Leido {
    QString tipo, exp, afiliacion, idReceptor, tipoEspecial, granTotal;
    bool conTipoEspecial = false;
    QList<QPair<QString, QString>> frases;   // (type, scenario)
    struct Linea {
        QString precio, descuento, total;
    };
    QList<Linea> lineas;
};

// Matches local names, so the namespace prefix doesn't matter. A parse error also ends the loop,
// and whatever was read up to there is returned without a sign of it.
Leido leer(const QByteArray& xml)
{
    Leido l;
    QXmlStreamReader r(xml);
    QString dentro;   // the item child being read
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            const QStringView n = r.name();
            const auto a = r.attributes();
            if (n == QLatin1String("DatosGenerales") && l.tipo.isEmpty()) {
                l.tipo = a.value(QLatin1String("Tipo")).toString();
                l.exp = a.value(QLatin1String("Exp")).toString();
            } else if (n == QLatin1String("Emisor")) {
                l.afiliacion = a.value(QLatin1String("AfiliacionIVA")).toString();
            } else if (n == QLatin1String("Receptor")) {
                l.idReceptor = a.value(QLatin1String("IDReceptor")).toString();
                // Presence is kept apart from the value, since TipoEspecial="" breaks the export
                // rule just as a filled one does.
                l.conTipoEspecial = a.hasAttribute(QLatin1String("TipoEspecial"));
                l.tipoEspecial = a.value(QLatin1String("TipoEspecial")).toString();
            } else if (n == QLatin1String("Frase")) {
                l.frases.append({a.value(QLatin1String("TipoFrase")).toString(), a.value(QLatin1String("CodigoEscenario")).toString()});
            } else if (n == QLatin1String("Item")) {
                // Opens an empty line that the amounts read next are stored in through last();
                // before the first Item there is none, hence the isEmpty() test below.
                l.lineas.append(Leido::Linea{});
            } else if (!l.lineas.isEmpty() && (n == QLatin1String("Precio") || n == QLatin1String("Descuento") || n == QLatin1String("Total"))) {
                const QString v = r.readElementText().trimmed();
                if (n == QLatin1String("Precio")) l.lineas.last().precio = v;
                else if (n == QLatin1String("Descuento")) l.lineas.last().descuento = v;
                else l.lineas.last().total = v;
            } else if (n == QLatin1String("GranTotal")) {
                l.granTotal = r.readElementText().trimmed();
            }
        }
    }
    return l;
}

// Amounts as the schema takes them (decimals); compared to the cent's hundredth, as totals are rounded.
bool iguales(const QString& a, double b)
{
    bool ok = false;
    const double x = a.toDouble(&ok);
    // Half a cent of tolerance absorbs binary rounding: 90.004 equals 90.00, 90.01 doesn't. Text
    // that isn't a number equals nothing, not even 0.
    return ok && std::abs(x - b) < 0.005;
}

bool entre(const QString& tipo, std::initializer_list<const char*> tipos)
{
    for (const char* t : tipos)
        if (tipo == QLatin1String(t)) return true;
    return false;
}

}  // namespace

QList<Falta> Revisar(const QByteArray& xml)
{
    const Leido l = leer(xml);
    QList<Falta> f;
    // The flag counts as set with whatever non-empty value Exp has.
    const bool exportacion = !l.exp.isEmpty();
    if (exportacion && l.conTipoEspecial) f.append({QStringLiteral("FEL_RCP310"), QStringLiteral("TipoEspecial=\"%1\"").arg(l.tipoEspecial)});
    if (exportacion && l.idReceptor != QLatin1String("CF")) f.append({QStringLiteral("FEL_RCP311"), QStringLiteral("IDReceptor=\"%1\"").arg(l.idReceptor)});
    if (exportacion && entre(l.tipo, {"NABN", "RDON", "RECI", "NCRE", "NDEB", "FESP"}))
        f.append({QStringLiteral("FEL_RCP312"), QStringLiteral("Tipo=\"%1\"").arg(l.tipo)});
    const bool pequeno = l.afiliacion == QLatin1String("PEQ");
    if (pequeno && entre(l.tipo, {"FACT", "FCAM", "RDON", "RECI", "NDEB", "NCRE"}))
        f.append({QStringLiteral("FEL_RCP316"), QStringLiteral("Tipo=\"%1\" AfiliacionIVA=\"PEQ\"").arg(l.tipo)});
    // A missing affiliation counts as not PEQ, so FPEQ without one is reported too.
    if (!pequeno && entre(l.tipo, {"FPEQ", "FCAP"}))
        f.append({QStringLiteral("FEL_RCP317"), QStringLiteral("Tipo=\"%1\" AfiliacionIVA=\"%2\"").arg(l.tipo, l.afiliacion)});
    if (exportacion && entre(l.tipo, {"FACT", "FCAM"})) {
        QStringList escenarios;
        for (const auto& [tipo, escenario] : l.frases)
            if (tipo == QLatin1String("4")) escenarios << escenario;
        if (escenarios.isEmpty()) f.append({QStringLiteral("FEL_RCP323"), QStringLiteral("sin frase de TipoFrase 4")});
        // Reported once per wrong scenario: phrases of type 4 with scenarios 1 and 2 give a single
        // FEL_RCP324, for the 2.
        for (const QString& e : escenarios)
            if (e != QLatin1String("1")) f.append({QStringLiteral("FEL_RCP324"), QStringLiteral("CodigoEscenario=\"%1\"").arg(e)});
    }
    double suma = 0;
    for (int i = 0; i < l.lineas.size(); ++i) {
        const auto& linea = l.lineas[i];
        const double total = linea.total.toDouble();
        // Sums the totals as declared, not as recomputed, so a wrong line isn't reported again
        // through the grand total. With Precio 100, no Descuento, Total 95 and GranTotal 95, only
        // FEL_RCP348 results.
        suma += total;
        // An absent Descuento converts to 0, leaving Total to match Precio.
        if (!iguales(linea.total, linea.precio.toDouble() - linea.descuento.toDouble()))
            f.append({QStringLiteral("FEL_RCP348"), QStringLiteral("linea %1: Total %2").arg(i + 1).arg(linea.total)});
    }
    if (!l.granTotal.isEmpty() && !iguales(l.granTotal, suma))
        f.append({QStringLiteral("FEL_RCP349"), QStringLiteral("GranTotal %1, suma de las lineas %2").arg(l.granTotal).arg(suma, 0, 'f', 2)});
    return f;
}

}  // namespace reglas
