/*
 * Keeps a hash of note printers by name, and one regeneration callback, in function-local statics.
 * Both are built on first use, so a registration can run before main.
 */
#include "printing/impresionnotas.h"

#include <QHash>

namespace ImpresionNotas {

namespace {

QHash<QString, ImpresionNota>& impresiones()
{
    static QHash<QString, ImpresionNota> h;
    return h;
}

RegeneracionNota& regeneracion()
{
    static RegeneracionNota r;
    return r;
}

}  // namespace

void RegistrarImpresionNota(const QString& metodo, ImpresionNota impresion)
{
    // An empty function removes the entry, so the next lookup finds nothing.
    if (impresion)
        impresiones().insert(metodo, std::move(impresion));
    else
        impresiones().remove(metodo);
}

ImpresionNota ImpresionDeNota(const QString& metodo)
{
    return impresiones().value(metodo);
}

void RegistrarRegeneracionNota(RegeneracionNota r)
{
    regeneracion() = std::move(r);
}

RegeneracionNota RegeneracionDeNota()
{
    return regeneracion();
}

}  // namespace ImpresionNotas
