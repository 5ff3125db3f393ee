/*
 * Prints an invoice with layouts and services that other code registers here beforehand.
 * ImprimirFactura reads the format and paper length of the series, lets Planear say what must
 * happen before printing, certifies or registers the invoice if needed, and then calls the layout.
 * Missing services and layouts are looked for before that step, so no invoice is registered for a
 * page that has no layout.
 */
#include "reprint/impresionrefacturacion.h"

#include "db/statement.h"
#include "printing/impresionfacturas.h"
#include "shell/conexion.h"
#include "shell/sesion.h"
#include "ui/messages.h"

#include <exception>
#include <map>
#include <utility>

namespace ImpresionRefacturacion {

namespace {

struct Estado {
    // Keyed by format code and the plan's FEL flag. Planear sets that flag only for 249 with FEL
    // on, so the layouts of other formats must be registered under false.
    std::map<std::pair<int, bool>, Formato> formatos;
    Certificador certificador;
    RegistroGface registro;
    EnvioGface envio;
};

Estado& estado()
{
    static Estado e;
    return e;
}

}  // namespace

void RegistrarFormato(int formato, Formato layout, bool fel)
{
    auto& f = estado().formatos;
    // An empty layout withdraws the format, so a stored entry can be called without a test.
    if (layout)
        f[{formato, fel}] = std::move(layout);
    else
        f.erase({formato, fel});
}

void FijarCertificador(Certificador certificador)
{
    estado().certificador = std::move(certificador);
}

void FijarRegistroGface(RegistroGface registro)
{
    estado().registro = std::move(registro);
}

RegistroGface RegistroDeGface()
{
    return estado().registro;
}

void FijarEnvioGface(EnvioGface envio)
{
    estado().envio = std::move(envio);
}

EnvioGface EnvioDeGface()
{
    return estado().envio;
}

Plan Planear(int formato, bool fel)
{
    switch (formato) {
    case 6:
    case 100: return {true, Preparacion::Ninguna, false};
    // The GFACE layout registers the invoice itself, and prints whatever the registration answered.
    case 53: return {true, Preparacion::Ninguna, false};
    case 113:
    case 114: return {true, Preparacion::Certificar, false};
    // The one format that depends on the parameter: with FEL it is certified and uses the FEL
    // layout, otherwise it is registered and uses the other one.
    case 249: return fel ? Plan{true, Preparacion::Certificar, true} : Plan{true, Preparacion::Registrar, false};
    default: return {};
    }
}

bool ImprimirFactura(const QString& serie, int numero)
{
    db::RecordSet rs;
    // Asks by series alone, since format and paper length belong to the series and not to the
    // single invoice.
    if (!Funciones::Consultar(db::Statement::opcion(QStringLiteral("xopGetFacturas"), QStringLiteral("A")).text(QStringLiteral("SERIE"), serie),
                              rs)
        || rs.eof())
        return false;
    const int formato = int(rs.field(QStringLiteral("FORMATO")).toInt());
    const double largo = rs.field(QStringLiteral("LARGO")).toDouble();
    const Plan plan = Planear(formato, Funciones::LeerParametro(QStringLiteral("FEL")) == QLatin1String("S"));
    if (!plan.conocido) return false;

    // The GFACE formats need the GFACE client, whether they register first (249) or in the layout (53).
    if ((formato == 53 && !estado().envio) || (plan.preparacion == Preparacion::Registrar && !estado().registro)) {
        Funciones::MostrarError(QStringLiteral("El registro GFACE no esta disponible en esta version"));
        return false;
    }
    const auto it = estado().formatos.find({formato, plan.fel});
    if (it == estado().formatos.end()) {
        Funciones::MostrarError(ImpresionFacturas::TextoNoDisponible(formato));
        return false;
    }
    switch (plan.preparacion) {
    case Preparacion::Ninguna: break;
    case Preparacion::Certificar: {
        const Certificador& c = estado().certificador;
        // The certification tells its own failure.
        if (!c || c(QStringLiteral("FAC"), serie, numero, 0) != -1) return false;
        break;
    }
    case Preparacion::Registrar: {
        // Only the answer 3 goes on to the layout; any other ends without printing.
        if (estado().registro(serie, numero) != 3) return false;
        break;
    }
    }
    try {
        it->second(Llamada{serie, numero, largo, formato, plan.fel});
    } catch (const std::exception& e) {
        // A layout reports failure by throwing, which becomes a message and false here. The
        // certification or registration done before it stays in place.
        ImpresionFacturas::AvisarNoImpresa(serie, numero, QString::fromStdString(e.what()));
        return false;
    }
    return true;
}

}  // namespace ImpresionRefacturacion
