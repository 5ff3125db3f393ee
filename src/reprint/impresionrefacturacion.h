#pragma once
#include <QString>
#include <functional>

// The print dispatch of a re-invoicing's new invoice (`frmMov_Refacturaciones.ImprimirFactura`): the
// series' format code and paper length (xopGetFacturas 'A') choose the layout; an electronic format is
// certified (FEL) or registered (GFACE) first and prints only when that answers as required. Six codes
// are known (6, 53, 100, 113, 114, 249); any other prints nothing and says nothing. Layouts register
// here by format code, as they are built.
namespace ImpresionRefacturacion {

// What a layout is called with.
struct Llamada {
    QString serie;
    int numero = 0;
    double largo = 0;    // the series' paper length in inches (the direct layouts)
    int formato = 0;     // the series' format code (53 for the GFACE layout)
    bool fel = false;    // format 249: the FEL layout (else the GFACE one)
};
// Prints; throws std::exception when it fails half way (its job has been aborted).
using Formato = std::function<void(const Llamada& llamada)>;
// 249 takes two: the FEL one (fel true) and the GFACE one.
void RegistrarFormato(int formato, Formato layout, bool fel = false);

// FelV2.CertificarDocumento: -1 when certified now or before.
using Certificador = std::function<short(const QString& tipo, const QString& serie, int numero, short forzar)>;
void FijarCertificador(Certificador certificador);
// eFactura.RegistrarDteFactura: 3 when registered now or before. Until one is set, a GFACE registration
// tells "El registro GFACE no esta disponible en esta version" and prints nothing.
using RegistroGface = std::function<int(const QString& serie, int numero)>;
void FijarRegistroGface(RegistroGface registro);
RegistroGface RegistroDeGface();
// eFactura.RegistraFactura: sends a GFACE document and answers the certifier's answer text ("" when none
// came). Format 53 registers through it; until one is set it tells the same text and prints nothing.
using EnvioGface = std::function<QString(const QString& documento)>;
void FijarEnvioGface(EnvioGface envio);
EnvioGface EnvioDeGface();

// What the dispatch does for a format code, apart from the database.
enum class Preparacion { Ninguna, Certificar, Registrar };
struct Plan {
    bool conocido = false;   // one of the six codes
    Preparacion preparacion = Preparacion::Ninguna;
    bool fel = false;
};
Plan Planear(int formato, bool fel);

// Prints the new invoice; true when a layout printed it. A layout that fails is told with the invoicing's
// not-printed message; a known code whose layout is not in this build, with "El formato de impresion N
// no esta disponible en esta version".
bool ImprimirFactura(const QString& serie, int numero);

}  // namespace ImpresionRefacturacion
