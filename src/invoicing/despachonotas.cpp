/*
 * Decides and carries out what a credit or debit note needs around its printing. Planear only
 * picks a plan from the profile and the origin, without sending anything; Ejecutar takes that plan
 * through its first step and then the printer, stopping at the first failure. The limpiar mark is
 * not read here: it is left for the caller to act on once the note is printed.
 */
#include "invoicing/despachonotas.h"

#include "printing/certificacion.h"
#include "printing/impresionnotas.h"
#include "ui/messages.h"

namespace DespachoNotas {

Plan Planear(const QString& gface, Origen origen, bool fel)
{
    const bool emision = origen == Origen::Emision;
    // A plan built here has the same first step and printer at issue and at reprint; only limpiar
    // differs, being set at issue.
    const auto felYLuego = [emision](const char* impresion) { return Plan{Paso::CertificarFel, QLatin1String(impresion), emision}; };
    if (gface == QLatin1String("MEGAPRINT"))
        // At issue the layout registers the note with the GFACE certifier itself; the reprint prints nothing.
        return emision ? Plan{Paso::Ninguno, QStringLiteral("GfaceNCND"), true} : Plan{};
    if (gface == QLatin1String("INFILE")) {
        // An issue goes through FEL whatever the flag says; a reprint with fel false takes the
        // older registration and the eNCND printer.
        if (emision || fel) return felYLuego("eNCNDFEL");
        return Plan{Paso::RegistrarGface, QStringLiteral("eNCND"), false};
    }
    if (gface == QLatin1String("YK01")) return felYLuego("FelNCNDYK");
    if (gface == QLatin1String("XOP01")) return felYLuego("NcNdXOP");
    if (gface == QLatin1String("GZ01")) return felYLuego("FelNCNDGZ");
    if (gface == QLatin1String("JW01")) return felYLuego("FelNCNDJW");
    if (gface == QLatin1String("OSKL")) return felYLuego("FelNCNDOstrel");
    // The El Salvador note stays on the form after it prints.
    if (gface == QLatin1String("ESV01")) return Plan{Paso::FirmarDte, QStringLiteral("SVDteNCR"), false};
    // An unlisted profile, or one in another case such as "infile", gets the empty plan, which
    // Ejecutar answers with a silent false.
    return Plan{};
}

QString TextoNoDisponible(const QString& gface)
{
    return QStringLiteral("La impresion de notas del perfil ") + gface + QStringLiteral(" no esta disponible en esta version");
}

bool Ejecutar(const Plan& plan, const QString& gface, const QString& transaccion, int idNcr)
{
    if (plan.impresion.isEmpty()) return false;
    using Impresion::Preparacion;
    const ImpresionNotas::ImpresionNota imprimir = ImpresionNotas::ImpresionDeNota(plan.impresion);
    // Checked before anything is sent: a note certified now could not be printed by this build anyway.
    if (!imprimir || (plan.primero == Paso::RegistrarGface && !Impresion::CertificadorFijado(Preparacion::Gface))) {
        Funciones::MostrarError(TextoNoDisponible(gface));
        return false;
    }
    switch (plan.primero) {
    case Paso::Ninguno: break;
    case Paso::CertificarFel:
        if (!Impresion::Preparar({Preparacion::Fel, QStringLiteral("NCDA"), QString(), idNcr}).listo) return false;
        break;
    case Paso::FirmarDte:
        if (!Impresion::Preparar({Preparacion::FirmaSV, QString(), transaccion, idNcr, 0, QStringLiteral("05")}).listo) {
            Funciones::MostrarError(QStringLiteral("No se logro firmar documento, no se puede imprimir"));
            return false;
        }
        break;
    case Paso::RegistrarGface:
        if (!Impresion::Preparar({Preparacion::Gface, QStringLiteral("NCDA"), QString(), idNcr}).listo) return false;
        break;
    }
    // By now the first step, if the plan had one, has gone through, so a false from here concerns
    // the printing alone.
    return imprimir(idNcr);
}

}  // namespace DespachoNotas
