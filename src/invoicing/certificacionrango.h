#pragma once
#include <QString>
#include <functional>

// The invoicing window's developer button (`Command1`): certifies and prints, number by number, a range
// of invoices of the fixed series "RQNV" on the FEL letter invoice's layout. Each refused number is skipped.
namespace CertificacionRango {

inline const QString kSerie = QStringLiteral("RQNV");

// The button is shown to the developer logins (Parametros "Desarrolladores") and in country "cr".
bool Visible(bool desarrollador, const QString& pais);
bool Visible();

struct Servicios {
    // The FEL certification: -1 when certified now or before.
    std::function<short(const QString& tipo, const QString& serie, int numero, short forzar)> certificar;
    std::function<void(const QString& serie, int numero)> imprimir;   // the FEL letter invoice; throws on a failure
};
// The program's own.
Servicios& ServiciosPrograma();

// Asks "desde" and "hasta" (an empty answer counts as 0; invoice numbers start at 1), then, since every
// number sends a real certification, "Se certificaran n facturas de la serie RQNV. Desea continuar?".
// Nothing happens for a last number below the first, or on No.
void Certificar(const Servicios& servicios = ServiciosPrograma());

}  // namespace CertificacionRango
