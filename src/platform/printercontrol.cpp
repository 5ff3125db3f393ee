/*
 * Holds the printer choice and the custom papers in function-local statics, shared by the whole
 * process without a lock. Printer names come from the replaceable source when one is set,
 * otherwise from Qt.
 */
#include "platform/printercontrol.h"

#include <QHash>
#include <QPrinterInfo>
#include <cmath>

namespace PrinterControl {
namespace {

std::function<QStringList()>& fuente()
{
    static std::function<QStringList()> f;
    return f;
}

struct Estado {
    // Tells "nothing chosen yet" from a choice that is an empty name.
    bool actualElegida = false;
    QString actual;
    QHash<QString, Papel> papeles;
};

Estado& estado()
{
    static Estado e;
    return e;
}

}  // namespace

QStringList ImpresorasInstaladas()
{
    if (fuente())
        return fuente()();
    return QPrinterInfo::availablePrinterNames();
}

void FijarFuenteImpresoras(std::function<QStringList()> f)
{
    // An empty function brings back the system's own list.
    fuente() = std::move(f);
}

QString ImpresoraActual()
{
    Estado& e = estado();
    if (!e.actualElegida) {
        // Until something chooses, the current printer is the system's default.
        if (fuente()) {
            const QStringList todas = fuente()();
            return todas.isEmpty() ? QString() : todas.first();
        }
        return QPrinterInfo::defaultPrinterName();
    }
    return e.actual;
}

void FijarImpresoraActual(const QString& nombre)
{
    estado().actual = nombre;
    estado().actualElegida = true;
}

bool ElegirImpresora(const QString& nombreDispositivo)
{
    const QString buscado = nombreDispositivo.trimmed();
    if (buscado.isEmpty())
        return false;
    for (const QString& nombre : ImpresorasInstaladas()) {
        if (nombre.trimmed().compare(buscado, Qt::CaseSensitive) == 0) {
            // Keeps the name as listed, not the trimmed one, because FijarLargoPapel looks it up
            // exactly.
            FijarImpresoraActual(nombre);
            return true;
        }
    }
    return false;
}

int LargoEnDecimasMm(double pulgadas)
{
    // 11 inches give 2794; 0.25 gives 63.5, which becomes 64, and 0.75 gives 190.5, which becomes
    // 190.
    return static_cast<int>(std::nearbyint(254.0 * pulgadas));  // default rounding mode: halves to even
}

void FijarLargoPapel(QWidget*, double largo)
{
    const QString actual = ImpresoraActual();
    if (actual.isEmpty() || !ImpresorasInstaladas().contains(actual))
        return;
    const double decimas = std::nearbyint(254.0 * largo);
    // Tested as a double, before the cast to int, and written negated so that NaN is refused too.
    // 129 inches give 32766 and pass.
    if (!(decimas > 0 && decimas <= 32767))
        return;
    // The width 2032 is 8 x 254; a second call for the same printer replaces its paper.
    estado().papeles.insert(actual, Papel{2032, static_cast<int>(decimas)});
}

std::optional<Papel> PapelPersonalizado(const QString& impresora)
{
    const auto it = estado().papeles.constFind(impresora);
    if (it == estado().papeles.constEnd())
        return std::nullopt;
    return *it;
}

void OlvidarPapeles()
{
    estado().papeles.clear();
}

}  // namespace PrinterControl
