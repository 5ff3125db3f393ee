/*
 * Turns two typed limits into a run over consecutive invoice numbers, where a number is certified
 * first and printed only when the certification answers -1. Both actions come in as functions, so
 * the loop does not know how they work; the program's own pair is built once and shared. A print
 * that throws is reported and does not end the run.
 */
#include "invoicing/certificacionrango.h"

#include "base/globales.h"
#include "base/texto.h"
#include "printing/certificacion.h"
#include "printing/impresion.h"
#include "printing/tablaformatos.h"
#include "ui/messages.h"

#include <algorithm>
#include <cmath>

namespace CertificacionRango {

namespace {

const QString kTitulo = QStringLiteral("Facturacion");

// A typed number as the system reads it; beyond an invoice number's range it is no number.
int numero(const std::optional<QString>& respuesta)
{
    // A missing answer is read as empty text. An n of 12.9 is cut to 12, while -3 or 3000000000
    // falls outside the range kept here and becomes 0.
    const double n = Funciones::ANumero(respuesta.value_or(QString()));
    return n >= 0 && n <= 2147483647.0 ? int(std::floor(n)) : 0;
}

}  // namespace

bool Visible(bool desarrollador, const QString& pais)
{
    return desarrollador || pais == QLatin1String("cr");
}

bool Visible()
{
    return Visible(Sesion::EsDesarrollador(), Sesion::gIdAgencia);
}

Servicios& ServiciosPrograma()
{
    // Built at the first call and handed out by reference, so a function replaced in it stays
    // replaced for later callers.
    static Servicios s{[](const QString& tipo, const QString& serie, int numero, short forzar) -> short {
                           return Impresion::Preparar({Impresion::Preparacion::Fel, tipo, serie, numero, forzar}).listo ? -1 : 0;
                       },
                       [](const QString& serie, int numero) {
                           const Impresion::Rutina imprimir = Impresion::RutinaDe(Impresion::kCartaFel);
                           if (!imprimir) throw Impresion::FalloImpresion(Impresion::TextoNoDisponible(Impresion::kCartaFel.codigo));
                           Impresion::Llamada l;
                           l.diseno = Impresion::kCartaFel;
                           l.serie = serie;
                           l.numero = numero;
                           l.formato = Impresion::kCartaFel.codigo;
                           imprimir(l);
                       }};
    return s;
}

void Certificar(const Servicios& s)
{
    // A first limit of 0 is raised to 1; a last limit of 0 then lies below it and ends the run
    // before the question.
    const int desde = std::max(1, numero(Funciones::PedirTexto(kTitulo, QStringLiteral("desde"))));
    const int hasta = numero(Funciones::PedirTexto(kTitulo, QStringLiteral("hasta")));
    if (hasta < desde || !s.certificar) return;
    const QString pregunta = QStringLiteral("Se certificaran %1 facturas de la serie %2. Desea continuar?").arg(qint64(hasta) - desde + 1).arg(kSerie);
    if (!Funciones::Preguntar(pregunta, kTitulo)) return;
    // The counter is wider than int because hasta may be 2147483647, and an int could not step
    // past that to end the loop.
    for (qint64 i = desde; i <= hasta; ++i) {
        const int n = int(i);
        // A refused number has been reported by the certification; the next one goes on.
        if (s.certificar(QStringLiteral("FAC"), kSerie, n, 0) != -1 || !s.imprimir) continue;
        try {
            s.imprimir(kSerie, n);
        } catch (const std::exception& e) {
            Impresion::AvisarNoImpresa(kSerie, n, QString::fromStdString(e.what()));
        }
    }
}

}  // namespace CertificacionRango
