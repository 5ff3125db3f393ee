/*
 * Holds the callbacks that print, regenerate and register notes, so that their providers and their
 * users meet only here. Each store is a static inside a function, built on first use, which lets
 * registration happen during static start-up as well.
 */
#include "reprint/impresionnotas.h"

#include <QHash>

namespace reprint {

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

RegistroDteNota& registroDte()
{
    static RegistroDteNota r;
    return r;
}

}  // namespace

void RegistrarImpresionNota(const QString& metodo, ImpresionNota impresion)
{
    if (impresion)
        impresiones().insert(metodo, std::move(impresion));
    else
        impresiones().remove(metodo);
}

ImpresionNota ImpresionDeNota(const QString& metodo)
{
    // An unregistered method yields an empty callback, which the caller must test before calling.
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

void RegistrarRegistroDteNota(RegistroDteNota r)
{
    registroDte() = std::move(r);
}

RegistroDteNota RegistroDeDteNota()
{
    return registroDte();
}

}  // namespace reprint
